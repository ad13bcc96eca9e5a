// The almanac window's reading of typed dates and its texts, without a
// window.

#include "almanac/almanac.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kelvara {
namespace {

const DateTime kToday = EncodeDate(2026, 12, 11);

struct TypedDay {
  const char* year;
  const char* month;
  const char* day;
  const char* date;    // what it reads as
  const char* joined;  // what the summary starts with
};

// Accepted as the process date format reads them (year-month-day with "-").
const TypedDay kAccepted[] = {
    {"2026", "12", "11", "2026-12-11", "2026-12-11"},
    {"1990", "2", "3", "1990-02-03", "1990-2-3"},  // a year off the list
    {" 2024 ", "02 ", "\t10", "2024-02-10", "2024-02-10"},
    {"2024", "002", "0010", "2024-02-10", "2024-002-0010"},
    // One or two digits: the hundred years from 1976.
    {"26", "1", "1", "2026-01-01", "26-1-1"},
    {"90", "5", "1", "1990-05-01", "90-5-1"},
    {"76", "1", "1", "1976-01-01", "76-1-1"},
    {"75", "1", "1", "2075-01-01", "75-1-1"},
    {"7", "7", "7", "2007-07-07", "7-7-7"},
    {"1776", "7", "4", "1776-07-04", "1776-7-4"},  // no row, but a date
    {"2024", "2", "29", "2024-02-29", "2024-2-29"},
};

TEST(TypedAlmanacDateTest, AcceptsWhatTheDateFormatReads) {
  for (const TypedDay& t : kAccepted) {
    const TypedAlmanacDate typed =
        ReadTypedAlmanacDate(t.year, t.month, t.day, kToday);
    ASSERT_TRUE(typed.day) << t.date << ": " << typed.message;
    EXPECT_EQ(FormatDate(*typed.day), t.date);
    EXPECT_EQ(typed.joined, t.joined) << t.date;
    EXPECT_EQ(typed.message, "") << t.date;
  }
}

struct RefusedDay {
  const char* label;
  const char* year;
  const char* month;
  const char* day;
  std::string_view message;
};

const RefusedDay kRefused[] = {
    {"no year", "", "2", "3", kChooseYearMessage},
    {"blank year", "  ", "", "", kChooseYearMessage},
    {"no month", "2008", "", "", kChooseMonthMessage},
    {"no day", "2008", "2", " ", kChooseDayMessage},
    {"30 February", "2008", "2", "30", kInvalidDateMessage},
    {"29 February of a common year", "2023", "2", "29", kInvalidDateMessage},
    {"month 13", "2008", "13", "1", kInvalidDateMessage},
    {"month 0", "2008", "0", "1", kInvalidDateMessage},
    {"day 32", "2008", "1", "32", kInvalidDateMessage},
    {"year 0", "0000", "1", "1", kInvalidDateMessage},
    {"five-digit year", "20080", "1", "1", kInvalidDateMessage},
    {"Chinese numerals", "二〇〇八", "2", "3", kInvalidDateMessage},
    {"full-width digit", "2008", "２", "3", kInvalidDateMessage},
    {"a separator inside", "2008-1", "2", "3", kInvalidDateMessage},
    {"a sign", "2008", "+2", "3", kInvalidDateMessage},
    {"a blank inside", "20 08", "2", "3", kInvalidDateMessage},
};

TEST(TypedAlmanacDateTest, RefusesWithTheMessageOfTheFirstFault) {
  for (const RefusedDay& r : kRefused) {
    const TypedAlmanacDate typed =
        ReadTypedAlmanacDate(r.year, r.month, r.day, kToday);
    EXPECT_FALSE(typed.day) << r.label;
    EXPECT_EQ(typed.message, r.message) << r.label;
  }
}

AlmanacDay Day2026_12_11() {
  AlmanacDay d;
  d.nn = "冬月初三 星期五";
  d.suici = "丙午年";
  d.tszf = "占门厕 外正东";
  d.wuhang = "天上火 危执位";
  d.cong = "(癸丑)牛 煞西";
  d.pzbj = "己不破券二比并亡 未不服药毒气入肠";
  d.jsyq = "要安";
  d.yi = "安床 祭祀";
  d.xsyq = "月煞 月虚";
  d.ji = "安门 栽种 作灶 治病";
  return d;
}

TEST(AlmanacTextsTest, SummaryIsTheTypedDateThenTheLunarDay) {
  EXPECT_EQ(AlmanacDaySummary("2026-12-11", Day2026_12_11()),
            "2026-12-11  冬月初三 星期五");
  EXPECT_EQ(AlmanacDaySummary("2026-12-011", Day2026_12_11()),
            "2026-12-011  冬月初三 星期五");
}

TEST(AlmanacTextsTest, EntriesAreLabelledWithAnEmptyLineBetween) {
  EXPECT_EQ(AlmanacEntryLines(Day2026_12_11()),
            (std::vector<std::string>{
                "岁次:丙午年", "", "每日胎神占方:占门厕 外正东", "",
                "五行:天上火 危执位", "", "冲:(癸丑)牛 煞西", "",
                "彭祖百忌:己不破券二比并亡 未不服药毒气入肠", "",
                "吉神宜趋:要安", "", "宜:安床 祭祀", "", "凶神宜忌:月煞 月虚",
                "", "忌:安门 栽种 作灶 治病"}));
}

TEST(AlmanacTextsTest, GlossaryHasItsThirtyTwoTermsInOrder) {
  const std::vector<std::string> terms{
      "嫁娶", "祭祀", "安葬", "出行", "祈福", "动土", "安床", "开光",
      "纳采", "入殓", "移徙", "破土", "解除", "入宅", "修造", "栽种",
      "开市", "移柩", "订盟", "拆卸", "立卷", "交易", "求嗣", "上梁",
      "纳财", "起基", "斋醮", "赴任", "冠笄", "安门", "修坟", "挂匾"};
  const std::vector<std::string> lines = AlmanacGlossaryLines();
  // Each term opens one line; 破土 and 开市 go on over a second one.
  std::vector<std::string> opened;
  std::vector<std::string> continued_after;
  for (const std::string& line : lines) {
    const std::size_t colon = line.find(" ：");
    if (colon != std::string::npos) {
      opened.push_back(line.substr(0, colon));
    } else {
      continued_after.push_back(opened.back());
    }
  }
  EXPECT_EQ(opened, terms);
  EXPECT_EQ(continued_after, (std::vector<std::string>{"破土", "开市"}));
  EXPECT_EQ(lines.size(), 34u);
  EXPECT_EQ(lines.front(), "嫁娶 ：男娶女嫁，举行结婚大典的吉日 ");
  EXPECT_EQ(lines.back(), "挂匾 ：指悬挂招牌或各种匾额");
  std::set<std::string> distinct(lines.begin(), lines.end());
  EXPECT_EQ(distinct.size(), lines.size()) << "a line repeats another";
}

TEST(AlmanacTextsTest, ListItemsAreTheNamesBetweenBlanks) {
  EXPECT_EQ(AlmanacListItems("嫁娶 开光 求嗣"),
            (std::vector<std::string_view>{"嫁娶", "开光", "求嗣"}));
  EXPECT_EQ(AlmanacListItems("无"), (std::vector<std::string_view>{"无"}));
  EXPECT_TRUE(AlmanacListItems("").empty());
}

}  // namespace
}  // namespace kelvara
