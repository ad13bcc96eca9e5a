#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/datetime.h"
#include "refdata/reference_store.h"

namespace kelvara {

// The days `huangdao` has a row for: 1901-01-01 (day 367) to 2100-12-31 (day
// 73415), 73,049 days.
inline constexpr DateTime kFirstAlmanacDay = 367;
inline constexpr DateTime kLastAlmanacDay = 73415;

// One day's almanac entries, trimmed, as the table holds them.
struct AlmanacDay {
  std::string nn;      // the day summary shown after the date
  std::string suici;   // 岁次
  std::string tszf;    // 每日胎神占方
  std::string wuhang;  // 五行
  std::string cong;    // 冲
  std::string pzbj;    // 彭祖百忌
  std::string jsyq;    // 吉神宜趋
  std::string yi;      // 宜
  std::string xsyq;    // 凶神宜忌
  std::string ji;      // 忌
  friend bool operator==(const AlmanacDay&, const AlmanacDay&) = default;
};

// The almanac row of a day, or nullopt when the table has none. Throws
// LookupError when the lookup cannot run (the callers leave it unguarded).
std::optional<AlmanacDay> LookUpAlmanacDay(const ReferenceStore& store,
                                           DateTime day);

struct DatedAlmanacDay {
  DateTime day = 0;
  AlmanacDay almanac;
};

// The rows of the days from `from` to `to` (both included) that have one, in
// date order, read in one lookup. Throws LookupError as LookUpAlmanacDay.
std::vector<DatedAlmanacDay> LookUpAlmanacDays(const ReferenceStore& store,
                                               DateTime from, DateTime to);

// The days from `from` to `to` (both included) that have a row, in date
// order, each with its row as one line: the date (YYYY-MM-DD) and the ten
// entries nn, suici, tszf, wuhang, cong, pzbj, jsyq, yi, xsyq, ji, trimmed,
// joined by tabs — the line `kelvara-cli almanac` prints. One lookup, made
// for long spans (the whole table in a fraction of a second); throws
// LookupError as LookUpAlmanacDay.
struct AlmanacDayLine {
  DateTime day = 0;
  std::string line;
};
std::vector<AlmanacDayLine> LookUpAlmanacDayLines(const ReferenceStore& store,
                                                  DateTime from, DateTime to);

// The items of a list entry (宜, 忌, 吉神, 凶神): the names between single
// blanks. "嫁娶 开光 求嗣" gives {"嫁娶", "开光", "求嗣"}.
std::vector<std::string_view> AlmanacListItems(std::string_view list);

// --- The almanac window (黄道吉日) -------------------------------------------

inline constexpr std::string_view kChooseYearMessage = "请选择年!";
inline constexpr std::string_view kChooseMonthMessage = "请选择月!";
inline constexpr std::string_view kChooseDayMessage = "请选择日!";
inline constexpr std::string_view kInvalidDateMessage = "请选择有效的日期!";

// A day as typed into the window's three lists.
struct TypedAlmanacDate {
  std::optional<DateTime> day;  // nullopt when refused
  std::string joined;           // the trimmed texts joined by "-"
  std::string message;          // the refusal, one of the four above
};

// Reads the three texts as "测算" does: each is trimmed; an empty year, month
// or day (checked in that order) is refused with its message; otherwise the
// parts joined by "-" are read as a date of the process format (year, month,
// day): each part 1 to 4 ASCII digits, a year of one or two digits taken in
// the hundred years from fifty before the year of `today` (in 2026, "90" is
// 1990 and "26" is 2026), and the date must exist. "2008", "2", "30" is
// refused with kInvalidDateMessage; "1990", "2", "3" gives 1990-02-03 with
// joined "1990-2-3".
TypedAlmanacDate ReadTypedAlmanacDate(std::string_view year,
                                      std::string_view month,
                                      std::string_view day, DateTime today);

// The day summary (Label1): the joined text, two blanks and the row's nn:
// "2026-12-11  冬月初三 星期五".
std::string AlmanacDaySummary(std::string_view joined, const AlmanacDay& day);

// The lines of the result text (Memo1): the nine labelled entries 岁次,
// 每日胎神占方, 五行, 冲, 彭祖百忌, 吉神宜趋, 宜, 凶神宜忌, 忌, each label
// followed directly by its value, an empty line after each but the last.
std::vector<std::string> AlmanacEntryLines(const AlmanacDay& day);

// The rows of data/compiled/almanac_glossary.tsv: term, explanation (an
// explanation may run over lines).
std::span<const std::array<std::string_view, 2>> AlmanacGlossaryRows();

// The glossary text (Memo2), one entry per term in the table's order: the
// term, a blank, "：" and the explanation; an explanation over two lines
// continues on the next line. "嫁娶 ：男娶女嫁，举行结婚大典的吉日 ".
std::vector<std::string> AlmanacGlossaryLines();

}  // namespace kelvara
