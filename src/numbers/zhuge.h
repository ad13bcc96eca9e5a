#pragma once

#include <string>
#include <string_view>

#include "app/report_document.h"
#include "refdata/reference_store.h"

namespace kelvara {

// The Zhuge divination (诸葛神数, also offered as 测字论命): three characters
// are turned by their stroke counts into the number of one of the 384 signs
// of the table `zhuge` (TarselFile.dll), whose title and text the report
// writes.

// The sign number of three stroke counts: each count modulo 10, a last
// digit 0 counting as 1, gives a digit 1..9; the three digits written one
// after the other make N, from which 768 is taken when N >= 768, otherwise
// 384 when N >= 384. The result is N (0..383) in three digits with leading
// zeros. Counts 12, 7, 20 give "271"; 8, 9, 9 give "131"; 4, 10, 5 give
// "031"; 7, 6, 8 and 3, 8, 4 give "000". A negative count reads as its
// last digit counted upwards (-3 as 7).
std::string ZhugeIdOfStrokes(int first, int second, int third);

// ZhugeId: the sign number of three characters, each trimmed first, from
// their stroke counts (StrokeCount: a character the stroke table lacks counts
// 0 and gives the digit 1). Empty when any character is empty after
// trimming. Throws LookupError when the stroke table cannot be read.
std::string ZhugeId(const ReferenceStore& store, std::string_view c1,
                    std::string_view c2, std::string_view c3);

// What ZhugeText gives.
enum class ZhugeField { kTitle = 0, kText = 1 };

// The sign of ZhugeId in `zhuge`: its `title` trimmed (kTitle), or its
// `content` trimmed and decoded with DecodeStoredText (kText). Empty when
// no row has the id (also for the empty id). Throws LookupError when
// TarselFile.dll cannot be read.
std::string ZhugeText(const ReferenceStore& store, std::string_view c1,
                      std::string_view c2, std::string_view c3,
                      ZhugeField which);

// The question of the dialog: the three fields, each trimmed, one after the
// other. Up to three characters; fewer when fields are left empty.
std::string ZhugeQuestion(std::string_view field1, std::string_view field2,
                          std::string_view field3);

// True when `text` is one character that GBK writes in two bytes: what a
// field of the dialog may hold (typed characters below code 127 are
// discarded; letters, digits and signs never reach the question).
bool IsZhugeCharacter(std::string_view text);

// The question of a text given on the command line: blanks anywhere are
// left out, every other character must be an IsZhugeCharacter, and at most
// three may remain. `message` is empty when the text is taken.
struct ZhugeQuestionOfText {
  std::string question;
  std::string_view message;
};
inline constexpr std::string_view kZhugeCharactersOnlyMessage =
    "测字只能输入中文字符，请不要输入字母、数字或符号！";
inline constexpr std::string_view kZhugeTooManyMessage = "测字最多输入三个字！";
ZhugeQuestionOfText ZhugeQuestionFromText(std::string_view text);

// The Zhuge report of the question `question` (the dialog's answer; empty
// when it was closed with "关闭"). Clears the document and writes
//   "你测算的三个字是:" + question + " 解析如下..."
//   ""
//   "    " + the sign's title
//   ""
//   "    " + the sign's text
// The characters are the question's GBK bytes 1-2, 3-4 and 5-6; an empty or
// incomplete question gets empty title and text. Nothing is validated. The
// document shows its top by itself: it was just cleared.
//
// Throws LookupError when a stroke or sign lookup cannot run; the lines
// written before it stay and the command ends silently.
void ZhugeReport(const ReferenceStore& store, std::string_view question,
                 ReportDocument& document);

}  // namespace kelvara
