#include "astrology/pairing_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "astrology/fingerprint_reading.h"
#include "astrology_fixture.h"
#include "refdata/stored_text.h"
#include "stored_text_encoder.h"

namespace kelvara {
namespace {

using testing::FixtureDirectory;
using Lines = std::vector<std::string>;

const PairingKindInfo& Kind(PairingKind kind) {
  for (const PairingKindInfo& info : PairingKinds()) {
    if (info.kind == kind) return info;
  }
  ADD_FAILURE() << "no kind";
  return PairingKinds().front();
}

const PairingKindInfo& kConstellation = Kind(PairingKind::kConstellation);
const PairingKindInfo& kAnimal = Kind(PairingKind::kAnimal);
const PairingKindInfo& kBloodType = Kind(PairingKind::kBloodType);

TEST(PairingKeyTest, ListTextToKey) {
  const struct {
    const PairingKindInfo* kind;
    const char* text;
    const char* key;
  } cases[] = {
      {&kConstellation, "白羊座", "白羊座"},
      {&kConstellation, "  白羊座 ", "白羊座"},
      {&kConstellation, "白羊", "白羊"},
      {&kAnimal, "鼠", "鼠"},
      {&kAnimal, "\t鼠 ", "鼠"},
      {&kBloodType, "A型", "A"},
      {&kBloodType, "B型", "B"},
      {&kBloodType, "O型", "O"},
      {&kBloodType, "AB型", "AB"},
      // Typed texts select no entry: the first character.
      {&kBloodType, " AB型", "A"},
      {&kBloodType, "AB型 ", "A"},
      {&kBloodType, "AB", "A"},
      {&kBloodType, "ab型", "a"},
      {&kBloodType, "O", "O"},
      {&kBloodType, "甲乙", "甲"},
      {&kBloodType, "", ""},
      {&kBloodType, "   ", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PairingKey(*c.kind, c.text), c.key)
        << c.kind->caption << " [" << c.text << "]";
  }
}

TEST(ProposedSaveNameTest, UnsafeCharactersProposeAnyTextFile) {
  const struct {
    const char* name;
    const char* proposed;
  } cases[] = {
      {"白羊座配对狮子座", "白羊座配对狮子座"},
      {"  鼠配对牛 ", "鼠配对牛"},
      {"AB型配对O型", "AB型配对O型"},
      {"A:B配对C\"D", "A:B配对C\"D"},  // only the seven characters count
      {"A*配对B", "*.txt"},
      {"A/配对B", "*.txt"},
      {"A<配对B", "*.txt"},
      {"A>配对B", "*.txt"},
      {"A?配对B", "*.txt"},
      {"A\\配对B", "*.txt"},
      {"A|配对B", "*.txt"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProposedSaveName(c.name), c.proposed) << c.name;
  }
}

class PairingReadingTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteAstrologyTables(dir_); }

  std::optional<PairingReading> Pair(const PairingKindInfo& kind,
                                     const char* man, const char* woman) {
    return ReadPairing(dir_.Store(), kind, man, woman);
  }

  FixtureDirectory dir_;
};

TEST_F(PairingReadingTest, ConstellationLinesAndTheOrderOfManAndWoman) {
  const auto aries_leo = Pair(kConstellation, "白羊座", " 狮子座 ");
  ASSERT_TRUE(aries_leo);
  EXPECT_EQ(aries_leo->lines, (Lines{"【大吉】烈火同行", "", "白羊男遇狮子女。",
                                     "", "    多让一步。"}));
  EXPECT_EQ(aries_leo->save_name, "白羊座配对狮子座");

  const auto leo_aries = Pair(kConstellation, "狮子座", "白羊座");
  ASSERT_TRUE(leo_aries);
  EXPECT_EQ(leo_aries->lines[0], "【大吉】王者与勇士");
  EXPECT_EQ(leo_aries->save_name, "狮子座配对白羊座");

  // A value with itself is looked up like any pair.
  const auto twins = Pair(kConstellation, "白羊座", "白羊座");
  ASSERT_TRUE(twins);
  EXPECT_EQ(twins->lines[2], "两只白羊。");
}

// 鼠 man with 牛 woman: content2 and content4 are empty and left out.
TEST_F(PairingReadingTest, AnimalFieldsThatAreEmptyAreLeftOut) {
  const auto rat_ox = Pair(kAnimal, "鼠", "牛");
  ASSERT_TRUE(rat_ox);
  EXPECT_EQ(rat_ox->lines, (Lines{"鼠和牛配对结果如下:", "", "",
                                  "鼠男牛女其一。", "", "鼠男牛女其三。", ""}));
  EXPECT_EQ(rat_ox->save_name, "鼠配对牛");

  const auto ox_rat = Pair(kAnimal, "牛", "鼠");
  ASSERT_TRUE(ox_rat);
  EXPECT_EQ(ox_rat->lines, (Lines{"牛和鼠配对结果如下:", "", "", "牛男鼠女一。",
                                  "", "牛男鼠女二。", "", "牛男鼠女三。", "",
                                  "牛男鼠女四。", ""}));
}

// Stored values are trimmed before they are decoded; a value of blanks is
// empty.
TEST_F(PairingReadingTest, StoredValuesAreTrimmedBeforeDecoding) {
  const std::string stored = *refdata_build::EncodeStoredText("虎男兔女。");
  dir_.ExecuteSql("TarselFile.dll",
                  "insert into shuxianglove (shengxiao1, shengxiao2, title,"
                  " content1, content2, content3, content4) values ('虎', '兔',"
                  " '', '  " +
                      stored + " ', '   ', '', null)");
  const auto tiger_rabbit = Pair(kAnimal, "虎", "兔");
  ASSERT_TRUE(tiger_rabbit);
  EXPECT_EQ(tiger_rabbit->lines,
            (Lines{"虎和兔配对结果如下:", "", "", "虎男兔女。", ""}));
}

// "AB型" with "O型" looks up AB and O; the heading runs the list texts
// together with ":".
TEST_F(PairingReadingTest, BloodTypeKeysAndHeading) {
  const auto ab_o = Pair(kBloodType, "AB型", "O型");
  ASSERT_TRUE(ab_o);
  EXPECT_EQ(ab_o->lines, (Lines{"AB型:O型配对结果如下:", "", "冷静遇上热情", "",
                                "    AB型男与O型女。"}));
  EXPECT_EQ(ab_o->save_name, "AB型配对O型");

  const auto o_ab = Pair(kBloodType, "O型", "AB型");
  ASSERT_TRUE(o_ab);
  EXPECT_EQ(o_ab->lines[2], "热心遇上冷面");

  // A typed "AB" selects no entry and looks up A: no row with O.
  EXPECT_FALSE(Pair(kBloodType, "AB", "O型"));
  // Lower case finds the row: keys ignore ASCII case.
  const auto typed = Pair(kBloodType, "a", "a血");
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->lines[0], "a:a血配对结果如下:");
  EXPECT_EQ(typed->save_name, "a配对a血");
}

TEST_F(PairingReadingTest, ValuesOutsideTheListsFindNoRow) {
  const struct {
    const PairingKindInfo* kind;
    const char* man;
    const char* woman;
  } cases[] = {
      {&kConstellation, "狮子座", "狮子座"},
      {&kConstellation, "白羊", "狮子座"},
      {&kConstellation, "", ""},
      {&kConstellation, "白羊座' or '1'='1", "狮子座"},
      {&kConstellation, "白羊座", "狮子座' --"},
      {&kAnimal, "鼠\"", "牛"},
      {&kAnimal, "%", "%"},
      {&kAnimal, "鼠;", "牛"},
      {&kBloodType, "B型", "B型"},
      {&kBloodType, "", "O型"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Pair(*c.kind, c.man, c.woman)) << c.man << "|" << c.woman;
  }
}

TEST(PairingReadingFailureTest, MissingFileThrows) {
  FixtureDirectory empty;
  for (const PairingKindInfo& kind : PairingKinds()) {
    EXPECT_THROW(
        ReadPairing(empty.Store(), kind, kind.entries[0], kind.entries[1]),
        LookupError)
        << kind.caption;
  }
}

// --- fingerprints --------------------------------------------------------

class FingerprintReadingTest : public PairingReadingTest {};

TEST_F(FingerprintReadingTest, CodeToResultText) {
  const struct {
    const char* code;
    const char* text;
  } cases[] = {
      {"ooxxo", "测算结果:拇指食指为斗，中指无名指为箕，小指为斗。"},
      {" ooxxo ", "测算结果:拇指食指为斗，中指无名指为箕，小指为斗。"},
      {"OOXXO", "测算结果:拇指食指为斗，中指无名指为箕，小指为斗。"},
      {"xxxxx", "测算结果:五指皆箕。"},
      {"xxxx", "测算结果:"},
      {"oxoxo", "测算结果:"},
      {"", "测算结果:"},
      {"ooxxo' or '1'='1", "测算结果:"},
      {"0o0o0", "测算结果:"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FingerprintResultText(dir_.Store(), c.code), c.text) << c.code;
  }
}

// "测算" with an empty field shows the reading of a row with an empty code
// when the table has one.
TEST_F(FingerprintReadingTest, EmptyCodeFindsARowWithAnEmptyCode) {
  dir_.ExecuteSql("TarselFile.dll",
                  "insert into zhiwen (zhiwen, content) values ('', '" +
                      *refdata_build::EncodeStoredText("空白代码。") + "')");
  EXPECT_EQ(FingerprintResultText(dir_.Store(), ""), "测算结果:空白代码。");
  EXPECT_EQ(FingerprintResultText(dir_.Store(), "  "), "测算结果:空白代码。");
}

TEST(FingerprintLetterTest, OnlyLowerCaseOAndX) {
  for (const char* typed : {"o", "x"}) EXPECT_TRUE(IsFingerprintLetter(typed));
  for (const char* typed : {"O", "X", "0", "", " ", "ox", "斗", "\b", "\r"}) {
    EXPECT_FALSE(IsFingerprintLetter(typed)) << typed;
  }
}

TEST(FingerprintReadingFailureTest, MissingFileThrows) {
  FixtureDirectory empty;
  EXPECT_THROW(FingerprintReading(empty.Store(), "ooooo"), LookupError);
}

}  // namespace
}  // namespace kelvara
