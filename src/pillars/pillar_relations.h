#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kelvara {

// The twelve stages of growth (十二长生) of a stem on a branch (stem 0 = 甲,
// branch 0 = 子): 长生 沐浴 冠带 临官 帝旺 衰 病 死 墓 绝 胎 养. Yang stems
// move forward from their 长生 branch (甲 亥, 丙 寅, 戊 寅, 庚 巳, 壬 申),
// yin stems backward (乙 午, 丁 酉, 己 酉, 辛 子, 癸 卯): 甲 on 子 is 沐浴,
// 乙 on 巳 is 沐浴.
std::string_view GrowthStage(int stem, int branch);

// The relations among the four stems of a chart (year, month, day, hour;
// 0 = 甲), each named with the pillars involved: "甲己合(年月)",
// "甲庚冲(日时)". Empty when there is none.
std::vector<std::string> StemRelations(const std::array<int, 4>& stems);

// The relations among the four branches (0 = 子): 六合 "子丑合(年日)", 三合
// "申子辰三合水局(年月时)" and 半合 "申子半合水局(年月)" (a half with the
// middle branch 子午卯酉 only, and not inside a whole one), 三会
// "亥子丑三会水局(…)", 六冲 "子午冲(…)", 三刑 "寅巳刑(…)" "子卯刑(…)"
// "辰辰自刑(…)", 六害 "子未害(…)", 相破 "子酉破(…)".
std::vector<std::string> BranchRelations(const std::array<int, 4>& branches);

// The elements 金 木 水 火 土 in this order.
inline constexpr std::array<std::string_view, 5> kElementNames{"金", "木", "水",
                                                               "火", "土"};

// "金2 木1 水2 火2 土1" for counts in kElementNames order.
std::string ElementCountText(const std::array<int, 5>& counts);

// "五行缺水" / "五行缺木、火" for the elements counted 0, "五行俱全" when none.
std::string MissingElementsText(const std::array<int, 5>& counts);

}  // namespace kelvara
