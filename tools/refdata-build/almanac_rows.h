#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string_view>

#include "refdata/reference_store.h"

namespace kelvara::refdata_build {

// The folder of the almanac's rule tables in the data folder.
inline constexpr std::string_view kAlmanacFolder = "almanac";

// Expands the almanac of every day 1901-01-01 … 2100-12-31 into the tables
// huangdao_days, huangdao_rules and huangdao_activities of `db` (created
// already, empty; `db_path` names it in messages), from:
// - the rule tables of `almanac_dir`: day_lists.tsv (the four lists of each
//   month branch × day pillar), tszf.tsv (the foetus spirit of each day
//   pillar), pengzu_stem.tsv and pengzu_branch.tsv (the Pengzu sayings),
//   activities.tsv (the activity vocabulary, with the number of rules whose
//   宜 and 忌 name each, which must agree with day_lists.tsv), and
//   spirits.tsv (the spirit vocabulary: every 吉神 and 凶煞 named must be in
//   it, of its kind);
// - the calendar: the day pillar by the engine's formula, the lunar date and
//   year of the report calendar (SolarToLunar), the month branch from the
//   sectional terms (JQ) of `calendar_store`, the 节 day belonging wholly to
//   the new month, and the sound element of each day pillar (jiazi) there.
// Deterministic: the same sources give the same rows in the same order.
// Throws SourceError naming the file and line of a table that is incomplete
// or inconsistent, or the calendar fact that is missing.
void ExpandAlmanac(sqlite3* db, const std::filesystem::path& db_path,
                   const std::filesystem::path& almanac_dir,
                   const ReferenceStore& calendar_store);

}  // namespace kelvara::refdata_build
