#include "pillars/pillar_engine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/datetime.h"
#include "base/text.h"
#include "calendar/constellation_and_terms.h"
#include "calendar/lunar_calendar.h"
#include "pillars/jie_moment.h"
#include "pillars/personality_texts.h"
#include "pillars/pillar_attributes.h"

namespace kelvara {
namespace {

// The sectional terms of the years around `year` by the mean-term formula,
// for a store whose `JQ` table cannot be read.
std::vector<JieTerm> MeanJieTerms(int year) {
  std::vector<JieTerm> terms;
  for (int y = year - 1; y <= year + 1; ++y) {
    for (int k = 0; k < 24; k += 2) {  // 小寒, 立春, 惊蛰 … 大雪
      terms.push_back({(k / 2 + 11) % 12, SolarTermInstant(y, k)});
    }
  }
  return terms;
}

// The sectional terms around a moment: from the store, or by formula.
JieBracket TermsAround(const ReferenceStore& store, DateTime moment) {
  std::optional<JieBracket> bracket;
  try {
    bracket = ReadJieTermsAround(store, moment);
  } catch (const LookupError&) {
  }
  if (!bracket) {
    bracket = JieTermsAround(MeanJieTerms(DecodeDate(moment).year), moment);
  }
  return *bracket;
}

std::string Stem0(int index) {
  return std::string(
      kStemNames[static_cast<std::size_t>(WrapIndex(index, 10))]);
}
std::string Branch0(int index) {
  return std::string(
      kBranchNames[static_cast<std::size_t>(WrapIndex(index, 12))]);
}

// 8岁4个月; whole years alone as 8岁.
std::string StartAgeText(int years, int months) {
  return std::to_string(years) + "岁" +
         (months > 0 ? std::to_string(months) + "个月" : std::string());
}

}  // namespace

int DayPillarIndex(DateTime day) {
  const int g = DecodeDate(day).year - 1;
  const int base = 5 * g + g / 4 - g / 100 + g / 400;
  const int n = DayOfYear(day) + 1;
  // The formula counts cyclically, 甲子 = 1.
  return WrapIndex(base + n + 6015 - 1, 60);
}

PillarChartResult ComputePillarChart(const ReferenceStore& store, int year,
                                     int month, int day, int hour,
                                     int lunar_day, int minute,
                                     std::string_view sex) {
  (void)lunar_day;
  // 1. A day the month does not have.
  if (!IsValidDate(year, month, day)) {
    return {std::nullopt, std::string(kImpossibleDayMessage)};
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) {
    throw InvalidBirthMoment("出生时刻无效");
  }
  PillarChart c;
  const DateTime birth_day = EncodeDate(year, month, day);
  const DateTime moment = birth_day + EncodeTime(hour, minute, 0);

  // 2. The sectional terms around the moment decide the month and the year.
  const JieBracket terms = TermsAround(store, moment);
  c.BornBeforeJie = IsBeforeJieMoment(store, year, moment);
  const int mb0 = terms.current.MonthBranch();  // 子 = 0
  c.PillarYear =
      DecodeDate(terms.current.instant).year - (terms.current.index == 11);
  // 3. Year pillar (甲子 = 1984), and the month stem by 五虎遁: the 寅 month
  // of a 甲 or 己 year is 丙寅.
  const int ys0 = WrapIndex(c.PillarYear - 1984, 10);
  const int yb0 = WrapIndex(c.PillarYear - 1984, 12);
  const int months_from_yin = WrapIndex(mb0 - 2, 12);
  const int yin_stem0 = (ys0 % 5) * 2 + 2;
  const int ms0 = WrapIndex(yin_stem0 + months_from_yin, 10);
  // 4. Day pillar by formula; the hour from 23:00 keeps its calendar day.
  const int day_index = DayPillarIndex(birth_day);
  const int ds0 = day_index % 10;
  const int db0 = day_index % 12;
  // 5. Hour pillar by 五鼠遁; from 23:00 the 子 hour of the next day.
  const int hb0 = (hour + 1) / 2 % 12;
  const int hour_day_stem0 = hour == 23 ? (ds0 + 1) % 10 : ds0;
  const int hs0 = WrapIndex((hour_day_stem0 % 5) * 2 + hb0, 10);

  // 6. The eight characters.
  c.YearStem = Stem0(ys0);
  c.YearBranch = Branch0(yb0);
  c.MonthStem = Stem0(ms0);
  c.MonthBranch = Branch0(mb0);
  c.DayStem = Stem0(ds0);
  c.DayBranch = Branch0(db0);
  c.HourStem = Stem0(hs0);
  c.HourBranch = Branch0(hb0);
  c.HourStemIndex = hs0;
  c.HourBranchIndex = hb0;

  // 7. Conception pillar: one stem and three branches on from the month;
  // breath pillar: the partners (五合, 六合) of the day stem and branch; life
  // palace: its branch from the month and hour numbers (寅 counts 1 … 丑 12
  // for both), 14 less their sum (26 less from 14 on), its stem by 五虎遁
  // from the year stem.
  c.ConceptionPillar = Stem0(ms0 + 1) + Branch0(mb0 + 3) + " ";
  c.BreathPillar = Stem0(ds0 + 5) + Branch0(1 - db0);
  const int sum = (months_from_yin + 1) + (WrapIndex(hb0 - 2, 12) + 1);
  const int palace = sum < 14 ? 14 - sum : 26 - sum;  // 1 = 寅 … 12 = 丑
  c.LifePalace = Stem0(yin_stem0 + palace - 1) + Branch0(palace + 1);

  // 8. Direction and start age: a yang year's man and a yin year's woman run
  // forward to the next term, the others backward to the last one.
  const bool yin_year = ys0 % 2 == 1;
  const bool male = sex == "男";
  c.Reverse = yin_year == male;
  const double days =
      c.Reverse ? moment - terms.current.instant : terms.next.instant - moment;
  // Three days a year, one day four months, two hours ten days: a day of
  // life for every twelve minutes.
  const int life_days = static_cast<int>(days * 120 + 1e-6);
  c.StartYears = life_days / 360;
  c.StartMonths = life_days % 360 / 30;
  c.StartDays = life_days % 30;
  c.StartAge = std::clamp(
      c.StartYears + (c.StartMonths > 0 || c.StartDays > 0 ? 1 : 0), 1, 11);
  c.StartAgeText = StartAgeText(c.StartYears, c.StartMonths);

  // 9. Hidden stems of the four branches.
  auto hidden = [](int branch0) {
    return std::string(kHiddenStemTable[static_cast<std::size_t>(branch0)]);
  };
  c.HiddenStemsYear = hidden(yb0);
  c.HiddenStemsMonth = hidden(mb0);
  c.HiddenStemsDay = hidden(db0);
  c.HiddenStemsHour = hidden(hb0);

  // 10. The month pillar (the years before the first luck), then the luck
  // pillars.
  c.LuckNayinLine = "纳音：";
  c.LuckTenGodLine = "十神：";
  for (int k = 0; k < 10; ++k) {
    const int step = c.Reverse ? -k : k;
    const std::string stem = Stem0(ms0 + step);
    const std::string pillar = stem + Branch0(mb0 + step);
    c.LuckPillarsText += pillar + "   ";
    c.LuckNayinLine += NayinOf(store, pillar) + " ";
    c.LuckTenGodLine += TenGodOf(store, c.DayStem + stem) + "   ";
  }
  c.LuckPillarsText = Trim(c.LuckPillarsText);

  // 11. The personality text of the birthday.
  c.PersonalityText = BirthdayPersonality(month, day);
  return {std::move(c), {}};
}

std::optional<PillarChart> WritePersonalitySummary(
    const ReferenceStore& store, int year, int month, int day, int hour,
    int lunar_day, int minute, std::string_view sex, ReportDocument& document) {
  PillarChartResult result =
      ComputePillarChart(store, year, month, day, hour, lunar_day, minute, sex);
  if (!result.chart) return std::nullopt;
  document.AddLine(kSectionSeparator);
  document.AddLine("");
  document.AddLine("性格简评：");
  document.AddLine("    " + result.chart->PersonalityText);
  document.AddLine("");
  return result.chart;
}

}  // namespace kelvara
