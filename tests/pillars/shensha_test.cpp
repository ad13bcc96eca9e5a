#include "pillars/shensha.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "../refdata/fixture_directory.h"
#include "base/text.h"
#include "pillars/pillar_attributes.h"

namespace kelvara {
namespace {

using testing::FixtureDirectory;

struct Case {
  const char* label;
  std::string got;
  const char* want;
};

void ExpectCases(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.label;
}

// The tables of one test, written in GBK into a temporary shensha folder.
class ShenshaTest : public ::testing::Test {
 protected:
  void WriteTable(std::string_view name, std::string_view utf8) const {
    WriteTableBytes(name, ToGbk(utf8));
  }
  void WriteTableBytes(std::string_view name, std::string_view bytes) const {
    testing::WriteFile(dir_.path() / kShenshaFolder / name, bytes);
  }
  ReferenceStore Store() const { return ReferenceStore(dir_.path()); }

  FixtureDirectory dir_;
};

TEST_F(ShenshaTest, LineFormat) {
  WriteTable("niangan.txt",
             "天乙贵人 ,甲戊:丑未,乙己:子申\n"
             "双星   ,一:寅,一:寅\n"
             "Ab   ,二:卯\n"
             "甲星  ,三:辰\n"
             "五字星名字,四:巳\n"
             "长名星星星,五:子长名星星星丑\n"
             "长值星  ,六:丑寅卯辰巳午\n"
             "空格值星 ,七:    子丑寅卯\n"
             "半字星  ,八:a丑寅卯辰巳\n"
             "无冒号星 ,九子\n"
             "太极贵人 ,壬癸:巳申\n"
             "问号星  ,?:?\n"
             "宽松星  ,  十  :  戌  ,  , 十:亥\n");
  const ReferenceStore store = Store();
  ExpectCases({
      // The line of the worked example.
      {"甲 on 未", ShenshaYearStem(store, "甲", "未"), "天乙贵人"},
      {"乙 on 未", ShenshaYearStem(store, "乙", "未"), ""},
      {"second item", ShenshaYearStem(store, "己", "申"), "天乙贵人"},
      {"key and target swapped", ShenshaYearStem(store, "未", "甲"), ""},
      {"a two-character key occurs as a whole",
       ShenshaYearStem(store, "甲戊", "丑"), "天乙贵人"},
      {"the same item twice names the star twice",
       ShenshaYearStem(store, "一", "寅"), "双星 双星"},
      {"Latin name padded with blanks", ShenshaYearStem(store, "二", "卯"),
       "Ab"},
      // 甲星 and two blanks are four characters: the comma is the fifth.
      {"the name field counts characters, not bytes",
       ShenshaYearStem(store, "三", "辰"), "甲星  ,"},
      {"a five-character name has no blank", ShenshaYearStem(store, "四", "巳"),
       "五字星名字"},
      {"the name field is deleted inside the items too",
       ShenshaYearStem(store, "五", "丑"), "长名星星星"},
      {"VALUES keeps ten bytes", ShenshaYearStem(store, "六", "巳"), "长值星"},
      {"the sixth character of VALUES is cut",
       ShenshaYearStem(store, "六", "午"), ""},
      {"the ten bytes are taken before trimming",
       ShenshaYearStem(store, "七", "寅"), "空格值星"},
      {"blanks use up the ten bytes", ShenshaYearStem(store, "七", "卯"), ""},
      {"VALUES cut inside a character, before the cut",
       ShenshaYearStem(store, "八", "辰"), "半字星"},
      {"VALUES cut inside a character, the cut one",
       ShenshaYearStem(store, "八", "巳"), ""},
      {"an item without a colon has empty KEYS",
       ShenshaYearStem(store, "九", "子"), ""},
      // In GBK 巳申 is CB C8 C9 EA and 壬 is C8 C9.
      {"bytes are compared, not characters", ShenshaYearStem(store, "壬", "壬"),
       "太极贵人"},
      {"a character GBK lacks occurs nowhere", ShenshaYearStem(store, "😀", "😀"),
       ""},
      {"items are trimmed, empty items skipped",
       ShenshaYearStem(store, "十", "戌"), "宽松星"},
      {"item after an empty one", ShenshaYearStem(store, "十", "亥"), "宽松星"},
      {"an empty key occurs nowhere", ShenshaYearStem(store, "", "子"), ""},
      {"an empty target occurs nowhere", ShenshaYearStem(store, "甲", ""), ""},
  });
}

// The first piece of a line is the empty one before the leading comma, so
// the 21 pieces read hold 20 items.
TEST_F(ShenshaTest, OnlyTheFirst21PiecesAreRead) {
  std::string line = "远星   ";
  for (int i = 0; i < 19; ++i) line += ",乙:丑";
  line += ",甲:子,甲:寅";
  WriteTable("rigan.txt", line + "\n");
  const ReferenceStore store = Store();
  ExpectCases({
      {"20th item", ShenshaDayStem(store, "甲", "子"), "远星"},
      {"21st item", ShenshaDayStem(store, "甲", "寅"), ""},
  });
}

TEST_F(ShenshaTest, LineBreaks) {
  WriteTable("rigan.txt", "L1   ,甲:子\rL2   ,甲:子\r\n\nL3   ,甲:子\n");
  EXPECT_EQ(ShenshaDayStem(Store(), "甲", "子"), "L1 L2 L3");
}

TEST_F(ShenshaTest, LinesReadByYearBranchAndDayBranch) {
  std::string lines;
  for (int i = 1; i <= 15; ++i) {
    std::string name = "L" + std::to_string(i);
    name.resize(5, ' ');
    lines += name + ",子:丑\n";
  }
  WriteTable("nianzhi.txt", lines);
  WriteTable("rizhi.txt", lines);
  const ReferenceStore store = Store();
  ExpectCases({
      {"forward chart skips line 4", ShenshaYearBranch(store, "子", "丑", 0, 0),
       "L1 L2 L3 L5 L6 L7 L8 L9 L10 L11 L12 L13 L14"},
      {"backward chart skips line 3",
       ShenshaYearBranch(store, "子", "丑", 0, 1),
       "L1 L2 L4 L5 L6 L7 L8 L9 L10 L11 L12 L13 L14"},
      {"another flag skips neither", ShenshaYearBranch(store, "子", "丑", 0, 2),
       "L1 L2 L3 L4 L5 L6 L7 L8 L9 L10 L11 L12 L13 L14"},
      {"day branch reads seven lines", ShenshaDayBranch(store, "子", "丑", 0),
       "L1 L2 L3 L4 L5 L6 L7"},
  });
}

TEST_F(ShenshaTest, StarsByDistanceFromTheKeyBranch) {
  WriteTable("nianzhi.txt", "红鸾   ,子:卯\n");
  WriteTable("rizhi.txt", "驿马   ,子:卯\n");
  const ReferenceStore store = Store();
  // By the year branch alone: 丧门 two on, 吊客 two back, 披麻 three back
  // (子年见寅 丧门, 见戌 吊客, 见酉 披麻).
  ExpectCases({
      {"year 子, 戌 is two back", ShenshaYearBranch(store, "子", "戌", 0, 0),
       "吊客"},
      {"year 子, 酉 is three back", ShenshaYearBranch(store, "子", "酉", 0, 0),
       "披麻"},
      {"year 子, 寅 is two on", ShenshaYearBranch(store, "子", "寅", 0, 0),
       "丧门"},
      {"year 子, 卯 is three on: only the table's star",
       ShenshaYearBranch(store, "子", "卯", 0, 0), "红鸾"},
      {"year 子, 子 itself", ShenshaYearBranch(store, "子", "子", 0, 0), ""},
      {"year 亥, wraps to 申", ShenshaYearBranch(store, "亥", "申", 11, 1),
       "披麻"},
      {"year 亥, 酉", ShenshaYearBranch(store, "亥", "酉", 11, 1), "吊客"},
      {"year 亥, wraps to 丑", ShenshaYearBranch(store, "亥", "丑", 11, 1),
       "丧门"},
      {"equality, not containment",
       ShenshaYearBranch(store, "子", "戌亥", 0, 0), ""},
      {"the index decides, not the key branch",
       ShenshaYearBranch(store, "丑", "戌", 0, 0), "吊客"},
      {"none by the day branch", ShenshaDayBranch(store, "子", "戌", 0), ""},
      {"day 子, 寅", ShenshaDayBranch(store, "子", "寅", 0), ""},
      {"day 子, 卯: the table's star", ShenshaDayBranch(store, "子", "卯", 0),
       "驿马"},
  });

  // A table without lines ends the lookup before the three are tested.
  WriteTable("nianzhi.txt", "");
  WriteTable("rizhi.txt", "");
  ExpectCases({
      {"empty year table", ShenshaYearBranch(store, "子", "戌", 0, 0), ""},
      {"empty day table", ShenshaDayBranch(store, "子", "寅", 0), ""},
  });
}

TEST_F(ShenshaTest, MonthBranchMatchesStemOrBranch) {
  WriteTable("yuezhi.txt",
             "天德贵人 ,寅:丁,卯:申\n"
             "天德合  ,寅:壬丁\n"
             "月德贵人 ,寅午戌:丙\n");
  const ReferenceStore store = Store();
  ExpectCases({
      {"by the stem", ShenshaMonthBranch(store, "寅", "丁", "卯"),
       "天德贵人 天德合"},
      {"by the branch", ShenshaMonthBranch(store, "卯", "甲", "申"),
       "天德贵人"},
      {"stem and branch both in one item, named once",
       ShenshaMonthBranch(store, "寅", "壬", "丁"), "天德贵人 天德合"},
      {"key listed among three", ShenshaMonthBranch(store, "戌", "丙", "子"),
       "月德贵人"},
      {"neither", ShenshaMonthBranch(store, "寅", "甲", "子"), ""},
  });
}

TEST_F(ShenshaTest, DayPillarLinesOneToFiveAndAfter) {
  WriteTable("rizhu.txt",
             "魁罡   ,庚辰:庚辰,壬辰:壬辰\n"
             "无值星  ,甲子:\n"
             "L3   ,乙丑:乙丑\n"
             "L4   ,乙丑:乙丑\n"
             "L5   ,乙丑:乙丑\n"
             "空亡   ,戌亥:甲子乙丑,亥:\n"
             "子丑星  ,子丑:甲寅乙卯\n");
  const ReferenceStore store = Store();
  ExpectCases({
      {"own pillar", ShenshaDayPillar(store, "庚辰", "庚辰", true), "魁罡"},
      {"other day pillar", ShenshaDayPillar(store, "庚辰", "壬辰", false), ""},
      {"lines 1-5 need the whole pillar",
       ShenshaDayPillar(store, "甲辰", "庚辰", true), ""},
      {"lines 1-5 accept empty VALUES",
       ShenshaDayPillar(store, "甲子", "甲子", true), "无值星"},
      {"lines 1-5 only on the day line",
       ShenshaDayPillar(store, "甲子", "甲子", false), ""},
      {"line 6 on by the branch alone",
       ShenshaDayPillar(store, "甲子", "乙卯", false), "子丑星"},
      {"line 6 on, stem ignored",
       ShenshaDayPillar(store, "丙戌", "乙丑", false), "空亡"},
      {"line 6 on, another stem",
       ShenshaDayPillar(store, "壬戌", "乙丑", false), "空亡"},
      {"line 6 on, a lone branch", ShenshaDayPillar(store, "亥", "甲子", false),
       "空亡"},
      {"line 6 on, empty VALUES never match",
       ShenshaDayPillar(store, "丁亥", "丙寅", false), ""},
      {"several lines", ShenshaDayPillar(store, "乙丑", "乙丑", true),
       "L3 L4 L5"},
  });
}

TEST_F(ShenshaTest, DayHourEmptyKeysMatchEveryDay) {
  WriteTable("rizhus.txt",
             "日禄归时 ,甲子甲戌:丙寅\n"
             "无键星  ,:丙寅\n"
             "金神   ,:乙丑己巳,乙丑:丙子\n");
  const ReferenceStore store = Store();
  ExpectCases({
      {"day listed in KEYS", ShenshaDayHour(store, "甲子", "丙寅"),
       "日禄归时 无键星"},
      {"empty KEYS matches any day", ShenshaDayHour(store, "癸亥", "丙寅"),
       "无键星"},
      {"empty KEYS, hour in VALUES", ShenshaDayHour(store, "癸亥", "己巳"),
       "金神"},
      {"day in KEYS", ShenshaDayHour(store, "乙丑", "丙子"), "金神"},
      {"day not in KEYS", ShenshaDayHour(store, "甲子", "丙子"), ""},
      {"hour in no VALUES", ShenshaDayHour(store, "甲子", "丁卯"), ""},
  });
}

using Lookup = std::function<std::string(const ReferenceStore&)>;

struct LookupCase {
  const char* file;
  Lookup lookup;
};

const std::array<LookupCase, 7> kLookups{{
    {"niangan.txt",
     [](const ReferenceStore& s) { return ShenshaYearStem(s, "甲", "丑"); }},
    {"nianzhi.txt",
     [](const ReferenceStore& s) {
       return ShenshaYearBranch(s, "子", "戌", 0, 0);
     }},
    {"yuezhi.txt",
     [](const ReferenceStore& s) {
       return ShenshaMonthBranch(s, "寅", "丁", "卯");
     }},
    {"rigan.txt",
     [](const ReferenceStore& s) { return ShenshaDayStem(s, "甲", "丑"); }},
    {"rizhi.txt",
     [](const ReferenceStore& s) {
       return ShenshaDayBranch(s, "子", "戌", 0);
     }},
    {"rizhu.txt",
     [](const ReferenceStore& s) {
       return ShenshaDayPillar(s, "庚辰", "庚辰", true);
     }},
    {"rizhus.txt",
     [](const ReferenceStore& s) { return ShenshaDayHour(s, "甲子", "丙寅"); }},
}};

TEST_F(ShenshaTest, MissingOrUnreadableTableThrows) {
  const ReferenceStore store = Store();
  for (const LookupCase& c : kLookups) {
    try {
      c.lookup(store);
      ADD_FAILURE() << c.file << ": no LookupError";
    } catch (const LookupError& e) {
      EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos)
          << e.what();
    }
  }
  // A folder where the file should be opens but cannot be read.
  for (const LookupCase& c : kLookups) {
    std::filesystem::create_directories(dir_.path() / kShenshaFolder / c.file);
    EXPECT_THROW(c.lookup(store), LookupError) << c.file << " as a folder";
  }
}

TEST_F(ShenshaTest, EmptyTableGivesEmptyText) {
  for (const LookupCase& c : kLookups) WriteTable(c.file, "");
  const ReferenceStore store = Store();
  for (const LookupCase& c : kLookups) {
    EXPECT_EQ(c.lookup(store), "") << c.file;
  }
}

TEST_F(ShenshaTest, EachCallReadsTheTableAgain) {
  const ReferenceStore store = Store();
  WriteTable("rigan.txt", "禄神   ,甲:寅\n");
  EXPECT_EQ(ShenshaDayStem(store, "甲", "寅"), "禄神");
  WriteTable("rigan.txt", "羊刃   ,甲:寅\n");
  EXPECT_EQ(ShenshaDayStem(store, "甲", "寅"), "羊刃");
}

TEST_F(ShenshaTest, BrokenGbkNeverGivesBrokenUtf8) {
  // A name field with bytes that are no GBK, and a line ending in a lone
  // lead byte.
  WriteTableBytes("rigan.txt",
                  "\xD0\xC7\x81\xFF\x80,\xBC\xD7:\xD2\xFA\n"  // 星 … ,甲:寅
                  "\xD0\xC7\x20\x20\x81\n");
  const std::string stars = ShenshaDayStem(Store(), "甲", "寅");
  EXPECT_TRUE(IsValidUtf8(stars)) << stars;
  EXPECT_TRUE(stars.starts_with("星")) << stars;
}

TEST(StemOrBranchNameTest, IndexAndSelector) {
  ExpectCases({
      {"first stem", StemOrBranchName(0, 0), "甲"},
      {"last stem", StemOrBranchName(9, 0), "癸"},
      {"stem index 10", StemOrBranchName(10, 0), ""},
      {"first branch", StemOrBranchName(0, 1), "子"},
      {"last branch", StemOrBranchName(11, 1), "亥"},
      {"branch index 12", StemOrBranchName(12, 1), ""},
      {"negative index", StemOrBranchName(-1, 1), ""},
      {"unknown selector", StemOrBranchName(0, 2), ""},
  });
}

// The tables the build writes beside the executables.
class ShenshaTablesTest : public ::testing::Test {
 protected:
  const ReferenceStore store_{KELVARA_BIN_DIR};
};

TEST_F(ShenshaTablesTest, ClassicalStars) {
  const ReferenceStore& s = store_;
  ExpectCases({
      // 甲戊庚牛羊
      {"天乙贵人 甲 on 丑", ShenshaYearStem(s, "甲", "丑"), "天乙贵人"},
      {"天乙贵人 甲 on 未", ShenshaYearStem(s, "甲", "未"), "天乙贵人"},
      {"天乙贵人 by day stem 辛 on 寅", ShenshaDayStem(s, "辛", "寅"),
       "天乙贵人 太极贵人"},
      // 申子辰马在寅, 子 year, so 寅 is also 孤辰 and two on (吊客).
      {"驿马 for 子 on 寅, 丧门 two on", ShenshaYearBranch(s, "子", "寅", 0, 0),
       "孤辰 驿马 丧门"},
      {"吊客 two back: 子年见戌 (also 寡宿)",
       ShenshaYearBranch(s, "子", "戌", 0, 0), "寡宿 吊客"},
      {"披麻 three back: 子年见酉 (also 天喜, 咸池, 勾绞煞)",
       ShenshaYearBranch(s, "子", "酉", 0, 0), "天喜 咸池 勾绞煞 披麻"},
      {"驿马 for 辰 day on 寅; no star by the day branch's distance",
       ShenshaDayBranch(s, "辰", "寅", 4), "驿马"},
      {"元辰 forward 子 on 未", ShenshaYearBranch(s, "子", "未", 0, 0), "元辰"},
      {"元辰 backward 子 on 未", ShenshaYearBranch(s, "子", "未", 0, 1), ""},
      {"元辰 backward 子 on 巳", ShenshaYearBranch(s, "子", "巳", 0, 1),
       "元辰 劫煞"},
      {"天德贵人 寅月 丁", ShenshaMonthBranch(s, "寅", "丁", "卯"), "天德贵人"},
      {"月德贵人 午月 丙", ShenshaMonthBranch(s, "午", "丙", "子"), "月德贵人"},
      {"空亡 of the 甲子 decade on 戌",
       ShenshaDayPillar(s, "丙戌", "甲子", false), "空亡"},
      {"空亡 of the 甲子 decade on 亥",
       ShenshaDayPillar(s, "丁亥", "癸酉", false), "空亡"},
      {"the day pillar is not void", ShenshaDayPillar(s, "甲子", "甲子", true),
       ""},
      {"魁罡 on 庚辰", ShenshaDayPillar(s, "庚辰", "庚辰", true),
       "魁罡 十恶大败 日德"},
      {"魁罡 only on the day pillar",
       ShenshaDayPillar(s, "庚辰", "甲子", false), ""},
      {"魁罡 not on a pillar equal to the day pillar",
       ShenshaDayPillar(s, "庚辰", "庚辰", false), ""},
      {"日禄归时 甲 day 丙寅 hour", ShenshaDayHour(s, "甲午", "丙寅"),
       "日禄归时"},
      {"金神 hour", ShenshaDayHour(s, "丙午", "癸酉"), "金神"},
      {"金神 day and hour named once", ShenshaDayHour(s, "乙丑", "己巳"),
       "金神"},
  });
}

struct Chart {
  const char* label;
  const char* pillars[4];  // year, month, day, hour
  int backward;
  const char* lines[4];
};

// The pillar's line as the report composes it from the seven lookups.
std::string SpiritStarLine(const ReferenceStore& store, const Chart& chart,
                           int pillar) {
  const std::string_view ys = std::string_view(chart.pillars[0]).substr(0, 3);
  const std::string_view yb = std::string_view(chart.pillars[0]).substr(3);
  const std::string_view mb = std::string_view(chart.pillars[1]).substr(3);
  const std::string_view day = chart.pillars[2];
  const std::string_view ds = day.substr(0, 3);
  const std::string_view db = day.substr(3);
  const std::string_view own = chart.pillars[pillar];
  const std::string_view ps = own.substr(0, 3);
  const std::string_view pb = own.substr(3);
  std::string joined =
      ShenshaYearStem(store, ys, pb) + " " +
      ShenshaYearBranch(store, yb, pb, StemBranchIndex(yb, kBranchSelector),
                        chart.backward) +
      " " + ShenshaMonthBranch(store, mb, ps, pb) + " " +
      ShenshaDayStem(store, ds, pb) + " " +
      ShenshaDayBranch(store, db, pb, StemBranchIndex(db, kBranchSelector)) +
      " " + ShenshaDayPillar(store, own, day, pillar == 2);
  if (pillar == 3) joined += " " + ShenshaDayHour(store, day, chart.pillars[3]);
  // Each star once.
  std::string line;
  std::istringstream words(joined);
  std::vector<std::string> seen;
  for (std::string star; words >> star;) {
    if (std::find(seen.begin(), seen.end(), star) != seen.end()) continue;
    seen.push_back(star);
    line += (line.empty() ? "" : " ") + star;
  }
  return line;
}

// The worked charts of data/shensha/RULES.md, worked out by hand.
TEST_F(ShenshaTablesTest, WorkedCharts) {
  const Chart kCharts[] = {
      {"1984-02-04 10:00 man (before 立春 at 23:18)",
       {"癸亥", "乙丑", "戊辰", "丁巳"},
       1,
       {"亡神 空亡", "福星贵人 丧门 天德合 月德合 天乙贵人 太极贵人 国印贵人",
        "红鸾 元辰 太极贵人 红艳煞 华盖 日德",
        "天乙贵人 太极贵人 驿马 禄神 流霞 劫煞 日禄归时"}},
      {"1984-02-03 10:00 man",
       {"癸亥", "乙丑", "丁卯", "乙巳"},
       1,
       {"天乙贵人 福星贵人 空亡", "福星贵人 丧门 天德合 月德合 飞刃",
        "天乙贵人 文昌贵人 福星贵人 天厨贵人 将星 太极贵人",
        "天乙贵人 太极贵人 驿马 天德合 月德合"}},
      {"1949-10-01 12:00 man",
       {"己丑", "癸酉", "甲子", "庚午"},
       1,
       {"太极贵人 华盖 天乙贵人", "文昌贵人 天厨贵人 将星 飞刃 流霞 咸池",
        "天乙贵人 太极贵人 福星贵人 将星",
        "元辰 咸池 月德贵人 太极贵人 红艳煞 灾煞"}},
      {"2024-02-10 08:30 woman",
       {"甲辰", "丙寅", "甲辰", "戊辰"},
       1,
       {"华盖 金舆", "福星贵人 驿马 吊客 月德贵人 禄神 空亡",
        "华盖 金舆 十恶大败", "华盖 金舆"}},
  };
  const char* const kPillarNames[] = {"year", "month", "day", "hour"};
  for (const Chart& chart : kCharts) {
    for (int p = 0; p < 4; ++p) {
      EXPECT_EQ(SpiritStarLine(store_, chart, p), chart.lines[p])
          << chart.label << ", " << kPillarNames[p] << " pillar";
    }
  }
}

}  // namespace
}  // namespace kelvara
