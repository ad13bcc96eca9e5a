// The today panel, the almanac window (黄道吉日) and the auspicious-day search
// (吉日查询), driven offscreen over the reference files of this build, today
// fixed at 2026-12-11.

#include "almanac/almanac_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/auspicious_days.h"
#include "almanac/auspicious_days_window.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "base/clock.h"
#include "window_driver.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using testing::Child;
using testing::DeletePostedWindows;

class AlmanacWindowTest : public testing::ReadingWindowTest {
 protected:
  void TearDown() override {
    testing::ReadingWindowTest::TearDown();
    DeletePostedWindows();
  }

  template <typename Window>
  std::vector<Window*> Opened() const {
    std::vector<Window*> windows;
    for (Window* w : window->findChildren<Window*>()) windows.push_back(w);
    return windows;
  }
  template <typename Window>
  Window* Last() const {
    const std::vector<Window*> windows = Opened<Window>();
    EXPECT_FALSE(windows.empty());
    return windows.empty() ? nullptr : windows.back();
  }

  static QString Text(QWidget* parent, const char* name) {
    if (auto* label = parent->findChild<QLabel*>(QString::fromLatin1(name))) {
      return label->text();
    }
    return Child<QPlainTextEdit>(parent, name)->toPlainText();
  }

  // Types year, month and day into the almanac window and presses 测算.
  static void Reckon(TFormHuangdao* almanac, const QString& year,
                     const QString& month, const QString& day) {
    Child<QComboBox>(almanac, "SYear")->setCurrentText(year);
    Child<QComboBox>(almanac, "SMonth")->setCurrentText(month);
    Child<QComboBox>(almanac, "Sday")->setCurrentText(day);
    QTest::mouseClick(Child<QPushButton>(almanac, "ButtonReckon"),
                      Qt::LeftButton);
  }
};

// --- today panel ------------------------------------------------------------

TEST_F(AlmanacWindowTest, TodayPanelShowsTodaysRow) {
  const struct {
    const char* field;
    const char* text;
  } fields[] = {
      {"TodaySuici", "丙午年"},
      {"TodayWuhang", "天上火 危执位"},
      {"TodayCong", "(癸丑)牛 煞西"},
      {"TodayJsyq", "要安"},
      {"TodayXsyq", "月煞 月虚 月害 四击 八专 勾陈"},
      {"TodayYi",
       "安床 祭祀 祈福 求嗣 冠笄 伐木 架马 动土 开池 开厕 结网 入殓 除服 "
       "成服"},
      {"TodayJi", "安门 栽种 作灶 治病"},
  };
  for (const auto& f : fields) {
    auto* label = Child<QLabel>(window.get(), f.field);
    EXPECT_EQ(S(label->text()), f.text) << f.field;
    EXPECT_FALSE(label->wordWrap()) << f.field;
  }
  EXPECT_TRUE(dialogs.errors.empty());
}

// --- 黄道吉日
// -----------------------------------------------------------------

TEST_F(AlmanacWindowTest, OpensOnTodayFromTheMenuAndTheLink) {
  Menu(QStringLiteral("吉日"), QStringLiteral("黄道吉日"));
  window->Run(kTodayDetailsAction);
  const std::vector<TFormHuangdao*> windows = Opened<TFormHuangdao>();
  ASSERT_EQ(windows.size(), 2u) << "a new window each time";
  for (TFormHuangdao* almanac : windows) {
    EXPECT_TRUE(almanac->isVisible());
    EXPECT_FALSE(almanac->isModal());
    EXPECT_EQ(almanac->windowTitle(), QStringLiteral("黄道吉日"));
    EXPECT_EQ(almanac->size(), QSize(600, 464));
    EXPECT_EQ(Child<QComboBox>(almanac, "SYear")->currentText(), "2026");
    EXPECT_EQ(Child<QComboBox>(almanac, "SMonth")->currentText(), "12");
    EXPECT_EQ(Child<QComboBox>(almanac, "Sday")->currentText(), "11");
    EXPECT_EQ(S(Text(almanac, "Label1")), "2026-12-11  冬月初三 星期五");
    EXPECT_EQ(S(Text(almanac, "Memo1")),
              "岁次:丙午年\n\n每日胎神占方:占门厕 外正东\n\n"
              "五行:天上火 危执位\n\n冲:(癸丑)牛 煞西\n\n"
              "彭祖百忌:己不破券二比并亡 未不服药毒气入肠\n\n"
              "吉神宜趋:要安\n\n"
              "宜:安床 祭祀 祈福 求嗣 冠笄 伐木 架马 动土 开池 开厕 结网 "
              "入殓 除服 成服\n\n"
              "凶神宜忌:月煞 月虚 月害 四击 八专 勾陈\n\n"
              "忌:安门 栽种 作灶 治病");
  }
  EXPECT_TRUE(dialogs.prompts.empty());
}

TEST_F(AlmanacWindowTest, ListsOfferEveryYearOfTheTable) {
  window->Run(kTodayDetailsAction);
  TFormHuangdao* almanac = Last<TFormHuangdao>();
  auto* years = Child<QComboBox>(almanac, "SYear");
  ASSERT_EQ(years->count(), 200);
  EXPECT_EQ(years->itemText(0), "1901");
  EXPECT_EQ(years->itemText(199), "2100");
  EXPECT_TRUE(years->isEditable());
  auto* months = Child<QComboBox>(almanac, "SMonth");
  EXPECT_EQ(months->count(), 12);
  EXPECT_EQ(months->itemText(0), "01");
  auto* days = Child<QComboBox>(almanac, "Sday");
  EXPECT_EQ(days->count(), 31);
  EXPECT_EQ(days->itemText(30), "31");
  const QString glossary = Text(almanac, "Memo2");
  EXPECT_TRUE(glossary.startsWith(
      QStringLiteral("嫁娶 ：男娶女嫁，举行结婚大典的吉日 \n")));
  EXPECT_TRUE(glossary.endsWith(QStringLiteral("挂匾 ：指悬挂招牌或各种匾额")));
  EXPECT_EQ(glossary.count('\n'), 33);
}

TEST_F(AlmanacWindowTest, ReckonsTypedDays) {
  window->Run(kTodayDetailsAction);
  TFormHuangdao* almanac = Last<TFormHuangdao>();
  // A month without its zero is looked up and shown as typed.
  Reckon(almanac, "2024", "2", "10");
  EXPECT_EQ(S(Text(almanac, "Label1")), "2024-2-10  正月初一 星期六");
  EXPECT_TRUE(
      Text(almanac, "Memo1").startsWith(QStringLiteral("岁次:甲辰年\n")));
  // A year off the list.
  Reckon(almanac, "1990", "05", "01");
  EXPECT_EQ(S(Text(almanac, "Label1")), "1990-05-01  四月初七 星期二");
  EXPECT_TRUE(dialogs.prompts.empty());
}

TEST_F(AlmanacWindowTest, RefusalsAndDaysWithoutARowKeepTheDisplay) {
  window->Run(kTodayDetailsAction);
  TFormHuangdao* almanac = Last<TFormHuangdao>();
  const QString summary = Text(almanac, "Label1");
  const QString entries = Text(almanac, "Memo1");
  const struct {
    const char* year;
    const char* month;
    const char* day;
    const char* prompt;  // nullptr: none
  } cases[] = {
      {"", "02", "03", "请选择年!"},
      {"2008", " ", "03", "请选择月!"},
      {"2008", "02", "", "请选择日!"},
      {"2008", "2", "30", "请选择有效的日期!"},
      {"2008", "二", "3", "请选择有效的日期!"},
      {"1890", "01", "01", nullptr},  // a date, but no row
      {"2101", "01", "01", nullptr},
  };
  for (const auto& c : cases) {
    dialogs.prompts.clear();
    Reckon(almanac, c.year, c.month, c.day);
    if (c.prompt != nullptr) {
      EXPECT_EQ(dialogs.prompts, std::vector<std::string>{c.prompt}) << c.year;
    } else {
      EXPECT_TRUE(dialogs.prompts.empty()) << c.year;
    }
    EXPECT_EQ(Text(almanac, "Label1"), summary) << c.year;
    EXPECT_EQ(Text(almanac, "Memo1"), entries) << c.year;
  }
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(AlmanacWindowTest, TwoWindowsAreIndependent) {
  window->Run(kTodayDetailsAction);
  window->Run(kTodayDetailsAction);
  const std::vector<TFormHuangdao*> windows = Opened<TFormHuangdao>();
  ASSERT_EQ(windows.size(), 2u);
  Reckon(windows[0], "2100", "12", "31");
  EXPECT_EQ(S(Text(windows[0], "Label1")), "2100-12-31  腊月初一 星期五");
  EXPECT_EQ(S(Text(windows[1], "Label1")), "2026-12-11  冬月初三 星期五");
  QTest::mouseClick(Child<QPushButton>(windows[0], "ButtonClose"),
                    Qt::LeftButton);
  DeletePostedWindows();
  EXPECT_EQ(Opened<TFormHuangdao>().size(), 1u);
}

TEST_F(AlmanacWindowTest, AMissingFileShowsTheErrorBoxAndKeepsTheDisplay) {
  QTemporaryDir empty;
  auto* almanac = new TFormHuangdao(ReferenceStore(empty.path().toStdString()),
                                    std::nullopt, window.get());
  almanac->show();
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_NE(dialogs.errors[0].find("TarselBirth.dll"), std::string::npos);
  EXPECT_EQ(Text(almanac, "Label1"), QString());
  EXPECT_EQ(Text(almanac, "Memo1"), QString());
  almanac->close();
}

// --- 吉日查询
// -----------------------------------------------------------------

TEST_F(AlmanacWindowTest, AnActivityItemOpensTheSearchOnItsActivity) {
  Menu(QStringLiteral("吉日"), QStringLiteral("嫁娶吉日"));
  TFrmZeri* search = Last<TFrmZeri>();
  ASSERT_NE(search, nullptr);
  EXPECT_FALSE(search->isModal());
  EXPECT_EQ(search->windowTitle(), QStringLiteral("吉日查询"));
  auto* activity = Child<QComboBox>(search, "ActivityList");
  EXPECT_EQ(activity->currentText(), QStringLiteral("嫁娶"));
  EXPECT_EQ(activity->itemText(0), QStringLiteral("开市"));
  EXPECT_EQ(activity->itemText(14), QStringLiteral("安葬"));
  EXPECT_GT(activity->count(), 100);
  EXPECT_EQ(Child<QDateEdit>(search, "FromDate")->date(), QDate(2026, 12, 11));
  EXPECT_EQ(Child<QDateEdit>(search, "ToDate")->date(), QDate(2027, 3, 11));

  auto* results = Child<QTreeWidget>(search, "ResultList");
  ASSERT_GT(results->topLevelItemCount(), 5);
  const ReferenceStore store(KELVARA_BIN_DIR);
  for (int i = 0; i < results->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = results->topLevelItem(i);
    const std::optional<DateTime> day = ParseIsoDate(S(item->text(0)));
    ASSERT_TRUE(day);
    EXPECT_TRUE(SuitsActivity(*LookUpAlmanacDay(store, *day), "嫁娶"))
        << S(item->text(0));
  }
  EXPECT_TRUE(S(Child<QLabel>(search, "ResultCount")->text()).find("宜嫁娶") !=
              std::string::npos);
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(AlmanacWindowTest, TheSearchItemOpensWithoutSearching) {
  Menu(QStringLiteral("吉日"), QStringLiteral("吉日查询"));
  TFrmZeri* search = Last<TFrmZeri>();
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(Child<QTreeWidget>(search, "ResultList")->topLevelItemCount(), 0);
  // Choosing an animal leaves out the days that clash with it.
  Child<QComboBox>(search, "ActivityList")
      ->setCurrentText(QStringLiteral("出行"));
  search->Search();
  const int all = Child<QTreeWidget>(search, "ResultList")->topLevelItemCount();
  Child<QComboBox>(search, "AnimalList")->setCurrentText(QStringLiteral("马"));
  search->Search();
  auto* results = Child<QTreeWidget>(search, "ResultList");
  EXPECT_LT(results->topLevelItemCount(), all);
  const ReferenceStore store(KELVARA_BIN_DIR);
  for (int i = 0; i < results->topLevelItemCount(); ++i) {
    const DateTime day = *ParseIsoDate(S(results->topLevelItem(i)->text(0)));
    EXPECT_EQ(LookUpAlmanacDay(store, day)->cong.find(")马"),
              std::string::npos);
  }
}

TEST_F(AlmanacWindowTest, ASpanOutsideTheTableIsRefused) {
  Menu(QStringLiteral("吉日"), QStringLiteral("吉日查询"));
  TFrmZeri* search = Last<TFrmZeri>();
  Child<QDateEdit>(search, "ToDate")->setDate(QDate(2101, 1, 5));
  search->Search();
  EXPECT_EQ(dialogs.prompts,
            std::vector<std::string>{std::string(kSpanOutsideTableMessage)});
  Child<QDateEdit>(search, "ToDate")->setDate(QDate(2026, 12, 1));
  search->Search();
  EXPECT_EQ(dialogs.prompts.back(), kSpanReversedMessage);
}

TEST_F(AlmanacWindowTest, DoubleClickingADayOpensItsAlmanac) {
  Menu(QStringLiteral("吉日"), QStringLiteral("安葬吉日"));
  TFrmZeri* search = Last<TFrmZeri>();
  auto* results = Child<QTreeWidget>(search, "ResultList");
  ASSERT_GT(results->topLevelItemCount(), 1);
  QTreeWidgetItem* item = results->topLevelItem(1);
  const std::string date = S(item->text(0));
  emit results->itemDoubleClicked(item, 0);
  TFormHuangdao* almanac = Last<TFormHuangdao>();
  ASSERT_NE(almanac, nullptr);
  EXPECT_TRUE(S(Text(almanac, "Label1")).starts_with(date + "  "));
  EXPECT_EQ(Child<QComboBox>(almanac, "SYear")->currentText(),
            Q(date.substr(0, 4)));
}

TEST_F(AlmanacWindowTest, SearchWithoutTheFileShowsTheErrorBox) {
  QTemporaryDir empty;
  auto* search = new TFrmZeri(ReferenceStore(empty.path().toStdString()),
                              std::string("嫁娶"), window.get());
  search->show();
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_NE(dialogs.errors[0].find("TarselBirth.dll"), std::string::npos);
  EXPECT_EQ(Child<QComboBox>(search, "ActivityList")->count(), 15);
  search->Search();
  EXPECT_EQ(dialogs.errors.size(), 2u);
  EXPECT_EQ(Child<QTreeWidget>(search, "ResultList")->topLevelItemCount(), 0);
  search->close();
}

}  // namespace
}  // namespace kelvara
