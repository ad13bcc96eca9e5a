// The chart against an independent calendar library: 400 births (a quarter on
// sectional-term days, forty at 23:xx) whose pillars, start of the luck cycles
// and luck pillars were computed by lunar-javascript 1.7.7 (EightChar with the
// day kept at 23:00, 起运 by three days a year) — tools/pillar-golden.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/datetime.h"
#include "pillars/pillar_engine.h"
#include "refdata/reference_store.h"

namespace kelvara {
namespace {

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream stream(line);
  for (std::string cell; std::getline(stream, cell, '\t');) {
    cells.push_back(cell);
  }
  return cells;
}

TEST(PillarGoldenTest, ChartsEqualTheLibrarysBirths) {
  std::ifstream file(std::string(KELVARA_SOURCE_DIR) +
                     "/tests/golden/pillars_lunar_javascript.tsv");
  ASSERT_TRUE(file) << "tests/golden/pillars_lunar_javascript.tsv";
  const ReferenceStore store(KELVARA_BIN_DIR);
  std::string line;
  std::getline(file, line);  // header
  int births = 0;
  while (std::getline(file, line)) {
    const std::vector<std::string> c = Cells(line);
    ASSERT_EQ(c.size(), 11u) << line;
    const std::string label = c[0] + " " + c[1] + " " + c[2];
    const auto date = ParseIsoDate(c[0]);
    ASSERT_TRUE(date) << label;
    const CivilDate d = DecodeDate(*date);
    const int hour = std::stoi(c[1].substr(0, 2));
    const int minute = std::stoi(c[1].substr(3, 2));
    const PillarChartResult r = ComputePillarChart(
        store, d.year, d.month, d.day, hour, 0, minute, c[2]);
    ASSERT_TRUE(r.chart) << label;
    const PillarChart& p = *r.chart;
    EXPECT_EQ(p.YearStem + p.YearBranch, c[3]) << label;
    EXPECT_EQ(p.MonthStem + p.MonthBranch, c[4]) << label;
    EXPECT_EQ(p.DayStem + p.DayBranch, c[5]) << label;
    EXPECT_EQ(p.HourStem + p.HourBranch, c[6]) << label;
    // The start within a month (the library counts whole double hours).
    const int ours = p.StartYears * 360 + p.StartMonths * 30 + p.StartDays;
    const int theirs =
        std::stoi(c[7]) * 360 + std::stoi(c[8]) * 30 + std::stoi(c[9]);
    EXPECT_LE(std::abs(ours - theirs), 30)
        << label << ": ours " << p.StartAgeText << ", theirs " << c[7] << "岁"
        << c[8] << "个月" << c[9] << "天";
    // The luck pillars after the month pillar.
    std::stringstream luck(p.LuckPillarsText);
    std::string month_pillar;
    luck >> month_pillar;
    std::string ours_luck;
    std::string pillar;
    for (int k = 0; k < 8 && luck >> pillar; ++k) {
      ours_luck += (k == 0 ? "" : " ") + pillar;
    }
    EXPECT_EQ(ours_luck, c[10]) << label;
    ++births;
  }
  EXPECT_EQ(births, 400);
}

}  // namespace
}  // namespace kelvara
