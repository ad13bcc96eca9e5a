// The fingerprint window, opened from the menu and driven offscreen.

#include "astrology/fingerprint_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <string>

#include "app/main_window.h"
#include "app/qt_text.h"
#include "astrology/fingerprint_reading.h"
#include "window_driver.h"

namespace kelvara {
namespace {

using testing::Child;
using testing::DeletePostedWindows;
using testing::TypeText;

class FingerprintWindowTest : public testing::ReadingWindowTest {
 protected:
  void SetUp() override {
    ReadingWindowTest::SetUp();
    Menu(QStringLiteral("算命"), QStringLiteral("指纹论命"));
    const auto opened = window->findChildren<TFrmzhiwen*>();
    ASSERT_EQ(opened.size(), 1u);
    w = opened.front();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    code = Child<QLineEdit>(w, "EditCode");
    result = Child<QLabel>(w, "LabelResult");
  }

  void TearDown() override {
    if (w) w->close();
    DeletePostedWindows();
    ReadingWindowTest::TearDown();
  }

  void Press(const char* button) {
    QTest::mouseClick(Child<QPushButton>(w, button), Qt::LeftButton);
  }

  QPointer<TFrmzhiwen> w;
  QLineEdit* code = nullptr;
  QLabel* result = nullptr;
  const ReferenceStore store_{KELVARA_BIN_DIR};
};

TEST_F(FingerprintWindowTest, OpensWithItsCaptionSizeAndControls) {
  EXPECT_EQ(S(w->windowTitle()), "指纹算命");
  EXPECT_EQ(w->size(), QSize(466, 221));
  EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
  EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_EQ(code->maxLength(), 5);
  EXPECT_EQ(code->text(), QString());
  EXPECT_EQ(result->text(), QString());
  EXPECT_TRUE(result->wordWrap());
  EXPECT_EQ(S(Child<QPushButton>(w, "ButtonReckon")->text()), "测算");
  EXPECT_EQ(S(Child<QPushButton>(w, "ButtonClear")->text()), "清除");
  EXPECT_EQ(S(Child<QPushButton>(w, "ButtonClose")->text()), "关闭");
  const std::string instructions =
      S(Child<QLabel>(w, "LabelInstructions")->text());
  EXPECT_NE(instructions.find("测算方法：男左手，女右手。"), std::string::npos);
  EXPECT_NE(
      instructions.find("从拇指开始，斗（或叫箩）用O(不是零0），簸箕用X代表。"),
      std::string::npos);
}

// Only "o" and "x" reach the field as typed text.
TEST_F(FingerprintWindowTest, OnlyTheTwoLettersAreTyped) {
  code->setFocus();
  TypeText(code, QStringLiteral("OX0 a斗-oO"));
  EXPECT_EQ(code->text(), QStringLiteral("o"));
  TypeText(code, QStringLiteral("xxoxo"));
  EXPECT_EQ(code->text(), QStringLiteral("oxxox")) << "five letters at most";
  QTest::keyClick(code, Qt::Key_Backspace);
  EXPECT_EQ(code->text(), QStringLiteral("oxxo"));
  // Pasted text passes the same rule.
  QApplication::clipboard()->setText(QStringLiteral("OXO"));
  code->paste();
  EXPECT_EQ(code->text(), QStringLiteral("oxxo"));
  QApplication::clipboard()->setText(QStringLiteral("o"));
  code->paste();
  EXPECT_EQ(code->text(), QStringLiteral("oxxoo"));
}

TEST_F(FingerprintWindowTest, EnterMovesTheFocusOn) {
  code->setFocus();
  TypeText(code, QStringLiteral("ooxxo"));
  QTest::keyClick(code, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(w, "ButtonReckon"));
  EXPECT_EQ(code->text(), QStringLiteral("ooxxo"));
  EXPECT_EQ(result->text(), QString()) << "Enter does not reckon";
}

TEST_F(FingerprintWindowTest, ReckonShowsTheReadingAndClearKeepsIt) {
  code->setFocus();
  TypeText(code, QStringLiteral("ooxxo"));
  Press("ButtonReckon");
  const std::string shown = S(result->text());
  EXPECT_EQ(shown, "测算结果:" + FingerprintReading(store_, "ooxxo"));
  EXPECT_GT(shown.size(), 100u);

  Press("ButtonClear");
  EXPECT_EQ(code->text(), QString());
  EXPECT_EQ(S(result->text()), shown);

  // Fewer than five letters, or none, have no row.
  Press("ButtonReckon");
  EXPECT_EQ(S(result->text()), "测算结果:");
  TypeText(code, QStringLiteral("oxo"));
  Press("ButtonReckon");
  EXPECT_EQ(S(result->text()), "测算结果:");
  EXPECT_TRUE(dialogs.prompts.empty());
}

// Another opening releases the window left from the last one.
TEST_F(FingerprintWindowTest, ReopeningReleasesTheEarlierWindow) {
  w->hide();
  Menu(QStringLiteral("算命"), QStringLiteral("指纹论命"));
  EXPECT_TRUE(w.isNull());
  const auto opened = window->findChildren<TFrmzhiwen*>();
  ASSERT_EQ(opened.size(), 1u);
  w = opened.front();

  QPointer<TFrmzhiwen> watched(w);
  Press("ButtonClose");
  DeletePostedWindows();
  EXPECT_TRUE(watched.isNull());
}

}  // namespace
}  // namespace kelvara
