#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/report_document.h"
#include "base/datetime.h"
#include "refdata/failure_policy.h"
#include "refdata/reference_store.h"

namespace kelvara {

// The hidden stems (遁藏) of each branch, from 子 (index 0) to 亥, main qi
// first: 子 癸; 丑 己癸辛; 寅 甲丙戊 …
inline constexpr std::array<std::string_view, 12> kHiddenStemTable{
    "癸",   "己癸辛", "甲丙戊", "乙", "戊乙癸", "丙庚戊",
    "丁己", "己丁乙", "庚壬戊", "辛", "戊辛丁", "壬甲"};

// The chart of one birth moment.
struct PillarChart {
  std::string YearStem, YearBranch, MonthStem, MonthBranch;
  std::string DayStem, DayBranch, HourStem, HourBranch;
  int HourStemIndex = 0;    // 甲 = 0
  int HourBranchIndex = 0;  // 子 = 0
  // The hidden stems of the branch printed above each.
  std::string HiddenStemsYear, HiddenStemsMonth, HiddenStemsDay,
      HiddenStemsHour;
  int PillarYear = 0;  // the Gregorian year whose 立春 opened the year pillar
  std::string ConceptionPillar;  // 胎元: stem, branch and one blank
  std::string BreathPillar;      // 胎息: the partners of the day pillar
  std::string LifePalace;        // 命宫, from the month and hour branches
  bool Reverse = false;          // the luck pillars run backward
  // The time from birth to the first luck pillar: three days to the next
  // (forward) or from the last (backward) sectional term make a year, one day
  // four months, two hours ten days.
  int StartYears = 0, StartMonths = 0, StartDays = 0;
  int StartAge = 0;             // the age of the first luck column, 1..11
  std::string StartAgeText;     // "8岁4个月"
  std::string LuckPillarsText;  // the month pillar, then nine luck pillars,
                                // separated by three blanks
  std::string LuckNayinLine;  // "纳音：" and each sound element with a blank
  std::string LuckTenGodLine;  // "十神：" and each ten god with three blanks
  bool BornBeforeJie = false;  // on a sectional term's day, before its instant
  std::string PersonalityText;
};

// The message of a day the month does not have.
inline constexpr std::string_view kImpossibleDayMessage =
    "请检查输入数据是否出错！";

// An hour or minute that makes no moment of a day (a typed hour of 25, a
// minute of 75). The report ends silently on it.
class InvalidBirthMoment : public ReadingStopped {
 public:
  using ReadingStopped::ReadingStopped;
};

struct PillarChartResult {
  std::optional<PillarChart> chart;
  std::string message;  // kImpossibleDayMessage when the date does not exist
};

// The day pillar of the day `day` falls in, as its place in the sixty-day
// cycle from 0 (甲子) to 59 (癸亥), by the engine's day formula: 2000-01-01 is
// 54 (戊午), 2024-02-10 is 40 (甲辰). Valid for the years 1..9999.
int DayPillarIndex(DateTime day);

// The chart of a Gregorian birth moment (year, month, day, clock hour 0..23,
// minute 0..59) of a man (sex exactly "男") or a woman. The lunar day is
// accepted and not used. The month and the year pillar change at the exact
// instant of their sectional term (节; the year at 立春) from the `JQ` table;
// when the table cannot be read, at the instants of the mean-term formula.
// A birth from 23:00 keeps its calendar day's day pillar, and its hour pillar
// is the 子 hour of the next day (五鼠遁 from the next day's stem). Throws
// InvalidBirthMoment for an hour or minute out of range.
PillarChartResult ComputePillarChart(const ReferenceStore& store, int year,
                                     int month, int day, int hour,
                                     int lunar_day, int minute,
                                     std::string_view sex);

// Runs the engine and appends the personality summary: the section
// separator, an empty line, "性格简评：", four blanks and the text, an empty
// line. Returns the chart it computed (nullopt, and nothing appended, when
// the date does not exist).
std::optional<PillarChart> WritePersonalitySummary(
    const ReferenceStore& store, int year, int month, int day, int hour,
    int lunar_day, int minute, std::string_view sex, ReportDocument& document);

inline constexpr std::string_view kSectionSeparator =
    "<-----------------------批八字内容分隔线----------------------------->";

}  // namespace kelvara
