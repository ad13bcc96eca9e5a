#include "names/naming_handbook.h"

#include <algorithm>
#include <map>
#include <span>

#include "base/text.h"
#include "names/character_strokes.h"
#include "names/five_grids.h"
#include "refdata/stored_text.h"

namespace kelvara {
namespace {

constexpr bool GridNumbersAreTotalNumbers() {
  for (const int n : kGoodGridNumbers) {
    if (std::find(kGoodTotalNumbers.begin(), kGoodTotalNumbers.end(), n) ==
        kGoodTotalNumbers.end()) {
      return false;
    }
  }
  return true;
}
static_assert(GridNumbersAreTotalNumbers(),
              "every good 人格 or 地格 number is a good 总格 or 外格 number");

constexpr bool WiderNumbersHoldTheGoodOnes() {
  for (const int n : kGoodTotalNumbers) {
    if (std::find(kWiderGoodNumbers.begin(), kWiderGoodNumbers.end(), n) ==
        kWiderGoodNumbers.end()) {
      return false;
    }
  }
  return true;
}
static_assert(WiderNumbersHoldTheGoodOnes(),
              "the second pass allows every number the first one does");

bool Holds(std::span<const int> numbers, int number) {
  return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// The radicals GB2312 lists among its second-level characters that are no
// words of their own: component forms (亻 氵 扌 艹 讠 钅 …) and radicals
// such as 宀 廴 疒. Radicals that are also words (匕 弋 幺 聿 缶 隹 …) are
// not among them.
constexpr std::string_view kRadicals =
    "丨丶丿亠冂冖冫凵勹匚卩厶囗夂宀尢屮巛廴廾彐彡彳忄扌攴攵氵灬爿丬犭疒礻衤"
    "辶讠阝刂亻艹纟钅饣肀虍髟黹";

// GB2312's level of a character: 1 (the common characters, B0A1-D7F9), 2
// (the second level, D8A1-F7FE) or 0 (not in GB2312, or not one character).
int Gb2312Level(std::string_view character) {
  const std::optional<std::string> gbk = ToGbkStrict(character);
  if (!gbk || gbk->size() != 2) return 0;
  const auto lead = static_cast<unsigned char>((*gbk)[0]);
  const auto trail = static_cast<unsigned char>((*gbk)[1]);
  if (trail < 0xA1 || trail > 0xFE) return 0;
  if (lead >= 0xB0 && lead <= 0xD7) return 1;
  if (lead >= 0xD8 && lead <= 0xF7) return 2;
  return 0;
}

bool IsRadical(std::string_view character) {
  return !character.empty() &&
         kRadicals.find(character) != std::string_view::npos;
}

int PieceCount(const ReferenceStore& store, const std::string& piece) {
  return piece.empty() ? 0 : StrokeCount(store, piece);
}

// A surname's counts: single (width 2) with `first` only, or double with the
// counts of bytes 1-2 and 3-6.
struct SurnameCounts {
  bool single = true;
  int first = 0;
  int second = 0;
  int heaven() const { return single ? first + 1 : first + second; }
};

SurnameCounts CountSurname(const ReferenceStore& store,
                           std::string_view surname) {
  if (GbkWidth(surname) == 2) {
    return {true, StrokeCount(store, surname), 0};
  }
  return {false, PieceCount(store, GbkSlice(surname, 0, 2)),
          PieceCount(store, GbkSlice(surname, 2, 4))};
}

// The suggestion a pair yields, if any (first == 0 when none); 总格 and 外格,
// where they are tested, must be among `totals`.
StrokeSuggestion Candidate(const SurnameCounts& s, const TalentPair& pair,
                           GivenNameMode mode, std::span<const int> totals) {
  const int p = pair.person;
  const int q = pair.earth;
  // The count that stands next to the given name in 人格.
  const int inner = s.single ? s.first : s.second;
  if (mode == GivenNameMode::kOneCharacter) {
    const int g = p - inner;
    if (g <= 0 || g + 1 != q) return {};
    // A double surname's 总格 is s1 + s2 + g = s1 + P.
    if (!s.single && !Holds(totals, s.first + p)) return {};
    return {g, 0};
  }
  const int g1 = p - inner;
  const int g2 = q - g1;
  if (g1 <= 0 || g2 <= 0) return {};
  // 总格 and 外格 of the name: 总格 is the surname's strokes (s, or s1 + s2)
  // plus Q; 外格 is 总格 - 人格 + 1 = g2 + 1 for a single surname and
  // 总格 - 人格 = s1 + g2 for a double one (the outer characters).
  const int surname_total = s.single ? s.first : s.first + s.second;
  const int total = surname_total + q;
  const int outer = total - p + (s.single ? 1 : 0);
  if (!Holds(totals, total) || !Holds(totals, outer)) return {};
  return {g1, g2};
}

// Every pair (P, Q) of `numbers` whose elements follow the 天格 `heaven` in a
// configuration of grade `grade`, in the order of TalentPairs.
std::vector<TalentPair> PairsOfGrade(const ReferenceStore& store, int heaven,
                                     int grade, std::span<const int> numbers) {
  const LookupRows rows = store.Lookup(
      ReferenceFile::kTarselFile,
      "select title from sancai where djc = ? and substr(title, 1, 1) = ?",
      {grade, ElementOfNumber(heaven)});
  std::vector<TalentPair> pairs;
  for (const LookupRow& row : rows) {
    // The 人 and 地 elements: the second and third characters.
    const std::string wanted = GbkSlice(Trim(row.Text(0)), 2, 4);
    for (const int p : numbers) {
      for (const int q : numbers) {
        if (std::string(ElementOfNumber(p)) + std::string(ElementOfNumber(q)) ==
            wanted) {
          pairs.push_back({p, q});
        }
      }
    }
  }
  return pairs;
}

StrokeSuggestions Search(const ReferenceStore& store, const SurnameCounts& s,
                         GivenNameMode mode, int grade,
                         std::span<const int> numbers,
                         std::span<const int> totals) {
  StrokeSuggestions suggestions;
  for (const TalentPair& pair :
       PairsOfGrade(store, s.heaven(), grade, numbers)) {
    const StrokeSuggestion candidate = Candidate(s, pair, mode, totals);
    if (candidate.first > 0) suggestions.push_back(candidate);
  }
  return suggestions;
}

// Whether the counts of a suggestion each have a character to name with; the
// answer of each count is kept for the search.
class UsableCounts {
 public:
  explicit UsableCounts(const ReferenceStore& store) : store_(store) {}

  bool operator()(const StrokeSuggestion& suggestion, GivenNameMode mode) {
    return Usable(suggestion.first) &&
           (mode == GivenNameMode::kOneCharacter || Usable(suggestion.second));
  }

 private:
  bool Usable(int strokes) {
    const auto known = usable_.find(strokes);
    if (known != usable_.end()) return known->second;
    const auto characters = CharactersForNaming(store_, strokes);
    const bool usable = characters && !characters->common.empty();
    usable_.emplace(strokes, usable);
    return usable;
  }

  const ReferenceStore& store_;
  std::map<int, bool> usable_;
};

StrokeSuggestions UsableOnly(StrokeSuggestions suggestions, GivenNameMode mode,
                             UsableCounts& usable) {
  std::erase_if(suggestions, [&](const StrokeSuggestion& suggestion) {
    return !usable(suggestion, mode);
  });
  return suggestions;
}

void AddGridLine(ReportDocument& document, std::string_view grid, int n) {
  document.AddLine(std::string(grid) + ": " + std::to_string(n));
}

}  // namespace

std::vector<TalentPair> TalentPairs(const ReferenceStore& store, int heaven) {
  return PairsOfGrade(store, heaven, 1, kGoodGridNumbers);
}

StrokeSuggestions GoodStrokeSearch(const ReferenceStore& store,
                                   std::string_view surname,
                                   GivenNameMode mode) {
  if (GbkWidth(surname) < 2) return {};
  return Search(store, CountSurname(store, surname), mode, 1, kGoodGridNumbers,
                kGoodTotalNumbers);
}

bool IsNamingCharacter(std::string_view character) {
  return Gb2312Level(character) != 0 && !IsRadical(character);
}

NamingCharacters SortNamingCharacters(std::string_view hanzi) {
  std::string first_level;
  std::string second_level;
  std::string others;
  while (!hanzi.empty()) {
    const std::string character = FirstChar(hanzi);
    if (character.empty()) break;
    hanzi.remove_prefix(character.size());
    const int level = IsRadical(character) ? 0 : Gb2312Level(character);
    (level == 1   ? first_level
     : level == 2 ? second_level
                  : others) += character;
  }
  return {first_level + second_level, others};
}

std::optional<NamingCharacters> CharactersForNaming(const ReferenceStore& store,
                                                    int strokes) {
  const std::optional<std::string> hanzi =
      CharactersWithStrokes(store, strokes);
  if (!hanzi) return std::nullopt;
  return SortNamingCharacters(*hanzi);
}

SuggestionList NamingSuggestions(const ReferenceStore& store,
                                 std::string_view surname, GivenNameMode mode) {
  SuggestionList list;
  if (GbkWidth(surname) < 2) return list;
  list.searched = true;
  const SurnameCounts counts = CountSurname(store, surname);
  UsableCounts usable(store);
  list.found = UsableOnly(
      Search(store, counts, mode, 1, kGoodGridNumbers, kGoodTotalNumbers), mode,
      usable);
  if (!list.found.empty()) return list;
  for (int grade = 1; grade <= kWidestTalentGrade; ++grade) {
    list.relaxed = UsableOnly(Search(store, counts, mode, grade,
                                     kWiderGoodNumbers, kWiderGoodNumbers),
                              mode, usable);
    if (!list.relaxed.empty()) {
      list.relaxed_grade = grade;
      break;
    }
  }
  return list;
}

std::string_view NoSuggestionLine(GivenNameMode mode) {
  return mode == GivenNameMode::kOneCharacter
             ? "—— 一个字名没有合适的笔画方式，请改选两个字名 ——"
             : "—— 没有合适的笔画方式 ——";
}

std::string SuggestionItemText(const StrokeSuggestion& suggestion,
                               GivenNameMode mode, SuggestionWording wording) {
  const bool on_show = wording == SuggestionWording::kOnShow;
  std::string text = std::string(on_show ? "第一字:" : "名1字:") +
                     std::to_string(suggestion.first) + "画";
  if (mode == GivenNameMode::kTwoCharacters) {
    text += std::string(on_show ? " 第二字:" : " 名2字:") +
            std::to_string(suggestion.second) + "画";
  }
  return text;
}

std::optional<std::string> CharactersWithStrokes(const ReferenceStore& store,
                                                 int strokes) {
  const LookupRows rows =
      store.Lookup(ReferenceFile::kTarselFile,
                   "select hanzi from bihua where num = ? limit 1",
                   {std::to_string(strokes)});
  if (rows.empty()) return std::nullopt;
  return Trim(rows.front().Text(0));
}

std::string GridAnalysis(const ReferenceStore& store, int number) {
  const LookupRows rows =
      store.Lookup(ReferenceFile::kTarselFile,
                   "select content from namefx where num = ? limit 1",
                   {std::to_string(number)});
  if (rows.empty()) return std::string(kNoAnalysisText);
  return DecodeStoredText(Trim(rows.front().Text(0)));
}

bool TrialNameReading(const ReferenceStore& store, std::string_view surname,
                      std::string_view given_name, ReportDocument& document) {
  const std::string s = Trim(surname);
  const std::string g = Trim(given_name);
  if (s.empty() || g.empty()) return false;
  document.ClearDocument();

  // Every character is counted once, before the first line.
  const NameGridNumbers grids = NameGrids(store, s, g);
  const std::string talents = ThreeTalentsOf(grids);
  document.AddLine(s + g + ",您的三才为" + talents);
  document.AddLine("");
  document.AddLine("    " + ThreeTalentText(store, talents));
  document.AddLine("");

  AddGridLine(document, "天格", grids.heaven);
  AddGridLine(document, "地格", grids.earth);
  AddGridLine(document, "人格", grids.person);
  AddGridLine(document, "总格", grids.total);
  AddGridLine(document, "外格", grids.outer);
  document.AddLine("");

  document.AddLine(GridAnalysis(store, grids.total));
  document.AddLine("补充:");
  const std::pair<std::string_view, int> supplements[] = {
      {"天格", grids.heaven},
      {"地格", grids.earth},
      {"人格", grids.person},
      {"外格", grids.outer}};
  for (const auto& [grid, number] : supplements) {
    document.AddLine(std::string(grid) + std::to_string(number) + "分析:");
    document.AddLine("    " + GridAnalysis(store, number));
  }
  return true;
}

}  // namespace kelvara
