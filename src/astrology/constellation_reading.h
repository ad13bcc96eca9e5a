#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "app/birth_input.h"
#include "app/report_document.h"
#include "base/datetime.h"
#include "refdata/reference_store.h"

namespace kelvara {

// The constellation reading (星座算命): a report of six facets of the user's
// sign, read from six tables of TarselFile.dll, and the commands of the menu
// 星座 that show one facet of the sign the last reading stored.

// One facet of a sign: its heading in the report, its table (columns
// `title`, the sign, and `content`, the text) and the menu command that
// shows it alone.
struct ConstellationFacetTable {
  std::string_view heading;  // "【情商解析】:"
  std::string_view table;    // "ndeq"
  std::string_view command;  // "情商解析"
  bool shows_top;            // the command brings the view back to the top
};

// The six facets in the order of the report. The menu numbers them from 1:
// Report("ConstellationFacet", n) is facet n - 1.
std::span<const ConstellationFacetTable, 6> ConstellationFacets();

// The seven commands of the menu 星座 after 星座详批, as the catalogue numbers
// them in Report("ConstellationFacet", n): 0 星座运程, then the six facets.
inline constexpr std::array<std::string_view, 7> kConstellationCommands{
    "星座运程", "情商解析", "星座实力", "星座名人",
    "身体保健", "五大建议", "星座缺陷"};

// The intelligence text of a sign: "智商：", the figure right-aligned in
// three characters, "。" and a paragraph. The name is compared exactly with
// the twelve signs (摩羯座 has the paragraph of 巨蟹座); any other text,
// even one blank away from a sign, gives "请听下回分解!".
std::string_view ConstellationIQText(std::string_view constellation);

// Removes every "<p>" and every "</p>" from the text; nothing else changes.
std::string StripParagraphMarks(std::string_view text);

// The facet text of a sign: `content` of the first row of the facet's table
// whose `title` equals the name (bound, never pasted; ASCII case ignored),
// blanks at both ends removed, paragraph marks stripped. The empty text when
// no row matches. Throws LookupError when the table cannot be read.
std::string ConstellationFacet(const ReferenceStore& store,
                               std::string_view constellation,
                               const ConstellationFacetTable& facet);

// The constellation report of a record, written into `document` after
// clearing it: the header line (age counted from the year of `today`), an
// empty line, a separator of 70 hyphens, then each facet's heading and text
// with a separator between two facets, an empty line and the closing line
// "--以上测算紧着参考" followed by 52 hyphens (70 columns, as wide as the
// separator). A sign without a row in a table gives an empty facet line.
// The caller validates the record (ReadBirthData) before. The report brings
// the view back to the top when it ran to its end.
//
// A facet lookup that cannot run throws LookupError (the command ends
// silently); the lines written so far stay.
void ConstellationReport(const ReferenceStore& store, const BirthData& birth,
                         DateTime today, ReportDocument& document);

// The command kConstellationCommands[command] on the reading state `state`
// (the surname, given name and constellation of the last reading). Nothing
// at all when one of the three is empty or `command` is outside 0..6.
// Otherwise `document` is cleared and receives
// - 星座运程: 张三,您的星座为双子座,经系统分析如下: / two empty lines /
//   four blanks and ConstellationIQText of the sign;
// - a facet: 张三,您的星座为双子座... / two empty lines / the facet text;
//   情商解析 and 身体保健 then bring the view back to the top.
// A facet lookup that cannot run throws LookupError after the first three
// lines (the command ends silently).
void ConstellationCommand(const ReferenceStore& store, const BirthData& state,
                          int command, ReportDocument& document);

}  // namespace kelvara
