// The number and character windows, opened from the main window's menus,
// quick-entry rows and the button 诸葛算命, and driven offscreen.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/report_document.h"
#include "numbers/digit_reading.h"
#include "numbers/digit_reading_window.h"
#include "numbers/qq_pairing.h"
#include "numbers/qq_pairing_window.h"
#include "numbers/zhuge.h"
#include "numbers/zhuge_window.h"
#include "window_driver.h"

namespace kelvara {
namespace {

using testing::Child;
using testing::DeletePostedWindows;
using testing::TypeText;

constexpr const char* kResultLabels[] = {"LabelEcho", "LabelKey", "LabelState",
                                         "LabelVerdict", "LabelDetail"};

class NumbersWindowTest : public testing::ReadingWindowTest {
 protected:
  void TearDown() override {
    DeletePostedWindows();
    ReadingWindowTest::TearDown();
  }

  // The open window of class `name`; nullptr (and a failure) when none or
  // more than one is open.
  template <typename Window = QWidget>
  Window* Opened(const char* name) {
    std::vector<Window*> found;
    for (QWidget* w : window->findChildren<QWidget*>(
             QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) {
      if (w->isVisible()) found.push_back(qobject_cast<Window*>(w));
    }
    EXPECT_EQ(found.size(), 1u) << name;
    return found.size() == 1 ? found[0] : nullptr;
  }

  bool AnyOpened(const char* name) {
    for (QWidget* w : window->findChildren<QWidget*>(
             QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) {
      if (w->isVisible()) return true;
    }
    return false;
  }

  void CloseAll() {
    for (QWidget* w : window->findChildren<QWidget*>(
             QString(), Qt::FindDirectChildrenOnly)) {
      if (w->isWindow() && w->isVisible()) w->close();
    }
    DeletePostedWindows();
  }

  // The five results a digit window shows, in the window's order.
  std::vector<std::string> Results(QWidget* digits) {
    std::vector<std::string> texts;
    for (const char* name : kResultLabels) {
      texts.push_back(S(Child<QLabel>(digits, name)->text()));
    }
    return texts;
  }

  static std::vector<std::string> Expected(DigitReadingKind kind,
                                           const std::string& number) {
    const DigitReading reading =
        ReadDigitString(ReferenceStore(KELVARA_BIN_DIR), kind, number);
    std::vector<std::string> texts;
    for (const std::string_view v : DigitResultValues(reading)) {
      texts.emplace_back(v);
    }
    return texts;
  }

  void TypeInto(const char* name, const QString& text) {
    auto* field = Child<QLineEdit>(window.get(), name);
    field->setFocus();
    TypeText(field, text);
  }

  void ClickTool(const char* name) {
    QTest::mouseClick(Child<QToolButton>(window.get(), name), Qt::LeftButton);
  }
};

const std::vector<std::string> kEmptyResults(5);

// --- The three digit windows -------------------------------------------------

TEST_F(NumbersWindowTest, MenuOpensEachDigitWindowEmpty) {
  const struct {
    const char* caption;
    const char* window_class;
    const char* title;
    const char* input_caption;
    const char* echo_caption;
    int limit;
    const char* empty_message;
  } cases[] = {
      {"手机号码分析", "TFrm_SJcs", "手机号码测算", "输入号码：",
       "手机号码是：", 11, "请输入11位手机号码！"},
      {"QQ号码分析", "TFrmQQhm", "QQ号码测试", "QQ号码：", "qq号码是：", 18,
       "请输入你的QQ号码！"},
      {"更多数字分析", "TFrm_onther", "任意号码分析", "任意号码：",
       "输入号码是：", 18, "请输入你的号码！"},
  };
  for (const auto& c : cases) {
    Menu(QStringLiteral("工具"), Q(c.caption));
    QWidget* digits = Opened(c.window_class);
    ASSERT_NE(digits, nullptr) << c.caption;
    EXPECT_EQ(digits->windowTitle(), Q(c.title));
    EXPECT_EQ(digits->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(digits->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(dialogs.prompts.empty()) << c.caption;
    EXPECT_EQ(Results(digits), kEmptyResults) << c.caption;
    std::vector<QString> texts;
    for (QLabel* label : digits->findChildren<QLabel*>()) {
      texts.push_back(label->text());
    }
    for (const QString& caption :
         {Q(c.input_caption), Q(c.echo_caption), QStringLiteral("参数："),
          QStringLiteral("状态："), QStringLiteral("吉凶："),
          QStringLiteral("具体表现：")}) {
      EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end())
          << c.caption << " " << S(caption);
    }
    EXPECT_EQ(Child<QPushButton>(digits, "ButtonReckon")->text(),
              QStringLiteral("测算"));
    EXPECT_EQ(Child<QPushButton>(digits, "ButtonClose")->text(),
              QStringLiteral("关闭"));

    // Typing keeps digits only and stops at the kind's limit.
    auto* field = Child<QLineEdit>(digits, "EditDigits");
    field->setFocus();
    TypeText(field, QStringLiteral("1a2-3 四") + QString(30, u'9'));
    EXPECT_EQ(field->text(), QStringLiteral("123") + QString(c.limit - 3, u'9'))
        << c.caption;
    // 测算 with an empty field asks for the number and shows nothing.
    field->clear();
    QTest::mouseClick(Child<QPushButton>(digits, "ButtonReckon"),
                      Qt::LeftButton);
    EXPECT_EQ(dialogs.prompts, std::vector<std::string>{c.empty_message});
    EXPECT_EQ(Results(digits), kEmptyResults);
    dialogs.prompts.clear();
    QTest::mouseClick(Child<QPushButton>(digits, "ButtonClose"),
                      Qt::LeftButton);
    DeletePostedWindows();
    EXPECT_FALSE(AnyOpened(c.window_class)) << c.caption;
  }
}

TEST_F(NumbersWindowTest, TelephoneWindowShowsItsNotes) {
  Menu(QStringLiteral("工具"), QStringLiteral("手机号码分析"));
  QWidget* phone = Opened("TFrm_SJcs");
  ASSERT_NE(phone, nullptr);
  EXPECT_EQ(Child<QLabel>(phone, "LabelInputNote")->text(),
            QStringLiteral("请注意：手机号码是11位，请正确输入。"));
  EXPECT_EQ(
      Child<QLabel>(phone, "LabelNote")->text(),
      QStringLiteral("注：有些人会问，手机号码为什么会影响一个人的运势？其实"
                     "这就像风水、阳宅会影响运势命运的意义是一样的。虽然这"
                     "只是一个号码，但是它与您的生活息息相关，也代表您与所"
                     "有人的沟通桥梁！"));
  EXPECT_EQ(phone->findChild<QLabel*>(QStringLiteral("LabelNote"))->wordWrap(),
            true);
  CloseAll();
  Menu(QStringLiteral("工具"), QStringLiteral("QQ号码分析"));
  QWidget* qq = Opened("TFrmQQhm");
  ASSERT_NE(qq, nullptr);
  EXPECT_EQ(qq->findChild<QLabel*>(QStringLiteral("LabelNote")), nullptr);
}

// Enter or 测算 in a window reads the typed number; a second reading
// replaces the first, a refused one leaves it.
TEST_F(NumbersWindowTest, TypedNumbersAreRead) {
  const struct {
    const char* menu_item;
    const char* window_class;
    DigitReadingKind kind;
    const char* typed;
    bool enter;
    const char* message;  // nullptr: read
  } cases[] = {
      {"手机号码分析", "TFrm_SJcs", DigitReadingKind::kTelephone, "13912348000",
       true, nullptr},
      {"手机号码分析", "TFrm_SJcs", DigitReadingKind::kTelephone, "123456789",
       false, nullptr},
      {"手机号码分析", "TFrm_SJcs", DigitReadingKind::kTelephone, "1234567",
       true, "手机号码不足8位，无法测算，请输入11位手机号码！"},
      {"QQ号码分析", "TFrmQQhm", DigitReadingKind::kQQ, "12345", true, nullptr},
      {"QQ号码分析", "TFrmQQhm", DigitReadingKind::kQQ, "000000", false,
       nullptr},
      {"更多数字分析", "TFrm_onther", DigitReadingKind::kOther, "80", true,
       nullptr},
      {"更多数字分析", "TFrm_onther", DigitReadingKind::kOther,
       "999999999999999999", false, nullptr},
  };
  for (const auto& c : cases) {
    Menu(QStringLiteral("工具"), Q(c.menu_item));
    QWidget* digits = Opened(c.window_class);
    ASSERT_NE(digits, nullptr) << c.typed;
    auto* field = Child<QLineEdit>(digits, "EditDigits");
    // A first reading, which a refused one must leave in place.
    field->setText(QStringLiteral("13912345678")
                       .left(c.kind == DigitReadingKind::kTelephone ? 11 : 5));
    QTest::mouseClick(Child<QPushButton>(digits, "ButtonReckon"),
                      Qt::LeftButton);
    const std::vector<std::string> before = Results(digits);
    field->clear();
    field->setFocus();
    TypeText(field, Q(c.typed));
    if (c.enter) {
      QTest::keyClick(field, Qt::Key_Return);
    } else {
      QTest::mouseClick(Child<QPushButton>(digits, "ButtonReckon"),
                        Qt::LeftButton);
    }
    if (c.message == nullptr) {
      EXPECT_TRUE(dialogs.prompts.empty()) << c.typed;
      EXPECT_EQ(Results(digits), Expected(c.kind, c.typed)) << c.typed;
      EXPECT_EQ(Results(digits)[0], c.typed);
    } else {
      EXPECT_EQ(dialogs.prompts, std::vector<std::string>{c.message});
      EXPECT_EQ(Results(digits), before) << c.typed;
    }
    dialogs.prompts.clear();
    CloseAll();
  }
}

TEST_F(NumbersWindowTest, QuickEntryRowsOpenTheirWindowsAndReadAtOnce) {
  const struct {
    const char* edit;
    const char* button;  // nullptr: Enter in the field
    QString typed;
    const char* window_class;  // nullptr: no window opens
    const char* message;       // nullptr: no message
    std::vector<std::string> results;
  } cases[] = {
      {"EditPhone", "ButtonPhone", QStringLiteral("13912345678"), "TFrm_SJcs",
       nullptr, Expected(DigitReadingKind::kTelephone, "13912345678")},
      {"EditPhone",
       "ButtonPhone",
       QStringLiteral("1391234567"),
       nullptr,
       "请输入11位手机号码！",
       {}},
      {"EditPhone",
       "ButtonPhone",
       QString(),
       nullptr,
       "请输入11位手机号码！",
       {}},
      // Enter opens the window without the length test.
      {"EditPhone", nullptr, QStringLiteral("1391234567"), "TFrm_SJcs", nullptr,
       Expected(DigitReadingKind::kTelephone, "1391234567")},
      {"EditPhone", nullptr, QStringLiteral("1234567"), "TFrm_SJcs",
       "手机号码不足8位，无法测算，请输入11位手机号码！", kEmptyResults},
      {"EditPhone", nullptr, QString(), "TFrm_SJcs", nullptr, kEmptyResults},
      {"EditQQ",
       "ButtonQQ",
       QStringLiteral("1234"),
       nullptr,
       "请输入正确的QQ号码！",
       {}},
      {"EditQQ", "ButtonQQ", QStringLiteral("12345"), "TFrmQQhm", nullptr,
       Expected(DigitReadingKind::kQQ, "12345")},
      // The QQ field has no limit: a number too large for 64 bits reaches the
      // window whole and is refused there.
      {"EditQQ", "ButtonQQ", QString(25, u'9'), "TFrmQQhm",
       "号码太大，超出了可以测算的范围，请输入不超过18位的号码！",
       kEmptyResults},
      {"EditQQ", nullptr, QStringLiteral("12345"), nullptr, nullptr, {}},
      {"EditNumber",
       "ButtonNumber",
       QString(),
       nullptr,
       "请输入你的号码！",
       {}},
      {"EditNumber", "ButtonNumber", QStringLiteral("81"), "TFrm_onther",
       nullptr, Expected(DigitReadingKind::kOther, "81")},
      {"EditNumber", nullptr, QStringLiteral("81"), nullptr, nullptr, {}},
  };
  for (const auto& c : cases) {
    const std::string label =
        std::string(c.edit) + (c.button ? " button " : " Enter ") + S(c.typed);
    auto* field = Child<QLineEdit>(window.get(), c.edit);
    field->clear();
    field->setText(c.typed);
    if (c.button != nullptr) {
      ClickTool(c.button);
    } else {
      field->setFocus();
      QTest::keyClick(field, Qt::Key_Return);
    }
    if (c.message != nullptr) {
      EXPECT_EQ(dialogs.prompts, std::vector<std::string>{c.message}) << label;
    } else {
      EXPECT_TRUE(dialogs.prompts.empty()) << label;
    }
    for (const char* name : {"TFrm_SJcs", "TFrmQQhm", "TFrm_onther"}) {
      EXPECT_EQ(AnyOpened(name), c.window_class != nullptr &&
                                     std::string(name) == c.window_class)
          << label << " " << name;
    }
    if (c.window_class != nullptr) {
      QWidget* digits = Opened(c.window_class);
      ASSERT_NE(digits, nullptr) << label;
      EXPECT_EQ(Child<QLineEdit>(digits, "EditDigits")->text(), c.typed)
          << label;
      EXPECT_EQ(Results(digits), c.results) << label;
    }
    dialogs.prompts.clear();
    CloseAll();
  }
  EXPECT_TRUE(dialogs.errors.empty());
}

// A telephone table that cannot be read ends the reading without a message;
// the labels keep what they showed.
TEST_F(NumbersWindowTest, TelephoneTableThatCannotBeReadChangesNothing) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  const DigitReadingKindInfo* kind = DigitReadingKindOfWindow("TFrm_SJcs");
  ASSERT_NE(kind, nullptr);
  auto* phone = new DigitReadingWindow(ReferenceStore(S(empty.path())), *kind,
                                       "", window.get());
  phone->show();
  Child<QLabel>(phone, "LabelState")->setText(QStringLiteral("先前的状态"));
  auto* field = Child<QLineEdit>(phone, "EditDigits");
  field->setText(QStringLiteral("13912345678"));
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(Results(phone),
            (std::vector<std::string>{"", "", "先前的状态", "", ""}));
  EXPECT_TRUE(dialogs.prompts.empty());
  EXPECT_TRUE(dialogs.errors.empty());
  phone->close();
}

// --- QQ pairing
// ----------------------------------------------------------------

TEST_F(NumbersWindowTest, QQPairingChecksInOrderAndFocusesTheField) {
  Menu(QStringLiteral("配对"), QStringLiteral("QQ缘分配对"));
  QWidget* pair = Opened("TFormQQpeidui");
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->windowTitle(), QStringLiteral("QQ号码缘分配对"));
  EXPECT_EQ(pair->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(Child<QGroupBox>(pair, "GroupResult")->title(),
            QStringLiteral("测算结果"));
  auto* mine = Child<QLineEdit>(pair, "QQ1");
  auto* theirs = Child<QLineEdit>(pair, "QQ2");
  auto* result = Child<QLabel>(pair, "LabelResult");
  EXPECT_TRUE(result->wordWrap());
  pair->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(pair));

  const struct {
    QString mine;
    QString theirs;
    const char* message;
    QLineEdit* focus;
  } cases[] = {
      {QString(), QString(), "请输入自己的QQ号码！", mine},
      {QStringLiteral("1234"), QStringLiteral("12345"), "请输入正确的QQ号码！",
       mine},
      // The field takes 18 characters, the check only 10.
      {QStringLiteral("12345678901"), QStringLiteral("12345"),
       "请输入正确的QQ号码！", mine},
      {QStringLiteral(" 12345 "), QString(), "请输入对方的QQ号码！", theirs},
      {QStringLiteral("12345"), QStringLiteral("1234"), "请输入正确的QQ号码！",
       theirs},
  };
  for (const auto& c : cases) {
    mine->setText(c.mine);
    theirs->setText(c.theirs);
    (c.focus == mine ? theirs : mine)->setFocus();
    QTest::mouseClick(Child<QPushButton>(pair, "ButtonReckon"), Qt::LeftButton);
    EXPECT_EQ(dialogs.prompts, std::vector<std::string>{c.message})
        << S(c.mine) << "/" << S(c.theirs);
    EXPECT_TRUE(c.focus->hasFocus()) << S(c.mine) << "/" << S(c.theirs);
    EXPECT_EQ(result->text(), QString());
    dialogs.prompts.clear();
  }

  // Typing keeps digits, 18 of them at most; Enter runs nothing.
  mine->clear();
  mine->setFocus();
  TypeText(mine, QStringLiteral("1a2b3c4d5") + QString(20, u'0'));
  EXPECT_EQ(mine->text(), QStringLiteral("12345") + QString(13, u'0'));
  mine->setText(QStringLiteral("12345"));
  theirs->setText(QStringLiteral("12345"));
  QTest::keyClick(mine, Qt::Key_Return);
  EXPECT_EQ(result->text(), QString());
  QTest::mouseClick(Child<QPushButton>(pair, "ButtonReckon"), Qt::LeftButton);
  EXPECT_EQ(S(result->text()),
            QQPairText(ReferenceStore(KELVARA_BIN_DIR), "12345", "12345"));
  EXPECT_FALSE(result->text().isEmpty());
  EXPECT_TRUE(dialogs.prompts.empty());
  EXPECT_TRUE(dialogs.errors.empty());

  QPointer<QWidget> closed = pair;
  QTest::mouseClick(Child<QPushButton>(pair, "ButtonClose"), Qt::LeftButton);
  DeletePostedWindows();
  EXPECT_TRUE(closed.isNull());
}

// A QQpd that cannot be read shows the error box and keeps the text; a sum no
// row lists empties the label without a message.
TEST_F(NumbersWindowTest, QQPairingWithoutItsRowOrItsTable) {
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  const std::string store_dir = S(directory.path());
  auto* broken = new TFormQQpeidui(ReferenceStore(store_dir), window.get());
  broken->show();
  auto* result = Child<QLabel>(broken, "LabelResult");
  result->setText(QStringLiteral("先前的结果"));
  Child<QLineEdit>(broken, "QQ1")->setText(QStringLiteral("12345"));
  Child<QLineEdit>(broken, "QQ2")->setText(QStringLiteral("12346"));
  QTest::mouseClick(Child<QPushButton>(broken, "ButtonReckon"), Qt::LeftButton);
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_NE(dialogs.errors[0].find("TarselBirth.dll"), std::string::npos);
  EXPECT_EQ(result->text(), QStringLiteral("先前的结果"));
  broken->close();

  // A TarselBirth.dll whose QQpd lists only the sum 30.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((store_dir + "/TarselBirth.dll").c_str(), &db),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "create table QQpd (bihua text, intro text);"
                         "insert into QQpd values (',30,', '三十');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  auto* pair = new TFormQQpeidui(ReferenceStore(store_dir), window.get());
  pair->show();
  result = Child<QLabel>(pair, "LabelResult");
  Child<QLineEdit>(pair, "QQ1")->setText(QStringLiteral("12345"));
  Child<QLineEdit>(pair, "QQ2")->setText(QStringLiteral("12345"));
  QTest::mouseClick(Child<QPushButton>(pair, "ButtonReckon"), Qt::LeftButton);
  EXPECT_EQ(result->text(), QStringLiteral("三十"));
  Child<QLineEdit>(pair, "QQ2")->setText(QStringLiteral("12346"));
  QTest::mouseClick(Child<QPushButton>(pair, "ButtonReckon"), Qt::LeftButton);
  EXPECT_EQ(result->text(), QString());
  EXPECT_TRUE(dialogs.prompts.empty());
  EXPECT_EQ(dialogs.errors.size(), 1u);
  pair->close();
}

// --- Zhuge
// ---------------------------------------------------------------------

std::vector<std::string> ZhugeLines(const std::string& question) {
  ReportDocument document;
  ZhugeReport(ReferenceStore(KELVARA_BIN_DIR), question, document);
  return document.lines();
}

TEST_F(NumbersWindowTest, ZhugeDialogAsksForThreeCharacters) {
  Click("ButtonZhuge");
  auto* dialog = Opened<TFrmcezhi>("TFrmcezhi");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("测字算命"));
  EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
  const QString intro = Child<QLabel>(dialog, "LabelIntro")->text();
  EXPECT_TRUE(intro.endsWith(QStringLiteral(
      "注意：输入简体中文还是繁体中文，笔画数均按繁体笔画数计算。")))
      << S(intro);
  EXPECT_GT(intro.size(), 60);
  std::vector<QString> labels;
  for (QLabel* label : dialog->findChildren<QLabel*>()) {
    labels.push_back(label->text());
  }
  EXPECT_NE(std::find(labels.begin(), labels.end(),
                      QStringLiteral("请输入你测试的三个字:")),
            labels.end());
  EXPECT_EQ(Child<QPushButton>(dialog, "ButtonReckon")->text(),
            QStringLiteral("测算"));
  EXPECT_EQ(Child<QPushButton>(dialog, "ButtonClear")->text(),
            QStringLiteral("清除"));
  EXPECT_EQ(Child<QPushButton>(dialog, "ButtonClose")->text(),
            QStringLiteral("关闭"));
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));

  auto* first = Child<QLineEdit>(dialog, "Edit1");
  auto* second = Child<QLineEdit>(dialog, "Edit2");
  auto* third = Child<QLineEdit>(dialog, "Edit3");
  // Characters below code 127 are discarded, and a field takes one
  // character.
  first->setFocus();
  TypeText(first, QStringLiteral("a1 王张"));
  EXPECT_EQ(first->text(), QStringLiteral("王"));
  // Enter moves on.
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_TRUE(second->hasFocus());
  TypeText(second, QStringLiteral("张"));
  QTest::keyClick(second, Qt::Key_Return);
  EXPECT_TRUE(third->hasFocus());
  TypeText(third, QStringLiteral("王"));
  QTest::keyClick(third, Qt::Key_Return);
  EXPECT_TRUE(Child<QPushButton>(dialog, "ButtonReckon")->hasFocus());
  // 清除 empties the fields; the dialog stays.
  QTest::mouseClick(Child<QPushButton>(dialog, "ButtonClear"), Qt::LeftButton);
  EXPECT_EQ(first->text() + second->text() + third->text(), QString());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(Lines().empty());

  TypeText(first, QStringLiteral("王"));
  TypeText(second, QStringLiteral("张"));
  TypeText(third, QStringLiteral("王"));
  QPointer<TFrmcezhi> closed = dialog;
  QTest::mouseClick(Child<QPushButton>(dialog, "ButtonReckon"), Qt::LeftButton);
  DeletePostedWindows();
  EXPECT_TRUE(closed.isNull());
  EXPECT_EQ(Lines(), ZhugeLines("王张王"));
  EXPECT_EQ(Lines()[2].substr(0, 4), "    ");
  EXPECT_GT(Lines()[4].size(), 4u);
  EXPECT_TRUE(dialogs.prompts.empty());
  EXPECT_TRUE(dialogs.errors.empty());
}

// 诸葛算命, 测字论命 and 诸葛神数 run one command: identical documents.
TEST_F(NumbersWindowTest, ThreeEntriesGiveIdenticalDocuments) {
  const std::vector<std::string> expected = ZhugeLines("天地人");
  for (int entry = 0; entry < 3; ++entry) {
    window->document().ClearDocument();
    if (entry == 0) Click("ButtonZhuge");
    if (entry == 1) Menu(QStringLiteral("算命"), QStringLiteral("测字论命"));
    if (entry == 2) Menu(QStringLiteral("周易"), QStringLiteral("诸葛神数 "));
    auto* dialog = Opened<TFrmcezhi>("TFrmcezhi");
    ASSERT_NE(dialog, nullptr) << entry;
    Child<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("天"));
    Child<QLineEdit>(dialog, "Edit2")->setText(QStringLiteral(" 地"));
    Child<QLineEdit>(dialog, "Edit3")->setText(QStringLiteral("人"));
    QTest::mouseClick(Child<QPushButton>(dialog, "ButtonReckon"),
                      Qt::LeftButton);
    DeletePostedWindows();
    EXPECT_EQ(Lines(), expected) << entry;
  }
}

// Closing with 关闭 (or the window's own close) still clears the document and
// writes the report of the empty question; 测算 with fields left empty reads
// what there is.
TEST_F(NumbersWindowTest, ZhugeDialogClosedOrIncomplete) {
  const std::vector<std::string> empty_question{"你测算的三个字是: 解析如下...",
                                                "", "    ", "", "    "};
  for (int way = 0; way < 3; ++way) {
    window->document().AddLine("先前的报告");
    Click("ButtonZhuge");
    auto* dialog = Opened<TFrmcezhi>("TFrmcezhi");
    ASSERT_NE(dialog, nullptr);
    Child<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("天"));
    Child<QLineEdit>(dialog, "Edit3")->setText(QStringLiteral("人"));
    if (way == 0) {
      QTest::mouseClick(Child<QPushButton>(dialog, "ButtonClose"),
                        Qt::LeftButton);
    } else if (way == 1) {
      dialog->close();
    } else {
      QTest::mouseClick(Child<QPushButton>(dialog, "ButtonReckon"),
                        Qt::LeftButton);
    }
    DeletePostedWindows();
    EXPECT_EQ(Lines(), way < 2 ? empty_question : ZhugeLines("天人")) << way;
    EXPECT_FALSE(AnyOpened("TFrmcezhi"));
  }
}

// A TarselFile.dll that cannot be read ends the report silently after its
// first lines.
TEST_F(NumbersWindowTest, ZhugeWithoutItsTableEndsSilently) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  window = std::make_unique<TFrmmain>(ReferenceStore(S(empty.path())));
  window->show();
  dialogs.errors.clear();  // the today panel cannot read its table either
  Click("ButtonZhuge");
  auto* dialog = Opened<TFrmcezhi>("TFrmcezhi");
  ASSERT_NE(dialog, nullptr);
  Child<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("天"));
  QTest::mouseClick(Child<QPushButton>(dialog, "ButtonReckon"), Qt::LeftButton);
  DeletePostedWindows();
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"你测算的三个字是:天 解析如下...", ""}));
  EXPECT_TRUE(dialogs.errors.empty());
  EXPECT_TRUE(dialogs.prompts.empty());
}

}  // namespace
}  // namespace kelvara
