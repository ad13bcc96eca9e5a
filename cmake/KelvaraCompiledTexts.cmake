# Compiled texts: the tables of data/compiled/ compiled into kelvara_core.
#
# A subsystem compiles one of its tables with one line in its CMakeLists.txt
# (src/<subsystem>/CMakeLists.txt, or any other folder). At build time
# compiled-texts-gen (tools/compiled-texts) turns data/compiled/TABLE.tsv into
# C++ that defines FUNCTION in namespace kelvara, again whenever the table
# changes, and the result is compiled into kelvara_core before anything else
# of kelvara_core.
#
#   kelvara_compiled_texts(TABLE FUNCTION [DECLARED_IN HEADER])
#
#     A table of two columns, a key and its text, no key twice. Defines
#
#       std::string_view FUNCTION(std::string_view key);
#
#     the text of the key, or the empty text for a key the table lacks.
#     Example: kelvara_compiled_texts(blood_type BloodTypeLoveText)
#
#   kelvara_compiled_rows(TABLE FUNCTION [DECLARED_IN HEADER])
#
#     A table of N columns, N being the number of column names in its first
#     line. Defines
#
#       std::span<const std::array<std::string_view, N>> FUNCTION();
#
#     every row of the table in the order of the file, the header row left
#     out, each cell with its escapes undone (a "\n" in the file is a newline
#     in the text).
#     Example: kelvara_compiled_rows(number_81_types Number81Types
#                                    DECLARED_IN numbers/number_81_reading.h)
#
#   kelvara_compiled_rows(TABLE FUNCTION CONSTEXPR_IN SOURCE)
#
#     For a table that a source reads while compiling (data/compiled/pinyin.tsv
#     becomes the arrays of src/names/pinyin_table.cpp). Writes the header
#     "compiled/TABLE.h", which SOURCE (a file of the calling folder) includes
#     and which defines the same function as constexpr. SOURCE may then
#     compute constants from the rows and static_assert what it relies on.
#
# What every table must be: UTF-8 without byte-order mark, LF line ends, the
# first line the column names, cells separated by TAB, "\t", "\n" and "\\"
# for TAB, newline and backslash inside a cell; every row as many cells as
# the header, no empty cell, at least one row. A table that breaks a rule
# fails the build with "data/compiled/TABLE.tsv:LINE: what is wrong".
#
# Declaring the function. The subsystem declares FUNCTION itself, in namespace
# kelvara, in its header (or, when a single source uses it, at the top of
# that source), with a comment naming the table and its columns:
#
#   // numbers/number_81_reading.h
#   #include <array>
#   #include <span>
#   #include <string_view>
#
#   namespace kelvara {
#   // The rows of data/compiled/number_81_types.tsv: type, name, description.
#   std::span<const std::array<std::string_view, 3>> Number81Types();
#   }  // namespace kelvara
#
# and names that header with DECLARED_IN, written as sources include it
# ("numbers/number_81_reading.h"). The generated source then includes the
# header, so the compiler checks the declaration against the definition: a
# declaration with another column count than the table's fails to compile
# (without DECLARED_IN it would link, since a return type is not part of a
# function's name for the linker, and read the rows wrongly). With
# CONSTEXPR_IN there is nothing to declare: SOURCE writes
# #include "compiled/TABLE.h".

include_guard(GLOBAL)

# Where the headers of CONSTEXPR_IN tables are written ("compiled/TABLE.h").
set(KELVARA_COMPILED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/compiled_include)

function(kelvara_compiled_texts table function)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "DECLARED_IN" "")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR
      "kelvara_compiled_texts(${table} ${function}): unknown arguments "
      "${arg_UNPARSED_ARGUMENTS}")
  endif()
  _kelvara_compile_table(texts ${table} ${function} "${arg_DECLARED_IN}" "")
endfunction()

function(kelvara_compiled_rows table function)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "DECLARED_IN;CONSTEXPR_IN" "")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR
      "kelvara_compiled_rows(${table} ${function}): unknown arguments "
      "${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(arg_CONSTEXPR_IN AND arg_DECLARED_IN)
    message(FATAL_ERROR
      "kelvara_compiled_rows(${table} ${function}): CONSTEXPR_IN writes the "
      "declaration itself; drop DECLARED_IN")
  endif()
  if(arg_CONSTEXPR_IN)
    _kelvara_compile_table(constexpr-rows ${table} ${function} ""
      "${arg_CONSTEXPR_IN}")
  else()
    _kelvara_compile_table(rows ${table} ${function} "${arg_DECLARED_IN}" "")
  endif()
endfunction()

function(_kelvara_compile_table mode table function declared_in constexpr_in)
  set(what "data/compiled/${table}.tsv")
  if(NOT table MATCHES "^[a-z][a-z0-9_]*$")
    message(FATAL_ERROR "${what}: a table's name is lower case, digits and _")
  endif()
  set(table_source ${PROJECT_SOURCE_DIR}/data/compiled/${table}.tsv)
  if(NOT EXISTS ${table_source})
    message(FATAL_ERROR "${what} does not exist")
  endif()
  if(NOT TARGET kelvara_core)
    message(FATAL_ERROR "${what}: kelvara_core is not defined yet")
  endif()
  # The target that runs the generator is named after the table, so a table
  # can be compiled once only.
  set(generate kelvara_compiled_${table})
  if(TARGET ${generate})
    message(FATAL_ERROR "${what} is compiled twice")
  endif()

  set(options)
  if(mode STREQUAL "rows")
    list(APPEND options --rows)
  elseif(mode STREQUAL "constexpr-rows")
    list(APPEND options --constexpr-rows)
  endif()
  if(declared_in)
    list(APPEND options --declared-in ${declared_in})
  endif()
  if(mode STREQUAL "constexpr-rows")
    set(output ${KELVARA_COMPILED_INCLUDE_DIR}/compiled/${table}.h)
  else()
    set(output ${CMAKE_CURRENT_BINARY_DIR}/compiled/${table}.cpp)
  endif()
  get_filename_component(output_dir ${output} DIRECTORY)
  file(MAKE_DIRECTORY ${output_dir})

  # The command belongs to this folder; target_sources from this same folder
  # attaches it to kelvara_core (CMake 3.20 and later), and the dependency on
  # the named target makes every object of kelvara_core wait for it, which a
  # generated header needs.
  add_custom_command(
    OUTPUT ${output}
    COMMAND compiled-texts-gen ${options} ${table_source} ${output} ${function}
    DEPENDS compiled-texts-gen ${table_source}
    COMMENT "Compiling the texts of ${what}"
    VERBATIM)
  target_sources(kelvara_core PRIVATE ${output})
  add_custom_target(${generate} DEPENDS ${output})
  add_dependencies(kelvara_core ${generate})

  if(mode STREQUAL "constexpr-rows")
    get_target_property(include_dirs kelvara_core INCLUDE_DIRECTORIES)
    if(NOT KELVARA_COMPILED_INCLUDE_DIR IN_LIST include_dirs)
      target_include_directories(kelvara_core PRIVATE
        ${KELVARA_COMPILED_INCLUDE_DIR})
    endif()
    # Clang stops a constant evaluation after about a million steps, which a
    # table of some thousand rows exceeds; GCC's limits are far higher.
    cmake_path(ABSOLUTE_PATH constexpr_in
      BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT EXISTS ${constexpr_in})
      message(FATAL_ERROR "${what}: CONSTEXPR_IN ${constexpr_in} does not exist")
    endif()
    set_property(SOURCE ${constexpr_in} TARGET_DIRECTORY kelvara_core
      APPEND PROPERTY COMPILE_OPTIONS
      $<$<CXX_COMPILER_ID:Clang>:-fconstexpr-steps=100000000>)
  endif()
endfunction()
