// The constellation commands of the main window, driven offscreen.

#include "astrology/constellation_commands_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "astrology/constellation_reading.h"
#include "base/clock.h"
#include "window_driver.h"

namespace kelvara {
namespace {

class ConstellationCommandsTest : public testing::ReadingWindowTest {
 protected:
  void Facet(int command) {
    Menu(QStringLiteral("星座"), Q(kConstellationCommands[command]));
  }
  static QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  const ReferenceStore store_{KELVARA_BIN_DIR};
};

TEST_F(ConstellationCommandsTest, ButtonAndMenuGiveTheSameReport) {
  Click("ButtonConstellation");
  EXPECT_EQ(dialogs.prompts, std::vector<std::string>{"姓不能为空!"});
  EXPECT_TRUE(Lines().empty());

  Type("NameA", QStringLiteral("张"));
  Type("NameB", QStringLiteral("三"));
  Click("ButtonConstellation");
  const BirthData& birth = window->last_birth();
  EXPECT_EQ(birth.Constellation, "摩羯座");  // 1990-01-01, the defaults
  ReportDocument want;
  ConstellationReport(store_, birth, Clock::Today(), want);
  EXPECT_EQ(Lines(), want.lines());
  ASSERT_EQ(Lines().size(), 22u);
  for (std::size_t line = 4; line < 20; line += 3) {
    EXPECT_GT(Lines()[line].size(), 300u) << "a whole facet text";
  }

  window->document().ClearDocument();
  Menu(QStringLiteral("星座"), QStringLiteral("星座详批"));
  EXPECT_EQ(Lines(), want.lines());
  EXPECT_EQ(dialogs.prompts.size(), 1u);
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(ConstellationCommandsTest, FacetCommandsBeforeAnyReadingDoNothing) {
  for (int command = 0; command < 7; ++command) Facet(command);
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(window->document().visible());
  EXPECT_TRUE(dialogs.prompts.empty());
}

// The facet commands read no panel: they take the record of the last
// reading that passed validation, whichever reading that was.
TEST_F(ConstellationCommandsTest, FacetCommandsUseTheLastReading) {
  Type("NameA", QStringLiteral("张"));
  Type("NameB", QStringLiteral("三"));
  Click("ButtonBazi");  // a Four Pillars reading stores the record too
  const BirthData stored = window->last_birth();
  ASSERT_EQ(stored.Constellation, "摩羯座");
  Type("NameA", QStringLiteral("李"));
  Type("NameB", QString());
  for (int command = 0; command < 7; ++command) {
    Facet(command);
    ReportDocument want;
    ConstellationCommand(store_, stored, command, want);
    EXPECT_EQ(Lines(), want.lines()) << kConstellationCommands[command];
    ASSERT_EQ(Lines().size(), 4u);
    EXPECT_EQ(Lines()[0].rfind("张三,您的星座为摩羯座", 0), 0u);
  }
  // 星座运程 of 摩羯座 shows the paragraph of 巨蟹座.
  Facet(0);
  EXPECT_EQ(Lines()[3], "    " + std::string(ConstellationIQText("巨蟹座")));
  EXPECT_TRUE(dialogs.prompts.empty());
}

}  // namespace
}  // namespace kelvara
