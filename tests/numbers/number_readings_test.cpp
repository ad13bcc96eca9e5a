// The digit-string readings, the QQ pairing and the Zhuge divination: the
// keys and sums computed from typed numbers and characters, the refusals,
// and what the readings find in the reference files.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../refdata/fixture_directory.h"
#include "app/report_document.h"
#include "base/text.h"
#include "names/character_strokes.h"
#include "numbers/digit_reading.h"
#include "numbers/number_81_reading.h"
#include "numbers/qq_pairing.h"
#include "numbers/zhuge.h"
#include "refdata/reference_store.h"

namespace kelvara {
namespace {

using testing::FixtureDirectory;

// The rows of a reference source, data/<file>/<table>.tsv, by the value of
// their first column; cells keep their escapes (the tables here use none).
std::map<std::string, std::vector<std::string>> SourceRows(
    const std::string& file, const std::string& table) {
  std::ifstream in(std::string(KELVARA_SOURCE_DIR) + "/data/" + file + "/" +
                   table + ".tsv");
  std::map<std::string, std::vector<std::string>> rows;
  std::string line;
  std::getline(in, line);  // the column names
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::stringstream cells_in(line);
    std::string cell;
    while (std::getline(cells_in, cell, '\t')) cells.push_back(cell);
    if (!cells.empty()) rows[cells[0]] = cells;
  }
  return rows;
}

ReferenceStore Store() { return ReferenceStore(KELVARA_BIN_DIR); }

// --- Telephone key ---------------------------------------------------------

TEST(ShoujiInfoStrTest, KeyIsTheEighthToEleventhDigitModulo80) {
  const struct {
    const char* number;
    const char* key;
  } cases[] = {
      {"13912348000", "0"},   // a multiple of 80
      {"13912345678", "78"},  // 5678 = 70 * 80 + 78
      {"13900000079", "79"},
      {"13900000080", "0"},
      {"13912349999", "79"},  // 9999 = 124 * 80 + 79
      {"00000000000", "0"},
      {"123456789", "9"},    // only the 8th and 9th digits: 89
      {"1234567890", "10"},  // 890
      {"12345678", "8"},     // the 8th digit alone
      {"1234567", ""},       // no 8th character: no key
      {"", ""},
      {"1391234567a", ""},     // not digits
      {"123456789012", "21"},  // the 12th digit is not read: 8901
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shoujiinfostr(c.number), c.key) << c.number;
  }
}

// --- Number81Reading -----------------------------------------------------

TEST(Number81ReadingTest, KeyIsTheValueModulo81) {
  const struct {
    const char* digits;
    const char* key;
  } cases[] = {
      {"12345", "33"},
      {"81", "0"},
      {"80", "80"},
      {"0", "0"},
      {"000000", "0"},
      {"162", "0"},
      {"9223372036854775807", "25"},        // the largest signed 64-bit integer
      {"00000000000000000000000001", "1"},  // leading zeros do not count
  };
  for (const auto& c : cases) {
    const auto reading = Number81Reading(c.digits);
    ASSERT_TRUE(reading.has_value()) << c.digits;
    EXPECT_EQ(reading->key, c.key) << c.digits;
    EXPECT_EQ(reading->entry, Number81Entry(std::stoi(c.key))) << c.digits;
  }
}

TEST(Number81ReadingTest, TextsThatAreNoSigned64BitNumberGetNoReading) {
  for (const char* text : {"", "9223372036854775808", "99999999999999999999",
                           "-5", "+5", "12 3", "１２３", "12a", " 12"}) {
    EXPECT_FALSE(Number81Reading(text).has_value()) << text;
    EXPECT_FALSE(DigitTextValue(text).has_value()) << text;
  }
}

TEST(Number81ReadingTest, EntriesJoinVerseClassAndPersonality) {
  EXPECT_EQ(Number81Entry(0),
            "大展鸿图，信用得固，名利双收，可获成功|吉|主人性格类型：[做事喜好"
            "凭直觉型]，其具体表现为：有特强的第六灵感，性格率直无机心，深得朋"
            "辈爱戴。感情路上多采多姿。做事喜好凭个人直觉及预感做决定。");
  EXPECT_EQ(Number81Entry(1).substr(0, Number81Entry(1).find("|主人")),
            "根基不固，摇摇欲坠，一盛一衰，劳而无获|凶");
  const std::string entry80 = Number81Entry(80);
  EXPECT_EQ(entry80.substr(0, entry80.find('|')),
            "最极之数，还本归元，能得繁荣，发达成功");
  // Entry 33: class 凶, type 6.
  const std::string entry33 = Number81Entry(33);
  EXPECT_NE(
      entry33.find("|凶|主人性格类型：[不善表达/疑心大型]，其具体表现为："),
      std::string::npos)
      << entry33;
  EXPECT_EQ(Number81Entry(81), kNumber81OutOfRange);
  EXPECT_EQ(Number81Entry(-1), kNumber81OutOfRange);
}

// --- Digit-string refusals and readings ------------------------------------

TEST(DigitReadingTest, RefusalsInTheirOrder) {
  using K = DigitReadingKind;
  const struct {
    K kind;
    const char* text;
    std::optional<std::string_view> message;
  } cases[] = {
      {K::kTelephone, "", "请输入11位手机号码！"},
      {K::kQQ, "", "请输入你的QQ号码！"},
      {K::kOther, "", "请输入你的号码！"},
      {K::kTelephone, "1234567", kShortTelephoneMessage},
      {K::kTelephone, "1", kShortTelephoneMessage},
      {K::kTelephone, "12345678", std::nullopt},
      {K::kTelephone, "13912345678", std::nullopt},
      {K::kTelephone, "139123456789", kLongTelephoneMessage},
      {K::kTelephone, "1391234567a", kDigitsOnlyMessage},
      {K::kTelephone, "abc", kDigitsOnlyMessage},  // letters before length
      {K::kQQ, "12 345", kDigitsOnlyMessage},
      {K::kOther, "-12", kDigitsOnlyMessage},
      {K::kQQ, "1", std::nullopt},
      {K::kQQ, "9223372036854775807", std::nullopt},
      {K::kQQ, "9223372036854775808", kNumberTooLargeMessage},
      {K::kOther, "123456789012345678901234", kNumberTooLargeMessage},
      {K::kOther, "000000000000000000000000", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DigitStringRefusal(c.kind, c.text), c.message) << c.text;
  }
}

TEST(DigitReadingTest, TelephoneReadsItsRowOfShouji) {
  const auto shouji = SourceRows("dream.dll", "shouji");
  const struct {
    const char* typed;
    const char* number;
    const char* key;
  } cases[] = {
      {"13912348000", "13912348000", "0"},
      {" 13912345678 ", "13912345678", "78"},
      {"123456789", "123456789", "9"},
  };
  for (const auto& c : cases) {
    const DigitReading reading =
        ReadDigitString(Store(), DigitReadingKind::kTelephone, c.typed);
    EXPECT_EQ(reading.message, "") << c.typed;
    EXPECT_EQ(reading.number, c.number);
    EXPECT_EQ(reading.key, c.key);
    const auto& row = shouji.at(c.key);
    EXPECT_EQ(reading.state, row[1]) << c.typed;
    EXPECT_EQ(reading.verdict, row[2]) << c.typed;
    EXPECT_EQ(reading.detail, row[3]) << c.typed;
  }
}

TEST(DigitReadingTest, QQAndOtherNumbersSplitTheirEntry) {
  for (const DigitReadingKind kind :
       {DigitReadingKind::kQQ, DigitReadingKind::kOther}) {
    const DigitReading reading = ReadDigitString(Store(), kind, "12345");
    EXPECT_EQ(reading.number, "12345");
    EXPECT_EQ(reading.key, "33");
    const std::string entry = Number81Entry(33);
    EXPECT_EQ(reading.state, entry.substr(0, entry.find('|')));
    EXPECT_EQ(reading.verdict, "凶");
    EXPECT_EQ(reading.detail.rfind("主人性格类型：[不善表达/疑心大型]", 0), 0u)
        << reading.detail;
    EXPECT_EQ(reading.state + "|" + reading.verdict + "|" + reading.detail,
              entry);
  }
  const DigitReading entry0 =
      ReadDigitString(Store(), DigitReadingKind::kOther, "81");
  EXPECT_EQ(entry0.state, "大展鸿图，信用得固，名利双收，可获成功");
  EXPECT_EQ(entry0.verdict, "吉");
}

TEST(DigitReadingTest, RefusedTextsLeaveTheFieldsEmpty) {
  const DigitReading reading =
      ReadDigitString(Store(), DigitReadingKind::kQQ, "99999999999999999999");
  EXPECT_EQ(reading.message, kNumberTooLargeMessage);
  for (const std::string_view value : DigitResultValues(reading)) {
    EXPECT_EQ(value, "");
  }
}

// A key without a row leaves the three fields empty; a table that cannot be
// read stops the reading. The QQ reading needs no reference file.
TEST(DigitReadingTest, TelephoneWithoutItsRowOrWithoutTheFile) {
  FixtureDirectory fixture;
  fixture.WriteSource("dream.dll", "shouji",
                      "num\ttitle\tjx\tcontent\n"
                      "1\t 一 \t吉\t 读数 \n");
  fixture.Build();
  const DigitReading one = ReadDigitString(
      fixture.Store(), DigitReadingKind::kTelephone, "12345670001");
  EXPECT_EQ(one.key, "1");
  EXPECT_EQ(one.state, "一");  // trimmed
  EXPECT_EQ(one.detail, "读数");
  const DigitReading missing = ReadDigitString(
      fixture.Store(), DigitReadingKind::kTelephone, "12345670002");
  EXPECT_EQ(missing.number, "12345670002");
  EXPECT_EQ(missing.key, "2");
  EXPECT_EQ(missing.state, "");
  EXPECT_EQ(missing.verdict, "");
  EXPECT_EQ(missing.detail, "");

  const ReferenceStore nothing(fixture.path() / "nothing");
  EXPECT_THROW(
      ReadDigitString(nothing, DigitReadingKind::kTelephone, "13912345678"),
      LookupError);
  EXPECT_EQ(ReadDigitString(nothing, DigitReadingKind::kQQ, "12345").key, "33");
}

TEST(DigitReadingTest, CaptionsInTheWindowsOrder) {
  using Captions = std::array<std::string_view, 5>;
  EXPECT_EQ(
      DigitResultCaptions(DigitReadingKind::kTelephone),
      (Captions{"手机号码是：", "参数：", "状态：", "吉凶：", "具体表现："}));
  EXPECT_EQ(DigitResultCaptions(DigitReadingKind::kQQ)[0], "qq号码是：");
  EXPECT_EQ(DigitResultCaptions(DigitReadingKind::kOther)[0], "输入号码是：");
}

// --- QQ pairing --------------------------------------------------------------

TEST(QQPairTest, SumOfEveryDigitAbove100TakenModulo100) {
  const struct {
    const char* mine;
    const char* theirs;
    int sum;
  } cases[] = {
      {"12345", "12345", 30},
      {"9999999999", "9999999999", 80},  // 180
      {"9999999999", "55", 100},         // exactly 100 stays
      {"9999999999", "5510", 1},         // 101
      {"00000", "00000", 0},
      {"99999", "99999", 90},
      {"99999999999999999999992", "0", 0},  // 200: modulo 100, not 100
      {"99999999999999999999999", "0", 7},  // 207
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QQPairSum(c.mine, c.theirs), c.sum) << c.mine << " " << c.theirs;
  }
}

TEST(QQPairTest, ChecksInOrderNameTheirField) {
  using F = QQPairField;
  const struct {
    const char* mine;
    const char* theirs;
    const char* message;  // nullptr: both pass
    F field;
  } cases[] = {
      {"", "", "请输入自己的QQ号码！", F::kMine},
      {"", "12345", "请输入自己的QQ号码！", F::kMine},
      {"1234", "", "请输入正确的QQ号码！", F::kMine},
      {"12345678901", "12345", "请输入正确的QQ号码！", F::kMine},
      {"1234a", "12345", "请输入正确的QQ号码！", F::kMine},
      {"12345", "", "请输入对方的QQ号码！", F::kTheirs},
      {"12345", "1234", "请输入正确的QQ号码！", F::kTheirs},
      {"12345", "12345678901", "请输入正确的QQ号码！", F::kTheirs},
      {"12345", "12345", nullptr, F::kMine},
      {"1234567890", "1234567890", nullptr, F::kMine},
  };
  for (const auto& c : cases) {
    const auto refusal = CheckQQPair(c.mine, c.theirs);
    if (c.message == nullptr) {
      EXPECT_FALSE(refusal.has_value()) << c.mine << " " << c.theirs;
      continue;
    }
    ASSERT_TRUE(refusal.has_value()) << c.mine << " " << c.theirs;
    EXPECT_EQ(refusal->message, c.message) << c.mine << " " << c.theirs;
    EXPECT_EQ(refusal->field, c.field) << c.mine << " " << c.theirs;
  }
}

TEST(QQPairTest, TextOfTheRowListingTheSum) {
  std::string expected;
  for (const auto& [list, row] : SourceRows("TarselBirth.dll", "QQpd")) {
    if (list.find(",30,") != std::string::npos) expected = row[1];
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(QQPairText(Store(), "12345", "12345"), expected);
}

// The list is matched number by number, commas included; the first row
// listing the sum answers; a sum no row lists gives the empty text.
TEST(QQPairTest, ListsAreMatchedWholeNumbersFirstRowFirst) {
  FixtureDirectory fixture;
  fixture.WriteSource("TarselBirth.dll", "QQpd",
                      "bihua\tintro\n"
                      ",130,\t一百三十\n"
                      ",3,30,\t第一行\n"
                      ",30,\t第二行\n");
  fixture.Build();
  const ReferenceStore store = fixture.Store();
  EXPECT_EQ(QQPairText(store, "12345", "12345"), "第一行");  // 30
  EXPECT_EQ(QQPairText(store, "11100", "00000"), "第一行");  // 3
  EXPECT_EQ(QQPairText(store, "12345", "12346"), "");        // 31
  EXPECT_EQ(QQPairText(store, "10000", "00000"), "");        // 1
  EXPECT_THROW(
      QQPairText(ReferenceStore(fixture.path() / "nothing"), "12345", "12345"),
      LookupError);
}

// --- Zhuge -------------------------------------------------------------------

TEST(ZhugeTest, SignNumberOfThreeStrokeCounts) {
  const struct {
    int first, second, third;
    const char* id;
  } cases[] = {
      {12, 7, 20, "271"}, {8, 9, 9, "131"},    {4, 10, 5, "031"},
      {7, 6, 8, "000"},   {3, 8, 4, "000"},    {3, 8, 3, "383"},
      {0, 0, 0, "111"},   {10, 20, 30, "111"}, {9, 9, 9, "231"},
      {7, 6, 7, "383"},   {1, 1, 9, "119"},    {-3, 1, 1, "327"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZhugeIdOfStrokes(c.first, c.second, c.third), c.id)
        << c.first << " " << c.second << " " << c.third;
  }
}

TEST(ZhugeTest, SignNumberOfThreeCharacters) {
  const ReferenceStore store = Store();
  ASSERT_EQ(StrokeCount(store, "王"), 4);
  ASSERT_EQ(StrokeCount(store, "张"), 11);
  EXPECT_EQ(ZhugeId(store, "王", "张", "王"), "030");  // 414 - 384
  EXPECT_EQ(ZhugeId(store, " 王 ", "張", "王"), "030");
  // A character the stroke table lacks counts 0: the digit 1.
  EXPECT_EQ(ZhugeId(store, "a", "王", "王"), "144");
  EXPECT_EQ(ZhugeId(store, "王", "", "王"), "");
  EXPECT_EQ(ZhugeId(store, "王", "  ", "王"), "");
}

TEST(ZhugeTest, QuestionOfTheCommandLine) {
  const struct {
    const char* text;
    const char* question;
    std::string_view message;
  } cases[] = {
      {"天地人", "天地人", ""},
      {" 天 地\t人 ", "天地人", ""},
      {"", "", ""},
      {"天", "天", ""},
      {"張三豐", "張三豐", ""},
      {"天地人和", "", kZhugeTooManyMessage},
      {"abc", "", kZhugeCharactersOnlyMessage},
      {"天a", "", kZhugeCharactersOnlyMessage},
      {"天3", "", kZhugeCharactersOnlyMessage},
      {"\xE5\xA4", "", kZhugeCharactersOnlyMessage},          // cut UTF-8
      {"\xF0\x9F\x98\x80", "", kZhugeCharactersOnlyMessage},  // no GBK form
  };
  for (const auto& c : cases) {
    const ZhugeQuestionOfText result = ZhugeQuestionFromText(c.text);
    EXPECT_EQ(result.question, c.question) << c.text;
    EXPECT_EQ(result.message, c.message) << c.text;
  }
  EXPECT_EQ(ZhugeQuestion(" 天", "", "人 "), "天人");
}

TEST(ZhugeTest, ReportWritesTheSignOfTheQuestion) {
  const auto signs = SourceRows("TarselFile.dll", "zhuge");
  ReportDocument document;
  document.AddLine("前一个报告");
  ZhugeReport(Store(), "王张王", document);
  const auto& sign = signs.at("030");
  EXPECT_EQ(document.lines(),
            (std::vector<std::string>{"你测算的三个字是:王张王 解析如下...", "",
                                      "    " + sign[1], "", "    " + sign[2]}));
  EXPECT_EQ(ZhugeText(Store(), "王", "张", "王", ZhugeField::kTitle), sign[1]);
  EXPECT_EQ(ZhugeText(Store(), "王", "张", "王", ZhugeField::kText), sign[2]);
}

TEST(ZhugeTest, EmptyOrIncompleteQuestionsGetEmptyLines) {
  for (const char* question : {"", "王", "王张"}) {
    ReportDocument document;
    ZhugeReport(Store(), question, document);
    EXPECT_EQ(document.lines(),
              (std::vector<std::string>{
                  "你测算的三个字是:" + std::string(question) + " 解析如下...",
                  "", "    ", "", "    "}))
        << question;
  }
}

TEST(ZhugeTest, FailingLookupKeepsTheLinesWritten) {
  FixtureDirectory fixture;
  ReportDocument document;
  EXPECT_THROW(ZhugeReport(ReferenceStore(fixture.path() / "nothing"), "王张王",
                           document),
               LookupError);
  EXPECT_EQ(document.lines(), (std::vector<std::string>{
                                  "你测算的三个字是:王张王 解析如下...", ""}));
}

}  // namespace
}  // namespace kelvara
