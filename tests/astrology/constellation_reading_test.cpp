#include "astrology/constellation_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astrology_fixture.h"
#include "base/text.h"
#include "refdata/failure_policy.h"

namespace kelvara {
namespace {

using testing::FixtureDirectory;

const std::string kSeparator(70, '-');
const std::string kClosing = "--以上测算紧着参考" + std::string(52, '-');
const DateTime kToday = EncodeDate(2024, 6, 1);

// A record as the input strip gives it, born on the given Gregorian date.
BirthData Record(int month, int day) {
  BirthPanel panel;
  panel.surname = "张";
  panel.given_name = "三";
  panel.month = std::to_string(month);
  panel.day = std::to_string(day);
  BirthReadResult result = ReadBirthData(panel, /*blood_required=*/false);
  EXPECT_TRUE(result.data) << result.message;
  return result.data.value_or(BirthData{});
}

// The document with a count of the times the view was sent to the top.
struct WatchedDocument {
  WatchedDocument() {
    document.SetListener([this](ReportDocument::Change change) {
      if (change == ReportDocument::Change::kShowTop) ++tops;
    });
  }
  ReportDocument document;
  int tops = 0;
};

TEST(StripParagraphMarksTest, RemovesBothMarksAndNothingElse) {
  const struct {
    const char* text;
    const char* stripped;
  } cases[] = {
      {"<p>甲</p>", "甲"},
      {"<p>甲</p><p>乙</p>", "甲乙"},
      {"甲<p>乙<p>丙</p></p>丁", "甲乙丙丁"},
      {"</p>开头与结尾<p>", "开头与结尾"},
      {"<p> 段内的空格 </p>", " 段内的空格 "},
      {"<b>粗</b><br><pre>x</pre>", "<b>粗</b><br><pre>x</pre>"},
      {"<P>大写</P>", "<P>大写</P>"},
      {"<p >带空格</p >", "<p >带空格</p >"},
      {"</p", "</p"},
      {"<p", "<p"},
      // One pass: the marks a removal brings together stay.
      {"<<p>p>", "<p>"},
      {"<</p>/p>", "</p>"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StripParagraphMarks(c.text), c.stripped) << c.text;
  }
}

// The twelve openings: the figure right-aligned in three characters.
TEST(ConstellationIQTextTest, EverySignHasItsOpening) {
  const struct {
    const char* sign;
    const char* opening;
  } cases[] = {
      {"水瓶座", "智商：102。"}, {"白羊座", "智商： 80。"},
      {"金牛座", "智商：110。"}, {"双子座", "智商：130。"},
      {"巨蟹座", "智商： 90。"}, {"狮子座", "智商：100。"},
      {"处女座", "智商：105。"}, {"天秤座", "智商： 95。"},
      {"天蝎座", "智商：120。"}, {"射手座", "智商：125。"},
      {"摩羯座", "智商： 90。"}, {"双鱼座", "智商： 75。 "},
  };
  for (const auto& c : cases) {
    const std::string_view text = ConstellationIQText(c.sign);
    const std::string_view opening = c.opening;
    EXPECT_TRUE(text.starts_with(opening)) << c.sign << ": " << text;
    ASSERT_GT(text.size(), opening.size() + 60) << c.sign;
    // The paragraph follows at once (双鱼座: after the blank).
    EXPECT_NE(text[opening.size()], ' ') << c.sign;
  }
}

TEST(ConstellationIQTextTest, CapricornRepeatsCancer) {
  EXPECT_EQ(ConstellationIQText("摩羯座"), ConstellationIQText("巨蟹座"));
  EXPECT_NE(ConstellationIQText("摩羯座"), ConstellationIQText("天秤座"));
}

TEST(ConstellationIQTextTest, AnyOtherNameIsToBeContinued) {
  for (const char* name :
       {"", "双子", "双子座 ", " 双子座", "双子座\n", "Gemini", "請聽下回分解",
        "双子座双子座", "'; drop table ndeq; --"}) {
    EXPECT_EQ(ConstellationIQText(name), "请听下回分解!") << name;
  }
}

class ConstellationReadingTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteAstrologyTables(dir_); }

  std::string Facet(const char* sign, int index) const {
    return ConstellationFacet(dir_.Store(), sign, ConstellationFacets()[index]);
  }

  FixtureDirectory dir_;
};

TEST_F(ConstellationReadingTest, FacetTextIsTrimmedAndStripped) {
  EXPECT_EQ(Facet("双子座", 0), "双子座情商甲。其二。");
  EXPECT_EQ(Facet("双子座", 1), "实力 在");
  EXPECT_EQ(Facet("双子座", 2), "名人<b>粗</b>");
  EXPECT_EQ(Facet("双子座", 3), "保健一二");
  EXPECT_EQ(Facet("双子座", 4), "<P>建议</P>");
  EXPECT_EQ(Facet("双子座", 5), "缺陷");
  // The first of two rows.
  EXPECT_EQ(Facet("巨蟹座", 1), "巨蟹座先写的一行。");
}

TEST_F(ConstellationReadingTest, NoRowGivesTheEmptyText) {
  for (const char* sign :
       {"天秤座", "双子座 ", "", "双子", "' or '1'='1", "双子座' --"}) {
    for (int facet = 0; facet < 6; ++facet) {
      EXPECT_EQ(Facet(sign, facet), "") << sign << " " << facet;
    }
  }
}

TEST_F(ConstellationReadingTest, WholeReport) {
  const BirthData birth = Record(6, 1);
  ASSERT_EQ(birth.Constellation, "双子座");
  WatchedDocument watched;
  watched.document.AddLine("上一次的测算");
  ConstellationReport(dir_.Store(), birth, kToday, watched.document);
  const std::vector<std::string> want = {
      ReportHeaderLine(birth, kToday),
      "",
      kSeparator,
      "【情商解析】:",
      "双子座情商甲。其二。",
      kSeparator,
      "【星座实力】:",
      "实力 在",
      kSeparator,
      "【星座名人】:",
      "名人<b>粗</b>",
      kSeparator,
      "【身体保健】:",
      "保健一二",
      kSeparator,
      "【五大建议】:",
      "<P>建议</P>",
      kSeparator,
      "【星座缺陷】:",
      "缺陷",
      "",
      kClosing,
  };
  EXPECT_EQ(watched.document.lines(), want);
  EXPECT_EQ(watched.tops, 1);
  EXPECT_EQ(GbkWidth(kClosing), 70);
}

// A sign without a row in any table: six headings with empty facet lines,
// five separators between them, the empty line and the closing line.
TEST_F(ConstellationReadingTest, ReportOfASignWithoutRows) {
  const BirthData birth = Record(10, 1);
  ASSERT_EQ(birth.Constellation, "天秤座");
  ReportDocument document;
  ConstellationReport(dir_.Store(), birth, kToday, document);
  std::vector<std::string> want = {ReportHeaderLine(birth, kToday), "",
                                   kSeparator};
  for (int i = 0; i < 6; ++i) {
    want.push_back(std::string(ConstellationFacets()[i].heading));
    want.push_back("");
    if (i < 5) want.push_back(kSeparator);
  }
  want.push_back("");
  want.push_back(kClosing);
  EXPECT_EQ(document.lines(), want);
}

TEST_F(ConstellationReadingTest, FailingTableEndsTheReportWhereItStands) {
  dir_.ExecuteSql("TarselFile.dll", "drop table mingren");
  const BirthData birth = Record(6, 1);
  WatchedDocument watched;
  EXPECT_FALSE(RunAbandoningSilently([&] {
    ConstellationReport(dir_.Store(), birth, kToday, watched.document);
  }));
  const std::vector<std::string>& lines = watched.document.lines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[7], "实力 在");
  EXPECT_EQ(lines[9], "【星座名人】:");
  EXPECT_EQ(watched.tops, 0);
}

TEST(ConstellationReportFailureTest, MissingStoreKeepsTheHeader) {
  FixtureDirectory empty;
  const BirthData birth = Record(6, 1);
  ReportDocument document;
  EXPECT_THROW(ConstellationReport(empty.Store(), birth, kToday, document),
               LookupError);
  EXPECT_EQ(document.lines(),
            (std::vector<std::string>{ReportHeaderLine(birth, kToday), "",
                                      kSeparator, "【情商解析】:"}));
}

class ConstellationCommandTest : public ConstellationReadingTest {
 protected:
  BirthData state_ = Record(6, 1);
  WatchedDocument watched_;
};

TEST_F(ConstellationCommandTest, EachCommandOfTheMenu) {
  const struct {
    int command;
    const char* caption;
    std::vector<std::string> lines;
    int tops;
  } cases[] = {
      {0,
       "星座运程",
       {"张三,您的星座为双子座,经系统分析如下:", "", "",
        "    " + std::string(ConstellationIQText("双子座"))},
       0},
      {1,
       "情商解析",
       {"张三,您的星座为双子座...", "", "", "双子座情商甲。其二。"},
       1},
      {2, "星座实力", {"张三,您的星座为双子座...", "", "", "实力 在"}, 0},
      {3, "星座名人", {"张三,您的星座为双子座...", "", "", "名人<b>粗</b>"}, 0},
      {4, "身体保健", {"张三,您的星座为双子座...", "", "", "保健一二"}, 1},
      {5, "五大建议", {"张三,您的星座为双子座...", "", "", "<P>建议</P>"}, 0},
      {6, "星座缺陷", {"张三,您的星座为双子座...", "", "", "缺陷"}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kConstellationCommands[c.command], c.caption);
    watched_.document.AddLine("上一次的测算");
    watched_.tops = 0;
    ConstellationCommand(dir_.Store(), state_, c.command, watched_.document);
    EXPECT_EQ(watched_.document.lines(), c.lines) << c.caption;
    EXPECT_EQ(watched_.tops, c.tops) << c.caption;
  }
}

TEST_F(ConstellationCommandTest, CapricornForecastShowsTheCancerParagraph) {
  state_.Constellation = "摩羯座";
  ConstellationCommand(dir_.Store(), state_, 0, watched_.document);
  BirthData cancer = state_;
  cancer.Constellation = "巨蟹座";
  ReportDocument other;
  ConstellationCommand(dir_.Store(), cancer, 0, other);
  EXPECT_EQ(watched_.document.lines()[3], other.lines()[3]);
}

// A sign the facet tables lack gives an empty facet line; a name that is no
// sign gives the forecast's "to be continued".
TEST_F(ConstellationCommandTest, SignsWithoutTexts) {
  state_.Constellation = "天秤座";
  ConstellationCommand(dir_.Store(), state_, 2, watched_.document);
  EXPECT_EQ(watched_.document.lines(),
            (std::vector<std::string>{"张三,您的星座为天秤座...", "", "", ""}));
  state_.Constellation = "天秤";
  ConstellationCommand(dir_.Store(), state_, 0, watched_.document);
  EXPECT_EQ(watched_.document.lines()[3], "    请听下回分解!");
}

// Before any reading (or with a part of the state empty) nothing happens,
// whatever the command.
TEST_F(ConstellationCommandTest, EmptyStateLeavesTheDocumentAlone) {
  BirthData no_surname = state_, no_given_name = state_, no_sign = state_;
  no_surname.Surname.clear();
  no_given_name.GivenName.clear();
  no_sign.Constellation.clear();
  watched_.document.AddLine("上一次的测算");
  for (const BirthData& state :
       {BirthData{}, no_surname, no_given_name, no_sign}) {
    for (int command = 0; command < 7; ++command) {
      ConstellationCommand(dir_.Store(), state, command, watched_.document);
    }
  }
  EXPECT_EQ(watched_.document.lines(),
            std::vector<std::string>{"上一次的测算"});
  EXPECT_EQ(watched_.tops, 0);
}

TEST_F(ConstellationCommandTest, CommandOutsideTheMenuDoesNothing) {
  watched_.document.AddLine("上一次的测算");
  for (int command : {-1, 7, 100}) {
    ConstellationCommand(dir_.Store(), state_, command, watched_.document);
  }
  EXPECT_EQ(watched_.document.lines(),
            std::vector<std::string>{"上一次的测算"});
}

// The forecast needs no table; a facet that cannot be looked up keeps the
// three lines written before it.
TEST(ConstellationCommandFailureTest, FacetLookupFailsAfterTheHeading) {
  FixtureDirectory empty;
  const BirthData state = Record(6, 1);
  ReportDocument document;
  ConstellationCommand(empty.Store(), state, 0, document);
  EXPECT_EQ(document.lines().size(), 4u);
  EXPECT_THROW(ConstellationCommand(empty.Store(), state, 3, document),
               LookupError);
  EXPECT_EQ(document.lines(),
            (std::vector<std::string>{"张三,您的星座为双子座...", "", ""}));
}

}  // namespace
}  // namespace kelvara
