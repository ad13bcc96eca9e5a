// kelvara-cli naming, run from a directory other than the program's.

#include <gtest/gtest.h>

#include <string>

#include "../cli/cli_runner.h"
#include "app/report_document.h"
#include "names/five_grids.h"
#include "names/naming_handbook.h"

namespace kelvara {
namespace {

using testing::CliRun;
using testing::RunCli;
using testing::ShellQuoted;

// The list as the window shows it: the suggestions, or the line of the second
// pass and its suggestions.
std::string ListOf(const ReferenceStore& store, const std::string& surname,
                   GivenNameMode mode) {
  const SuggestionList list = NamingSuggestions(store, surname, mode);
  std::string text;
  for (const StrokeSuggestion& s : list.found) {
    text += SuggestionItemText(s, mode, SuggestionWording::kOnShow) + "\n";
  }
  if (!list.relaxed.empty())
    text += std::string(kRelaxedSuggestionsLine) + "\n";
  for (const StrokeSuggestion& s : list.relaxed) {
    text += SuggestionItemText(s, mode, SuggestionWording::kOnShow) + "\n";
  }
  return text;
}

// The characters the list of a count shows, or with --all every one.
std::string CharactersOf(const ReferenceStore& store, int strokes, bool all) {
  const auto characters = CharactersForNaming(store, strokes);
  if (!characters) return "";
  return all ? characters->common + characters->others : characters->common;
}

TEST(NamingCliTest, PrintsTheSuggestionsOfASurname) {
  const ReferenceStore store(KELVARA_BIN_DIR);
  struct Case {
    const char* label;
    const char* args;
    const char* surname;
    GivenNameMode mode;
  };
  const Case cases[] = {
      {"two characters by default", "--surname 王", "王",
       GivenNameMode::kTwoCharacters},
      {"one character", "--surname 王 --mode 1", "王",
       GivenNameMode::kOneCharacter},
      {"blanks around the surname", "--surname ' 张 ' --mode 2", "张",
       GivenNameMode::kTwoCharacters},
      {"double surname", "--surname 欧阳 --mode 2", "欧阳",
       GivenNameMode::kTwoCharacters},
      {"second pass, two characters", "--surname 陈", "陈",
       GivenNameMode::kTwoCharacters},
      {"second pass, one character", "--surname 李 --mode 1", "李",
       GivenNameMode::kOneCharacter},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(std::string("naming ") + c.args);
    EXPECT_EQ(run.exit_code, 0) << c.label << run.err;
    const std::string expected = ListOf(store, c.surname, c.mode);
    EXPECT_FALSE(expected.empty()) << c.label;
    EXPECT_EQ(run.out, expected) << c.label;
  }
}

TEST(NamingCliTest, PickPrintsTheCharactersOfASuggestion) {
  const ReferenceStore store(KELVARA_BIN_DIR);
  const StrokeSuggestions two =
      NamingSuggestions(store, "王", GivenNameMode::kTwoCharacters).found;
  ASSERT_GE(two.size(), 2u);
  for (const bool all : {false, true}) {
    const CliRun run = RunCli(std::string("naming --surname 王 --pick 2") +
                              (all ? " --all" : ""));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out,
              SuggestionItemText(two[1], GivenNameMode::kTwoCharacters,
                                 SuggestionWording::kOnShow) +
                  "\n名第一字:" + CharactersOf(store, two[1].first, all) +
                  "\n名第两字:" + CharactersOf(store, two[1].second, all) +
                  "\n")
        << all;
  }
  // Row 4 lists 王 among the characters people name with; the radical 氵
  // (counted as 水, 4) shows only with --all, after them.
  const std::string common = CharactersOf(store, 4, false);
  const std::string all = CharactersOf(store, 4, true);
  EXPECT_NE(common.find("王"), std::string::npos);
  EXPECT_EQ(common.find("氵"), std::string::npos);
  EXPECT_EQ(all.rfind(common, 0), 0u);
  EXPECT_NE(all.find("氵", common.size()), std::string::npos);

  const StrokeSuggestions one =
      NamingSuggestions(store, "王", GivenNameMode::kOneCharacter).found;
  ASSERT_FALSE(one.empty());
  const CliRun single = RunCli("naming --surname 王 --mode 1 --pick 1");
  EXPECT_EQ(single.exit_code, 0) << single.err;
  EXPECT_EQ(single.out, "第一字:" + std::to_string(one[0].first) +
                            "画\n名第一字:" +
                            CharactersOf(store, one[0].first, false) + "\n");

  // --pick counts the suggestions of the second pass, not its line.
  const SuggestionList chen =
      NamingSuggestions(store, "陈", GivenNameMode::kTwoCharacters);
  ASSERT_TRUE(chen.found.empty());
  ASSERT_FALSE(chen.relaxed.empty());
  const CliRun relaxed = RunCli("naming --surname 陈 --pick 1");
  EXPECT_EQ(relaxed.exit_code, 0) << relaxed.err;
  EXPECT_EQ(relaxed.out.rfind(SuggestionItemText(chen.relaxed[0],
                                                 GivenNameMode::kTwoCharacters,
                                                 SuggestionWording::kOnShow) +
                                  "\n名第一字:",
                              0),
            0u)
      << relaxed.out;
}

TEST(NamingCliTest, GivenPrintsTheTrialReading) {
  const ReferenceStore store(KELVARA_BIN_DIR);
  ReportDocument reading;
  ASSERT_TRUE(TrialNameReading(store, "欧阳", "娜娜", reading));
  const CliRun run = RunCli("naming --surname 欧阳 --given ' 娜娜'");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, reading.Text() + "\n");
  EXPECT_EQ(reading.lines().front(),
            "欧阳娜娜,您的三才为" + ThreeTalents(store, "欧阳", "娜娜"));
}

TEST(NamingCliTest, BadInputIsRefusedOrGivesNothing) {
  struct Case {
    const char* label;
    const char* args;
    int exit_code;
    const char* out;
    const char* err;  // the start of standard error; nullptr: empty
  };
  const Case cases[] = {
      {"empty surname", "--surname ''", 2, "", "姓不能为空!"},
      {"blank surname", "--surname '  '", 2, "", "姓不能为空!"},
      {"empty trial given name", "--surname 王 --given ' '", 2, "",
       "名不能为空!"},
      {"pick beyond the list", "--surname 王 --pick 99", 2, "", "--pick 99"},
      {"pick 0", "--surname 王 --pick 0", 2, "", nullptr},
      {"mode 3", "--surname 王 --mode 3", 2, "", nullptr},
      {"pick with a trial name", "--surname 王 --pick 1 --given 明", 2, "",
       nullptr},
      {"no surname", "", 2, "", nullptr},
      {"one ASCII letter", "--surname a", 0, "", "姓“a”按两个字名没有合适"},
      {"a quote", "--surname \"'\"", 0, "", "姓“'”按两个字名没有"},
      // No configuration up to grade 3 for a 15-stroke surname with one
      // character, even in the second pass.
      {"no suggestion", "--surname 刘 --mode 1", 0, "",
       "姓“刘”按一个字名没有合适的笔画方式。请改选两个字名 (--mode 2)。"},
      {"pick in an empty list", "--surname a --pick 1", 2, "", "--pick 1"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(std::string("naming ") + c.args);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.label << run.err;
    EXPECT_EQ(run.out, c.out) << c.label;
    if (c.err == nullptr) {
      EXPECT_FALSE(run.err.empty()) << c.label;
    } else if (*c.err == '\0') {
      EXPECT_EQ(run.err, "") << c.label;
    } else {
      EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << c.label << run.err;
    }
  }
}

TEST(NamingCliTest, SurnamesOutsideTheTablesDoNotBreakTheSearch) {
  // ASCII letters and characters GBK lacks count 0 strokes.
  const ReferenceStore store(KELVARA_BIN_DIR);
  for (const char* surname :
       {"ab", "王'", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"}) {
    const CliRun run = RunCli(std::string("naming --mode 2 --surname ") +
                              ShellQuoted(surname));
    EXPECT_EQ(run.exit_code, 0) << surname << run.err;
    EXPECT_EQ(run.out, ListOf(store, surname, GivenNameMode::kTwoCharacters))
        << surname;
  }
}

}  // namespace
}  // namespace kelvara
