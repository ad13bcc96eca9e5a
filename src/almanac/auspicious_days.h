#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/almanac.h"
#include "base/datetime.h"
#include "refdata/reference_store.h"

namespace kelvara {

// The auspicious-day search (吉日查询): the days of a span whose almanac
// favours an activity.

// The activities of the 吉日 menu's items ("开市吉日" … "安葬吉日"), in the
// menu's order; the search lists them first.
inline constexpr std::array<std::string_view, 15> kFeaturedActivities{
    "开市", "交易", "嫁娶", "入宅", "入学", "纳财", "订盟", "安门",
    "出行", "开光", "求嗣", "祈福", "破土", "祭祀", "安葬"};

// The activities a search can ask for: the featured ones, then every other
// activity of the vocabulary that some day's 宜 names, in the vocabulary's
// order. The items 诸事不宜, 馀事勿取 and 无 are no activities. Throws
// LookupError when TarselBirth.dll cannot be read.
std::vector<std::string> SearchableActivities(const ReferenceStore& store);

// The activity of a 吉日 menu item: "嫁娶吉日" gives "嫁娶"; nullopt for a
// caption that names no featured activity ("吉日查询").
std::optional<std::string> ActivityOfMenuCaption(std::string_view caption);

// True when the day suits `activity`: its 宜 names it, its 忌 does not, and
// its 宜 is not 诸事不宜 (nor holds it). With `avoid_animal` (one of 鼠 … 猪),
// a day whose 冲 names that animal never suits.
bool SuitsActivity(const AlmanacDay& day, std::string_view activity,
                   std::string_view avoid_animal = {});

inline constexpr std::string_view kSpanOutsideTableMessage =
    "只能查询1901年1月1日至2100年12月31日之间的日子，请修改起止日期。";
inline constexpr std::string_view kSpanReversedMessage =
    "结束日期不能早于开始日期，请修改起止日期。";

// The refusal of a span, or nullopt when the table covers it: `to` before
// `from`, or a day outside 1901-01-01 … 2100-12-31.
std::optional<std::string_view> SearchSpanRefusal(DateTime from, DateTime to);

// The days from `from` to `to` that suit the activity, in date order; an
// unknown activity or animal suits no day. The span must pass
// SearchSpanRefusal. Throws LookupError when the table cannot be read.
std::vector<DatedAlmanacDay> FindAuspiciousDays(const ReferenceStore& store,
                                                std::string_view activity,
                                                std::string_view avoid_animal,
                                                DateTime from, DateTime to);

// What the result list shows of a day, column by column: the date
// (YYYY-MM-DD), the weekday, the lunar date, the day pillar, the officer
// (建 … 闭), the 宜 and the 忌. 2026-12-11: "2026-12-11", "星期五",
// "冬月初三", "己未", "危", "安床 祭祀 …", "安门 栽种 作灶 治病".
std::array<std::string, 7> AuspiciousDayColumns(const DatedAlmanacDay& day);

}  // namespace kelvara
