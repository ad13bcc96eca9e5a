#include "almanac/almanac.h"

#include "base/text.h"

namespace kelvara {
namespace {

// The entries in the order of the columns nn … ji.
constexpr std::string AlmanacDay::*kEntries[] = {
    &AlmanacDay::nn,     &AlmanacDay::suici, &AlmanacDay::tszf,
    &AlmanacDay::wuhang, &AlmanacDay::cong,  &AlmanacDay::pzbj,
    &AlmanacDay::jsyq,   &AlmanacDay::yi,    &AlmanacDay::xsyq,
    &AlmanacDay::ji};
constexpr std::string_view kEntryColumns[] = {"nn",   "suici", "tszf", "wuhang",
                                              "cong", "pzbj",  "jsyq", "yi",
                                              "xsyq", "ji"};

// The trimmed text of a column. The stored entries have no blanks at their
// ends, so a whole range is read without copying each text twice.
std::string Trimmed(const LookupRow& row, int position) {
  std::string text = row.Text(position);
  const auto blank = [](char c) {
    return static_cast<unsigned char>(c) <= 0x20;
  };
  if (!text.empty() && (blank(text.front()) || blank(text.back()))) {
    text = Trim(text);
  }
  return text;
}

// `first` is the position of nn; the other entries follow it in order.
AlmanacDay AlmanacDayOfRow(const LookupRow& row, int first) {
  AlmanacDay d;
  for (int i = 0; i < static_cast<int>(std::size(kEntries)); ++i) {
    d.*kEntries[i] = Trimmed(row, first + i);
  }
  return d;
}

// A part of a typed date: 1 to 4 ASCII digits.
std::optional<int> DatePart(std::string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<AlmanacDay> LookUpAlmanacDay(const ReferenceStore& store,
                                           DateTime day) {
  const LookupRows rows = store.Lookup(
      ReferenceFile::kTarselBirth,
      "select * from huangdao where gn = ? limit 1", {FormatDate(day)});
  if (rows.empty()) return std::nullopt;
  const LookupRow& row = rows.front();
  AlmanacDay d;
  for (std::size_t i = 0; i < std::size(kEntries); ++i) {
    d.*kEntries[i] = Trim(row.Text(kEntryColumns[i]));
  }
  return d;
}

std::vector<DatedAlmanacDay> LookUpAlmanacDays(const ReferenceStore& store,
                                               DateTime from, DateTime to) {
  std::vector<DatedAlmanacDay> days;
  if (to < from) return days;
  const LookupRows rows = store.Lookup(
      ReferenceFile::kTarselBirth,
      "select gn, nn, suici, tszf, wuhang, cong, pzbj, jsyq, yi, xsyq, ji "
      "from huangdao where gn between ? and ? order by gn",
      {FormatDate(from), FormatDate(to)});
  days.reserve(rows.size());
  for (const LookupRow& row : rows) {
    days.push_back({row.DateTimeValue(0), AlmanacDayOfRow(row, 1)});
  }
  return days;
}

std::vector<AlmanacDayLine> LookUpAlmanacDayLines(const ReferenceStore& store,
                                                  DateTime from, DateTime to) {
  std::vector<AlmanacDayLine> lines;
  if (to < from) return lines;
  // The engine joins the line: one text per day to carry instead of eleven.
  // Its trim() drops blanks only; the entries the build writes have no other
  // characters below U+0020 at their ends.
  static const std::string statement = [] {
    std::string select = "select gn, gn";
    for (const std::string_view column : kEntryColumns) {
      select += " || char(9) || trim(ifnull(" + std::string(column) + ", ''))";
    }
    return select + " from huangdao where gn between ? and ? order by gn";
  }();
  const LookupRows rows = store.Lookup(ReferenceFile::kTarselBirth, statement,
                                       {FormatDate(from), FormatDate(to)});
  lines.reserve(rows.size());
  for (const LookupRow& row : rows) {
    lines.push_back({row.DateTimeValue(0), row.Text(1)});
  }
  return lines;
}

std::vector<std::string_view> AlmanacListItems(std::string_view list) {
  std::vector<std::string_view> items;
  while (!list.empty()) {
    const std::size_t blank = list.find(' ');
    const std::string_view item = list.substr(0, blank);
    if (!item.empty()) items.push_back(item);
    if (blank == std::string_view::npos) break;
    list.remove_prefix(blank + 1);
  }
  return items;
}

TypedAlmanacDate ReadTypedAlmanacDate(std::string_view year,
                                      std::string_view month,
                                      std::string_view day, DateTime today) {
  TypedAlmanacDate typed;
  const std::string y = Trim(year);
  const std::string m = Trim(month);
  const std::string d = Trim(day);
  if (y.empty()) {
    typed.message = kChooseYearMessage;
    return typed;
  }
  if (m.empty()) {
    typed.message = kChooseMonthMessage;
    return typed;
  }
  if (d.empty()) {
    typed.message = kChooseDayMessage;
    return typed;
  }
  typed.joined = y + "-" + m + "-" + d;
  std::optional<int> year_number = DatePart(y);
  const std::optional<int> month_number = DatePart(m);
  const std::optional<int> day_number = DatePart(d);
  if (year_number && y.size() <= 2) {
    // The hundred years from fifty before today's year.
    const int threshold = DecodeDate(today).year - 50;
    *year_number += threshold / 100 * 100;
    if (*year_number < threshold) *year_number += 100;
  }
  if (year_number && month_number && day_number) {
    typed.day = TryEncodeDate(*year_number, *month_number, *day_number);
  }
  if (!typed.day) typed.message = kInvalidDateMessage;
  return typed;
}

std::string AlmanacDaySummary(std::string_view joined, const AlmanacDay& day) {
  return std::string(joined) + "  " + day.nn;
}

std::vector<std::string> AlmanacEntryLines(const AlmanacDay& day) {
  const std::pair<std::string_view, const std::string*> entries[] = {
      {"岁次:", &day.suici},    {"每日胎神占方:", &day.tszf},
      {"五行:", &day.wuhang},   {"冲:", &day.cong},
      {"彭祖百忌:", &day.pzbj}, {"吉神宜趋:", &day.jsyq},
      {"宜:", &day.yi},         {"凶神宜忌:", &day.xsyq},
      {"忌:", &day.ji},
  };
  std::vector<std::string> lines;
  for (const auto& [label, value] : entries) {
    if (!lines.empty()) lines.emplace_back();
    lines.push_back(std::string(label) + *value);
  }
  return lines;
}

std::vector<std::string> AlmanacGlossaryLines() {
  std::vector<std::string> lines;
  for (const auto& [term, explanation] : AlmanacGlossaryRows()) {
    const std::string entry =
        std::string(term) + " ：" + std::string(explanation);
    for (std::string& line : SplitLines(entry)) lines.push_back(line);
  }
  return lines;
}

}  // namespace kelvara
