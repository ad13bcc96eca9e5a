// The readable pinyin table compiled into the program: the build checks each
// row's code, syllable and order; this checks that each row's character is
// the character of its code, so an edit of the TSV cannot pair a syllable
// with the wrong character.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "base/text.h"

namespace kelvara {
namespace {

TEST(PinyinTableTest, EveryCharacterIsTheCharacterOfItsCode) {
  std::ifstream file(std::string(KELVARA_SOURCE_DIR) +
                     "/data/compiled/pinyin.tsv");
  ASSERT_TRUE(file);
  std::string line;
  std::getline(file, line);
  ASSERT_EQ(line, "code\tcharacter\tsyllable");
  int rows = 0;
  while (std::getline(file, line)) {
    std::istringstream cells(line);
    std::string code, character, syllable;
    std::getline(cells, code, '\t');
    std::getline(cells, character, '\t');
    std::getline(cells, syllable, '\t');
    ASSERT_EQ(code.size(), 4u) << line;
    const std::string gbk = ToGbk(character);
    ASSERT_EQ(gbk.size(), 2u) << line;
    char hex[5];
    std::snprintf(hex, sizeof hex, "%02X%02X",
                  static_cast<unsigned char>(gbk[0]),
                  static_cast<unsigned char>(gbk[1]));
    EXPECT_EQ(code, hex) << line;
    EXPECT_FALSE(syllable.empty()) << line;
    ++rows;
  }
  EXPECT_EQ(rows, 20892);
}

}  // namespace
}  // namespace kelvara
