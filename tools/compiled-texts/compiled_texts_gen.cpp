// compiled-texts-gen: turns a table of data/compiled/ into C++ that compiles
// its texts into the program. The build runs it for every compiled table
// (cmake/KelvaraCompiledTexts.cmake); it can be run by hand as well.
//
//   compiled-texts-gen [--rows | --constexpr-rows] [--declared-in HEADER]
//                      TABLE.tsv OUTPUT FUNCTION
//
// The table is UTF-8 without byte-order mark, LF line ends, a header row of
// column names, cells separated by TAB, and "\t", "\n", "\\" for TAB, newline
// and backslash inside a cell. Every row has as many cells as the header, no
// cell is empty and the header is followed by at least one row. The output
// defines, in namespace kelvara:
//
// - by default, for a table of two columns, a key and its text (no key twice):
//     std::string_view FUNCTION(std::string_view key);
//   the text of a key, or the empty text for a key the table lacks;
// - with --rows, for a table of N columns:
//     std::span<const std::array<std::string_view, N>> FUNCTION();
//   every row, in the order of the file, the header left out;
// - with --constexpr-rows, the same function as constexpr, in a header
//   (OUTPUT is a .h) that a source includes to use the rows at compile time.
//
// --declared-in makes the generated source include HEADER ("numbers/x.h")
// first, so that the compiler checks the declaration a subsystem writes
// against the definition.
//
// The output depends on nothing but the table's rows and the arguments, so
// equal tables give byte-equal sources. A table that breaks these rules
// writes nothing and ends with "TABLE.tsv:LINE: what is wrong" and exit
// code 1; wrong arguments end with exit code 2.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tsv_table.h"

namespace {

namespace fs = std::filesystem;

using kelvara::tsv::SourceError;
using kelvara::tsv::TsvTable;

enum class Mode { kTexts, kRows, kConstexprRows };

struct Arguments {
  Mode mode = Mode::kTexts;
  std::string declared_in;  // empty: no include
  fs::path table;
  fs::path output;
  std::string function;
};

// A fault of the table, worded "file:line: what".
[[noreturn]] void Fail(const std::string& file, int line,
                       const std::string& what) {
  throw SourceError(file + ":" + std::to_string(line) + ": " + what);
}

std::string Cells(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " cell" : " cells");
}

// The checks every compiled table passes: at least one row, no empty cell.
// The parser has already checked that every row has as many cells as the
// header.
void CheckCells(const TsvTable& table, const std::string& file) {
  for (std::size_t column = 0; column < table.header.size(); ++column) {
    if (table.header[column].empty()) {
      Fail(file, 1, "column " + std::to_string(column + 1) + " has no name");
    }
  }
  if (table.rows.empty()) Fail(file, 1, "a header and no rows");
  for (const TsvTable::Row& row : table.rows) {
    for (std::size_t column = 0; column < row.cells.size(); ++column) {
      if (row.cells[column].empty()) {
        Fail(file, row.line,
             "empty cell in column " + std::to_string(column + 1) + " (" +
                 table.header[column] + ")");
      }
    }
  }
}

struct Entry {
  std::string key;
  std::string text;
  int line = 0;
};

// The rows of a key-and-text table, sorted by key.
std::vector<Entry> ParseTexts(const TsvTable& table, const std::string& file) {
  if (table.header.size() != 2) {
    Fail(file, 1,
         Cells(table.header.size()) +
             " (a table of texts has a key and a text; compile a table of "
             "more columns as rows)");
  }
  CheckCells(table, file);
  std::vector<Entry> entries;
  for (const TsvTable::Row& row : table.rows) {
    entries.push_back({row.cells[0], row.cells[1], row.line});
  }
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const Entry& a, const Entry& b) { return a.key < b.key; });
  const auto duplicate = std::adjacent_find(
      entries.begin(), entries.end(),
      [](const Entry& a, const Entry& b) { return a.key == b.key; });
  if (duplicate != entries.end()) {
    // The sort is stable: the first of two equal keys is the earlier line.
    const Entry& again = *std::next(duplicate);
    Fail(file, again.line,
         "key \"" + again.key + "\" again (first on line " +
             std::to_string(duplicate->line) + ")");
  }
  return entries;
}

// A std::string_view literal ("..."sv) of UTF-8 bytes; characters from
// U+0080 up stay as they are so that the generated source can be read. The
// suffix gives the length without counting at compile time: a constant
// evaluation of a large table stays within the compilers' step limits.
std::string Literal(std::string_view bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      char octal[5];
      std::snprintf(octal, sizeof octal, "\\%03o", byte);
      out += octal;
    } else {
      out += c;
    }
  }
  out += "\"sv";
  return out;
}

bool IsIdentifier(std::string_view name) {
  if (name.empty()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    if (!(letter || c == '_' || (digit && i > 0))) return false;
  }
  return true;
}

// A header named the way the sources include theirs: "numbers/x.h".
bool IsIncludePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  return std::all_of(path.begin(), path.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' ||
           c == '/';
  });
}

std::string Banner(std::string_view what, std::string_view table) {
  std::string banner = "// The ";
  banner += what;
  banner += " of ";
  banner += table;
  banner +=
      ", compiled in.\n"
      "// Generated by compiled-texts-gen (tools/compiled-texts) at build "
      "time. Do not edit.\n";
  return banner;
}

constexpr std::string_view kUsingSv =
    "using std::string_view_literals::operator\"\"sv;\n\n";

std::string DeclaredIn(const Arguments& arguments) {
  if (arguments.declared_in.empty()) return "";
  return "\n#include \"" + arguments.declared_in + "\"\n";
}

std::string TextsSource(const std::vector<Entry>& entries,
                        const Arguments& arguments) {
  std::ostringstream out;
  out << Banner("texts", arguments.table.filename().string()) << '\n'
      << "#include <algorithm>\n"
      << "#include <string_view>\n"
      << DeclaredIn(arguments) << '\n'
      << "namespace kelvara {\n"
      << "namespace {\n\n"
      << kUsingSv << "struct Entry {\n"
      << "  std::string_view key;\n"
      << "  std::string_view text;\n"
      << "};\n\n"
      << "// " << entries.size() << " entries, sorted by key.\n"
      << "constexpr Entry kEntries[] = {\n";
  for (const Entry& entry : entries) {
    out << "    {" << Literal(entry.key) << ", " << Literal(entry.text)
        << "},\n";
  }
  out << "};\n\n"
      << "}  // namespace\n\n"
      << "std::string_view " << arguments.function
      << "(std::string_view key) {\n"
      << "  const Entry* found = std::lower_bound(\n"
      << "      std::begin(kEntries), std::end(kEntries), key,\n"
      << "      [](const Entry& entry, std::string_view wanted) {\n"
      << "        return entry.key < wanted;\n"
      << "      });\n"
      << "  if (found == std::end(kEntries) || found->key != key) return {};\n"
      << "  return found->text;\n"
      << "}\n\n"
      << "}  // namespace kelvara\n";
  return out.str();
}

// `declaration` defined as an array of std::array, one row a line, after a
// comment naming the columns.
void WriteRowArray(const TsvTable& table, std::string_view declaration,
                   std::ostream& out) {
  out << "// " << table.rows.size() << " rows of " << table.header.size()
      << " cells:";
  for (std::size_t i = 0; i < table.header.size(); ++i) {
    out << (i == 0 ? " " : ", ") << table.header[i];
  }
  out << ".\n" << declaration << " = {\n";
  for (const TsvTable::Row& row : table.rows) {
    out << "    {{";
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      out << (i == 0 ? "" : ", ") << Literal(row.cells[i]);
    }
    out << "}},\n";
  }
  out << "};\n";
}

std::string RowType(const TsvTable& table) {
  return "std::array<std::string_view, " + std::to_string(table.header.size()) +
         ">";
}

std::string RowsSource(const TsvTable& table, const Arguments& arguments) {
  const std::string row = RowType(table);
  std::ostringstream out;
  out << Banner("rows", arguments.table.filename().string()) << '\n'
      << "#include <array>\n"
      << "#include <span>\n"
      << "#include <string_view>\n"
      << DeclaredIn(arguments) << '\n'
      << "namespace kelvara {\n"
      << "namespace {\n\n"
      << kUsingSv;
  WriteRowArray(table, "constexpr " + row + " kRows[]", out);
  out << "\n}  // namespace\n\n"
      << "std::span<const " << row << "> " << arguments.function << "() {\n"
      << "  return kRows;\n"
      << "}\n\n"
      << "}  // namespace kelvara\n";
  return out.str();
}

std::string ConstexprRowsHeader(const TsvTable& table,
                                const Arguments& arguments) {
  const std::string row = RowType(table);
  std::ostringstream out;
  out << Banner("rows", arguments.table.filename().string())
      << "// Include it where the rows are used at compile time.\n\n"
      << "#pragma once\n\n"
      << "#include <array>\n"
      << "#include <span>\n"
      << "#include <string_view>\n\n"
      << "namespace kelvara {\n"
      << "namespace compiled_rows {\n\n"
      << kUsingSv;
  const std::string array = "k" + arguments.function;
  WriteRowArray(table, "inline constexpr " + row + " " + array + "[]", out);
  out << "\n}  // namespace compiled_rows\n\n"
      << "constexpr std::span<const " << row << "> " << arguments.function
      << "() {\n"
      << "  return compiled_rows::" << array << ";\n"
      << "}\n\n"
      << "}  // namespace kelvara\n";
  return out.str();
}

constexpr std::string_view kUsage =
    "usage: compiled-texts-gen [--rows | --constexpr-rows] "
    "[--declared-in HEADER] TABLE.tsv OUTPUT FUNCTION\n";

// The arguments, or nullopt after a message on standard error.
std::optional<Arguments> ParseArguments(int argc, char** argv) {
  Arguments arguments;
  std::vector<std::string_view> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--rows") {
      arguments.mode = Mode::kRows;
    } else if (argument == "--constexpr-rows") {
      arguments.mode = Mode::kConstexprRows;
    } else if (argument == "--declared-in" && i + 1 < argc) {
      arguments.declared_in = argv[++i];
      if (!IsIncludePath(arguments.declared_in)) {
        std::cerr << "compiled-texts-gen: \"" << arguments.declared_in
                  << "\" is no header path such as \"numbers/x.h\"\n";
        return std::nullopt;
      }
    } else if (argument.starts_with("--")) {
      std::cerr << kUsage;
      return std::nullopt;
    } else {
      positional.push_back(argument);
    }
  }
  if (positional.size() != 3) {
    std::cerr << kUsage;
    return std::nullopt;
  }
  if (arguments.mode == Mode::kConstexprRows &&
      !arguments.declared_in.empty()) {
    std::cerr << "compiled-texts-gen: --constexpr-rows writes the declaration "
                 "itself; --declared-in does not apply\n";
    return std::nullopt;
  }
  arguments.table = positional[0];
  arguments.output = positional[1];
  arguments.function = positional[2];
  if (!IsIdentifier(arguments.function)) {
    std::cerr << "compiled-texts-gen: \"" << arguments.function
              << "\" is no C++ function name\n";
    return std::nullopt;
  }
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> arguments = ParseArguments(argc, argv);
  if (!arguments) return 2;
  try {
    const TsvTable table = kelvara::tsv::ReadTsvFile(arguments->table);
    const std::string file = arguments->table.string();
    std::string source;
    switch (arguments->mode) {
      case Mode::kTexts:
        source = TextsSource(ParseTexts(table, file), *arguments);
        break;
      case Mode::kRows:
        CheckCells(table, file);
        source = RowsSource(table, *arguments);
        break;
      case Mode::kConstexprRows:
        CheckCells(table, file);
        source = ConstexprRowsHeader(table, *arguments);
        break;
    }
    kelvara::tsv::ReplaceFile(arguments->output, source);
  } catch (const std::exception& e) {
    std::cerr << "compiled-texts-gen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
