#include "almanac_rows.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "calendar/day_facts.h"
#include "calendar/lunar_calendar.h"
#include "pillars/jie_moment.h"
#include "pillars/pillar_attributes.h"
#include "pillars/pillar_engine.h"
#include "refdata/sqlite_handles.h"
#include "tsv_table.h"

namespace kelvara::refdata_build {
namespace {

namespace fs = std::filesystem;
using tsv::SourceError;
using tsv::TsvTable;

constexpr int kPillars = 60;
constexpr int kBranches = 12;
constexpr int kRules = kBranches * kPillars;

// The twelve officers (建除十二神) from 建, by (day branch − month branch).
constexpr std::array<std::string_view, 12> kOfficerNames{
    "建", "除", "满", "平", "定", "执", "破", "危", "成", "收", "开", "闭"};
// Where 煞 stands, by day branch modulo 4: 申子辰 南, 巳酉丑 东, 寅午戌 北,
// 亥卯未 西.
constexpr std::array<std::string_view, 4> kShaDirections{"南", "东", "北",
                                                         "西"};
constexpr std::array<std::string_view, 7> kWeekdayNames{
    "星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
// An empty list of spirits or activities is written as this item.
constexpr std::string_view kNone = "无";

// Frozen: the number the stored days use for their row of huangdao_rules.
constexpr int RuleOf(int month_branch, int day_pillar) {
  return kPillars * month_branch + day_pillar;
}

std::string PillarName(int pillar) {
  return std::string(kStemNames[static_cast<std::size_t>(pillar % 10)]) +
         std::string(kBranchNames[static_cast<std::size_t>(pillar % 12)]);
}

template <std::size_t N>
std::optional<int> IndexIn(const std::array<std::string_view, N>& names,
                           std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

// 0 (甲子) … 59 (癸亥) of a pillar name; nullopt for anything else.
std::optional<int> PillarIndex(std::string_view name) {
  for (int p = 0; p < kPillars; ++p) {
    if (PillarName(p) == name) return p;
  }
  return std::nullopt;
}

struct RuleTable {
  fs::path path;
  TsvTable tsv;

  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw SourceError(path.string() + ":" + std::to_string(line) + ": " + what);
  }
};

RuleTable ReadRuleTable(const fs::path& dir, std::string_view name,
                        std::vector<std::string> header) {
  RuleTable table{dir / name, tsv::ReadTsvFile(dir / name)};
  if (table.tsv.header != header) {
    std::string expected;
    for (const std::string& column : header) {
      expected += (expected.empty() ? "" : " ") + column;
    }
    table.Fail(1, "the header must be \"" + expected + "\"");
  }
  for (const TsvTable::Row& row : table.tsv.rows) {
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      if (row.cells[i].empty()) {
        table.Fail(row.line, "column " + header[i] + " is empty");
      }
    }
  }
  return table;
}

// One text per key 0..count-1 from a table of (key name, text) rows, every
// key exactly once.
std::vector<std::string> TextsByKey(const RuleTable& table, int count,
                                    const auto& index_of) {
  std::vector<std::optional<std::string>> texts(
      static_cast<std::size_t>(count));
  for (const TsvTable::Row& row : table.tsv.rows) {
    const std::optional<int> key = index_of(row.cells[0]);
    if (!key) table.Fail(row.line, "\"" + row.cells[0] + "\" is no key");
    auto& text = texts[static_cast<std::size_t>(*key)];
    if (text) table.Fail(row.line, row.cells[0] + " a second time");
    text = row.cells[1];
  }
  std::vector<std::string> result;
  for (int key = 0; key < count; ++key) {
    auto& text = texts[static_cast<std::size_t>(key)];
    if (!text)
      table.Fail(1, "a key has no row (the " + std::to_string(key + 1) + "th)");
    result.push_back(std::move(*text));
  }
  return result;
}

struct DayLists {
  std::string jsyq, xsyq, yi, ji;
};

// The four lists of every rule, checked against the two vocabularies.
std::vector<DayLists> ReadDayLists(const fs::path& dir) {
  const RuleTable spirits =
      ReadRuleTable(dir, "spirits.tsv", {"code", "name", "kind", "keys"});
  std::map<std::string, std::string, std::less<>> kind_of;
  for (const TsvTable::Row& row : spirits.tsv.rows) {
    if (!kind_of.emplace(row.cells[1], row.cells[2]).second) {
      spirits.Fail(row.line, row.cells[1] + " a second time");
    }
  }

  const RuleTable table =
      ReadRuleTable(dir, "day_lists.tsv",
                    {"month_branch", "day_pillar", "jsyq", "xsyq", "yi", "ji"});
  std::vector<std::optional<DayLists>> lists(kRules);
  for (const TsvTable::Row& row : table.tsv.rows) {
    const auto branch = IndexIn(kBranchNames, row.cells[0]);
    const auto pillar = PillarIndex(row.cells[1]);
    if (!branch || !pillar) {
      table.Fail(row.line, row.cells[0] + row.cells[1] + " is no key");
    }
    auto& entry = lists[static_cast<std::size_t>(RuleOf(*branch, *pillar))];
    if (entry) table.Fail(row.line, row.cells[0] + row.cells[1] + " twice");
    for (const auto& [column, kind] :
         {std::pair{2, "吉神"}, std::pair{3, "凶煞"}}) {
      const std::string& cell = row.cells[static_cast<std::size_t>(column)];
      if (cell == kNone) continue;
      for (const std::string_view name : AlmanacListItems(cell)) {
        const auto found = kind_of.find(name);
        if (found == kind_of.end() || found->second != kind) {
          table.Fail(row.line,
                     std::string(name) + " is no " + kind + " of spirits.tsv");
        }
      }
    }
    entry = DayLists{row.cells[2], row.cells[3], row.cells[4], row.cells[5]};
  }
  std::vector<DayLists> result;
  for (int rule = 0; rule < kRules; ++rule) {
    auto& entry = lists[static_cast<std::size_t>(rule)];
    if (!entry) {
      table.Fail(
          1, "no row for " +
                 std::string(
                     kBranchNames[static_cast<std::size_t>(rule / kPillars)]) +
                 "月" + PillarName(rule % kPillars));
    }
    result.push_back(std::move(*entry));
  }
  return result;
}

struct Activity {
  int code = 0;
  std::string name;
  int yi_keys = 0;
  int ji_keys = 0;
};

int WholeNumberOf(const RuleTable& table, const TsvTable::Row& row,
                  std::size_t column) {
  const std::string& cell = row.cells[column];
  int value = 0;
  const auto [end, error] =
      std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (error != std::errc() || end != cell.data() + cell.size()) {
    table.Fail(row.line, "\"" + cell + "\" is not a whole number");
  }
  return value;
}

// The activity vocabulary; every 宜 and 忌 item must be in it, and its counts
// must be those of the lists.
std::vector<Activity> ReadActivities(const fs::path& dir,
                                     const std::vector<DayLists>& lists) {
  const RuleTable table = ReadRuleTable(dir, "activities.tsv",
                                        {"code", "name", "yi_keys", "ji_keys"});
  std::vector<Activity> activities;
  std::map<std::string, std::size_t, std::less<>> position;
  for (const TsvTable::Row& row : table.tsv.rows) {
    Activity a{WholeNumberOf(table, row, 0), row.cells[1],
               WholeNumberOf(table, row, 2), WholeNumberOf(table, row, 3)};
    if (a.code != static_cast<int>(activities.size())) {
      table.Fail(row.line, "the codes must run 0, 1, 2, … in order");
    }
    if (!position.emplace(a.name, activities.size()).second) {
      table.Fail(row.line, a.name + " a second time");
    }
    activities.push_back(std::move(a));
  }
  std::vector<std::array<int, 2>> counted(activities.size(), {0, 0});
  for (const DayLists& entry : lists) {
    for (const auto& [list, side] :
         {std::pair{&entry.yi, 0}, std::pair{&entry.ji, 1}}) {
      std::set<std::string_view> named;
      for (const std::string_view name : AlmanacListItems(*list)) {
        const auto found = position.find(name);
        if (found == position.end()) {
          table.Fail(1, "day_lists.tsv names " + std::string(name) +
                            ", which the vocabulary lacks");
        }
        if (named.insert(name).second) ++counted[found->second][side];
      }
    }
  }
  for (std::size_t i = 0; i < activities.size(); ++i) {
    const Activity& a = activities[i];
    const auto& [yi, ji] = counted[i];
    if (a.yi_keys != yi || a.ji_keys != ji) {
      table.Fail(table.tsv.rows[i].line,
                 a.name + ": day_lists.tsv names it in " + std::to_string(yi) +
                     " 宜 and " + std::to_string(ji) + " 忌 lists");
    }
  }
  return activities;
}

struct Inserter {
  sqlite3* db;
  const fs::path& db_path;
  SqliteStatement statement;

  Inserter(sqlite3* database, const fs::path& path, const char* sql)
      : db(database), db_path(path), statement(Prepare(database, path, sql)) {}

  static SqliteStatement Prepare(sqlite3* db, const fs::path& path,
                                 const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
      throw std::runtime_error(path.string() + ": " + sql + ": " +
                               sqlite3_errmsg(db));
    }
    return SqliteStatement(raw);
  }

  Inserter& Text(int index, std::string_view text) {
    sqlite3_bind_text(statement.get(), index, text.data(),
                      static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Inserter& Whole(int index, int value) {
    sqlite3_bind_int(statement.get(), index, value);
    return *this;
  }
  void Step() {
    if (sqlite3_step(statement.get()) != SQLITE_DONE) {
      throw std::runtime_error(db_path.string() + ": " + sqlite3_errmsg(db));
    }
    sqlite3_reset(statement.get());
  }
};

// The month branch of a day (子 0 … 亥 11): that of the last 节 at or before
// the day's last second, so the whole 节 day belongs to the new month. The
// table ends with the 大雪 of its last year; the days after it keep that
// month (the next 节, 小寒, falls after the almanac's range).
int MonthBranchOf(std::span<const JieTerm> terms, DateTime day) {
  const DateTime last_second = day + EncodeTime(23, 59, 59);
  if (const auto bracket = JieTermsAround(terms, last_second)) {
    return bracket->current.MonthBranch();
  }
  if (!terms.empty() && last_second >= terms.back().instant &&
      terms.back().index == 10 &&
      DecodeDate(day).year == DecodeDate(terms.back().instant).year) {
    return terms.back().MonthBranch();
  }
  throw SourceError("Tgcode.dll JQ: no sectional term brackets " +
                    FormatDate(day));
}

std::string LunarDayText(const LunarDate& lunar, DateTime day) {
  return std::string(lunar.IsLeap ? "闰" : "") +
         std::string(
             kCalendarMonthNames[static_cast<std::size_t>(lunar.Month)]) +
         "月" + LunarDayName(lunar.Day) + " " +
         std::string(kWeekdayNames[static_cast<std::size_t>(DayOfWeek(day))]);
}

std::string YearText(const LunarDate& lunar) {
  const int cycle = lunar.Year - 1864;
  return std::string(kStemNames[static_cast<std::size_t>(cycle % 10)]) +
         std::string(kBranchNames[static_cast<std::size_t>(cycle % 12)]) + "年";
}

}  // namespace

void ExpandAlmanac(sqlite3* db, const fs::path& db_path,
                   const fs::path& almanac_dir,
                   const ReferenceStore& calendar_store) {
  const std::vector<DayLists> lists = ReadDayLists(almanac_dir);
  const std::vector<Activity> activities = ReadActivities(almanac_dir, lists);
  const std::vector<std::string> tszf =
      TextsByKey(ReadRuleTable(almanac_dir, "tszf.tsv", {"day_pillar", "tszf"}),
                 kPillars, PillarIndex);
  const std::vector<std::string> stem_sayings = TextsByKey(
      ReadRuleTable(almanac_dir, "pengzu_stem.tsv", {"day_stem", "pzbj"}), 10,
      [](std::string_view name) { return IndexIn(kStemNames, name); });
  const std::vector<std::string> branch_sayings = TextsByKey(
      ReadRuleTable(almanac_dir, "pengzu_branch.tsv", {"day_branch", "pzbj"}),
      kBranches,
      [](std::string_view name) { return IndexIn(kBranchNames, name); });

  // The entries of each rule.
  Inserter rule_rows(db, db_path,
                     "INSERT INTO huangdao_rules VALUES "
                     "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  std::vector<std::string> nayin;
  for (int pillar = 0; pillar < kPillars; ++pillar) {
    nayin.push_back(NayinOf(calendar_store, PillarName(pillar)));
    if (nayin.back().empty()) {
      throw SourceError("Tgcode.dll jiazi: no sound element for " +
                        PillarName(pillar));
    }
  }
  for (int branch = 0; branch < kBranches; ++branch) {
    for (int pillar = 0; pillar < kPillars; ++pillar) {
      const int day_branch = pillar % 12;
      const int clash = (pillar + 54) % kPillars;
      const std::string officer(kOfficerNames[static_cast<std::size_t>(
          (day_branch - branch + 12) % 12)]);
      const DayLists& entry =
          lists[static_cast<std::size_t>(RuleOf(branch, pillar))];
      rule_rows.Whole(1, RuleOf(branch, pillar))
          .Text(2, kBranchNames[static_cast<std::size_t>(branch)])
          .Text(3, PillarName(pillar))
          .Text(4, tszf[static_cast<std::size_t>(pillar)])
          .Text(5, nayin[static_cast<std::size_t>(pillar)] + " " + officer +
                       "执位")
          .Text(
              6,
              "(" + PillarName(clash) + ")" +
                  std::string(
                      kAnimalNames[static_cast<std::size_t>(clash % 12)]) +
                  " 煞" +
                  std::string(
                      kShaDirections[static_cast<std::size_t>(day_branch % 4)]))
          .Text(7, stem_sayings[static_cast<std::size_t>(pillar % 10)] + " " +
                       branch_sayings[static_cast<std::size_t>(day_branch)])
          .Text(8, entry.jsyq)
          .Text(9, entry.yi)
          .Text(10, entry.xsyq)
          .Text(11, entry.ji)
          .Step();
    }
  }

  // Every day, pointing at its rule.
  const std::vector<JieTerm> terms = ReadAllJieTerms(calendar_store);
  Inserter day_rows(db, db_path,
                    "INSERT INTO huangdao_days VALUES (?, ?, ?, ?)");
  for (DateTime day = kFirstAlmanacDay; day <= kLastAlmanacDay; day += 1) {
    const LunarDate lunar = SolarToLunar(day);
    if (lunar.IsNone()) {
      throw SourceError("the report calendar has no lunar date for " +
                        FormatDate(day));
    }
    day_rows.Text(1, FormatDate(day))
        .Text(2, LunarDayText(lunar, day))
        .Text(3, YearText(lunar))
        .Whole(4, RuleOf(MonthBranchOf(terms, day), DayPillarIndex(day)))
        .Step();
  }

  Inserter activity_rows(db, db_path,
                         "INSERT INTO huangdao_activities VALUES (?, ?, ?, ?)");
  for (const Activity& a : activities) {
    activity_rows.Whole(1, a.code)
        .Text(2, a.name)
        .Whole(3, a.yi_keys)
        .Whole(4, a.ji_keys)
        .Step();
  }
}

}  // namespace kelvara::refdata_build
