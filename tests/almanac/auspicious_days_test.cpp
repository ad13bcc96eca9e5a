// The auspicious-day search over the almanac rows of this build.

#include "almanac/auspicious_days.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/command_catalogue.h"

namespace kelvara {
namespace {

DateTime Day(const char* iso) { return *ParseIsoDate(iso); }

AlmanacDay DayWith(const char* yi, const char* ji,
                   const char* cong = "(戊戌)狗 煞南") {
  AlmanacDay d;
  d.yi = yi;
  d.ji = ji;
  d.cong = cong;
  return d;
}

struct SuitCase {
  const char* label;
  AlmanacDay day;
  const char* activity;
  const char* avoid;
  bool suits;
};

const SuitCase kSuitCases[] = {
    {"named in 宜", DayWith("嫁娶 开光", "入宅"), "嫁娶", "", true},
    {"named in 忌", DayWith("嫁娶 开光", "入宅"), "入宅", "", false},
    {"in neither", DayWith("嫁娶 开光", "入宅"), "出行", "", false},
    {"a part of a name is no name", DayWith("开光 开市", "入宅"), "开", "",
     false},
    {"in both lists", DayWith("嫁娶 祭祀", "祭祀"), "祭祀", "", false},
    {"诸事不宜 alone", DayWith("诸事不宜", "嫁娶"), "诸事不宜", "", false},
    {"诸事不宜 inside a longer 宜", DayWith("祭祀 诸事不宜 沐浴", "嫁娶"),
     "祭祀", "", false},
    {"馀事勿取 after the activities", DayWith("祭祀 馀事勿取", "嫁娶"), "祭祀",
     "", true},
    {"clashing with the avoided animal", DayWith("嫁娶", "入宅"), "嫁娶", "狗",
     false},
    {"clashing with another animal", DayWith("嫁娶", "入宅"), "嫁娶", "龙",
     true},
};

TEST(AuspiciousDaysTest, WhenADaySuitsAnActivity) {
  for (const SuitCase& c : kSuitCases) {
    EXPECT_EQ(SuitsActivity(c.day, c.activity, c.avoid), c.suits) << c.label;
  }
}

TEST(AuspiciousDaysTest, MenuCaptionsNameTheirActivity) {
  EXPECT_EQ(ActivityOfMenuCaption("嫁娶吉日"), "嫁娶");
  EXPECT_EQ(ActivityOfMenuCaption("安葬吉日"), "安葬");
  EXPECT_EQ(ActivityOfMenuCaption("吉日查询"), std::nullopt);
  EXPECT_EQ(ActivityOfMenuCaption("黄道吉日"), std::nullopt);
  EXPECT_EQ(ActivityOfMenuCaption("吉日"), std::nullopt);
}

// The 吉日 menu's "X吉日" items, in order, are the featured activities, and
// every item of the menu but 黄道吉日 opens the search.
TEST(AuspiciousDaysTest, FeaturedActivitiesAreThoseOfTheMenu) {
  std::vector<std::string> from_menu;
  bool in_menu = false;
  for (const MenuEntry& entry : MenuCatalogue()) {
    if (entry.depth == 0) in_menu = entry.caption == "吉日";
    if (!in_menu || entry.depth == 0 || entry.caption == "黄道吉日") continue;
    EXPECT_EQ(entry.action, Window("TFrmZeri")) << entry.caption;
    if (const auto activity = ActivityOfMenuCaption(entry.caption)) {
      from_menu.push_back(*activity);
    }
  }
  EXPECT_EQ(from_menu, std::vector<std::string>(kFeaturedActivities.begin(),
                                                kFeaturedActivities.end()));
}

TEST(AuspiciousDaysTest, SpansOutsideTheTableAreRefused) {
  EXPECT_EQ(SearchSpanRefusal(Day("2026-12-11"), Day("2027-03-11")),
            std::nullopt);
  EXPECT_EQ(SearchSpanRefusal(Day("1901-01-01"), Day("2100-12-31")),
            std::nullopt);
  EXPECT_EQ(SearchSpanRefusal(Day("2026-12-11"), Day("2026-12-11")),
            std::nullopt);
  EXPECT_EQ(SearchSpanRefusal(Day("1900-12-31"), Day("1901-02-01")),
            kSpanOutsideTableMessage);
  EXPECT_EQ(SearchSpanRefusal(Day("2100-12-01"), Day("2101-01-01")),
            kSpanOutsideTableMessage);
  EXPECT_EQ(SearchSpanRefusal(Day("2026-12-11"), Day("2026-12-10")),
            kSpanReversedMessage);
}

class AuspiciousDaysStoreTest : public ::testing::Test {
 protected:
  const ReferenceStore store_ = ReferenceStore(KELVARA_BIN_DIR);
};

TEST_F(AuspiciousDaysStoreTest, ActivitiesStartWithTheFeaturedOnes) {
  const std::vector<std::string> activities = SearchableActivities(store_);
  ASSERT_GT(activities.size(), 100u);
  EXPECT_TRUE(std::equal(kFeaturedActivities.begin(), kFeaturedActivities.end(),
                         activities.begin()));
  const std::set<std::string> distinct(activities.begin(), activities.end());
  EXPECT_EQ(distinct.size(), activities.size());
  for (const char* no_activity : {"诸事不宜", "馀事勿取", "无"}) {
    EXPECT_FALSE(distinct.contains(no_activity)) << no_activity;
  }
  // Named only in 忌 lists: no day could ever be found for it.
  EXPECT_FALSE(distinct.contains("行丧"));
  EXPECT_TRUE(distinct.contains("纳采"));
}

// A year of weddings, checked day by day against the rows themselves.
TEST_F(AuspiciousDaysStoreTest, FindsExactlyTheDaysThatSuit) {
  const DateTime from = Day("2026-01-01");
  const DateTime to = Day("2026-12-31");
  for (const char* avoid : {"", "狗"}) {
    const std::vector<DatedAlmanacDay> found =
        FindAuspiciousDays(store_, "嫁娶", avoid, from, to);
    std::set<DateTime> found_days;
    for (const DatedAlmanacDay& d : found) found_days.insert(d.day);
    EXPECT_EQ(found_days.size(), found.size());
    EXPECT_TRUE(std::is_sorted(
        found.begin(), found.end(),
        [](const auto& a, const auto& b) { return a.day < b.day; }));
    EXPECT_GT(found.size(), 30u) << avoid;
    for (DateTime day = from; day <= to; day += 1) {
      const AlmanacDay row = *LookUpAlmanacDay(store_, day);
      const auto items = [](const std::string& list) {
        std::set<std::string> s;
        for (const auto item : AlmanacListItems(list)) s.emplace(item);
        return s;
      };
      const bool suits =
          items(row.yi).contains("嫁娶") &&
          !items(row.yi).contains("诸事不宜") &&
          !items(row.ji).contains("嫁娶") &&
          (std::string(avoid).empty() ||
           row.cong.find(std::string(")") + avoid) == std::string::npos);
      EXPECT_EQ(found_days.contains(day), suits) << FormatDate(day) << avoid;
    }
  }
}

// The three keys with 诸事不宜 inside a longer 宜 list never match, whatever
// else their 宜 names.
TEST_F(AuspiciousDaysStoreTest, NothingIsFoundOnDaysOfNothingFavoured) {
  const LookupRows rows = store_.Lookup(
      ReferenceFile::kTarselBirth,
      "select d.gn, r.yi from huangdao_days d join huangdao_rules r "
      "on r.rule = d.rule where r.month_branch || r.day_pillar = '卯庚辰' "
      "order by d.gn limit 1");
  ASSERT_EQ(rows.size(), 1u);
  const DateTime day = rows[0].DateTimeValue(0);
  const std::string yi = rows[0].Text(1);
  for (const std::string_view activity : AlmanacListItems(yi)) {
    EXPECT_TRUE(FindAuspiciousDays(store_, activity, "", day, day).empty())
        << activity;
  }
}

TEST_F(AuspiciousDaysStoreTest, ColumnsOfAFoundDay) {
  const DateTime day = Day("2026-12-11");
  const std::vector<DatedAlmanacDay> found =
      FindAuspiciousDays(store_, "安床", "", day, day);
  ASSERT_EQ(found.size(), 1u);
  const auto columns = AuspiciousDayColumns(found[0]);
  EXPECT_EQ(columns[0], "2026-12-11");
  EXPECT_EQ(columns[1], "星期五");
  EXPECT_EQ(columns[2], "冬月初三");
  EXPECT_EQ(columns[3], "己未");
  EXPECT_EQ(columns[4], "危");
  EXPECT_TRUE(columns[5].starts_with("安床 祭祀 祈福"));
  EXPECT_EQ(columns[6], "安门 栽种 作灶 治病");
}

}  // namespace
}  // namespace kelvara
