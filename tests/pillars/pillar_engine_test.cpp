#include "pillars/pillar_engine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/text.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

// A store with no files: the sectional-term correction never applies and the
// attribute lookups give empty texts.
ReferenceStore EmptyStore() {
  static const fs::path dir = [] {
    fs::path p = fs::temp_directory_path() / "kelvara_empty_store";
    fs::create_directories(p);
    return p;
  }();
  return ReferenceStore(dir);
}

ReferenceStore RealStore() { return ReferenceStore(KELVARA_BIN_DIR); }

std::string Pillars(const PillarChart& c) {
  return c.YearStem + c.YearBranch + " " + c.MonthStem + c.MonthBranch + " " +
         c.DayStem + c.DayBranch + " " + c.HourStem + c.HourBranch;
}

TEST(ComputePillarChartTest, WorkedBirths) {
  // Months and years change at the instant of their 节 (JQ, Beijing time);
  // from 23:00 the hour is the 子 hour of the next day. Pillars, direction
  // and start agree with lunar-javascript 1.7.7 (tests/golden, the first
  // three rows named there) and with the examples of the chart's mends.
  struct Case {
    int y, m, d, h, mi;
    const char* sex;
    const char* pillars;
    const char* conception;
    bool reverse;
    const char* start;
    const char* first_luck;
  };
  const Case cases[] = {
      // 惊蛰 at 17:24: the month is already 丁卯.
      {1984, 3, 5, 20, 0, "男", "甲子 丁卯 戊戌 壬戌", "戊午", false, "10岁",
       "丁卯   戊辰   己巳"},
      // 立春 at 22:58: a 辛丑 year, 庚寅 month, hour 子 of the 癸未 day.
      {2021, 2, 3, 23, 0, "女", "辛丑 庚寅 壬午 壬子", "辛巳", false,
       "9岁10个月", "庚寅   辛卯   壬辰"},
      {2000, 1, 1, 23, 0, "女", "己卯 丙子 戊午 甲子", "丁卯", false,
       "1岁5个月", "丙子   丁丑   戊寅"},
      {2023, 4, 1, 23, 40, "男", "癸卯 乙卯 己丑 丙子", "丙午", true,
       "8岁11个月", "乙卯   甲寅   癸丑"},
      // 立春 1984 came at 23:18: 10:00 is still 癸亥 and 丑.
      {1984, 2, 4, 10, 0, "男", "癸亥 乙丑 戊辰 丁巳", "丙辰", true, "9岁7个月",
       "乙丑   甲子   癸亥"},
      {1949, 10, 1, 12, 0, "男", "己丑 癸酉 甲子 庚午", "甲子", true,
       "7岁8个月", "癸酉   壬申   辛未"},
      {2024, 2, 10, 8, 30, "女", "甲辰 丙寅 甲辰 戊辰", "丁巳", true,
       "1岁10个月", "丙寅   乙丑   甲子"},
  };
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.y) + "-" + std::to_string(c.m) +
                              "-" + std::to_string(c.d) + " " +
                              std::to_string(c.h);
    const PillarChartResult r =
        ComputePillarChart(RealStore(), c.y, c.m, c.d, c.h, 1, c.mi, c.sex);
    ASSERT_TRUE(r.chart) << label;
    EXPECT_EQ(Pillars(*r.chart), c.pillars) << label;
    EXPECT_EQ(r.chart->ConceptionPillar, std::string(c.conception) + " ")
        << label;
    EXPECT_EQ(r.chart->Reverse, c.reverse) << label;
    EXPECT_EQ(r.chart->StartAgeText, c.start) << label;
    EXPECT_EQ(
        r.chart->LuckPillarsText.substr(0, std::string(c.first_luck).size()),
        c.first_luck)
        << label;
  }
}

TEST(ComputePillarChartTest, HiddenStemsBelongToTheBranchesPrinted) {
  // 癸亥 乙丑 戊辰 丁巳: 亥 壬甲, 丑 己癸辛, 辰 戊乙癸, 巳 丙庚戊 (main qi
  // first, as 渊海子平 lists them).
  const PillarChartResult r =
      ComputePillarChart(RealStore(), 1984, 2, 4, 10, 3, 0, "男");
  ASSERT_TRUE(r.chart);
  const PillarChart& c = *r.chart;
  EXPECT_EQ(c.HiddenStemsYear, "壬甲");
  EXPECT_EQ(c.HiddenStemsMonth, "己癸辛");
  EXPECT_EQ(c.HiddenStemsDay, "戊乙癸");
  EXPECT_EQ(c.HiddenStemsHour, "丙庚戊");
  EXPECT_EQ(c.HourStemIndex, 3);    // 丁
  EXPECT_EQ(c.HourBranchIndex, 5);  // 巳
  EXPECT_EQ(c.PillarYear, 1983);
}

TEST(ComputePillarChartTest, WithoutTheTableTheMeanTermsDecide) {
  // Far from any term the formula's instants give the same chart.
  const PillarChartResult r =
      ComputePillarChart(EmptyStore(), 2024, 2, 10, 8, 1, 30, "女");
  ASSERT_TRUE(r.chart);
  EXPECT_EQ(Pillars(*r.chart), "甲辰 丙寅 甲辰 戊辰");
  // Nothing to look up in an empty store: the lines keep their frames.
  EXPECT_EQ(r.chart->LuckNayinLine, "纳音：          ");
  EXPECT_EQ(r.chart->LuckTenGodLine.substr(0, 9), "十神：");
  EXPECT_FALSE(r.chart->PersonalityText.empty());
}

TEST(ComputePillarChartTest, AttributesFromTheRealStore) {
  const PillarChartResult r =
      ComputePillarChart(RealStore(), 1984, 2, 4, 10, 3, 0, "男");
  ASSERT_TRUE(r.chart);
  // 1984-02-04 10:00 is before 立春 (23:19 that day): the previous year and
  // the month 丑.
  EXPECT_TRUE(r.chart->BornBeforeJie);
  EXPECT_EQ(Pillars(*r.chart), "癸亥 乙丑 戊辰 丁巳");
  EXPECT_EQ(
      r.chart->LuckNayinLine.substr(0, std::string("纳音：海中金 ").size()),
      "纳音：海中金 ");  // 乙丑
}

TEST(ComputePillarChartTest, TheSectionalTermCorrectionWorksOnlyOnItsDay) {
  // 立春 2024 fell at 16:27:08 on 4 February.
  const auto before =
      ComputePillarChart(RealStore(), 2024, 2, 4, 16, 1, 0, "男");
  const auto after =
      ComputePillarChart(RealStore(), 2024, 2, 4, 16, 1, 30, "男");
  const auto day_before =
      ComputePillarChart(RealStore(), 2024, 2, 3, 23, 1, 0, "男");
  ASSERT_TRUE(before.chart && after.chart && day_before.chart);
  EXPECT_TRUE(before.chart->BornBeforeJie);
  EXPECT_EQ(before.chart->YearStem + before.chart->YearBranch, "癸卯");
  EXPECT_EQ(before.chart->MonthBranch, "丑");
  EXPECT_FALSE(after.chart->BornBeforeJie);
  EXPECT_EQ(after.chart->YearStem + after.chart->YearBranch, "甲辰");
  EXPECT_EQ(after.chart->MonthBranch, "寅");
  EXPECT_EQ(day_before.chart->YearStem + day_before.chart->YearBranch, "癸卯");
}

TEST(ComputePillarChartTest, DaysThatDoNotExistAndMomentsThatCannotBe) {
  for (auto [y, m, d] : {std::tuple{2023, 2, 29},
                         {2024, 2, 30},
                         {2024, 4, 31},
                         {2024, 1, 32},
                         {2024, 13, 1}}) {
    const PillarChartResult r =
        ComputePillarChart(EmptyStore(), y, m, d, 0, 1, 0, "男");
    EXPECT_FALSE(r.chart) << y << "-" << m << "-" << d;
    EXPECT_EQ(r.message, "请检查输入数据是否出错！");
  }
  EXPECT_THROW(ComputePillarChart(EmptyStore(), 2024, 2, 29, 24, 1, 0, "男"),
               InvalidBirthMoment);
  EXPECT_THROW(ComputePillarChart(EmptyStore(), 2024, 2, 29, 0, 1, 60, "男"),
               InvalidBirthMoment);
}

TEST(ComputePillarChartTest, StartAgeOfEveryDayOfAFewYears) {
  // Every date gives a start age 1..11 (a term is at most 31 days away) and
  // ten luck pillars, with the table or by the formula alone.
  for (int y : {1900, 1950, 2000, 2100}) {
    for (DateTime x = EncodeDate(y, 1, 1); x <= EncodeDate(y, 12, 31); x += 1) {
      const CivilDate d = DecodeDate(x);
      const auto r = ComputePillarChart(EmptyStore(), d.year, d.month, d.day,
                                        12, 1, 0, d.day % 2 ? "男" : "女");
      ASSERT_TRUE(r.chart);
      ASSERT_GE(r.chart->StartAge, 1) << FormatDate(x);
      ASSERT_LE(r.chart->StartAge, 11) << FormatDate(x);
      ASSERT_EQ(GbkWidth(r.chart->LuckPillarsText), 10 * 4 + 9 * 3)
          << FormatDate(x);
    }
  }
}

TEST(WritePersonalitySummaryTest, AppendsFiveLines) {
  ReportDocument doc;
  doc.AddLine("前文");
  const auto chart =
      WritePersonalitySummary(EmptyStore(), 1990, 3, 21, 8, 1, 0, "女", doc);
  ASSERT_TRUE(chart);
  ASSERT_EQ(doc.lines().size(), 6u);
  EXPECT_EQ(doc.lines()[1], kSectionSeparator);
  EXPECT_EQ(doc.lines()[2], "");
  EXPECT_EQ(doc.lines()[3], "性格简评：");
  EXPECT_EQ(doc.lines()[4], "    " + chart->PersonalityText);
  EXPECT_EQ(doc.lines()[5], "");
}

}  // namespace
}  // namespace kelvara
