// kelvara-cli almanac and zeri, run as a person would run them.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../cli/cli_runner.h"
#include "../refdata/fixture_directory.h"
#include "almanac/almanac.h"
#include "base/text.h"
#include "tsv_table.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::RunCli;

std::vector<std::vector<std::string>> Fields(const std::string& out) {
  std::vector<std::vector<std::string>> lines;
  for (const std::string& line : SplitLines(out)) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
      const std::size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    lines.push_back(fields);
  }
  return lines;
}

std::set<std::string> ItemSet(const std::string& list) {
  std::set<std::string> items;
  for (const auto item : AlmanacListItems(list)) items.emplace(item);
  return items;
}

TEST(AlmanacCliTest, OneLinePerDayInTheColumnsOfTheTable) {
  const CliRun r = RunCli("almanac 2024-02-10");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out,
            "2024-02-10\t正月初一 星期六\t甲辰年\t占门栖 房内东\t"
            "覆灯火 满执位\t(戊戌)狗 煞南\t"
            "甲不开仓财物耗散 辰不哭泣必主重丧\t"
            "守日 天巫 福德 六仪 金堂 金匮\t"
            "嫁娶 开光 求嗣 会亲友 安床 牧养 塑绘 针灸\t"
            "厌对 招摇 九空 九坎 九焦 复日\t"
            "入宅 移徙 出火 分居 安香 作灶 开市 交易 立券 安葬 动土 伐木\n");
}

TEST(AlmanacCliTest, DaysWithoutARowHaveTenEmptyFields) {
  const CliRun r = RunCli("almanac 1900-12-30 1901-01-01");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const auto lines = Fields(r.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::vector<std::string>({"1900-12-30", "", "", "", "",
                                                "", "", "", "", "", ""}));
  EXPECT_EQ(lines[1][0], "1900-12-31");
  EXPECT_EQ(lines[1].size(), 11u);
  EXPECT_EQ(lines[2][1], "冬月十一 星期二");
  EXPECT_EQ(RunCli("almanac 2101-01-01").out,
            "2101-01-01" + std::string(10, '\t') + "\n");
}

// A year of the generator's golden days, compared with the same days printed
// by the program (lists as sets; 沙中金 is our 砂中金).
TEST(AlmanacCliTest, PrintsTheGoldenRowsOfAYear) {
  const tsv::TsvTable golden = tsv::ReadTsvFile(
      fs::path(KELVARA_SOURCE_DIR) / "data" / "almanac" / "golden.tsv");
  const CliRun r = RunCli("almanac 2024-01-01 2024-12-31");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::map<std::string, std::vector<std::string>> printed;
  for (auto& fields : Fields(r.out)) printed[fields[0]] = fields;
  ASSERT_EQ(printed.size(), 366u);
  int compared = 0;
  for (const auto& row : golden.rows) {
    if (!row.cells[0].starts_with("2024-")) continue;
    const std::vector<std::string>& ours = printed.at(row.cells[0]);
    ASSERT_EQ(ours.size(), 11u);
    for (std::size_t i = 1; i <= 6; ++i) {
      std::string want = row.cells[i];
      if (want.starts_with("沙中金")) want.replace(0, 9, "砂中金");
      EXPECT_EQ(ours[i], want) << row.cells[0] << " field " << i;
    }
    for (std::size_t i = 7; i <= 10; ++i) {
      EXPECT_EQ(ItemSet(ours[i]), ItemSet(row.cells[i]))
          << row.cells[0] << " field " << i;
    }
    ++compared;
  }
  EXPECT_GE(compared, 30);
}

TEST(AlmanacCliTest, ZeriPrintsTheMatchingDays) {
  const CliRun r = RunCli("zeri --yi 嫁娶 --avoid 狗 2026-12-01 2027-02-28");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto lines = Fields(r.out);
  ASSERT_GT(lines.size(), 5u);
  for (const auto& fields : lines) {
    ASSERT_EQ(fields.size(), 11u);
    EXPECT_TRUE(ItemSet(fields[8]).contains("嫁娶")) << fields[0];
    EXPECT_FALSE(ItemSet(fields[10]).contains("嫁娶")) << fields[0];
    EXPECT_EQ(fields[5].find(")狗"), std::string::npos) << fields[0];
    EXPECT_GE(fields[0], "2026-12-01");
    EXPECT_LE(fields[0], "2027-02-28");
  }
  // The same days are among those of the full listing.
  const CliRun all = RunCli("almanac 2026-12-01 2027-02-28");
  for (const std::string& line : SplitLines(r.out)) {
    EXPECT_NE(all.out.find(line + "\n"), std::string::npos) << line;
  }
}

struct Refusal {
  const char* label;
  const char* args;
  const char* message;  // part of the message on stderr
};

const Refusal kRefusals[] = {
    {"malformed date", "almanac 2024-2-10", "2024-2-10"},
    {"impossible date", "almanac 2023-02-29", "2023-02-29"},
    {"reversed span", "almanac 2024-02-10 2024-02-09", "结束日期早于开始日期"},
    {"unknown activity", "zeri --yi 结婚 2026-12-01 2026-12-31",
     "未知的事项“结婚”。可选：开市 交易 嫁娶"},
    {"a phrase that is no activity", "zeri --yi 诸事不宜 2026-12-01 2026-12-31",
     "未知的事项"},
    {"unknown animal", "zeri --yi 嫁娶 --avoid 猫 2026-12-01 2026-12-31",
     "未知的生肖“猫”。可选：鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪"},
    {"span past the table", "zeri --yi 嫁娶 2100-12-01 2101-01-31",
     "只能查询1901年1月1日至2100年12月31日之间的日子"},
    {"reversed search", "zeri --yi 嫁娶 2026-12-31 2026-12-01",
     "结束日期不能早于开始日期"},
    {"malformed search date", "zeri --yi 嫁娶 2026-12-1 2026-12-31",
     "2026-12-1"},
    {"no activity", "zeri 2026-12-01 2026-12-31", "--yi"},
};

TEST(AlmanacCliTest, RefusalsExitWithTwo) {
  for (const Refusal& c : kRefusals) {
    const CliRun r = RunCli(c.args);
    EXPECT_EQ(r.exit_code, 2) << c.label;
    EXPECT_EQ(r.out, "") << c.label;
    EXPECT_NE(r.err.find(c.message), std::string::npos)
        << c.label << ": " << r.err;
  }
}

// Without TarselBirth.dll beside the program, or with a damaged one, both
// commands say which file failed and exit with 3.
TEST(AlmanacCliTest, AMissingOrDamagedFileIsReported) {
  std::string pattern =
      (fs::temp_directory_path() / "kelvara_almanac_bin.XXXXXX").string();
  const fs::path bin = mkdtemp(pattern.data());
  fs::copy_file(fs::path(KELVARA_BIN_DIR) / "kelvara-cli", bin / "kelvara-cli");
  for (const char* damage : {"", "not a database"}) {
    if (*damage != '\0') testing::WriteFile(bin / "TarselBirth.dll", damage);
    for (const char* args :
         {"almanac 2024-02-10", "zeri --yi 嫁娶 2026-12-01 2026-12-31"}) {
      const CliRun r = testing::RunProgram(bin / "kelvara-cli", args);
      EXPECT_EQ(r.exit_code, 3) << args << " " << damage;
      EXPECT_EQ(r.out, "") << args;
      EXPECT_NE(r.err.find("TarselBirth.dll"), std::string::npos) << r.err;
    }
  }
  fs::remove_all(bin);
}

}  // namespace
}  // namespace kelvara
