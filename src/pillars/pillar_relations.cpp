#include "pillars/pillar_relations.h"

#include <algorithm>

#include "calendar/lunar_calendar.h"
#include "pillars/pillar_attributes.h"

namespace kelvara {
namespace {

constexpr std::array<std::string_view, 12> kStages{
    "长生", "沐浴", "冠带", "临官", "帝旺", "衰",
    "病",   "死",   "墓",   "绝",   "胎",   "养"};
// The 长生 branch of each stem, 甲 to 癸.
constexpr std::array<int, 10> kBirthBranch{11, 6, 2, 9, 2, 9, 5, 0, 8, 3};
constexpr std::array<std::string_view, 4> kPlaces{"年", "月", "日", "时"};
// The element of each 五合 pair by the smaller stem (甲己 土, 乙庚 金, 丙辛
// 水, 丁壬 木, 戊癸 火), and of the 三合 / 三会 groups.
constexpr std::array<std::string_view, 5> kCombinedElement{"土", "金", "水",
                                                           "木", "火"};

std::string StemName(int stem) {
  return std::string(kStemNames[static_cast<std::size_t>(WrapIndex(stem, 10))]);
}
std::string BranchName(int branch) {
  return std::string(
      kBranchNames[static_cast<std::size_t>(WrapIndex(branch, 12))]);
}

// "(年日)": the places of the pillars involved.
std::string Places(std::initializer_list<int> pillars) {
  std::string text = "(";
  for (int p : pillars) text += kPlaces[static_cast<std::size_t>(p)];
  return text + ")";
}

// The pillars whose branch is `branch`.
std::vector<int> PillarsWith(const std::array<int, 4>& branches, int branch) {
  std::vector<int> found;
  for (int p = 0; p < 4; ++p) {
    if (branches[static_cast<std::size_t>(p)] == branch) found.push_back(p);
  }
  return found;
}

// The first pillar of each branch of a group, or empty when one is missing.
std::vector<int> GroupPillars(const std::array<int, 4>& branches,
                              std::initializer_list<int> group) {
  std::vector<int> pillars;
  for (int b : group) {
    const std::vector<int> with = PillarsWith(branches, b);
    if (with.empty()) return {};
    pillars.insert(pillars.end(), with.begin(), with.end());
  }
  std::sort(pillars.begin(), pillars.end());
  return pillars;
}

std::string PlacesOf(const std::vector<int>& pillars) {
  std::string text = "(";
  for (int p : pillars) text += kPlaces[static_cast<std::size_t>(p)];
  return text + ")";
}

bool InPair(int a, int b, int x, int y) {
  return (a == x && b == y) || (a == y && b == x);
}

}  // namespace

std::string_view GrowthStage(int stem, int branch) {
  stem = WrapIndex(stem, 10);
  branch = WrapIndex(branch, 12);
  const int start = kBirthBranch[static_cast<std::size_t>(stem)];
  const int step = stem % 2 == 0 ? branch - start : start - branch;
  return kStages[static_cast<std::size_t>(WrapIndex(step, 12))];
}

std::vector<std::string> StemRelations(const std::array<int, 4>& stems) {
  std::vector<std::string> relations;
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      const int a = stems[static_cast<std::size_t>(i)];
      const int b = stems[static_cast<std::size_t>(j)];
      const int low = std::min(a, b);
      const int high = std::max(a, b);
      if (high - low == 5) {
        relations.push_back(
            StemName(low) + StemName(high) + "合" +
            std::string(kCombinedElement[static_cast<std::size_t>(low)]) +
            Places({i, j}));
      } else if (high - low == 6 && low <= 3) {
        relations.push_back(StemName(low) + StemName(high) + "冲" +
                            Places({i, j}));
      }
    }
  }
  return relations;
}

std::vector<std::string> BranchRelations(const std::array<int, 4>& branches) {
  std::vector<std::string> relations;
  // 三合 and 半合: 申子辰 水, 亥卯未 木, 寅午戌 火, 巳酉丑 金 (listed from the
  // 长生 branch; the middle one is 旺).
  struct Group {
    int first, middle, last;
    const char* element;
  };
  constexpr Group kTriads[] = {
      {8, 0, 4, "水"}, {11, 3, 7, "木"}, {2, 6, 10, "火"}, {5, 9, 1, "金"}};
  for (const Group& g : kTriads) {
    const std::vector<int> whole =
        GroupPillars(branches, {g.first, g.middle, g.last});
    const std::string names =
        BranchName(g.first) + BranchName(g.middle) + BranchName(g.last);
    if (!whole.empty()) {
      relations.push_back(names + "三合" + g.element + "局" + PlacesOf(whole));
      continue;
    }
    for (int other : {g.first, g.last}) {
      const std::vector<int> half = GroupPillars(branches, {g.middle, other});
      if (half.empty()) continue;
      const std::string pair = other == g.first
                                   ? BranchName(other) + BranchName(g.middle)
                                   : BranchName(g.middle) + BranchName(other);
      relations.push_back(pair + "半合" + g.element + "局" + PlacesOf(half));
    }
  }
  // 三会: 寅卯辰 木, 巳午未 火, 申酉戌 金, 亥子丑 水.
  constexpr Group kMeetings[] = {
      {2, 3, 4, "木"}, {5, 6, 7, "火"}, {8, 9, 10, "金"}, {11, 0, 1, "水"}};
  for (const Group& g : kMeetings) {
    const std::vector<int> whole =
        GroupPillars(branches, {g.first, g.middle, g.last});
    if (whole.empty()) continue;
    relations.push_back(BranchName(g.first) + BranchName(g.middle) +
                        BranchName(g.last) + "三会" + g.element + "局" +
                        PlacesOf(whole));
  }
  // Pairs: 六合, 六冲, 三刑, 六害, 相破.
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      const int a = branches[static_cast<std::size_t>(i)];
      const int b = branches[static_cast<std::size_t>(j)];
      const std::string names =
          BranchName(std::min(a, b)) + BranchName(std::max(a, b));
      const std::string places = Places({i, j});
      if ((a + b) % 12 == 1) relations.push_back(names + "合" + places);
      if (WrapIndex(a - b, 12) == 6) relations.push_back(names + "冲" + places);
      const bool punishment = InPair(a, b, 2, 5) || InPair(a, b, 5, 8) ||
                              InPair(a, b, 2, 8) || InPair(a, b, 1, 10) ||
                              InPair(a, b, 10, 7) || InPair(a, b, 1, 7) ||
                              InPair(a, b, 0, 3);
      if (punishment) relations.push_back(names + "刑" + places);
      if (a == b && (a == 4 || a == 6 || a == 9 || a == 11)) {
        relations.push_back(names + "自刑" + places);
      }
      if ((a + b) % 12 == 7) relations.push_back(names + "害" + places);
      const bool broken = InPair(a, b, 0, 9) || InPair(a, b, 1, 4) ||
                          InPair(a, b, 2, 11) || InPair(a, b, 3, 6) ||
                          InPair(a, b, 5, 8) || InPair(a, b, 7, 10);
      if (broken) relations.push_back(names + "破" + places);
    }
  }
  return relations;
}

std::string ElementCountText(const std::array<int, 5>& counts) {
  std::string text;
  for (std::size_t e = 0; e < counts.size(); ++e) {
    if (!text.empty()) text += " ";
    text += std::string(kElementNames[e]) + std::to_string(counts[e]);
  }
  return text;
}

std::string MissingElementsText(const std::array<int, 5>& counts) {
  std::string missing;
  for (std::size_t e = 0; e < counts.size(); ++e) {
    if (counts[e] != 0) continue;
    if (!missing.empty()) missing += "、";
    missing += kElementNames[e];
  }
  return missing.empty() ? "五行俱全" : "五行缺" + missing;
}

}  // namespace kelvara
