// The verses of table `81` (TarselFile.dll) that the name report prints
// beside each grid number: whole, and in the tone of the number's class.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "names/five_grids.h"

namespace kelvara {
namespace {

const ReferenceStore& BuiltStore() {
  static const ReferenceStore* const store =
      new ReferenceStore(KELVARA_BIN_DIR);
  return *store;
}

// The phrases of a verse, cut at its punctuation.
std::vector<std::string> Phrases(std::string_view verse) {
  std::vector<std::string> phrases;
  std::string phrase;
  while (!verse.empty()) {
    const std::string character = FirstChar(verse);
    if (character.empty()) break;
    verse.remove_prefix(character.size());
    if (character == "，" || character == "。" || character == "；" ||
        character == "！" || character == "、") {
      if (!phrase.empty()) phrases.push_back(phrase);
      phrase.clear();
    } else {
      phrase += character;
    }
  }
  if (!phrase.empty()) phrases.push_back(phrase);
  return phrases;
}

bool HoldsAny(std::string_view text, std::string_view characters) {
  while (!characters.empty()) {
    const std::string character = FirstChar(characters);
    if (character.empty()) break;
    characters.remove_prefix(character.size());
    if (text.find(character) != std::string_view::npos) return true;
  }
  return false;
}

// Characters that mark a phrase of fortune, and of misfortune, in the verses
// of the name numbers.
constexpr std::string_view kFortune =
    "福禄寿吉昌荣兴旺富贵隆达泰庆盛亨睦享尊显满华乐安和利成功名威权爱敬业"
    "久全足佑祥顺";
constexpr std::string_view kMisfortune =
    "凶灾祸殃厄难苦孤困疾病败衰颓离散悲愁忧凄惨寒破亡弱疲争漂泊隐淡疏失损"
    "险劫哀落寂寞贫穷劳薄暗不无少陷侵惊遭";

// Source: the 81 numbers' verses of the name books (五格剖象法), whose last
// phrase gives the verdict of the number: a 吉 verse ends in fortune, a 凶
// verse in misfortune, a 半吉 verse holds both.
TEST(Number81TableTest, EachVerseIsWholeAndEndsInTheToneOfItsClass) {
  for (int number = 1; number <= 81; ++number) {
    SCOPED_TRACE("number " + std::to_string(number));
    const std::string verse =
        Number81Text(BuiltStore(), number, Number81Field::kYy);
    const std::string verdict =
        Trim(Number81Text(BuiltStore(), number, Number81Field::kJx));
    EXPECT_EQ(verdict, NumberClass(number));
    const std::vector<std::string> phrases = Phrases(Trim(verse));
    // Nothing cuts a verse to four phrases.
    ASSERT_GE(phrases.size(), 5u) << verse;
    const std::string& last = phrases.back();
    if (verdict == "吉") {
      EXPECT_FALSE(HoldsAny(last, kMisfortune)) << verse;
      EXPECT_TRUE(HoldsAny(last, kFortune)) << verse;
    } else if (verdict == "凶") {
      EXPECT_TRUE(HoldsAny(last, kMisfortune)) << verse;
    } else {
      EXPECT_TRUE(HoldsAny(verse, kFortune)) << verse;
      EXPECT_TRUE(HoldsAny(verse, kMisfortune)) << verse;
    }
  }
}

}  // namespace
}  // namespace kelvara
