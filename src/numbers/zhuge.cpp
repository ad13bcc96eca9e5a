#include "numbers/zhuge.h"

#include <array>

#include "base/text.h"
#include "names/character_strokes.h"
#include "refdata/stored_text.h"

namespace kelvara {
namespace {

constexpr int kSigns = 384;

int SignDigit(int strokes) {
  int digit = strokes % 10;
  if (digit < 0) digit += 10;
  return digit == 0 ? 1 : digit;
}

struct ZhugeSign {
  std::string title;
  std::string text;
};

// Both columns of the sign of three characters in one lookup.
ZhugeSign ReadZhugeSign(const ReferenceStore& store, std::string_view c1,
                        std::string_view c2, std::string_view c3) {
  const std::string id = ZhugeId(store, c1, c2, c3);
  const LookupRows rows = store.Lookup(
      ReferenceFile::kTarselFile,
      "select title, content from zhuge where id = ? limit 1", {id});
  if (rows.empty()) return {};
  return {Trim(rows[0].Text("title")),
          DecodeStoredText(Trim(rows[0].Text("content")))};
}

// The number of UTF-8 characters of a text (bytes that start one).
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

std::string ZhugeIdOfStrokes(int first, int second, int third) {
  int n = 100 * SignDigit(first) + 10 * SignDigit(second) + SignDigit(third);
  if (n >= 2 * kSigns) {
    n -= 2 * kSigns;
  } else if (n >= kSigns) {
    n -= kSigns;
  }
  std::string id = std::to_string(n);
  return std::string(3 - id.size(), '0') + id;
}

std::string ZhugeId(const ReferenceStore& store, std::string_view c1,
                    std::string_view c2, std::string_view c3) {
  const std::array<std::string, 3> characters{Trim(c1), Trim(c2), Trim(c3)};
  for (const std::string& c : characters) {
    if (c.empty()) return {};
  }
  return ZhugeIdOfStrokes(StrokeCount(store, characters[0]),
                          StrokeCount(store, characters[1]),
                          StrokeCount(store, characters[2]));
}

std::string ZhugeText(const ReferenceStore& store, std::string_view c1,
                      std::string_view c2, std::string_view c3,
                      ZhugeField which) {
  ZhugeSign sign = ReadZhugeSign(store, c1, c2, c3);
  return which == ZhugeField::kTitle ? std::move(sign.title)
                                     : std::move(sign.text);
}

std::string ZhugeQuestion(std::string_view field1, std::string_view field2,
                          std::string_view field3) {
  return Trim(field1) + Trim(field2) + Trim(field3);
}

bool IsZhugeCharacter(std::string_view text) {
  if (CharacterCount(text) != 1 || !IsValidUtf8(text)) return false;
  const auto gbk = ToGbkStrict(text);
  return gbk && gbk->size() == 2;
}

ZhugeQuestionOfText ZhugeQuestionFromText(std::string_view text) {
  if (!IsValidUtf8(text)) return {{}, kZhugeCharactersOnlyMessage};
  ZhugeQuestionOfText result;
  std::size_t characters = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t length = 1;
    while (i + length < text.size() &&
           (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) {
      ++length;
    }
    const std::string_view character = text.substr(i, length);
    i += length;
    if (character == " " || character == "\t") continue;
    if (!IsZhugeCharacter(character)) {
      return {{}, kZhugeCharactersOnlyMessage};
    }
    if (++characters > 3) return {{}, kZhugeTooManyMessage};
    result.question.append(character);
  }
  return result;
}

void ZhugeReport(const ReferenceStore& store, std::string_view question,
                 ReportDocument& document) {
  document.ClearDocument();
  document.AddLine("你测算的三个字是:" + std::string(question) +
                   " 解析如下...");
  document.AddLine("");
  const std::string c1 = GbkSlice(question, 0, 2);
  const std::string c2 = GbkSlice(question, 2, 2);
  const std::string c3 = GbkSlice(question, 4, 2);
  const ZhugeSign sign = ReadZhugeSign(store, c1, c2, c3);
  document.AddLine("    " + sign.title);
  document.AddLine("");
  document.AddLine("    " + sign.text);
}

}  // namespace kelvara
