#include "astrology/constellation_reading.h"

#include <string>

#include "base/text.h"

namespace kelvara {

// The rows of data/compiled/constellation_iq.tsv: sign, intelligence text.
std::string_view ConstellationIQTableText(std::string_view sign);

namespace {

constexpr ConstellationFacetTable kFacets[] = {
    {"【情商解析】:", "ndeq", "情商解析", true},
    {"【星座实力】:", "aiqing", "星座实力", false},
    {"【星座名人】:", "mingren", "星座名人", false},
    {"【身体保健】:", "baojian", "身体保健", true},
    {"【五大建议】:", "qingxv", "五大建议", false},
    {"【星座缺陷】:", "shiye", "星座缺陷", false},
};

constexpr std::string_view kSeparator =
    "----------------------------------------------------------------------";
static_assert(kSeparator.size() == 70);

// Two hyphens, eight characters (two GBK bytes, three UTF-8 bytes each) and
// 52 hyphens: 70 columns.
constexpr std::string_view kClosingLine =
    "--以上测算紧着参考----------------------------------------------------";
static_assert(kClosingLine.size() == 2 + 8 * 3 + 52);

constexpr std::string_view kIQTextOfOtherNames = "请听下回分解!";

constexpr std::string_view kParagraphOpen = "<p>";
constexpr std::string_view kParagraphClose = "</p>";

}  // namespace

std::span<const ConstellationFacetTable, 6> ConstellationFacets() {
  return kFacets;
}

std::string_view ConstellationIQText(std::string_view constellation) {
  const std::string_view text = ConstellationIQTableText(constellation);
  return text.empty() ? kIQTextOfOtherNames : text;
}

std::string StripParagraphMarks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.substr(i).starts_with(kParagraphOpen)) {
      i += kParagraphOpen.size();
    } else if (text.substr(i).starts_with(kParagraphClose)) {
      i += kParagraphClose.size();
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

std::string ConstellationFacet(const ReferenceStore& store,
                               std::string_view constellation,
                               const ConstellationFacetTable& facet) {
  const std::string statement =
      "select content from " + std::string(facet.table) + " where title = ?";
  const LookupRows rows =
      store.Lookup(ReferenceFile::kTarselFile, statement, {constellation});
  if (rows.empty()) return {};
  return StripParagraphMarks(Trim(rows.front().Text("content")));
}

void ConstellationReport(const ReferenceStore& store, const BirthData& birth,
                         DateTime today, ReportDocument& document) {
  document.ClearDocument();
  document.AddLine(ReportHeaderLine(birth, today));
  document.AddLine("");
  document.AddLine(kSeparator);
  for (std::size_t i = 0; i < std::size(kFacets); ++i) {
    document.AddLine(kFacets[i].heading);
    document.AddLine(
        ConstellationFacet(store, birth.Constellation, kFacets[i]));
    if (i + 1 < std::size(kFacets)) document.AddLine(kSeparator);
  }
  document.AddLine("");
  document.AddLine(kClosingLine);
  document.ShowDocumentTop();
}

void ConstellationCommand(const ReferenceStore& store, const BirthData& state,
                          int command, ReportDocument& document) {
  if (state.Surname.empty() || state.GivenName.empty() ||
      state.Constellation.empty()) {
    return;
  }
  if (command < 0 ||
      command >= static_cast<int>(kConstellationCommands.size())) {
    return;
  }
  const std::string name_and_sign =
      state.Surname + state.GivenName + ",您的星座为" + state.Constellation;
  document.ClearDocument();
  if (command == 0) {
    document.AddLine(name_and_sign + ",经系统分析如下:");
    document.AddLine("");
    document.AddLine("");
    document.AddLine("    " +
                     std::string(ConstellationIQText(state.Constellation)));
    return;
  }
  const ConstellationFacetTable& facet = kFacets[command - 1];
  document.AddLine(name_and_sign + "...");
  document.AddLine("");
  document.AddLine("");
  document.AddLine(ConstellationFacet(store, state.Constellation, facet));
  if (facet.shows_top) document.ShowDocumentTop();
}

}  // namespace kelvara
