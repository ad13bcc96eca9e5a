// The naming-handbook window, opened from the main window's menu and driven
// offscreen.

#include "names/naming_handbook_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/report_document.h"
#include "base/text.h"
#include "names/naming_handbook.h"
#include "naming_handbook_fixture.h"
#include "window_driver.h"

namespace kelvara {
namespace {

using testing::Child;
using testing::DeletePostedWindows;
using testing::TriggerMenuItem;
using testing::TypeText;

using testing::FixtureDirectory;

std::vector<std::string> Items(QComboBox* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) {
    items.push_back(list->itemText(i).toStdString());
  }
  return items;
}

std::vector<std::string> ItemsOf(const StrokeSuggestions& suggestions,
                                 GivenNameMode mode,
                                 SuggestionWording wording) {
  std::vector<std::string> items;
  for (const StrokeSuggestion& s : suggestions) {
    items.push_back(SuggestionItemText(s, mode, wording));
  }
  return items;
}

// The items of a suggestion list as the window shows it: the suggestions
// found, or the line of the second pass and its suggestions, or the line that
// says there are none.
std::vector<std::string> ItemsOf(const SuggestionList& list, GivenNameMode mode,
                                 SuggestionWording wording) {
  std::vector<std::string> items = ItemsOf(list.found, mode, wording);
  if (!list.relaxed.empty()) {
    items.emplace_back(kRelaxedSuggestionsLine);
    for (const std::string& item : ItemsOf(list.relaxed, mode, wording)) {
      items.push_back(item);
    }
  } else if (list.searched && list.found.empty()) {
    items.emplace_back(NoSuggestionLine(mode));
  }
  return items;
}

// Whether the user can choose list item `index`.
bool Selectable(QComboBox* list, int index) {
  auto* model = qobject_cast<QStandardItemModel*>(list->model());
  return model != nullptr &&
         (model->item(index)->flags() & Qt::ItemIsEnabled) != 0 &&
         (model->item(index)->flags() & Qt::ItemIsSelectable) != 0;
}

// The characters a box shows for a count: those people name with, or all.
QString CharactersShown(const ReferenceStore& store, int strokes, bool all) {
  const auto characters = CharactersForNaming(store, strokes);
  if (!characters) return QString();
  return Q(all ? characters->common + characters->others : characters->common);
}

class NamingHandbookWindowTest : public ::testing::Test {
 protected:
  testing::DialogRecorder dialogs;

  void SetUp() override {
    main_window = std::make_unique<TFrmmain>(store);
    main_window->show();
    main_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_window.get()));
  }
  void TearDown() override {
    main_window.reset();
    DeletePostedWindows();
  }

  void TriggerMenu(const QString& menu, const QString& caption) {
    TriggerMenuItem(*main_window, menu, caption);
  }

  void FillPanelNames(const QString& surname, const QString& given_name) {
    for (const auto& [name, text] :
         {std::pair{"NameA", surname}, std::pair{"NameB", given_name}}) {
      auto* edit = Child<QLineEdit>(main_window.get(), name);
      edit->clear();
      edit->setFocus();
      TypeText(edit, text);
    }
  }

  std::vector<TFrmChangeName*> Opened() {
    std::vector<TFrmChangeName*> windows;
    for (TFrmChangeName* w : main_window->findChildren<TFrmChangeName*>()) {
      windows.push_back(w);
    }
    return windows;
  }

  // Opens a window through the main window's handler, for `surname`.
  TFrmChangeName* Open(const std::string& surname) {
    main_window->Run(Window("TFrmChangeName"), {surname});
    const std::vector<TFrmChangeName*> windows = Opened();
    EXPECT_EQ(windows.size(), 1u);
    return windows.empty() ? nullptr : windows.back();
  }

  const ReferenceStore store{KELVARA_BIN_DIR};
  std::unique_ptr<TFrmmain> main_window;
};

TEST_F(NamingHandbookWindowTest, MenuOpensTheWindowForThePanelSurname) {
  FillPanelNames(QStringLiteral(" 王"), QStringLiteral("小明"));
  TriggerMenu(QStringLiteral("起名"), QStringLiteral("起名宝典"));
  ASSERT_EQ(Opened().size(), 1u);
  TFrmChangeName* window = Opened().front();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("取名宝典"));
  EXPECT_EQ(window->windowModality(), Qt::NonModal);
  EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));

  auto* surname = Child<QLineEdit>(window, "EditSurname");
  EXPECT_EQ(surname->text(), QStringLiteral("王"));
  EXPECT_TRUE(surname->isReadOnly());
  EXPECT_EQ(Child<QLineEdit>(window, "EditGivenName")->text(), QString());
  EXPECT_TRUE(Child<QRadioButton>(window, "RadioTwoCharacters")->isChecked());
  EXPECT_FALSE(Child<QRadioButton>(window, "RadioOneCharacter")->isChecked());
  EXPECT_EQ(Child<QRadioButton>(window, "RadioOneCharacter")->text(),
            QStringLiteral("一个字名"));
  EXPECT_EQ(Child<QRadioButton>(window, "RadioTwoCharacters")->text(),
            QStringLiteral("两个字名"));

  // Filled when shown, with the first wording; the first item selected.
  const StrokeSuggestions expected =
      NamingSuggestions(store, "王", GivenNameMode::kTwoCharacters).found;
  ASSERT_FALSE(expected.empty());
  auto* list = Child<QComboBox>(window, "ComboStrokes");
  EXPECT_FALSE(list->isEditable());
  EXPECT_EQ(Items(list), ItemsOf(expected, GivenNameMode::kTwoCharacters,
                                 SuggestionWording::kOnShow));
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_EQ(window->suggestions().found, expected);
  EXPECT_TRUE(window->suggestions().relaxed.empty());
  auto* show_all = Child<QCheckBox>(window, "CheckShowAll");
  EXPECT_EQ(show_all->text(), QStringLiteral("显示全部"));
  EXPECT_FALSE(show_all->isChecked());

  EXPECT_EQ(Child<QLabel>(window, "LabelFirstCharacter")->text(),
            QStringLiteral("名\n第\n一\n字"));
  EXPECT_EQ(Child<QLabel>(window, "LabelSecondCharacter")->text(),
            QStringLiteral("名\n第\n两\n字"));
  for (const char* name :
       {"MemoFirstCharacter", "MemoSecondCharacter", "MemoResult"}) {
    auto* box = Child<QPlainTextEdit>(window, name);
    EXPECT_TRUE(box->isReadOnly()) << name;
    EXPECT_EQ(box->toPlainText(), QString()) << name;
  }
  EXPECT_EQ(Child<QGroupBox>(window, "GroupTrial")->title(),
            QStringLiteral("新名字测试  "));
  EXPECT_EQ(Child<QGroupBox>(window, "GroupResult")->title(),
            QStringLiteral("新名字测试结果"));
  const std::pair<const char*, QString> buttons[] = {
      {"ButtonPickName", QStringLiteral("取名")},
      {"ButtonClose", QStringLiteral("关闭")},
      {"ButtonReckon", QStringLiteral("确认测算")}};
  for (const auto& [name, caption] : buttons) {
    EXPECT_EQ(Child<QPushButton>(window, name)->text(), caption) << name;
  }
  EXPECT_TRUE(dialogs.prompts.empty());

  // Each use of the command opens another window; the main window still
  // takes input.
  TriggerMenu(QStringLiteral("起名"), QStringLiteral("起名宝典"));
  EXPECT_EQ(Opened().size(), 2u);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(NamingHandbookWindowTest, MenuNeedsSurnameAndGivenName) {
  struct Case {
    const char* label;
    QString surname;
    QString given_name;
    const char* prompt;
  };
  const Case cases[] = {
      {"no surname", QString(), QStringLiteral("小明"), "姓不能为空!"},
      {"blank surname", QStringLiteral("  "), QStringLiteral("小明"),
       "姓不能为空!"},
      {"no given name", QStringLiteral("王"), QString(), "名不能为空!"},
  };
  for (const Case& c : cases) {
    dialogs.prompts.clear();
    FillPanelNames(c.surname, c.given_name);
    TriggerMenu(QStringLiteral("起名"), QStringLiteral("起名宝典"));
    EXPECT_EQ(dialogs.prompts, std::vector<std::string>{c.prompt}) << c.label;
    EXPECT_TRUE(Opened().empty()) << c.label;
  }
}

TEST_F(NamingHandbookWindowTest, ModeButtonsRefillTheListWithOtherWording) {
  TFrmChangeName* window = Open("张");
  ASSERT_NE(window, nullptr);
  auto* list = Child<QComboBox>(window, "ComboStrokes");
  struct Step {
    const char* button;
    GivenNameMode mode;
  };
  const Step steps[] = {
      {"RadioOneCharacter", GivenNameMode::kOneCharacter},
      {"RadioTwoCharacters", GivenNameMode::kTwoCharacters},
      {"RadioTwoCharacters", GivenNameMode::kTwoCharacters},
  };
  for (const Step& step : steps) {
    list->setCurrentIndex(list->count() - 1);
    QTest::mouseClick(Child<QRadioButton>(window, step.button), Qt::LeftButton);
    const StrokeSuggestions expected =
        NamingSuggestions(store, "张", step.mode).found;
    ASSERT_FALSE(expected.empty()) << step.button;
    EXPECT_EQ(Items(list),
              ItemsOf(expected, step.mode, SuggestionWording::kAfterModeClick))
        << step.button;
    EXPECT_EQ(list->currentIndex(), 0) << step.button;
    EXPECT_EQ(window->suggestions().found, expected) << step.button;
  }

  // Shown again by the program, the list is filled with the first wording,
  // in the mode the buttons hold.
  QTest::mouseClick(Child<QRadioButton>(window, "RadioOneCharacter"),
                    Qt::LeftButton);
  window->hide();
  window->show();
  EXPECT_EQ(
      Items(list),
      ItemsOf(
          NamingSuggestions(store, "张", GivenNameMode::kOneCharacter).found,
          GivenNameMode::kOneCharacter, SuggestionWording::kOnShow));
}

TEST_F(NamingHandbookWindowTest, PickNameListsTheCharactersOfTheSelection) {
  TFrmChangeName* window = Open("东方");
  ASSERT_NE(window, nullptr);
  auto* list = Child<QComboBox>(window, "ComboStrokes");
  auto* pick = Child<QPushButton>(window, "ButtonPickName");
  auto* first = Child<QPlainTextEdit>(window, "MemoFirstCharacter");
  auto* second = Child<QPlainTextEdit>(window, "MemoSecondCharacter");

  const StrokeSuggestions two =
      NamingSuggestions(store, "东方", GivenNameMode::kTwoCharacters).found;
  ASSERT_GE(two.size(), 2u);
  for (const int index : {1, 0, static_cast<int>(two.size()) - 1}) {
    list->setCurrentIndex(index);
    QTest::mouseClick(pick, Qt::LeftButton);
    EXPECT_EQ(first->toPlainText(),
              CharactersShown(store, two[index].first, false))
        << index;
    EXPECT_EQ(second->toPlainText(),
              CharactersShown(store, two[index].second, false))
        << index;
  }
  EXPECT_FALSE(first->toPlainText().isEmpty());

  // One character: the second box stays empty.
  QTest::mouseClick(Child<QRadioButton>(window, "RadioOneCharacter"),
                    Qt::LeftButton);
  const StrokeSuggestions one =
      NamingSuggestions(store, "东方", GivenNameMode::kOneCharacter).found;
  ASSERT_FALSE(one.empty());
  QTest::mouseClick(pick, Qt::LeftButton);
  EXPECT_EQ(first->toPlainText(),
            CharactersShown(store, one.front().first, false));
  EXPECT_EQ(second->toPlainText(), QString());
}

// Surnames that give no suggestion: the list stays empty and 取名 only
// empties the boxes.
TEST_F(NamingHandbookWindowTest, BadSurnamesGiveAnEmptyList) {
  const char* const surnames[] = {"", "a", "'", "\xF0\x9F\x98\x80"};
  for (const char* surname : surnames) {
    TFrmChangeName* window = Open(surname);
    ASSERT_NE(window, nullptr) << surname;
    EXPECT_EQ(Child<QLineEdit>(window, "EditSurname")->text(), Q(surname));
    auto* list = Child<QComboBox>(window, "ComboStrokes");
    EXPECT_EQ(list->count(), 0) << surname;
    EXPECT_EQ(list->currentIndex(), -1) << surname;
    auto* first = Child<QPlainTextEdit>(window, "MemoFirstCharacter");
    auto* second = Child<QPlainTextEdit>(window, "MemoSecondCharacter");
    first->setPlainText(QStringLiteral("先前"));
    second->setPlainText(QStringLiteral("先前"));
    QTest::mouseClick(Child<QPushButton>(window, "ButtonPickName"),
                      Qt::LeftButton);
    EXPECT_EQ(first->toPlainText(), QString()) << surname;
    EXPECT_EQ(second->toPlainText(), QString()) << surname;
    QTest::mouseClick(Child<QRadioButton>(window, "RadioOneCharacter"),
                      Qt::LeftButton);
    EXPECT_EQ(list->count(), 0) << surname;
    window->close();
    DeletePostedWindows();
  }
  // ASCII letters and quotes of two bytes count as a surname of 0 strokes.
  TFrmChangeName* window = Open("'a");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(
      window->suggestions().found,
      NamingSuggestions(store, "ab", GivenNameMode::kTwoCharacters).found);
  EXPECT_TRUE(dialogs.prompts.empty());
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(NamingHandbookWindowTest, TrialNameIsReckoned) {
  TFrmChangeName* window = Open("王");
  ASSERT_NE(window, nullptr);
  auto* given = Child<QLineEdit>(window, "EditGivenName");
  auto* reckon = Child<QPushButton>(window, "ButtonReckon");
  auto* result = Child<QPlainTextEdit>(window, "MemoResult");

  // Nothing happens without a given name.
  result->setPlainText(QStringLiteral("先前的内容"));
  QTest::mouseClick(reckon, Qt::LeftButton);
  EXPECT_EQ(result->toPlainText(), QStringLiteral("先前的内容"));
  given->setFocus();
  TypeText(given, QStringLiteral("  "));
  QTest::mouseClick(reckon, Qt::LeftButton);
  EXPECT_EQ(result->toPlainText(), QStringLiteral("先前的内容"));

  // Typing stops at four GBK bytes.
  given->clear();
  TypeText(given, QStringLiteral("小明明"));
  EXPECT_EQ(given->text(), QStringLiteral("小明"));
  QTest::mouseClick(reckon, Qt::LeftButton);
  ReportDocument expected;
  ASSERT_TRUE(TrialNameReading(store, "王", "小明", expected));
  EXPECT_EQ(result->toPlainText(), Q(expected.Text()));
  EXPECT_TRUE(
      result->toPlainText().startsWith(QStringLiteral("王小明,您的三才为")));

  given->clear();
  TypeText(given, QStringLiteral("a1"));
  EXPECT_EQ(given->text(), QStringLiteral("a1"));
  QTest::mouseClick(reckon, Qt::LeftButton);
  ReportDocument ascii;
  ASSERT_TRUE(TrialNameReading(store, "王", "a1", ascii));
  EXPECT_EQ(result->toPlainText(), Q(ascii.Text()));
  EXPECT_TRUE(dialogs.prompts.empty());
}

TEST_F(NamingHandbookWindowTest, ClosesAndDeletesItself) {
  QPointer<TFrmChangeName> window = Open("王");
  ASSERT_FALSE(window.isNull());
  QTest::mouseClick(Child<QPushButton>(window, "ButtonClose"), Qt::LeftButton);
  DeletePostedWindows();
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(main_window->isVisible());
}

// --- Fixture stores ----------------------------------------------------------

// A window of its own over a fixture store, deleted when the test ends.
class NamingHandbookFixtureWindowTest : public ::testing::Test {
 protected:
  testing::DialogRecorder dialogs;

  void TearDown() override {
    if (!window.isNull()) window->close();
    DeletePostedWindows();
  }

  void OpenOver(const ReferenceStore& store, std::string_view surname) {
    window = new TFrmChangeName(store, surname);
    window->show();
  }

  // Types `given_name` as the trial name and presses 确认测算; the result box.
  QPlainTextEdit* ReckonTrial(const QString& given_name) {
    auto* given = Child<QLineEdit>(window, "EditGivenName");
    given->setFocus();
    TypeText(given, given_name);
    QTest::mouseClick(Child<QPushButton>(window, "ButtonReckon"),
                      Qt::LeftButton);
    return Child<QPlainTextEdit>(window, "MemoResult");
  }

  QPointer<TFrmChangeName> window;
};

TEST_F(NamingHandbookFixtureWindowTest, ListHoldsEverySuggestion) {
  FixtureDirectory dir;
  testing::WriteHandbookTables(dir, testing::AllWoodConfigurationsBest());
  testing::AddRowsForEveryCount(dir, 81);
  const ReferenceStore store = dir.Store();
  const StrokeSuggestions expected =
      NamingSuggestions(store, "娟", GivenNameMode::kTwoCharacters).found;
  ASSERT_GT(expected.size(), 21u);
  OpenOver(store, "娟");
  auto* list = Child<QComboBox>(window, "ComboStrokes");
  EXPECT_EQ(Items(list), ItemsOf(expected, GivenNameMode::kTwoCharacters,
                                 SuggestionWording::kOnShow));

  // The last item, far beyond the 21st, is picked like any other. Find one
  // whose second count has characters in the fixture (10: 娟真).
  int index = -1;
  for (int i = static_cast<int>(expected.size()) - 1; i > 21; --i) {
    if (expected[i].second == 10) {
      index = i;
      break;
    }
  }
  ASSERT_GT(index, 21);
  list->setCurrentIndex(index);
  QTest::mouseClick(Child<QPushButton>(window, "ButtonPickName"),
                    Qt::LeftButton);
  EXPECT_EQ(Child<QPlainTextEdit>(window, "MemoSecondCharacter")->toPlainText(),
            QStringLiteral("娟真"));
}

TEST_F(NamingHandbookFixtureWindowTest, TrialShowsNoResultForGridsWithoutRow) {
  FixtureDirectory dir;
  testing::WriteHandbookTables(dir);
  OpenOver(dir.Store(), "王");
  const QStringList lines =
      ReckonTrial(QStringLiteral("真"))->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), 20);
  // 总格 14 and 人格 14 have no namefx row.
  EXPECT_EQ(lines[10], QStringLiteral("无结果,请听下回分解"));
  EXPECT_EQ(lines[16], QStringLiteral("人格14分析:"));
  EXPECT_EQ(lines[17], QStringLiteral("    无结果,请听下回分解"));
  EXPECT_EQ(lines[19], QStringLiteral("    二数之析。"));
}

TEST_F(NamingHandbookFixtureWindowTest, FailedLookupsEndActionsSilently) {
  // No reference files at all: every action ends at its first lookup.
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  OpenOver(ReferenceStore(empty.path().toStdString()), "王");
  auto* list = Child<QComboBox>(window, "ComboStrokes");
  EXPECT_EQ(list->count(), 0);
  QTest::mouseClick(Child<QRadioButton>(window, "RadioOneCharacter"),
                    Qt::LeftButton);
  EXPECT_EQ(list->count(), 0);
  Child<QPlainTextEdit>(window, "MemoResult")
      ->setPlainText(QStringLiteral("先前的内容"));
  EXPECT_EQ(ReckonTrial(QStringLiteral("真"))->toPlainText(), QString())
      << "cleared, then abandoned";
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(dialogs.prompts.empty());
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(NamingHandbookFixtureWindowTest,
       TrialKeepsWhatWasWrittenBeforeAFailure) {
  FixtureDirectory dir;
  testing::WriteHandbookTables(dir);
  dir.ExecuteSql("TarselFile.dll", "drop table namefx");
  OpenOver(dir.Store(), "王");
  const QStringList lines =
      ReckonTrial(QStringLiteral("真"))->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), 10);
  EXPECT_EQ(lines.front(), QStringLiteral("王真,您的三才为土火木"));
  EXPECT_EQ(lines[8], QStringLiteral("外格: 2"));
  EXPECT_TRUE(dialogs.prompts.empty());
  EXPECT_TRUE(dialogs.errors.empty());
}

// --- The shared window fixture ----------------------------------------------

// The handbook opened from the main window's menu, over the reference files
// of the build. Source of the second pass: the 吉 numbers of the 81-number
// classes; of the characters shown: GB 2312-1980's two levels.
class NamingHandbookMenuTest : public testing::ReadingWindowTest {
 protected:
  TFrmChangeName* OpenFor(const QString& surname) {
    Type("NameA", surname);
    Type("NameB", QStringLiteral("明"));
    Menu(QStringLiteral("起名"), QStringLiteral("起名宝典"));
    const QList<TFrmChangeName*> windows =
        window->findChildren<TFrmChangeName*>();
    EXPECT_EQ(windows.size(), 1);
    return windows.isEmpty() ? nullptr : windows.back();
  }

  const ReferenceStore store{KELVARA_BIN_DIR};
};

TEST_F(NamingHandbookMenuTest, SecondPassStandsUnderItsLine) {
  TFrmChangeName* handbook = OpenFor(QStringLiteral("陈"));
  ASSERT_NE(handbook, nullptr);
  auto* list = Child<QComboBox>(handbook, "ComboStrokes");
  auto* pick = Child<QPushButton>(handbook, "ButtonPickName");
  auto* first = Child<QPlainTextEdit>(handbook, "MemoFirstCharacter");
  auto* second = Child<QPlainTextEdit>(handbook, "MemoSecondCharacter");

  // 陈 (16) finds nothing in the search itself: the list opens with the line
  // and the first suggestion after it is selected.
  const SuggestionList two =
      NamingSuggestions(store, "陈", GivenNameMode::kTwoCharacters);
  ASSERT_TRUE(two.found.empty());
  ASSERT_FALSE(two.relaxed.empty());
  EXPECT_EQ(Items(list), ItemsOf(two, GivenNameMode::kTwoCharacters,
                                 SuggestionWording::kOnShow));
  EXPECT_EQ(list->itemText(0).toStdString(), kRelaxedSuggestionsLine);
  EXPECT_FALSE(Selectable(list, 0));
  EXPECT_TRUE(Selectable(list, 1));
  EXPECT_EQ(list->currentIndex(), 1);
  EXPECT_EQ(handbook->SuggestionAt(0), std::nullopt);
  EXPECT_EQ(handbook->SuggestionAt(1), two.relaxed.front());

  QTest::mouseClick(pick, Qt::LeftButton);
  EXPECT_EQ(first->toPlainText(),
            CharactersShown(store, two.relaxed.front().first, false));
  EXPECT_EQ(second->toPlainText(),
            CharactersShown(store, two.relaxed.front().second, false));
  EXPECT_FALSE(first->toPlainText().isEmpty());

  // The line itself picks nothing.
  list->setCurrentIndex(0);
  QTest::mouseClick(pick, Qt::LeftButton);
  EXPECT_EQ(first->toPlainText(), QString());
  EXPECT_EQ(second->toPlainText(), QString());

  // One character: the second pass again, with the other wording.
  QTest::mouseClick(Child<QRadioButton>(handbook, "RadioOneCharacter"),
                    Qt::LeftButton);
  const SuggestionList one =
      NamingSuggestions(store, "陈", GivenNameMode::kOneCharacter);
  ASSERT_FALSE(one.relaxed.empty());
  EXPECT_EQ(Items(list), ItemsOf(one, GivenNameMode::kOneCharacter,
                                 SuggestionWording::kAfterModeClick));
  EXPECT_EQ(list->currentIndex(), 1);
  EXPECT_TRUE(dialogs.prompts.empty());
}

TEST_F(NamingHandbookMenuTest, NoSuggestionAtAllIsSaidInTheList) {
  TFrmChangeName* handbook = OpenFor(QStringLiteral("刘"));
  ASSERT_NE(handbook, nullptr);
  auto* list = Child<QComboBox>(handbook, "ComboStrokes");
  EXPECT_GT(list->count(), 0) << "two characters find suggestions for 刘";
  QTest::mouseClick(Child<QRadioButton>(handbook, "RadioOneCharacter"),
                    Qt::LeftButton);
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->itemText(0).toStdString(),
            NoSuggestionLine(GivenNameMode::kOneCharacter));
  EXPECT_FALSE(Selectable(list, 0));
  EXPECT_EQ(list->currentIndex(), -1);
  auto* first = Child<QPlainTextEdit>(handbook, "MemoFirstCharacter");
  first->setPlainText(QStringLiteral("先前"));
  QTest::mouseClick(Child<QPushButton>(handbook, "ButtonPickName"),
                    Qt::LeftButton);
  EXPECT_EQ(first->toPlainText(), QString());
}

TEST_F(NamingHandbookMenuTest, ShowAllAddsRadicalsAndRareCharacters) {
  TFrmChangeName* handbook = OpenFor(QStringLiteral("王"));
  ASSERT_NE(handbook, nullptr);
  auto* first = Child<QPlainTextEdit>(handbook, "MemoFirstCharacter");
  auto* second = Child<QPlainTextEdit>(handbook, "MemoSecondCharacter");
  auto* show_all = Child<QCheckBox>(handbook, "CheckShowAll");
  const std::optional<StrokeSuggestion> chosen = handbook->SuggestionAt(0);
  ASSERT_TRUE(chosen.has_value());

  QTest::mouseClick(Child<QPushButton>(handbook, "ButtonPickName"),
                    Qt::LeftButton);
  const QString common = first->toPlainText();
  EXPECT_EQ(common, CharactersShown(store, chosen->first, false));
  EXPECT_FALSE(common.isEmpty());
  // Only characters people name with, those of GB2312's first level first.
  std::string text = S(common);
  bool second_level_seen = false;
  while (!text.empty()) {
    const std::string character = FirstChar(text);
    text.erase(0, character.size());
    EXPECT_TRUE(IsNamingCharacter(character)) << character;
    const bool second_level =
        static_cast<unsigned char>(ToGbk(character)[0]) >= 0xD8;
    EXPECT_TRUE(second_level || !second_level_seen) << character;
    second_level_seen = second_level_seen || second_level;
  }

  // Checked, the boxes show every character of the counts at once, the
  // common ones first; unchecked, the common ones again.
  show_all->setChecked(true);
  EXPECT_EQ(first->toPlainText(), CharactersShown(store, chosen->first, true));
  EXPECT_EQ(second->toPlainText(),
            CharactersShown(store, chosen->second, true));
  EXPECT_TRUE(first->toPlainText().startsWith(common));
  EXPECT_GT(first->toPlainText().size(), common.size());
  show_all->setChecked(false);
  EXPECT_EQ(first->toPlainText(), common);
}

}  // namespace
}  // namespace kelvara
