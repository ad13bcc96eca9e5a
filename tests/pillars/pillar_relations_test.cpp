#include "pillars/pillar_relations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pillars/pillar_engine.h"
#include "refdata/reference_store.h"

namespace kelvara {
namespace {

TEST(GrowthStageTest, YangForwardYinBackward) {
  // 十二长生: 甲长生亥, 乙长生午, 丙戊长生寅, 丁己长生酉, 庚长生巳, 辛长生子,
  // 壬长生申, 癸长生卯 (渊海子平).
  struct Case {
    int stem, branch;
    const char* stage;
  };
  const Case cases[] = {
      {0, 11, "长生"}, {0, 0, "沐浴"}, {0, 3, "帝旺"}, {1, 6, "长生"},
      {1, 5, "沐浴"},  {2, 5, "临官"}, {2, 0, "胎"},   {5, 5, "帝旺"},
      {6, 5, "长生"},  {7, 0, "长生"}, {8, 8, "长生"}, {9, 3, "长生"},
      {9, 2, "沐浴"},  {4, 4, "冠带"}, {3, 1, "墓"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GrowthStage(c.stem, c.branch), c.stage)
        << c.stem << "/" << c.branch;
  }
}

TEST(PillarRelationsTest, StemsCombineAndClash) {
  // 甲己 乙庚 丙辛 丁壬 戊癸 合; 甲庚 乙辛 丙壬 丁癸 冲.
  EXPECT_EQ(StemRelations({0, 5, 6, 2}),
            (std::vector<std::string>{"甲己合土(年月)", "甲庚冲(年日)"}));
  EXPECT_EQ(StemRelations({4, 9, 4, 9}),
            (std::vector<std::string>{"戊癸合火(年月)", "戊癸合火(年时)",
                                      "戊癸合火(月日)", "戊癸合火(日时)"}));
  EXPECT_TRUE(StemRelations({4, 5, 4, 5}).empty()) << "戊己 neither";
}

TEST(PillarRelationsTest, BranchesInEveryRelation) {
  struct Case {
    std::array<int, 4> branches;
    std::vector<std::string> relations;
  };
  const Case cases[] = {
      // 申子辰 三合 (no half inside a whole one), 子午冲.
      {{8, 0, 4, 6}, {"申子辰三合水局(年月日)", "子午冲(月时)"}},
      // 申子 half with the middle branch; 申辰 alone is no half.
      {{8, 0, 1, 1}, {"申子半合水局(年月)", "子丑合(月日)", "子丑合(月时)"}},
      {{8, 4, 9, 10},
       {"申酉戌三会金局(年日时)", "辰酉合(月日)", "辰戌冲(月时)",
        "酉戌害(日时)"}},
      // 寅巳 刑 and 害, 巳申 合 刑 破, 寅申 冲 刑.
      {{2, 5, 8, 3},
       {"寅申冲(年日)", "寅巳刑(年月)", "寅巳害(年月)", "巳申合(月日)",
        "巳申刑(月日)", "巳申破(月日)", "寅申刑(年日)"}},
      {{4, 4, 0, 9},
       {"子辰半合水局(年月日)", "辰辰自刑(年月)", "辰酉合(年时)",
        "辰酉合(月时)", "子酉破(日时)"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got = BranchRelations(c.branches);
    std::vector<std::string> want = c.relations;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.branches[0] << c.branches[1] << c.branches[2]
                         << c.branches[3];
  }
}

TEST(PillarRelationsTest, MissingElements) {
  EXPECT_EQ(MissingElementsText({2, 1, 2, 2, 1}), "五行俱全");
  EXPECT_EQ(MissingElementsText({0, 3, 2, 1, 2}), "五行缺金");
  EXPECT_EQ(MissingElementsText({0, 4, 0, 1, 3}), "五行缺金、水");
  EXPECT_EQ(ElementCountText({0, 4, 0, 1, 3}), "金0 木4 水0 火1 土3");
}

TEST(PillarRelationsTest, LifePalaceAndBreathAgreeWithTheLibrary) {
  // 命宫 and 胎息 as lunar-javascript 1.7.7 gives them (getMingGong,
  // getTaiXi).
  struct Case {
    int y, m, d, h, mi;
    const char* palace;
    const char* breath;
  };
  const Case cases[] = {
      {1984, 3, 5, 20, 0, "戊辰", "癸卯"},
      {2021, 2, 3, 23, 0, "辛卯", "丁未"},
      {2000, 1, 1, 23, 0, "己巳", "癸未"},
      {1990, 1, 1, 0, 0, "己巳", "辛亥"},
      {1949, 10, 1, 12, 0, "丙寅", "己丑"},
      {2024, 2, 10, 8, 30, "乙亥", "己酉"},
      {1984, 2, 4, 10, 0, "癸亥", "癸酉"},
  };
  const ReferenceStore store(KELVARA_BIN_DIR);
  for (const Case& c : cases) {
    const auto r = ComputePillarChart(store, c.y, c.m, c.d, c.h, 1, c.mi, "男");
    ASSERT_TRUE(r.chart);
    EXPECT_EQ(r.chart->LifePalace, c.palace) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(r.chart->BreathPillar, c.breath) << c.y << "-" << c.m;
  }
}

}  // namespace
}  // namespace kelvara
