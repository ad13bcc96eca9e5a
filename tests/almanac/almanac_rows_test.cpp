// The almanac rows the build expanded into TarselBirth.dll, checked over the
// whole range 1901-01-01 … 2100-12-31 against facts computed here another
// way: the day pillar from the Julian day number, the month branch from the
// calendar days of the 节 in JQ, the lists straight from
// data/almanac/day_lists.tsv. And against the generator's golden rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../refdata/fixture_directory.h"
#include "almanac/almanac.h"
#include "tsv_table.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using testing::FixtureDirectory;

const fs::path kAlmanacSources =
    fs::path(KELVARA_SOURCE_DIR) / "data" / "almanac";

constexpr std::array<const char*, 10> kStems{"甲", "乙", "丙", "丁", "戊",
                                             "己", "庚", "辛", "壬", "癸"};
constexpr std::array<const char*, 12> kBranches{
    "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<const char*, 12> kAnimals{
    "鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
constexpr std::array<const char*, 12> kOfficers{
    "建", "除", "满", "平", "定", "执", "破", "危", "成", "收", "开", "闭"};
// The twelve gods of the day from 青龙, as the lists spell them (天德 as
// 宝光, 玄武 as 元武).
constexpr std::array<const char*, 12> kGods{"青龙", "明堂", "天刑", "朱雀",
                                            "金匮", "宝光", "白虎", "玉堂",
                                            "天牢", "元武", "司命", "勾陈"};
// The seven keys whose lists lack their god (ALMANAC.md, oddities to keep).
const std::set<std::string> kKeysWithoutGod{
    "寅辛卯", "寅丙申", "辰乙亥", "未癸酉", "申戊寅", "申乙未", "亥己丑"};
const std::map<std::string, int> kJieBranch{
    {"小寒", 1}, {"立春", 2},  {"惊蛰", 3},  {"清明", 4},
    {"立夏", 5}, {"芒种", 6},  {"小暑", 7},  {"立秋", 8},
    {"白露", 9}, {"寒露", 10}, {"立冬", 11}, {"大雪", 0}};

std::string Pillar(int index) {
  return std::string(kStems[index % 10]) + kBranches[index % 12];
}

// The day pillar by the Julian day number: (JDN − 11) mod 60, 甲子 = 0.
int PillarByJulianDay(DateTime day) {
  const long jdn = static_cast<long>(day) + 2415019;
  return static_cast<int>((jdn - 11) % 60);
}

std::set<std::string> ItemSet(const std::string& list) {
  std::set<std::string> items;
  for (const std::string_view item : AlmanacListItems(list)) {
    items.emplace(item);
  }
  return items;
}

bool Names(const std::string& list, const std::string& item) {
  return ItemSet(list).contains(item);
}

tsv::TsvTable Source(const char* name) {
  return tsv::ReadTsvFile(kAlmanacSources / name);
}

class AlmanacRowsTest : public ::testing::Test {
 protected:
  const ReferenceStore store_ = ReferenceStore(KELVARA_BIN_DIR);
};

// --- the generator's golden rows ---------------------------------------------

TEST_F(AlmanacRowsTest, GoldenDaysEqualTheGeneratorsRows) {
  const tsv::TsvTable golden = Source("golden.tsv");
  ASSERT_EQ(golden.header, (std::vector<std::string>{
                               "date", "nn", "suici", "tszf", "wuhang", "cong",
                               "pzbj", "jsyq", "yi", "xsyq", "ji"}));
  ASSERT_GT(golden.rows.size(), 500u);
  for (const tsv::TsvTable::Row& row : golden.rows) {
    const auto& c = row.cells;
    const std::optional<DateTime> day = ParseIsoDate(c[0]);
    ASSERT_TRUE(day) << c[0];
    const std::optional<AlmanacDay> ours = LookUpAlmanacDay(store_, *day);
    ASSERT_TRUE(ours) << c[0] << " has no row";
    // The library writes 沙中金 where our jiazi table writes 砂中金, the
    // customary second writing of the same sound element.
    std::string wuhang = c[4];
    if (wuhang.starts_with("沙中金")) wuhang.replace(0, 9, "砂中金");
    EXPECT_EQ(ours->nn, c[1]) << c[0];
    EXPECT_EQ(ours->suici, c[2]) << c[0];
    EXPECT_EQ(ours->tszf, c[3]) << c[0];
    EXPECT_EQ(ours->wuhang, wuhang) << c[0];
    EXPECT_EQ(ours->cong, c[5]) << c[0];
    EXPECT_EQ(ours->pzbj, c[6]) << c[0];
    EXPECT_EQ(ItemSet(ours->jsyq), ItemSet(c[7])) << c[0] << " 吉神";
    EXPECT_EQ(ItemSet(ours->yi), ItemSet(c[8])) << c[0] << " 宜";
    EXPECT_EQ(ItemSet(ours->xsyq), ItemSet(c[9])) << c[0] << " 凶神";
    EXPECT_EQ(ItemSet(ours->ji), ItemSet(c[10])) << c[0] << " 忌";
  }
}

// --- the worked examples
// -------------------------------------------------------

struct WorkedDay {
  const char* date;
  const char* nn;
  const char* suici;
  const char* wuhang = nullptr;  // the officer tells the month branch
  const char* cong = nullptr;
};

// ALMANAC.md's worked examples and boundary days: 立春 before 春节 (2024-02-04
// is 寅 month all day, yet still 癸卯年; its eve is still 丑 month), the
// first day of each leap month named there (2033's across the new year), the
// two ends of the table (1901-01-01 as the generator's golden row has it).
// The officer and 冲 of 2024-02-03 (丁酉) and 2024-02-04 (戊戌) follow from
// their pillars: 丑 month 成, 寅 month 成; 酉 煞东, 戌 煞北.
const WorkedDay kWorkedDays[] = {
    {"2024-02-10", "正月初一 星期六", "甲辰年", "覆灯火 满执位",
     "(戊戌)狗 煞南"},
    {"2026-12-11", "冬月初三 星期五", "丙午年", "天上火 危执位",
     "(癸丑)牛 煞西"},
    {"2024-02-04", "腊月廿五 星期日", "癸卯年", "平地木 成执位",
     "(壬辰)龙 煞北"},
    {"2024-02-03", "腊月廿四 星期六", "癸卯年", "山下火 成执位",
     "(辛卯)兔 煞东"},
    {"2023-03-22", "闰二月初一 星期三", "癸卯年"},
    {"2025-07-25", "闰六月初一 星期五", "乙巳年"},
    {"2033-12-22", "闰冬月初一 星期四", "癸丑年"},
    {"2034-02-19", "正月初一 星期日", "甲寅年"},
    {"1901-01-01", "冬月十一 星期二", "庚子年", "城头土 平执位",
     "(癸酉)鸡 煞西"},
    {"2100-12-31", "腊月初一 星期五", "庚申年"},
};

TEST_F(AlmanacRowsTest, WorkedDays) {
  for (const WorkedDay& w : kWorkedDays) {
    const std::optional<AlmanacDay> day =
        LookUpAlmanacDay(store_, *ParseIsoDate(w.date));
    ASSERT_TRUE(day) << w.date;
    EXPECT_EQ(day->nn, w.nn) << w.date;
    EXPECT_EQ(day->suici, w.suici) << w.date;
    if (w.wuhang != nullptr) {
      EXPECT_EQ(day->wuhang, w.wuhang) << w.date;
    }
    if (w.cong != nullptr) {
      EXPECT_EQ(day->cong, w.cong) << w.date;
    }
  }
  const AlmanacDay first =
      *LookUpAlmanacDay(store_, *ParseIsoDate("2024-02-10"));
  EXPECT_EQ(first.tszf, "占门栖 房内东");
  EXPECT_EQ(first.pzbj, "甲不开仓财物耗散 辰不哭泣必主重丧");
  EXPECT_EQ(first.jsyq, "守日 天巫 福德 六仪 金堂 金匮");
  EXPECT_EQ(first.yi, "嫁娶 开光 求嗣 会亲友 安床 牧养 塑绘 针灸");
  EXPECT_EQ(first.xsyq, "厌对 招摇 九空 九坎 九焦 复日");
  EXPECT_EQ(first.ji,
            "入宅 移徙 出火 分居 安香 作灶 开市 交易 立券 安葬 动土 伐木");
  const AlmanacDay today =
      *LookUpAlmanacDay(store_, *ParseIsoDate("2026-12-11"));
  EXPECT_EQ(today.tszf, "占门厕 外正东");
  EXPECT_EQ(today.pzbj, "己不破券二比并亡 未不服药毒气入肠");
  EXPECT_EQ(today.jsyq, "要安");
  EXPECT_EQ(today.yi,
            "安床 祭祀 祈福 求嗣 冠笄 伐木 架马 动土 开池 开厕 结网 入殓 "
            "除服 成服");
  EXPECT_EQ(today.xsyq, "月煞 月虚 月害 四击 八专 勾陈");
  EXPECT_EQ(today.ji, "安门 栽种 作灶 治病");
}

TEST_F(AlmanacRowsTest, NoRowOutsideTheRange) {
  for (const char* date : {"1900-12-31", "2101-01-01", "1776-07-04"}) {
    EXPECT_FALSE(LookUpAlmanacDay(store_, *ParseIsoDate(date))) << date;
  }
  EXPECT_EQ(FormatDate(kFirstAlmanacDay), "1901-01-01");
  EXPECT_EQ(FormatDate(kLastAlmanacDay), "2100-12-31");
}

// --- every day of the range
// -----------------------------------------------------

// The month branch of every day by the calendar days of the 节 in JQ: the
// branch of the last 节 whose day is not after the day.
std::map<DateTime, int> MonthBranchesByJieDay(const ReferenceStore& store) {
  std::map<DateTime, int> jie_days;  // day of a 节 → its branch
  for (const LookupRow& row :
       store.Lookup(ReferenceFile::kTgcode, "select JQ, SJ from JQ")) {
    const auto found = kJieBranch.find(row.Text("JQ"));
    if (found != kJieBranch.end()) {
      jie_days[DateOf(row.DateTimeValue("SJ"))] = found->second;
    }
  }
  return jie_days;
}

TEST_F(AlmanacRowsTest, EveryDayFollowsTheRulesOfItsKey) {
  const std::vector<DatedAlmanacDay> days =
      LookUpAlmanacDays(store_, kFirstAlmanacDay, kLastAlmanacDay);
  ASSERT_EQ(days.size(), 73049u);

  std::map<std::string, std::array<std::string, 4>> lists;  // 寅甲子 → lists
  for (const auto& row : Source("day_lists.tsv").rows) {
    lists[row.cells[0] + row.cells[1]] = {row.cells[2], row.cells[3],
                                          row.cells[4], row.cells[5]};
  }
  ASSERT_EQ(lists.size(), 720u);
  std::map<std::string, std::string> foetus;
  for (const auto& row : Source("tszf.tsv").rows) {
    foetus[row.cells[0]] = row.cells[1];
  }

  const std::map<DateTime, int> jie_days = MonthBranchesByJieDay(store_);
  std::map<std::string, int> key_count;
  int month_branch = -1;
  std::string previous_officer, previous_suici, previous_clash;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const DateTime day = days[i].day;
    const AlmanacDay& a = days[i].almanac;
    const std::string date = FormatDate(day);
    ASSERT_EQ(day, kFirstAlmanacDay + static_cast<double>(i)) << date;
    if (const auto jie = jie_days.upper_bound(day); jie != jie_days.begin()) {
      month_branch = std::prev(jie)->second;
    }
    ASSERT_GE(month_branch, 0) << date;
    const int pillar = PillarByJulianDay(day);
    const int day_branch = pillar % 12;
    const std::string key = kBranches[month_branch] + Pillar(pillar);
    ++key_count[key];

    // The four lists are those of the day's key.
    const auto& [jsyq, xsyq, yi, ji] = lists.at(key);
    EXPECT_EQ(a.jsyq, jsyq) << date;
    EXPECT_EQ(a.xsyq, xsyq) << date;
    EXPECT_EQ(a.yi, yi) << date;
    EXPECT_EQ(a.ji, ji) << date;

    // The officer, and the spirits that go with it.
    const std::string officer =
        kOfficers[(day_branch - month_branch + 12) % 12];
    EXPECT_TRUE(a.wuhang.ends_with(" " + officer + "执位")) << date << a.wuhang;
    const std::string spirits = a.jsyq + " " + a.xsyq;
    EXPECT_EQ(Names(spirits, "月建"), officer == "建") << date;
    EXPECT_EQ(Names(spirits, "月破"), officer == "破") << date;
    if (!kKeysWithoutGod.contains(key)) {
      const int qinglong = 2 * ((month_branch + 10) % 6);
      EXPECT_TRUE(Names(spirits, kGods[(day_branch - qinglong + 12) % 12]))
          << date << " " << key;
    }
    // A 节 day keeps the officer of its eve.
    if (jie_days.contains(day) && i > 0) {
      EXPECT_EQ(officer, previous_officer) << date;
    }

    // 冲: the pillar six back, its branch opposite the day's; 煞 by branch.
    const int clash = (pillar + 54) % 60;
    EXPECT_EQ(clash % 12, (day_branch + 6) % 12);
    const char* sha[] = {"南", "东", "北", "西"};
    EXPECT_EQ(a.cong, "(" + Pillar(clash) + ")" + kAnimals[clash % 12] + " 煞" +
                          sha[day_branch % 4])
        << date;
    // The stored pillar advances by one each day.
    if (i > 0) {
      EXPECT_EQ(a.cong.substr(0, 7), "(" + Pillar(clash)) << date;
      EXPECT_NE(a.cong.substr(0, 7), previous_clash) << date;
    }
    previous_clash = a.cong.substr(0, 7);

    // 彭祖百忌 starts with the day's stem and, after the blank, its branch.
    EXPECT_TRUE(a.pzbj.starts_with(kStems[pillar % 10])) << date;
    EXPECT_NE(a.pzbj.find(std::string(" ") + kBranches[day_branch]),
              std::string::npos)
        << date;
    EXPECT_EQ(a.tszf, foetus.at(Pillar(pillar))) << date;

    // The year turns on 正月初一 and only there; the weekday is the day's.
    const char* weekdays[] = {"星期日", "星期一", "星期二", "星期三",
                              "星期四", "星期五", "星期六"};
    EXPECT_TRUE(a.nn.ends_with(std::string(" ") + weekdays[DayOfWeek(day)]))
        << date;
    if (i > 0) {
      EXPECT_EQ(a.suici != previous_suici, a.nn.starts_with("正月初一 "))
          << date;
    }
    EXPECT_TRUE(a.suici.ends_with("年")) << date;
    previous_suici = a.suici;
    previous_officer = officer;
  }

  EXPECT_EQ(key_count.size(), 720u);
  for (const auto& [key, count] : key_count) {
    EXPECT_GE(count, 94) << key;
    EXPECT_LE(count, 108) << key;
  }
}

// The oddities the tables keep: 诸事不宜 inside a longer 宜 list.
TEST_F(AlmanacRowsTest, OdditiesAreKept) {
  const LookupRows rows = store_.Lookup(
      ReferenceFile::kTarselBirth,
      "select month_branch || day_pillar, yi from huangdao_rules");
  std::set<std::string> nothing_inside_longer;
  for (const LookupRow& row : rows) {
    const std::string yi = row.Text(1);
    if (Names(yi, "诸事不宜") && yi != "诸事不宜") {
      nothing_inside_longer.insert(row.Text(0));
    }
  }
  EXPECT_EQ(nothing_inside_longer,
            (std::set<std::string>{"卯庚辰", "卯壬辰", "辰丙子"}));
}

// --- sources the build refuses
// ---------------------------------------------------

class AlmanacExpansionTest : public ::testing::Test {
 protected:
  // A fixture with the real rule tables and the calendar facts they need.
  void SetUp() override {
    for (const char* name :
         {"day_lists.tsv", "tszf.tsv", "pengzu_stem.tsv", "pengzu_branch.tsv",
          "activities.tsv", "spirits.tsv"}) {
      Write(name, testing::ReadFile(kAlmanacSources / name));
    }
    for (const char* table : {"JQ", "jiazi"}) {
      dir_.WriteSource(
          "Tgcode.dll", table,
          testing::ReadFile(fs::path(KELVARA_SOURCE_DIR) / "data" /
                            "Tgcode.dll" / (std::string(table) + ".tsv")));
    }
  }

  void Write(const char* name, const std::string& text) {
    testing::WriteFile(dir_.source_dir() / "almanac" / name, text);
  }
  std::string Read(const char* name) {
    return testing::ReadFile(dir_.source_dir() / "almanac" / name);
  }
  // The message of the failed build, or "built".
  std::string BuildMessage() {
    try {
      dir_.Build();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "built";
  }

  FixtureDirectory dir_;
};

TEST_F(AlmanacExpansionTest, TheRealTablesBuildEveryDay) {
  ASSERT_EQ(BuildMessage(), "built");
  const ReferenceStore store = dir_.Store();
  EXPECT_EQ(store
                .Lookup(ReferenceFile::kTarselBirth,
                        "select count(*) from huangdao")[0]
                .WholeNumber(0),
            73049);
  const DateTime day = *ParseIsoDate("2026-12-11");
  EXPECT_EQ(LookUpAlmanacDay(store, day),
            LookUpAlmanacDay(ReferenceStore(KELVARA_BIN_DIR), day));
}

// A source edited so the build must refuse it: `from` replaced by `to` in
// the file (the almanac folder's, or data/<folder>/<name>.tsv); "*" stands
// for the whole file, and a null `to` removes the line of `from`.
struct BrokenSource {
  const char* label;
  const char* folder;
  const char* name;
  const char* from;
  const char* to;
  const char* message;  // part of the build's message
};

const BrokenSource kBrokenSources[] = {
    {"a key without its row", "almanac", "day_lists.tsv", "子\t乙丑\t", nullptr,
     "day_lists.tsv:1: no row for 子月乙丑"},
    {"a key twice", "almanac", "day_lists.tsv", "子\t乙丑\t", "子\t甲子\t",
     "day_lists.tsv:3: 子甲子 twice"},
    {"a spirit outside the vocabulary", "almanac", "day_lists.tsv", "月建 小时",
     "月见 小时", "day_lists.tsv:2: 月见 is no 凶煞"},
    {"a 吉神 among the 凶煞", "almanac", "day_lists.tsv", "月建 小时",
     "天恩 小时", "day_lists.tsv:2: 天恩 is no 凶煞"},
    {"an activity outside the vocabulary", "almanac", "day_lists.tsv",
     "交易 进人口 祭祀", "交易 进人口 祭拜",
     "day_lists.tsv names 祭拜, which the vocabulary lacks"},
    {"a count that disagrees", "almanac", "activities.tsv", "0\t祭祀\t458\t45",
     "0\t祭祀\t457\t45",
     "activities.tsv:2: 祭祀: day_lists.tsv names it in 458 宜 and 45 忌"},
    {"a header of another table", "almanac", "tszf.tsv", "day_pillar\ttszf",
     "pillar\ttszf", "tszf.tsv:1: the header must be \"day_pillar tszf\""},
    {"a pillar without its foetus spirit", "almanac", "tszf.tsv",
     "甲子\t占门碓 外东南", nullptr, "tszf.tsv:1: a key has no row"},
    {"an empty saying", "almanac", "pengzu_stem.tsv", "甲\t甲不开仓财物耗散",
     "甲\t", "pengzu_stem.tsv:2: column pzbj is empty"},
    {"a pillar without sound element", "Tgcode.dll", "jiazi",
     "甲子\t海中金\t金", nullptr, "no sound element for 甲子"},
    {"no sectional terms", "Tgcode.dll", "JQ", "*", "YearA\tJQ\tSJ\n",
     "no sectional term brackets 1901-01-01"},
};

TEST_F(AlmanacExpansionTest, BrokenSourcesFailTheBuild) {
  for (const BrokenSource& c : kBrokenSources) {
    SetUp();
    const fs::path path =
        std::string(c.folder) == "almanac"
            ? dir_.source_dir() / "almanac" / c.name
            : dir_.source_dir() / c.folder / (std::string(c.name) + ".tsv");
    std::string text = testing::ReadFile(path);
    if (std::string_view(c.from) == "*") {
      text = c.to;
    } else {
      const std::size_t at = text.find(c.from);
      ASSERT_NE(at, std::string::npos) << c.label;
      if (c.to != nullptr) {
        text.replace(at, std::string_view(c.from).size(), c.to);
      } else {
        text.erase(at, text.find('\n', at) + 1 - at);
      }
    }
    testing::WriteFile(path, text);
    const std::string message = BuildMessage();
    EXPECT_NE(message.find(c.message), std::string::npos)
        << c.label << ": " << message;
  }
}

TEST_F(AlmanacExpansionTest, RowsFromTwoSourcesAreRefused) {
  dir_.WriteSource("TarselBirth.dll", "huangdao_days", "gn\tnn\tsuici\trule\n");
  EXPECT_NE(BuildMessage().find("keep one of the two"), std::string::npos);
}

}  // namespace
}  // namespace kelvara
