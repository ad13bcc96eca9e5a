// What the constellation, pairing and fingerprint readings need from the
// reference files beside the executable: every key the lists and the
// reports can ask for has its text, the texts are whole and distinct, the
// famous people were born under their sign, and every pairing's verdict
// follows the traditional relation of its two signs or animals.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "astrology/constellation_reading.h"
#include "astrology/fingerprint_reading.h"
#include "astrology/pairing_kinds.h"
#include "astrology/pairing_reading.h"
#include "base/datetime.h"
#include "base/text.h"
#include "calendar/constellation_and_terms.h"
#include "calendar/lunar_calendar.h"
#include "tsv_table.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(KELVARA_SOURCE_DIR) / "data";

// Characters (code points) of a UTF-8 text.
std::size_t Characters(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(),
      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Rows of a source table by column name.
std::vector<std::map<std::string, std::string>> SourceRows(
    std::string_view file, std::string_view table) {
  const tsv::TsvTable tsv = tsv::ReadTsvFile(kData / std::string(file) /
                                             (std::string(table) + ".tsv"));
  std::vector<std::map<std::string, std::string>> rows;
  for (const auto& row : tsv.rows) {
    std::map<std::string, std::string>& named = rows.emplace_back();
    for (std::size_t i = 0; i < tsv.header.size(); ++i) {
      named[tsv.header[i]] = row.cells[i];
    }
  }
  return rows;
}

// What a written text must never be.
void ExpectWritten(std::string_view text, const std::string& where) {
  EXPECT_TRUE(ToGbkStrict(text).has_value()) << where << ": not GBK";
  for (std::string_view placeholder :
       {"待补充", "暂无", "TODO", "todo", "XXX", "lorem", "Lorem"}) {
    EXPECT_EQ(text.find(placeholder), std::string_view::npos)
        << where << ": " << placeholder;
  }
}

const PairingKindInfo& Kind(PairingKind kind) {
  for (const PairingKindInfo& info : PairingKinds()) {
    if (info.kind == kind) return info;
  }
  return PairingKinds().front();
}

class AstrologyDataTest : public ::testing::Test {
 protected:
  const ReferenceStore store_ = ReferenceStore::BesideExecutable();
};

// The pairing list and the signs the reports look up are the same twelve.
TEST_F(AstrologyDataTest, PairingListHoldsTheSignsOfTheReports) {
  const std::set<std::string_view> listed(std::begin(kPairingConstellations),
                                          std::end(kPairingConstellations));
  const std::set<std::string_view> reported(kConstellationNames.begin(),
                                            kConstellationNames.end());
  EXPECT_EQ(listed, reported);
}

TEST_F(AstrologyDataTest, EveryFacetOfEverySignIsAWholeText) {
  std::set<std::string> seen;
  for (const ConstellationFacetTable& facet : ConstellationFacets()) {
    for (std::string_view sign : kConstellationNames) {
      const std::string where =
          std::string(facet.table) + " " + std::string(sign);
      const std::string text = ConstellationFacet(store_, sign, facet);
      EXPECT_GE(Characters(text), 150u) << where;
      EXPECT_EQ(text.find("<p>"), std::string::npos) << where;
      EXPECT_EQ(text.find("</p>"), std::string::npos) << where;
      ExpectWritten(text, where);
      EXPECT_TRUE(seen.insert(text).second) << where << ": a repeated text";
    }
    EXPECT_EQ(SourceRows("TarselFile.dll", facet.table).size(), 12u)
        << facet.table;
  }
}

// In the sources each paragraph stands between "<p>" and "</p>".
TEST_F(AstrologyDataTest, FacetParagraphsAreMarked) {
  for (const ConstellationFacetTable& facet : ConstellationFacets()) {
    for (const auto& row : SourceRows("TarselFile.dll", facet.table)) {
      const std::string& content = row.at("content");
      const std::string where =
          std::string(facet.table) + " " + row.at("title");
      EXPECT_TRUE(content.starts_with("<p>")) << where;
      EXPECT_TRUE(content.ends_with("</p>")) << where;
      std::size_t opened = 0;
      std::size_t depth = 0;
      for (std::size_t i = 0; i < content.size(); ++i) {
        if (content.compare(i, 3, "<p>") == 0) {
          EXPECT_EQ(depth, 0u) << where << ": a paragraph inside another";
          ++depth;
          ++opened;
        } else if (content.compare(i, 4, "</p>") == 0) {
          EXPECT_EQ(depth, 1u) << where << ": a close without an open";
          depth = 0;
        }
      }
      EXPECT_GE(opened, 2u) << where;
    }
  }
}

// Each person of `born` ("姓名:YYYY-MM-DD;…") is named in the text and was
// born on a date of the sign.
TEST_F(AstrologyDataTest, FamousPeopleWereBornUnderTheirSign) {
  for (const auto& row : SourceRows("TarselFile.dll", "mingren")) {
    const std::string& sign = row.at("title");
    const std::string& born = row.at("born");
    std::size_t people = 0;
    for (std::size_t start = 0; start < born.size();) {
      std::size_t end = born.find(';', start);
      if (end == std::string::npos) end = born.size();
      const std::string entry = born.substr(start, end - start);
      start = end + 1;
      const std::size_t colon = entry.find(':');
      ASSERT_NE(colon, std::string::npos) << sign << ": " << entry;
      const std::string name = entry.substr(0, colon);
      const auto date = ParseIsoDate(entry.substr(colon + 1));
      ASSERT_TRUE(date) << sign << ": " << entry;
      EXPECT_EQ(ConstellationOfDate(*date), sign) << entry;
      EXPECT_NE(row.at("content").find(name), std::string::npos)
          << sign << ": " << name << " is not in the text";
      ++people;
    }
    EXPECT_GE(people, 5u) << sign;
  }
}

// --- pairings --------------------------------------------------------------

// The signs from 白羊座 on: their elements run fire, earth, air, water.
constexpr std::array<std::string_view, 12> kZodiacOrder{
    "白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座",
    "天秤座", "天蝎座", "射手座", "摩羯座", "水瓶座", "双鱼座"};
enum Element { kFire, kEarth, kAir, kWater };
const std::map<std::string_view, Element> kSignElements = {
    {"白羊座", kFire},  {"狮子座", kFire},  {"射手座", kFire},
    {"金牛座", kEarth}, {"处女座", kEarth}, {"摩羯座", kEarth},
    {"双子座", kAir},   {"天秤座", kAir},   {"水瓶座", kAir},
    {"巨蟹座", kWater}, {"天蝎座", kWater}, {"双鱼座", kWater},
};

int ZodiacIndex(std::string_view sign) {
  return static_cast<int>(
      std::find(kZodiacOrder.begin(), kZodiacOrder.end(), sign) -
      kZodiacOrder.begin());
}

// The aspect of two signs by the number of signs between them.
std::string SignAspect(std::string_view a, std::string_view b) {
  const int d = (ZodiacIndex(b) - ZodiacIndex(a) + 12) % 12;
  static constexpr std::array<std::string_view, 7> kAspects{
      "同宫", "相邻", "六合", "刑", "三合", "梅花", "对冲"};
  return std::string(kAspects[std::min(d, 12 - d)]);
}

// The grade the verdict of each aspect opens with.
const std::map<std::string, std::string> kSignVerdicts = {
    {"三合", "【大吉】"}, {"六合", "【吉】"}, {"同宫", "【中吉】"},
    {"对冲", "【中】"},   {"相邻", "【平】"}, {"梅花", "【平】"},
    {"刑", "【难】"},
};

TEST_F(AstrologyDataTest, SignPairingsFollowTheirAspect) {
  const auto rows = SourceRows("dream.dll", "xingzuolove");
  ASSERT_EQ(rows.size(), 144u);
  for (const auto& row : rows) {
    const std::string& man = row.at("xingzuo1");
    const std::string& woman = row.at("xingzuo2");
    const std::string where = man + "-" + woman;
    ASSERT_TRUE(kSignElements.contains(man)) << where;
    ASSERT_TRUE(kSignElements.contains(woman)) << where;
    const std::string aspect = SignAspect(man, woman);
    EXPECT_EQ(row.at("relation"), aspect) << where;
    EXPECT_TRUE(row.at("title").starts_with(kSignVerdicts.at(aspect)))
        << where << ": " << aspect << " " << row.at("title");
    // The elements say the same: a trine joins one element, a sextile
    // fire with air or earth with water.
    const Element e1 = kSignElements.at(man);
    const Element e2 = kSignElements.at(woman);
    EXPECT_EQ(aspect == "三合", e1 == e2 && man != woman) << where;
    if (aspect == "六合") {
      EXPECT_TRUE((e1 == kFire && e2 == kAir) || (e1 == kAir && e2 == kFire) ||
                  (e1 == kEarth && e2 == kWater) ||
                  (e1 == kWater && e2 == kEarth))
          << where;
    }
  }
}

// The animals' relations, as the tradition lists them.
const std::vector<std::set<std::string_view>> kSixHarmonies = {
    {"鼠", "牛"}, {"虎", "猪"}, {"兔", "狗"},
    {"龙", "鸡"}, {"蛇", "猴"}, {"马", "羊"}};
const std::vector<std::set<std::string_view>> kThreeHarmonies = {
    {"猴", "鼠", "龙"},
    {"猪", "兔", "羊"},
    {"虎", "马", "狗"},
    {"蛇", "鸡", "牛"}};
const std::vector<std::set<std::string_view>> kSixClashes = {
    {"鼠", "马"}, {"牛", "羊"}, {"虎", "猴"},
    {"兔", "鸡"}, {"龙", "狗"}, {"蛇", "猪"}};
const std::vector<std::set<std::string_view>> kSixHarms = {
    {"鼠", "羊"}, {"牛", "马"}, {"虎", "蛇"},
    {"兔", "龙"}, {"猴", "猪"}, {"鸡", "狗"}};

bool InOne(const std::vector<std::set<std::string_view>>& groups,
           std::string_view a, std::string_view b) {
  return std::any_of(groups.begin(), groups.end(), [&](const auto& group) {
    return group.contains(a) && group.contains(b);
  });
}

std::string AnimalRelation(std::string_view a, std::string_view b) {
  if (a == b) return "同属";
  if (InOne(kSixHarmonies, a, b)) return "六合";
  if (InOne(kThreeHarmonies, a, b)) return "三合";
  if (InOne(kSixClashes, a, b)) return "六冲";
  if (InOne(kSixHarms, a, b)) return "六害";
  return "平";
}

const std::map<std::string, std::string> kAnimalVerdicts = {
    {"六合", "上等婚配"}, {"三合", "上等婚配"}, {"六冲", "下等婚配"},
    {"六害", "下等婚配"}, {"同属", "中等婚配"}, {"平", "中等婚配"},
};

TEST_F(AstrologyDataTest, AnimalPairingsFollowTheirRelation) {
  const auto rows = SourceRows("TarselFile.dll", "shuxianglove");
  ASSERT_EQ(rows.size(), 144u);
  std::map<std::string, int> counts;
  for (const auto& row : rows) {
    const std::string& man = row.at("shengxiao1");
    const std::string& woman = row.at("shengxiao2");
    const std::string where = man + "-" + woman;
    const std::string relation = AnimalRelation(man, woman);
    ++counts[relation];
    EXPECT_EQ(row.at("relation"), relation) << where;
    EXPECT_TRUE(row.at("title").starts_with(kAnimalVerdicts.at(relation)))
        << where << ": " << relation << " " << row.at("title");
  }
  // 12 同属, 12 六合, 24 三合 (4 trios, 3 pairs, 2 ways), 12 六冲, 12 六害.
  EXPECT_EQ(counts, (std::map<std::string, int>{{"同属", 12},
                                                {"六合", 12},
                                                {"三合", 24},
                                                {"六冲", 12},
                                                {"六害", 12},
                                                {"平", 72}}));
}

// Every ordered pair the lists can make has its own reading, and man and
// woman are not interchangeable.
TEST_F(AstrologyDataTest, EveryPairOfEveryKindHasItsOwnReading) {
  const struct {
    PairingKind kind;
    std::size_t min_characters;
  } kinds[] = {
      {PairingKind::kConstellation, 180},
      {PairingKind::kAnimal, 100},
      {PairingKind::kBloodType, 150},
  };
  for (const auto& k : kinds) {
    const PairingKindInfo& kind = Kind(k.kind);
    std::map<std::pair<std::string, std::string>, std::string> texts;
    std::set<std::string> seen;
    for (std::string_view man : kind.entries) {
      for (std::string_view woman : kind.entries) {
        const std::string where = std::string(kind.caption) + " " +
                                  std::string(man) + "-" + std::string(woman);
        const auto reading = ReadPairing(store_, kind, man, woman);
        ASSERT_TRUE(reading) << where;
        std::string body;
        for (std::size_t i = 1; i < reading->lines.size(); ++i) {
          body += reading->lines[i];
        }
        EXPECT_GE(Characters(body), k.min_characters) << where;
        ExpectWritten(body, where);
        EXPECT_NE(reading->lines[0].size(), 0u) << where;
        EXPECT_TRUE(seen.insert(body).second) << where << ": a repeated text";
        texts[{std::string(man), std::string(woman)}] = body;
      }
    }
    for (const auto& [pair, text] : texts) {
      if (pair.first == pair.second) continue;
      EXPECT_NE(text, texts.at({pair.second, pair.first}))
          << kind.caption << " " << pair.first << "-" << pair.second;
    }
  }
}

TEST_F(AstrologyDataTest, EveryFingerprintCodeHasItsOwnReading) {
  std::set<std::string> seen;
  for (int bits = 0; bits < 32; ++bits) {
    std::string code;
    for (int finger = 4; finger >= 0; --finger) {
      code += (bits >> finger) & 1 ? 'x' : 'o';
    }
    const std::string text = FingerprintReading(store_, code);
    EXPECT_GE(Characters(text), 80u) << code;
    ExpectWritten(text, code);
    EXPECT_TRUE(seen.insert(text).second) << code << ": a repeated text";
  }
  EXPECT_EQ(SourceRows("TarselFile.dll", "zhiwen").size(), 32u);
}

// The intelligence texts: twelve paragraphs, two of them shared by
// 巨蟹座 and 摩羯座.
TEST_F(AstrologyDataTest, IntelligenceTextsAreWritten) {
  std::set<std::string_view> seen;
  for (std::string_view sign : kConstellationNames) {
    const std::string_view text = ConstellationIQText(sign);
    ExpectWritten(text, std::string(sign));
    if (sign != "摩羯座") {
      EXPECT_TRUE(seen.insert(text).second) << sign;
    }
  }
}

}  // namespace
}  // namespace kelvara
