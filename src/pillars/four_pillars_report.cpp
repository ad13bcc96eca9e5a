#include "pillars/four_pillars_report.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "base/text.h"
#include "calendar/lunar_calendar.h"
#include "pillars/bone_weight_and_blood_type.h"
#include "pillars/luck_cycles.h"
#include "pillars/pillar_attributes.h"
#include "pillars/pillar_engine.h"
#include "pillars/pillar_relations.h"
#include "pillars/shensha.h"
#include "refdata/failure_policy.h"

namespace kelvara {
namespace {

constexpr std::string_view kShortEndLine =
    "--以上内容紧着参考---------------------------------------------";
constexpr std::string_view kLongEndLine =
    "--以上内容紧着参考--------------------------------------------------------"
    "--";
constexpr std::string_view kBoneWeightHeading =
    "--【袁天罡称骨算命】------------------------------------------------------"
    "--";
constexpr std::string_view kBloodTypeHeading =
    "--【血型论命】------------------------------------------------------------"
    "--";

enum class Variant { kFull, kBirthInfo };

// The words of a text separated by blanks, without empty ones.
std::vector<std::string> SplitOnBlanks(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) words.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// Composes the report; every failure below ends it by an exception.
class ReportWriter {
 public:
  ReportWriter(const ReferenceStore& store, const BirthData& birth,
               DateTime today, ReportDocument& document, Variant variant)
      : store_(store),
        birth_(birth),
        today_(today),
        doc_(document),
        variant_(variant) {}

  // Steps up to the element tally, shared by both reports.
  void WriteChart();
  void WriteRestOfFullReport();
  void WriteBoneWeight();
  void WriteBloodType() {
    doc_.AddLine("    " + BloodTypeText(birth_.BloodType));
  }

 private:
  std::string TG(std::string_view stem) {
    return TenGodOf(store_, chart_.DayStem + std::string(stem));
  }
  std::string E(std::string_view c) { return ElementOf(store_, c); }
  std::string N(std::string_view pillar) { return NayinOf(store_, pillar); }
  int Minute() const {
    const auto minute = ParseWholeNumber(birth_.Minute);
    if (!minute) throw ReadingStopped();
    return *minute;
  }
  int Hour() const {
    const auto hour = ParseWholeNumber(birth_.HourNumber);
    if (!hour) throw ReadingStopped();
    return *hour;
  }
  void WriteHiddenStemLines();
  void WriteSpiritStarLines();
  enum class PillarPlace { kYear, kMonth, kDay, kHour };
  // The stars of one pillar, each named once: the stars of the day pillar
  // itself on the day line only, `day_hour` (the stars of the day and hour
  // pillars together) on the hour line only.
  std::string SpiritStarsOf(std::string_view stem, std::string_view branch,
                            PillarPlace place, const std::string& day_hour);
  void WriteSeasonLine();
  // 星运, 自坐 and the relations among the pillars.
  void WriteStageAndRelationLines();
  // The count of each element, missing ones named, hidden stems apart.
  void WriteElementCountLines();

  const ReferenceStore& store_;
  const BirthData& birth_;
  DateTime today_;
  ReportDocument& doc_;
  Variant variant_;
  PillarChart chart_;
  std::string elements_;
};

void ReportWriter::WriteChart() {
  const bool full = variant_ == Variant::kFull;
  doc_.ClearDocument();
  const int age = DecodeDate(today_).year - birth_.Year;
  doc_.AddLine("姓名：" + birth_.Surname + birth_.GivenName + "  性别：" +
               birth_.Sex + "  生肖：" + birth_.Zodiac + "  星座：" +
               birth_.Constellation + "  血型：" + birth_.BloodType +
               "  年龄：" + std::to_string(age) + "岁");
  doc_.AddLine("");
  char date[64];
  std::snprintf(date, sizeof date, "%04d年%02d月%02d日", birth_.Year,
                birth_.Month, birth_.Day);
  doc_.AddLine("生日（公历）：" + std::string(date) + birth_.HourNumber + "点" +
               (full ? birth_.Minute + "分" : std::string()));
  doc_.AddLine("");
  doc_.AddLine("生日（农历）：" + birth_.LunarText + birth_.HourBranch + "时" +
               (full ? birth_.Minute + "分" : std::string()));

  // The engine needs the hour and minute as numbers.
  PillarChartResult result =
      ComputePillarChart(store_, birth_.Year, birth_.Month, birth_.Day, Hour(),
                         birth_.Lunar.Day, Minute(), birth_.Sex);
  if (!result.chart) throw ReadingStopped();
  chart_ = std::move(*result.chart);

  doc_.AddLine("");
  const std::string conception = Trim(chart_.ConceptionPillar);
  doc_.AddLine("胎元：" + conception + "(" + N(conception) + ")");
  doc_.AddLine("胎息：" + chart_.BreathPillar + "(" + N(chart_.BreathPillar) +
               ")");
  doc_.AddLine("命宫：" + chart_.LifePalace + "(" + N(chart_.LifePalace) + ")");
  doc_.AddLine("");
  doc_.AddLine("起运：" + chart_.StartAgeText);
  doc_.AddLine("");
  doc_.AddLine("十神：" + TG(chart_.YearStem) + "   " + TG(chart_.MonthStem) +
               "   日元   " + TG(chart_.HourStem));
  doc_.AddLine("八字：" + chart_.YearStem + chart_.YearBranch + "   " +
               chart_.MonthStem + chart_.MonthBranch + "   " + chart_.DayStem +
               chart_.DayBranch + "   " + chart_.HourStem + chart_.HourBranch);
  WriteHiddenStemLines();
  if (!full) doc_.AddLine("");
  elements_ = E(chart_.YearStem) + E(chart_.YearBranch) + "   " +
              E(chart_.MonthStem) + E(chart_.MonthBranch) + "   " +
              E(chart_.DayStem) + E(chart_.DayBranch) + "   " +
              E(chart_.HourStem) + E(chart_.HourBranch);
  doc_.AddLine("五行：" + elements_);
  doc_.AddLine("纳音：" + N(chart_.YearStem + chart_.YearBranch) + " " +
               N(chart_.MonthStem + chart_.MonthBranch) + " " +
               N(chart_.DayStem + chart_.DayBranch) + " " +
               N(chart_.HourStem + chart_.HourBranch));
  WriteStageAndRelationLines();
  doc_.AddLine("");
  doc_.AddLine(chart_.LuckNayinLine);
  doc_.AddLine(chart_.LuckTenGodLine);
  doc_.AddLine("大运：" + chart_.LuckPillarsText);
  doc_.AddLine(AgeRow(chart_.StartAge));
  doc_.AddLine(StartYearRow(chart_.PillarYear, chart_.StartAge));
  doc_.AddLine("");
  for (const std::string& row :
       YearlyPillarRows(chart_.PillarYear, chart_.StartAge)) {
    doc_.AddLine(row);
  }
  doc_.AddLine("");
  doc_.AddLine("四柱神煞：");
  doc_.AddLine("");
  WriteSpiritStarLines();
  doc_.AddLine("");
  for (const std::string& row :
       SmallLuckRows(chart_.HourStemIndex, chart_.HourBranchIndex,
                     chart_.Reverse, chart_.StartAge)) {
    doc_.AddLine(row);
  }
  doc_.AddLine("");
  WriteSeasonLine();
  doc_.AddLine("");
  doc_.AddLine("穷通宝鉴调候用神：" + chart_.DayStem + E(chart_.DayStem) +
               "生于" + chart_.MonthBranch + "月，" +
               ClimateText(store_, chart_.DayStem, chart_.MonthBranch));
  doc_.AddLine("");
  doc_.AddLine("八字五行个数：" + ElementTally(elements_));
  WriteElementCountLines();
  doc_.AddLine("");
}

void ReportWriter::WriteHiddenStemLines() {
  const std::array<std::string, 4> stems{
      chart_.HiddenStemsYear, chart_.HiddenStemsMonth, chart_.HiddenStemsDay,
      chart_.HiddenStemsHour};
  // The k-th hidden stem of a pillar: one Chinese character each.
  auto nth = [](const std::string& text, int k) {
    return GbkSlice(text, static_cast<std::size_t>(2 * k), 2);
  };
  std::string first = "遁藏：";
  for (std::size_t p = 0; p < stems.size(); ++p) {
    const std::string stem = nth(stems[p], 0);
    first += stem + TG(stem) + (p + 1 < stems.size() ? " " : "");
  }
  doc_.AddLine(first);
  for (int k = 1; k <= 2; ++k) {
    std::string line = "      ";
    for (const std::string& pillar : stems) {
      const std::string stem = Trim(nth(pillar, k));
      line += stem.empty() ? std::string("       ") : stem + TG(stem) + " ";
    }
    doc_.AddLine(line);
  }
}

std::string ReportWriter::SpiritStarsOf(std::string_view stem,
                                        std::string_view branch,
                                        PillarPlace place,
                                        const std::string& day_hour) {
  const PillarChart& c = chart_;
  const std::string day_pillar = c.DayStem + c.DayBranch;
  std::string joined =
      ShenshaYearStem(store_, c.YearStem, branch) + " " +
      ShenshaYearBranch(store_, c.YearBranch, branch,
                        StemBranchIndex(c.YearBranch, kBranchSelector),
                        c.Reverse ? 1 : 0) +
      " " + ShenshaMonthBranch(store_, c.MonthBranch, stem, branch) + " " +
      ShenshaDayStem(store_, c.DayStem, branch) + " " +
      ShenshaDayBranch(store_, c.DayBranch, branch,
                       StemBranchIndex(c.DayBranch, kBranchSelector)) +
      " " +
      ShenshaDayPillar(store_, std::string(stem) + std::string(branch),
                       day_pillar, place == PillarPlace::kDay);
  // The stars of the day and hour pillars together belong to the hour.
  if (place == PillarPlace::kHour) joined += " " + day_hour;
  // Each star once, in the order first found.
  std::vector<std::string> seen;
  std::string line;
  for (const std::string& star : SplitOnBlanks(joined)) {
    if (std::find(seen.begin(), seen.end(), star) != seen.end()) continue;
    seen.push_back(star);
    line += (line.empty() ? "" : " ") + star;
  }
  return line;
}

void ReportWriter::WriteSpiritStarLines() {
  const PillarChart& c = chart_;
  // Nothing is written before the year line, so a table that cannot be read
  // ends the report where it did.
  const std::string day_hour = ShenshaDayHour(store_, c.DayStem + c.DayBranch,
                                              c.HourStem + c.HourBranch);
  doc_.AddLine("年柱：" + SpiritStarsOf(c.YearStem, c.YearBranch,
                                        PillarPlace::kYear, day_hour));
  doc_.AddLine("月柱：" + SpiritStarsOf(c.MonthStem, c.MonthBranch,
                                        PillarPlace::kMonth, day_hour));
  doc_.AddLine("日柱：" + SpiritStarsOf(c.DayStem, c.DayBranch,
                                        PillarPlace::kDay, day_hour));
  doc_.AddLine("时柱：" + SpiritStarsOf(c.HourStem, c.HourBranch,
                                        PillarPlace::kHour, day_hour));
}

void ReportWriter::WriteStageAndRelationLines() {
  const PillarChart& c = chart_;
  const std::array<int, 4> stems{StemBranchIndex(c.YearStem, kStemSelector),
                                 StemBranchIndex(c.MonthStem, kStemSelector),
                                 StemBranchIndex(c.DayStem, kStemSelector),
                                 StemBranchIndex(c.HourStem, kStemSelector)};
  const std::array<int, 4> branches{
      StemBranchIndex(c.YearBranch, kBranchSelector),
      StemBranchIndex(c.MonthBranch, kBranchSelector),
      StemBranchIndex(c.DayBranch, kBranchSelector),
      StemBranchIndex(c.HourBranch, kBranchSelector)};
  // Under each pillar, four columns and three blanks as the pillars stand.
  std::string fortune = "星运：";
  std::string seat = "自坐：";
  for (std::size_t p = 0; p < 4; ++p) {
    const std::string gap = p + 1 < 4 ? "   " : "";
    const std::string_view on_branch = GrowthStage(stems[2], branches[p]);
    const std::string_view own = GrowthStage(stems[p], branches[p]);
    fortune += std::string(on_branch) +
               std::string(4 - GbkWidth(on_branch), ' ') + gap;
    seat += std::string(own) + std::string(4 - GbkWidth(own), ' ') + gap;
  }
  doc_.AddLine(Trim(fortune));
  doc_.AddLine(Trim(seat));
  auto joined = [](const std::vector<std::string>& items) {
    if (items.empty()) return std::string("无");
    std::string text;
    for (const std::string& item : items)
      text += (text.empty() ? "" : "  ") + item;
    return text;
  };
  doc_.AddLine("天干关系：" + joined(StemRelations(stems)));
  doc_.AddLine("地支关系：" + joined(BranchRelations(branches)));
}

void ReportWriter::WriteElementCountLines() {
  const PillarChart& c = chart_;
  std::array<int, 5> shown{};
  std::array<int, 5> hidden{};
  auto count = [this](std::array<int, 5>& counts, std::string_view character) {
    const std::string element = E(character);
    for (std::size_t e = 0; e < kElementNames.size(); ++e) {
      if (element == kElementNames[e]) ++counts[e];
    }
  };
  for (const std::string* character :
       {&c.YearStem, &c.YearBranch, &c.MonthStem, &c.MonthBranch, &c.DayStem,
        &c.DayBranch, &c.HourStem, &c.HourBranch}) {
    count(shown, *character);
  }
  for (const std::string* stems : {&c.HiddenStemsYear, &c.HiddenStemsMonth,
                                   &c.HiddenStemsDay, &c.HiddenStemsHour}) {
    for (std::size_t k = 0; k < static_cast<std::size_t>(GbkWidth(*stems)) / 2;
         ++k) {
      count(hidden, GbkSlice(*stems, 2 * k, 2));
    }
  }
  doc_.AddLine("五行统计：" + ElementCountText(shown) + "（藏干另计：" +
               ElementCountText(hidden) + "）");
  doc_.AddLine(MissingElementsText(shown));
}

void ReportWriter::WriteSeasonLine() {
  const std::string element = E(chart_.DayStem);
  // By the month branch, as the climate line below it: 寅卯辰 spring, 巳午未
  // summer, 申酉戌 autumn, 亥子丑 winter.
  static constexpr std::array<std::pair<const char*, const char*>, 4> kSeasons{
      {{"生于春季，", "春"},
       {"生于夏季，", "夏"},
       {"生于秋季，", "秋"},
       {"生于冬季，", "冬"}}};
  const int branch = StemBranchIndex(chart_.MonthBranch, kBranchSelector);
  const auto& [text, character] =
      kSeasons[static_cast<std::size_t>(WrapIndex(branch - 2, 12) / 3)];
  const std::string label =
      variant_ == Variant::kFull ? "用神喜忌：日主天干" : "四季用神：日主天干";
  doc_.AddLine(label + element + text + SeasonText(store_, element, character) +
               "。");
}

void ReportWriter::WriteBoneWeight() {
  // Always the lunar month of the birth, as 称骨算命 reads it.
  const int month = birth_.Lunar.Month;
  for (BoneWeightPart part : {BoneWeightPart::kWeight, BoneWeightPart::kVerse,
                              BoneWeightPart::kExplanation}) {
    doc_.AddLine(BoneWeightLine(
        store_, std::to_string(birth_.Lunar.Year), std::to_string(month),
        std::to_string(birth_.Lunar.Day), birth_.HourNumber, part));
  }
}

void ReportWriter::WriteRestOfFullReport() {
  doc_.AddLine(kSectionSeparator);
  doc_.AddLine("");
  for (const std::string& row :
       MonthlyPillarRows(chart_.PillarYear, chart_.StartAge)) {
    doc_.AddLine(row);
  }
  doc_.AddLine("");
  doc_.AddLine(kSectionSeparator);
  doc_.AddLine("");
  doc_.AddLine("袁天罡称骨算命：");
  WriteBoneWeight();
  doc_.AddLine("");
  WritePersonalitySummary(store_, birth_.Year, birth_.Month, birth_.Day, Hour(),
                          birth_.Lunar.Day, Minute(), birth_.Sex, doc_);
  doc_.AddLine("");
  doc_.AddLine(kSectionSeparator);
  doc_.AddLine("");
  doc_.AddLine("血型论命:");
  doc_.AddLine("");
  WriteBloodType();
  doc_.AddLine("");
}

}  // namespace

void FourPillarsReport(const ReferenceStore& store, const BirthData& birth,
                       DateTime today, ReportDocument& document) {
  ReportWriter writer(store, birth, today, document, Variant::kFull);
  writer.WriteChart();
  writer.WriteRestOfFullReport();
  document.ShowDocumentTop();
}

void BirthInfoReport(const ReferenceStore& store, const BirthData& birth,
                     DateTime today, BirthInfoKind kind,
                     ReportDocument& document) {
  ReportWriter writer(store, birth, today, document, Variant::kBirthInfo);
  writer.WriteChart();
  switch (kind) {
    case BirthInfoKind::kBasic:
      document.AddLine("");
      document.AddLine(kShortEndLine);
      return;
    case BirthInfoKind::kBoneWeight:
      document.AddLine("");
      document.AddLine(kBoneWeightHeading);
      writer.WriteBoneWeight();
      break;
    case BirthInfoKind::kBloodType:
      document.AddLine("");
      document.AddLine(kBloodTypeHeading);
      writer.WriteBloodType();
      break;
  }
  document.AddLine("");
  document.AddLine(kLongEndLine);
  document.ShowDocumentTop();
}

}  // namespace kelvara
