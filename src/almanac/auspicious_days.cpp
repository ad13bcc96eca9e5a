#include "almanac/auspicious_days.h"

#include <algorithm>

#include "calendar/lunar_calendar.h"
#include "pillars/pillar_engine.h"

namespace kelvara {
namespace {

// Items of the 宜 and 忌 lists that name no activity.
constexpr std::array<std::string_view, 3> kNoActivityItems{"诸事不宜",
                                                           "馀事勿取", "无"};
constexpr std::string_view kNothingFavoured = "诸事不宜";
constexpr std::string_view kMenuSuffix = "吉日";

bool Names(std::string_view list, std::string_view item) {
  const std::vector<std::string_view> items = AlmanacListItems(list);
  return std::find(items.begin(), items.end(), item) != items.end();
}

// The animal of a 冲 entry: "(戊戌)狗 煞南" gives "狗".
std::string_view ClashAnimal(std::string_view cong) {
  const std::size_t close = cong.find(')');
  if (close == std::string_view::npos) return {};
  const std::string_view rest = cong.substr(close + 1);
  return rest.substr(0, rest.find(' '));
}

// The two words of an entry joined by a blank ("冬月初三 星期五").
std::pair<std::string_view, std::string_view> TwoWords(std::string_view text) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return {text, {}};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

}  // namespace

std::vector<std::string> SearchableActivities(const ReferenceStore& store) {
  std::vector<std::string> activities(kFeaturedActivities.begin(),
                                      kFeaturedActivities.end());
  const LookupRows rows = store.Lookup(
      ReferenceFile::kTarselBirth,
      "select name from huangdao_activities where yi_keys > 0 order by code");
  for (const LookupRow& row : rows) {
    std::string name = row.Text(0);
    const bool listed = std::find(activities.begin(), activities.end(), name) !=
                        activities.end();
    const bool no_activity =
        std::find(kNoActivityItems.begin(), kNoActivityItems.end(), name) !=
        kNoActivityItems.end();
    if (!listed && !no_activity) activities.push_back(std::move(name));
  }
  return activities;
}

std::optional<std::string> ActivityOfMenuCaption(std::string_view caption) {
  if (!caption.ends_with(kMenuSuffix)) return std::nullopt;
  caption.remove_suffix(kMenuSuffix.size());
  if (std::find(kFeaturedActivities.begin(), kFeaturedActivities.end(),
                caption) == kFeaturedActivities.end()) {
    return std::nullopt;
  }
  return std::string(caption);
}

bool SuitsActivity(const AlmanacDay& day, std::string_view activity,
                   std::string_view avoid_animal) {
  if (!Names(day.yi, activity) || Names(day.yi, kNothingFavoured) ||
      Names(day.ji, activity)) {
    return false;
  }
  return avoid_animal.empty() || ClashAnimal(day.cong) != avoid_animal;
}

std::optional<std::string_view> SearchSpanRefusal(DateTime from, DateTime to) {
  if (to < from) return kSpanReversedMessage;
  if (from < kFirstAlmanacDay || to > kLastAlmanacDay) {
    return kSpanOutsideTableMessage;
  }
  return std::nullopt;
}

std::vector<DatedAlmanacDay> FindAuspiciousDays(const ReferenceStore& store,
                                                std::string_view activity,
                                                std::string_view avoid_animal,
                                                DateTime from, DateTime to) {
  std::vector<DatedAlmanacDay> days = LookUpAlmanacDays(store, from, to);
  std::erase_if(days, [&](const DatedAlmanacDay& d) {
    return !SuitsActivity(d.almanac, activity, avoid_animal);
  });
  return days;
}

std::array<std::string, 7> AuspiciousDayColumns(const DatedAlmanacDay& day) {
  const auto [lunar, weekday] = TwoWords(day.almanac.nn);
  std::string_view officer = TwoWords(day.almanac.wuhang).second;
  if (officer.ends_with("执位"))
    officer.remove_suffix(std::string_view("执位").size());
  const int pillar = DayPillarIndex(day.day);
  return {FormatDate(day.day),
          std::string(weekday),
          std::string(lunar),
          std::string(kStemNames[static_cast<std::size_t>(pillar % 10)]) +
              std::string(kBranchNames[static_cast<std::size_t>(pillar % 12)]),
          std::string(officer),
          day.almanac.yi,
          day.almanac.ji};
}

}  // namespace kelvara
