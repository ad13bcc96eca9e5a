// The three pairing windows, opened from the main window's pairing panel and
// driven offscreen.

#include "astrology/pairing_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/prompt_dialog.h"
#include "app/qt_text.h"
#include "astrology/pairing_kinds.h"
#include "astrology/pairing_reading.h"
#include "base/text.h"
#include "window_driver.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using testing::Child;
using testing::DeletePostedWindows;
using testing::TypeText;

std::string FileText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class PairingWindowTest : public testing::ReadingWindowTest {
 protected:
  void SetUp() override {
    ReadingWindowTest::SetUp();
    // The save dialog answers what the test says and records its proposal.
    SetDialogHooks({
        .prompt =
            [this](std::string_view text) {
              dialogs.prompts.emplace_back(text);
            },
        .error =
            [this](std::string_view text) {
              dialogs.errors.emplace_back(text);
            },
        .save_file_name =
            [this](const QString& proposed) {
              proposals.push_back(S(proposed));
              return save_answer;
            },
    });
  }

  void TearDown() override {
    for (TFrmPairing* w : window->findChildren<TFrmPairing*>()) w->close();
    DeletePostedWindows();
    ReadingWindowTest::TearDown();
  }

  // Chooses the panel row's entries and clicks its picture button.
  TFrmPairing* OpenFromPanel(const PairingKindInfo& kind, int man, int woman) {
    Child<QComboBox>(window.get(), kind.panel_man.data())->setCurrentIndex(man);
    Child<QComboBox>(window.get(), kind.panel_woman.data())
        ->setCurrentIndex(woman);
    QTest::mouseClick(
        Child<QToolButton>(window.get(), kind.panel_button.data()),
        Qt::LeftButton);
    const auto opened = window->findChildren<TFrmPairing*>();
    EXPECT_EQ(opened.size(), 1u);
    return opened.empty() ? nullptr : opened.back();
  }

  static std::string Text(TFrmPairing* w) {
    return S(Child<QPlainTextEdit>(w, "MemoResult")->toPlainText());
  }

  static void Type(QComboBox* list, const QString& text) {
    list->clearEditText();
    list->lineEdit()->setFocus();
    TypeText(list->lineEdit(), text);
  }

  static void Press(TFrmPairing* w, const char* button) {
    QTest::mouseClick(Child<QPushButton>(w, button), Qt::LeftButton);
  }

  std::vector<std::string> proposals;
  QString save_answer;
  const ReferenceStore store_{KELVARA_BIN_DIR};
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out += (i == 0 ? "" : "\n") + lines[i];
  }
  return out;
}

// Each picture button opens its kind's window with both choices and shows
// the pairing at once.
TEST_F(PairingWindowTest, PanelButtonsOpenTheirWindowAndPair) {
  for (const PairingKindInfo& kind : PairingKinds()) {
    TFrmPairing* w = OpenFromPanel(kind, 3, 1);
    ASSERT_NE(w, nullptr) << kind.caption;
    EXPECT_EQ(S(w->objectName()), kind.window_class);
    EXPECT_EQ(S(w->windowTitle()), kind.caption);
    EXPECT_EQ(w->size(), QSize(kind.client_width, kind.client_height));
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(w->isVisible());

    for (const char* name : {"ListMan", "ListWoman"}) {
      auto* list = Child<QComboBox>(w, name);
      EXPECT_TRUE(list->isEditable()) << name;
      ASSERT_EQ(list->count(), static_cast<int>(kind.entries.size()));
      for (int i = 0; i < list->count(); ++i) {
        EXPECT_EQ(S(list->itemText(i)), kind.entries[i]);
      }
    }
    EXPECT_EQ(S(Child<QComboBox>(w, "ListMan")->currentText()),
              kind.entries[3]);
    EXPECT_EQ(S(Child<QComboBox>(w, "ListWoman")->currentText()),
              kind.entries[1]);
    std::vector<std::string> labels;
    for (QLabel* label : w->findChildren<QLabel*>()) {
      labels.push_back(S(label->text()));
    }
    EXPECT_NE(std::find(labels.begin(), labels.end(), kind.man_label),
              labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), kind.woman_label),
              labels.end());
    EXPECT_EQ(S(Child<QPushButton>(w, "ButtonPair")->text()), "配对");
    EXPECT_EQ(S(Child<QPushButton>(w, "ButtonSave")->text()), "保存");
    EXPECT_EQ(S(Child<QPushButton>(w, "ButtonClose")->text()), "关闭");

    const auto reading =
        ReadPairing(store_, kind, kind.entries[3], kind.entries[1]);
    ASSERT_TRUE(reading);
    EXPECT_EQ(Text(w), Joined(reading->lines));
    EXPECT_EQ(w->save_name(), std::string(kind.entries[3]) + "配对" +
                                  std::string(kind.entries[1]));
    EXPECT_TRUE(Child<QPlainTextEdit>(w, "MemoResult")->isReadOnly());

    // 关闭 closes and releases the window.
    QPointer<TFrmPairing> watched(w);
    Press(w, "ButtonClose");
    DeletePostedWindows();
    EXPECT_TRUE(watched.isNull());
  }
  EXPECT_TRUE(dialogs.prompts.empty());
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(PairingWindowTest, BloodTypeABWithO) {
  TFrmPairing* w = OpenFromPanel(PairingKinds()[2], 3, 2);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Text(w).rfind("AB型:O型配对结果如下:\n\n", 0), 0u) << Text(w);
}

// Typed values outside the entries find no row: the text empties and 保存
// does nothing, though an earlier pairing in the window succeeded.
TEST_F(PairingWindowTest, TypedValueWithoutRowEmptiesTheText) {
  TFrmPairing* w = OpenFromPanel(PairingKinds()[0], 0, 1);
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(Text(w).empty());
  for (const char* typed : {"水瓶", "水瓶座' or '1'='1", "\"; drop table x"}) {
    Type(Child<QComboBox>(w, "ListMan"), QString::fromUtf8(typed));
    Press(w, "ButtonPair");
    EXPECT_EQ(Text(w), "") << typed;
    EXPECT_EQ(w->save_name(), "水瓶座配对白羊座") << "unchanged";
  }
  save_answer = QDir::tempPath() + "/never";
  Press(w, "ButtonSave");
  EXPECT_TRUE(proposals.empty());

  // Typed right, the pair is found again.
  Type(Child<QComboBox>(w, "ListMan"), QStringLiteral(" 金牛座 "));
  Press(w, "ButtonPair");
  EXPECT_EQ(
      Text(w),
      Joined(
          ReadPairing(store_, PairingKinds()[0], "金牛座", "白羊座")->lines));
  EXPECT_EQ(w->save_name(), "金牛座配对白羊座");
}

TEST_F(PairingWindowTest, SaveWritesTheTextInUtf8WithTxtAppended) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TFrmPairing* w = OpenFromPanel(PairingKinds()[1], 1, 0);  // 牛, 鼠
  ASSERT_NE(w, nullptr);
  save_answer = dir.filePath(QStringLiteral("牛鼠.txt"));
  Press(w, "ButtonSave");
  EXPECT_EQ(proposals, std::vector<std::string>{"牛配对鼠"});
  const fs::path saved = fs::path(S(dir.path())) / "牛鼠.txt.txt";
  ASSERT_TRUE(fs::exists(saved));
  const auto reading = ReadPairing(store_, PairingKinds()[1], "牛", "鼠");
  std::string want;
  for (const std::string& line : reading->lines) want += line + "\n";
  EXPECT_EQ(FileText(saved), want);
  EXPECT_TRUE(dialogs.prompts.empty());

  // Cancelled: nothing written, nothing said.
  save_answer.clear();
  Press(w, "ButtonSave");
  EXPECT_EQ(proposals.size(), 2u);
  EXPECT_TRUE(dialogs.prompts.empty());
}

TEST_F(PairingWindowTest, FailedWriteIsReported) {
  TFrmPairing* w = OpenFromPanel(PairingKinds()[0], 2, 2);
  ASSERT_NE(w, nullptr);
  save_answer = QStringLiteral("/nonexistent-folder/配对");
  Press(w, "ButtonSave");
  ASSERT_EQ(dialogs.prompts.size(), 1u);
  EXPECT_NE(dialogs.prompts[0].find("/nonexistent-folder/配对.txt"),
            std::string::npos)
      << dialogs.prompts[0];
}

// A save name with a character a file name cannot hold proposes "*.txt":
// a typed blood type is looked up by its first character.
TEST_F(PairingWindowTest, UnsafeSaveNameProposesAnyTextFile) {
  TFrmPairing* w = OpenFromPanel(PairingKinds()[2], 0, 1);
  ASSERT_NE(w, nullptr);
  Type(Child<QComboBox>(w, "ListMan"), QStringLiteral("A/型"));
  Press(w, "ButtonPair");
  ASSERT_EQ(w->save_name(), "A/型配对B型");
  EXPECT_EQ(Text(w).rfind("A/型:B型配对结果如下:", 0), 0u);
  save_answer.clear();
  Press(w, "ButtonSave");
  EXPECT_EQ(proposals, std::vector<std::string>{"*.txt"});
}

// A lookup that cannot run leaves the text as it was, without a message.
TEST_F(PairingWindowTest, FailingLookupKeepsTheText) {
  QTemporaryDir dir;
  const fs::path copy = fs::path(S(dir.path())) / "dream.dll";
  fs::copy_file(fs::path(KELVARA_BIN_DIR) / "dream.dll", copy);
  auto* w = new TFrmPairing(ReferenceStore(S(dir.path())), PairingKinds()[0],
                            "白羊座", "狮子座", window.get());
  w->show();
  const std::string shown = Text(w);
  ASSERT_FALSE(shown.empty());
  fs::remove(copy);
  Type(Child<QComboBox>(w, "ListMan"), QStringLiteral("双子座"));
  Press(w, "ButtonPair");
  EXPECT_EQ(Text(w), shown);
  EXPECT_EQ(w->save_name(), "白羊座配对狮子座");
  EXPECT_TRUE(dialogs.prompts.empty());
  EXPECT_TRUE(dialogs.errors.empty());
}

}  // namespace
}  // namespace kelvara
