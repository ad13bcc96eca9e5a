#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/datetime.h"
#include "refdata/reference_store.h"

namespace kelvara {

// One of the twelve sectional terms (节) that open the months of the pillars
// and of the almanac, at its instant in Beijing time as the `JQ` table of
// Tgcode.dll records it (to the second).
struct JieTerm {
  int index = 0;  // into kJieTermNames: 0 立春 … 10 大雪, 11 小寒
  DateTime instant = 0;
  // The branch of the month it opens: 立春 寅 (2), 惊蛰 卯 (3) … 小寒 丑 (1).
  int MonthBranch() const { return (index + 2) % 12; }
  friend bool operator==(const JieTerm&, const JieTerm&) = default;
};

// The term in force at a moment and the one after it.
struct JieBracket {
  JieTerm current;  // the last term whose instant is at or before the moment
  JieTerm next;     // the first term after the moment
};

// The bracket of `moment` among `terms` (in time order); nullopt when the
// moment lies before the first term or at or after the last. This is the one
// rule of month boundaries: the chart asks it for the birth moment, the
// almanac for the last second of a day (so a 节 day belongs wholly to the new
// month).
std::optional<JieBracket> JieTermsAround(std::span<const JieTerm> terms,
                                         DateTime moment);

// Every sectional term of the table, in time order (1900–2100: 2,412). Throws
// LookupError when the table cannot be read.
std::vector<JieTerm> ReadAllJieTerms(const ReferenceStore& store);

// The bracket of `moment` read from the terms of its Gregorian year and the
// years beside it; nullopt outside the table. Throws LookupError when the
// table cannot be read.
std::optional<JieBracket> ReadJieTermsAround(const ReferenceStore& store,
                                             DateTime moment);

// True when `moment` falls on the day of one of the twelve sectional terms
// (节) of Gregorian year `year` and before the term's instant, as the `JQ`
// table of Tgcode.dll records it (Beijing time, to the second). False
// otherwise, and false when the table cannot be read: the birth then counts
// as after the instant. 2024-02-04 16:00 is before 立春 (16:27:08 that day);
// 16:30 is not.
bool IsBeforeJieMoment(const ReferenceStore& store, int year, DateTime moment);

}  // namespace kelvara
