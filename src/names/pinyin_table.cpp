#include "names/pinyin_table.h"

#include <cstddef>
#include <span>

#include "compiled/pinyin.h"  // PinyinRows(): data/compiled/pinyin.tsv

// The table is made while compiling, from the rows of data/compiled/pinyin.tsv:
// a GBK code in four upper-case hexadecimal digits ("BDAD"), its character
// (for the reader; the code is what counts) and its syllable, sorted by
// syllable and within a syllable by code. The syllables that are not among the
// eleven kept at the end take the numbers 1..393 in that order.

namespace kelvara {
namespace {

constexpr std::size_t kCodeColumn = 0;
constexpr std::size_t kSyllableColumn = 2;

constexpr int kAlphabeticalCount = 393;
constexpr int kEmptyNumber = kAlphabeticalCount + 1;  // 394

// The syllables numbered 395..405, after the empty number 394.
constexpr std::array<std::string_view, 11> kTrailingSyllables = {
    "ei", "m", "n", "dia", "cen", "nou", "jv", "qv", "xv", "lv", "nv"};
static_assert(kEmptyNumber + static_cast<int>(kTrailingSyllables.size()) ==
              kPinyinSyllableCount);

// The number of a syllable kept at the end, or 0 for any other.
constexpr int TrailingNumber(std::string_view syllable) {
  for (std::size_t i = 0; i < kTrailingSyllables.size(); ++i) {
    if (kTrailingSyllables[i] == syllable) {
      return kEmptyNumber + 1 + static_cast<int>(i);
    }
  }
  return 0;
}

// The value of an upper-case hexadecimal digit; 16 or more for any other
// character.
constexpr int UpperHexDigit(char c) {
  return c >= '0' && c <= '9'   ? c - '0'
         : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                : 16;
}

// The position in PinyinIndex of a code written "BDAD", or -1 when the text
// is not a GBK double-byte code so written.
constexpr int CodePosition(std::string_view code) {
  if (code.size() != 4) return -1;
  const int digits[4] = {UpperHexDigit(code[0]), UpperHexDigit(code[1]),
                         UpperHexDigit(code[2]), UpperHexDigit(code[3])};
  if ((digits[0] | digits[1] | digits[2] | digits[3]) >= 16) return -1;
  const int lead = digits[0] * 16 + digits[1];
  const int trail = digits[2] * 16 + digits[3];
  if (lead < kPinyinFirstLead || lead > kPinyinLastLead ||
      trail < kPinyinFirstTrail || trail > kPinyinLastTrail) {
    return -1;
  }
  return PinyinIndexPosition(lead, trail);
}

// One to six lower-case letters.
constexpr bool IsSyllable(std::string_view syllable) {
  if (syllable.empty() || syllable.size() > 6) return false;
  for (const char c : syllable) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}

struct Table {
  std::array<std::string_view, kPinyinSyllableCount> syllables{};
  std::array<std::uint16_t, kPinyinIndexSize> index{};
  // Syllables besides the trailing ones; must be kAlphabeticalCount.
  int alphabetical = 0;
  // The first line of the file (2 is the first row) whose code or syllable
  // is malformed, whose code came before or which is out of order; 0 when
  // every line is right.
  int faulty_line = 0;
};

constexpr Table MakeTable() {
  Table table;
  const auto rows = PinyinRows();
  std::string_view syllable;  // of the row before
  int number = 0;             // of that syllable
  int position = -1;          // of the code of the row before
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int previous_position = position;
    position = CodePosition(rows[i][kCodeColumn]);
    bool right = position >= 0 && table.index[position] == 0;
    if (i > 0 && rows[i][kSyllableColumn] == syllable) {
      // Within a syllable the codes rise (positions rise with codes).
      right = right && previous_position < position;
    } else {
      right = right && IsSyllable(rows[i][kSyllableColumn]) &&
              syllable < rows[i][kSyllableColumn];
      syllable = rows[i][kSyllableColumn];
      number = TrailingNumber(syllable);
      if (number == 0) {
        if (table.alphabetical < kAlphabeticalCount) {
          table.syllables[table.alphabetical] = syllable;
        }
        number = ++table.alphabetical;
      }
    }
    if (!right) {
      table.faulty_line = static_cast<int>(i) + 2;
      return table;
    }
    table.index[position] = static_cast<std::uint16_t>(number);
  }
  for (std::size_t i = 0; i < kTrailingSyllables.size(); ++i) {
    table.syllables[kEmptyNumber + i] = kTrailingSyllables[i];
  }
  return table;
}

constexpr Table kTable = MakeTable();
// A failure names the line in the compiler's note on the comparison.
static_assert(kTable.faulty_line == 0,
              "data/compiled/pinyin.tsv: this line of the file has a "
              "malformed code or syllable, repeats a code, or is out of order "
              "(by syllable, then by code)");
static_assert(kTable.faulty_line != 0 ||
                  kTable.alphabetical == kAlphabeticalCount,
              "data/compiled/pinyin.tsv: besides the eleven kept at the end, "
              "the syllables must number 393");

}  // namespace

constinit const std::array<std::uint16_t, kPinyinIndexSize> PinyinIndex =
    kTable.index;

constinit const std::array<std::string_view, kPinyinSyllableCount>
    PinyinSyllables = kTable.syllables;

}  // namespace kelvara
