#include "pillars/jie_moment.h"

#include <algorithm>

#include "calendar/constellation_and_terms.h"
#include "refdata/failure_policy.h"

namespace kelvara {
namespace {

std::vector<JieTerm> JieTermsOfRows(const LookupRows& rows) {
  std::vector<JieTerm> terms;
  for (const auto& row : rows) {
    const std::string name = row.Text("JQ");
    const auto found =
        std::find(kJieTermNames.begin(), kJieTermNames.end(), name);
    if (found == kJieTermNames.end()) continue;
    terms.push_back({static_cast<int>(found - kJieTermNames.begin()),
                     row.DateTimeValue("SJ")});
  }
  std::sort(terms.begin(), terms.end(), [](const JieTerm& a, const JieTerm& b) {
    return a.instant < b.instant;
  });
  return terms;
}

}  // namespace

std::optional<JieBracket> JieTermsAround(std::span<const JieTerm> terms,
                                         DateTime moment) {
  const auto next = std::upper_bound(
      terms.begin(), terms.end(), moment,
      [](DateTime m, const JieTerm& term) { return m < term.instant; });
  if (next == terms.begin() || next == terms.end()) return std::nullopt;
  return JieBracket{*(next - 1), *next};
}

std::vector<JieTerm> ReadAllJieTerms(const ReferenceStore& store) {
  return JieTermsOfRows(
      store.Lookup(ReferenceFile::kTgcode, "select JQ, SJ from JQ", {}));
}

std::optional<JieBracket> ReadJieTermsAround(const ReferenceStore& store,
                                             DateTime moment) {
  const int year = DecodeDate(moment).year;
  const std::vector<JieTerm> terms = JieTermsOfRows(
      store.Lookup(ReferenceFile::kTgcode,
                   "select JQ, SJ from JQ where YearA between ? and ?",
                   {year - 1, year + 1}));
  return JieTermsAround(terms, moment);
}

bool IsBeforeJieMoment(const ReferenceStore& store, int year, DateTime moment) {
  return SwallowLookupFailure([&] {
    // The first row of the year on that day whose term is one of the twelve.
    // The name test is made here rather than as "JQ in (...)" in the
    // statement: SQLite builds a temporary index for a list of constants on
    // every run, which costs several times the rest of the lookup. A day holds
    // one term at most, so the rows are few.
    const LookupRows rows =
        store.Lookup(ReferenceFile::kTgcode,
                     "select JQ, SJ from JQ where YearA = ? and "
                     "strftime('%Y-%m-%d', SJ) = ?",
                     {year, FormatDate(moment)});
    const auto term = std::find_if(rows.begin(), rows.end(), [](const auto& r) {
      return IsJieTerm(r.Text("JQ"));
    });
    return term != rows.end() && moment < term->DateTimeValue("SJ");
  });
}

}  // namespace kelvara
