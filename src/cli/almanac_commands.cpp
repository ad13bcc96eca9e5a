#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/auspicious_days.h"
#include "calendar/lunar_calendar.h"
#include "cli/cli_output.h"
#include "cli/commands.h"
#include "refdata/reference_store.h"

namespace kelvara::cli {
namespace {

// Days read per lookup when printing a span.
constexpr int kDaysPerLookup = 1024;

// A day without a row: its date and ten empty fields.
std::string EmptyLine(DateTime day) {
  return FormatDate(day) + std::string(10, '\t');
}

DateTime DateArgument(const std::string& text) {
  const std::optional<DateTime> day = ParseDateArgument(text);
  if (!day) throw UsageFailure{};
  return *day;
}

// Refuses `value` unless it is one of `accepted`, naming them.
void RequireOneOf(std::string_view what, const std::string& value,
                  const std::vector<std::string>& accepted) {
  if (std::find(accepted.begin(), accepted.end(), value) != accepted.end()) {
    return;
  }
  std::string names;
  for (const std::string& name : accepted) {
    names += (names.empty() ? "" : " ") + name;
  }
  Out().Error("未知的" + std::string(what) + "“" + value + "”。可选：" + names);
  throw UsageFailure{};
}

void AddAlmanacCommand(CLI::App& app) {
  auto* cmd = app.add_subcommand(
      "almanac",
      "黄历: 每天一行, 以制表符分隔: 日期、农历与星期、岁次、胎神占方、五行、"
      "冲、彭祖百忌、吉神宜趋、宜、凶神宜忌、忌");
  auto from = std::make_shared<std::string>();
  auto to = std::make_shared<std::string>();
  cmd->add_option("FROM", *from, "起始公历日期 YYYY-MM-DD")->required();
  cmd->add_option("TO", *to, "结束公历日期 YYYY-MM-DD (含, 默认同起始日期)");
  cmd->callback([from, to] {
    const DateTime first = DateArgument(*from);
    const DateTime last = to->empty() ? first : DateArgument(*to);
    if (last < first) {
      Out().Error("结束日期早于开始日期。");
      throw UsageFailure{};
    }
    const ReferenceStore store = ReferenceStore::BesideExecutable();
    RunReading([&] {
      for (DateTime start = first; start <= last; start += kDaysPerLookup) {
        const DateTime end = std::min(last, start + kDaysPerLookup - 1);
        std::vector<AlmanacDayLine> rows;
        if (end >= kFirstAlmanacDay && start <= kLastAlmanacDay) {
          rows = LookUpAlmanacDayLines(store, start, end);
        }
        auto row = rows.begin();
        for (DateTime day = start; day <= end; day += 1) {
          if (row != rows.end() && row->day == day) {
            Out().Line((row++)->line);
          } else {
            Out().Line(EmptyLine(day));
          }
        }
      }
    });
  });
}

void AddZeriCommand(CLI::App& app) {
  auto* cmd = app.add_subcommand(
      "zeri",
      "吉日查询: 打印起止日期内宜做某事的日子 (宜中有此事而忌中没有), "
      "每天一行, 格式同 almanac");
  auto activity = std::make_shared<std::string>();
  auto animal = std::make_shared<std::string>();
  auto from = std::make_shared<std::string>();
  auto to = std::make_shared<std::string>();
  cmd->add_option("--yi", *activity, "所办之事, 如 嫁娶")->required();
  cmd->add_option("--avoid", *animal, "避开与此生肖相冲的日子, 如 狗");
  cmd->add_option("FROM", *from, "起始公历日期 YYYY-MM-DD")->required();
  cmd->add_option("TO", *to, "结束公历日期 YYYY-MM-DD (含)")->required();
  cmd->callback([activity, animal, from, to] {
    const DateTime first = DateArgument(*from);
    const DateTime last = DateArgument(*to);
    if (const auto refusal = SearchSpanRefusal(first, last)) {
      Out().Error(*refusal);
      throw UsageFailure{};
    }
    if (!animal->empty()) {
      RequireOneOf("生肖", *animal, {kAnimalNames.begin(), kAnimalNames.end()});
    }
    const ReferenceStore store = ReferenceStore::BesideExecutable();
    std::vector<std::string> activities;
    RunReading([&] { activities = SearchableActivities(store); });
    RequireOneOf("事项", *activity, activities);
    RunReading([&] {
      const std::vector<DatedAlmanacDay> found =
          FindAuspiciousDays(store, *activity, *animal, first, last);
      auto next = found.begin();
      for (const AlmanacDayLine& row :
           LookUpAlmanacDayLines(store, first, last)) {
        if (next == found.end()) break;
        if (row.day != next->day) continue;
        Out().Line(row.line);
        ++next;
      }
    });
  });
}

}  // namespace

void AddAlmanacCommands(CLI::App& app) {
  AddAlmanacCommand(app);
  AddZeriCommand(app);
}

}  // namespace kelvara::cli
