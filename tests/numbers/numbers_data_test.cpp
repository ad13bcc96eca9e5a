// What the number and character readings need from their data: every key a
// reading can ask for has its row, each text is its own, and the compiled
// 81 readings follow their fixed classes and personality types.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "numbers/number_81_reading.h"
#include "refdata/reference_store.h"
#include "refdata/stored_text.h"

namespace kelvara {
namespace {

std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Words that stand in for a missing text. ("暂无" alone is ordinary prose:
// "暂无回音".)
void ExpectNoPlaceholder(std::string_view text, std::string_view where) {
  for (const char* placeholder :
       {"待补充", "待定", "TODO", "暂无内容", "暂无解释", "lorem", "XXX"}) {
    EXPECT_EQ(text.find(placeholder), std::string_view::npos)
        << where << ": " << text;
  }
}

class NumbersDataTest : public ::testing::Test {
 protected:
  const ReferenceStore store_{KELVARA_BIN_DIR};
};

TEST_F(NumbersDataTest, ShoujiHasEveryKeyWithAReadingOfItsOwn) {
  const std::set<std::string> verdicts{"大吉",   "吉", "半吉", "凶带吉",
                                       "吉带凶", "凶", "大凶"};
  const LookupRows rows = store_.Lookup(
      ReferenceFile::kDream, "select num, title, jx, content from shouji");
  std::set<int> keys;
  std::set<std::string> titles;
  std::set<std::string> contents;
  for (const LookupRow& row : rows) {
    const std::string num = row.Text("num");
    EXPECT_TRUE(keys.insert(std::stoi(num)).second) << "key twice: " << num;
    EXPECT_EQ(std::to_string(std::stoi(num)), num) << "no leading zeros";
    EXPECT_FALSE(Trim(row.Text("title")).empty()) << num;
    EXPECT_TRUE(verdicts.contains(row.Text("jx"))) << num << row.Text("jx");
    const std::string content = row.Text("content");
    EXPECT_GE(Characters(content), 40u) << num;
    EXPECT_TRUE(titles.insert(row.Text("title")).second) << num;
    EXPECT_TRUE(contents.insert(content).second) << num;
    ExpectNoPlaceholder(content, "shouji " + num);
  }
  std::set<int> all;
  for (int key = 0; key < 80; ++key) all.insert(key);
  EXPECT_EQ(keys, all);
}

TEST_F(NumbersDataTest, QQpdListsEverySumOnce) {
  const LookupRows rows = store_.Lookup(ReferenceFile::kTarselBirth,
                                        "select bihua, intro from QQpd");
  EXPECT_GE(rows.size(), 20u);
  // ",3,17,42,": digits between commas, a comma at both ends.
  const auto list_form = [](const std::string& list) {
    if (list.size() < 3 || list.front() != ',' || list.back() != ',' ||
        list.find(",,") != std::string::npos) {
      return false;
    }
    return list.find_first_not_of("0123456789,") == std::string::npos;
  };
  std::map<int, int> listed;
  std::set<std::string> intros;
  for (const LookupRow& row : rows) {
    const std::string list = row.Text("bihua");
    ASSERT_TRUE(list_form(list)) << list;
    std::size_t start = 1;
    while (start < list.size()) {
      const std::size_t end = list.find(',', start);
      ++listed[std::stoi(list.substr(start, end - start))];
      start = end + 1;
    }
    EXPECT_GE(Characters(row.Text("intro")), 40u) << list;
    EXPECT_TRUE(intros.insert(row.Text("intro")).second) << list;
    ExpectNoPlaceholder(row.Text("intro"), "QQpd " + list);
  }
  for (int sum = 0; sum <= 100; ++sum) {
    EXPECT_EQ(listed[sum], 1) << "sum " << sum;
  }
  EXPECT_EQ(listed.size(), 101u) << "only the sums 0..100 are listed";
}

TEST_F(NumbersDataTest, ZhugeHasAllSignsEachWithItsOwnVerse) {
  const LookupRows rows = store_.Lookup(ReferenceFile::kTarselFile,
                                        "select id, title, content from zhuge");
  ASSERT_EQ(rows.size(), 384u);
  std::set<int> ids;
  std::set<std::string> verses;
  std::map<std::string, int> verdicts;
  for (const LookupRow& row : rows) {
    const std::string id = row.Text("id");
    ASSERT_TRUE(id.size() == 3 &&
                id.find_first_not_of("0123456789") == std::string::npos)
        << id;
    EXPECT_TRUE(ids.insert(std::stoi(id)).second) << id;
    const std::string title = row.Text("title");
    const std::string text = DecodeStoredText(Trim(row.Text("content")));
    ExpectNoPlaceholder(title + text, "zhuge " + id);
    // Four lines of verse, then the plain explanation.
    const std::size_t explanation = text.find("解曰：");
    ASSERT_NE(explanation, std::string::npos) << id;
    const std::string verse = text.substr(0, explanation);
    EXPECT_EQ(Characters(verse), 32u) << id << " " << verse;
    EXPECT_TRUE(verses.insert(verse).second) << "verse twice: " << id;
    EXPECT_GE(Characters(text) - Characters(verse), 40u) << id;
    ++verdicts[title.substr(title.rfind("　") + std::string("　").size())];
  }
  EXPECT_EQ(*ids.begin(), 0);
  EXPECT_EQ(*ids.rbegin(), 383);
  // An oracle's spread: most signs middling, few at either extreme.
  const std::set<std::string> known{"上上", "上吉", "中吉",
                                    "中平", "中下", "下下"};
  int middling = 0;
  for (const auto& [verdict, count] : verdicts) {
    EXPECT_TRUE(known.contains(verdict)) << verdict;
    if (verdict.starts_with("中")) middling += count;
  }
  EXPECT_GT(middling, 384 / 2);
  EXPECT_LT(verdicts["上上"] + verdicts["下下"], 384 / 6);
  EXPECT_GT(verdicts["上上"], 0);
  EXPECT_GT(verdicts["下下"], 0);
}

// The classes and personality types of the 81 readings, as the readings
// fix them (these differ from the name reading's own lists on purpose).
TEST(Number81DataTest, ClassesTypesAndVersesOfEveryEntry) {
  const std::set<int> good{0,  2,  4,  5,  6,  7,  10, 12, 14, 15, 16, 17,
                           20, 22, 23, 24, 28, 30, 31, 32, 34, 36, 38, 40,
                           44, 46, 47, 51, 56, 62, 64, 66, 67, 72, 80};
  const std::set<int> bad_with_good{26, 37, 57};
  const std::set<int> good_with_bad{39, 41, 42, 49, 50, 52, 54,
                                    60, 70, 74, 76, 77, 79};
  constexpr int kTypes[81] = {
      1, 2, 3, 4, 5, 6, 7, 8, 9,  //
      1, 2, 3, 4, 5, 6, 7, 8, 9,  //
      1, 2, 3, 4, 5, 6, 7, 9, 1,  //
      9, 1, 2, 3, 4, 5, 6, 7, 9,  //
      1, 2, 3, 4, 5, 6, 7, 8, 3,  //
      4, 5, 6, 7, 8, 9, 1, 2, 3,  //
      5, 6, 7, 8, 9, 1, 2, 3, 4,  //
      5, 6, 7, 9, 6, 7, 8, 9, 1,  //
      2, 2, 3, 4, 5, 6, 7, 9, 1,
  };
  const auto verses = Number81Verses();
  ASSERT_EQ(verses.size(), 81u);
  std::set<std::string_view> seen;
  for (int i = 0; i < 81; ++i) {
    const auto& row = verses[i];
    EXPECT_EQ(row[0], std::to_string(i));
    const std::string_view expected_class =
        good.contains(i)            ? "吉"
        : bad_with_good.contains(i) ? "凶带吉"
        : good_with_bad.contains(i) ? "吉带凶"
                                    : "凶";
    EXPECT_EQ(row[2], expected_class) << i;
    EXPECT_EQ(row[3], std::to_string(kTypes[i])) << i;
    // Four four-character phrases joined by "，" (each character three
    // bytes in UTF-8).
    EXPECT_EQ(Characters(row[1]), 19u) << i << " " << row[1];
    EXPECT_EQ(std::string(row[1]).find("，"), 12u) << i;
    EXPECT_EQ(std::string(row[1]).find("，", 15), 27u) << i;
    EXPECT_EQ(std::string(row[1]).find("，", 30), 42u) << i;
    EXPECT_TRUE(seen.insert(row[1]).second) << "verse twice: " << i;
    ExpectNoPlaceholder(row[1], "verse " + std::to_string(i));
  }
  EXPECT_EQ(verses[0][1], "大展鸿图，信用得固，名利双收，可获成功");
  EXPECT_EQ(verses[1][1], "根基不固，摇摇欲坠，一盛一衰，劳而无获");
  EXPECT_EQ(verses[80][1], "最极之数，还本归元，能得繁荣，发达成功");

  const std::vector<std::string_view> names{
      "做事喜好凭直觉型",    "独断独行/吸引人型", "热情/善变梦想家型",
      "自我牺牲/性格被动型", "要面包不要爱情型",  "不善表达/疑心大型",
      "大胆行事冲动派型",    "高度戒备难交心型",  "好奇心旺求知欲强型"};
  const auto types = Number81Types();
  ASSERT_EQ(types.size(), names.size());
  std::set<std::string_view> descriptions;
  for (std::size_t t = 0; t < types.size(); ++t) {
    EXPECT_EQ(types[t][0], std::to_string(t + 1));
    EXPECT_EQ(types[t][1], names[t]);
    EXPECT_TRUE(descriptions.insert(types[t][2]).second) << t + 1;
    ExpectNoPlaceholder(types[t][2], "type " + std::to_string(t + 1));
  }
}

}  // namespace
}  // namespace kelvara
