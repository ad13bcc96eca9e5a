# The reference files: refdata-build (tools/refdata-build) writes dream.dll,
# TarselFile.dll, TarselBirth.dll, Tgcode.dll and the shensha folder into the
# directory of the executables (bin/), target kelvara_refdata. Whatever runs
# against them must be built after them.
#
#   kelvara_needs_reference_files(TARGET...)
#
#     The targets are built after the reference files. The programs call it
#     in tools/refdata-build.
#
#   kelvara_executables_need_reference_files()
#
#     Every executable defined in the calling folder and the folders below it
#     needs the reference files. tests/ and bench/ call it as their last line,
#     so that every test and benchmark program gets the dependency, a new one
#     as well, without being listed.

include_guard(GLOBAL)

function(kelvara_needs_reference_files)
  foreach(target IN LISTS ARGN)
    add_dependencies(${target} kelvara_refdata)
  endforeach()
endfunction()

function(kelvara_executables_need_reference_files)
  _kelvara_executables_below(${CMAKE_CURRENT_SOURCE_DIR} executables)
  kelvara_needs_reference_files(${executables})
endfunction()

# The executable targets defined in `directory` and the folders it added.
function(_kelvara_executables_below directory result)
  set(found)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    _kelvara_executables_below(${subdirectory} below)
    list(APPEND found ${below})
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()
