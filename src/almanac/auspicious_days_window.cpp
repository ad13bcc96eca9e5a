#include "almanac/auspicious_days_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <utility>

#include "almanac/almanac_window.h"
#include "almanac/auspicious_days.h"
#include "app/main_window.h"
#include "app/prompt_dialog.h"
#include "app/qt_text.h"
#include "app/reading_window_placement.h"
#include "base/clock.h"
#include "calendar/lunar_calendar.h"
#include "refdata/failure_policy.h"

namespace kelvara {
namespace {

constexpr int kWidth = 780;
constexpr int kHeight = 500;
constexpr int kMonthsAhead = 3;
constexpr std::string_view kAnyAnimal = "不限";
constexpr int kDayRole = Qt::UserRole;

const char* const kColumnTitles[] = {"日期", "星期", "农历", "日柱",
                                     "建除", "宜",   "忌"};
constexpr int kColumnWidths[] = {84, 52, 72, 44, 36, 260};

QDate ToQDate(DateTime day) {
  const CivilDate d = DecodeDate(day);
  return QDate(d.year, d.month, d.day);
}

DateTime FromQDate(const QDate& date) {
  return EncodeDate(date.year(), date.month(), date.day());
}

QDateEdit* DateField(QWidget* parent, const char* name, const QDate& date) {
  auto* field = new QDateEdit(date, parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  field->setCalendarPopup(true);
  return field;
}

}  // namespace

TFrmZeri::TFrmZeri(ReferenceStore store, std::optional<std::string> activity,
                   QWidget* parent)
    : ReadingWindow("TFrmZeri", "吉日查询", QSize(kWidth, kHeight),
                    Modality::kModeless, parent, Sizing::kResizable),
      store_(std::move(store)),
      first_activity_(std::move(activity)) {
  activity_ = new QComboBox(this);
  activity_->setObjectName(QStringLiteral("ActivityList"));
  activity_->setMaxVisibleItems(20);
  for (const std::string_view name : kFeaturedActivities) {
    activity_->addItem(Q(name));
  }
  if (first_activity_) activity_->setCurrentText(Q(*first_activity_));

  const QDate today = ToQDate(Clock::Today());
  from_ = DateField(this, "FromDate", today);
  to_ = DateField(this, "ToDate", today.addMonths(kMonthsAhead));

  animal_ = new QComboBox(this);
  animal_->setObjectName(QStringLiteral("AnimalList"));
  animal_->addItem(Q(kAnyAnimal));
  for (const std::string_view animal : kAnimalNames)
    animal_->addItem(Q(animal));

  auto* search = MakeButton("ButtonSearch", "查询", [this] { Search(); });
  auto* close_button = MakeCloseButton();

  results_ = new QTreeWidget(this);
  results_->setObjectName(QStringLiteral("ResultList"));
  results_->setRootIsDecorated(false);
  results_->setUniformRowHeights(true);
  results_->setAlternatingRowColors(true);
  results_->setSelectionBehavior(QAbstractItemView::SelectRows);
  results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QStringList titles;
  for (const char* title : kColumnTitles) titles << QString::fromUtf8(title);
  results_->setHeaderLabels(titles);
  for (int i = 0; i < static_cast<int>(std::size(kColumnWidths)); ++i) {
    results_->setColumnWidth(i, kColumnWidths[i]);
  }
  connect(results_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { OpenDay(item); });

  count_ = MakeLabel({}, "ResultCount");

  auto* query = new QHBoxLayout;
  query->addWidget(MakeLabel("宜："));
  query->addWidget(activity_);
  query->addSpacing(8);
  query->addWidget(MakeLabel("从"));
  query->addWidget(from_);
  query->addWidget(MakeLabel("到"));
  query->addWidget(to_);
  query->addSpacing(8);
  query->addWidget(MakeLabel("避开冲生肖："));
  query->addWidget(animal_);
  query->addStretch(1);
  query->addWidget(search);
  query->addWidget(close_button);
  auto* column = new QVBoxLayout(this);
  column->addLayout(query);
  column->addWidget(results_, 1);
  column->addWidget(count_);
}

void TFrmZeri::OnFirstShown() {
  const bool listed = RunUnguarded(
      [this] {
        const std::vector<std::string> activities =
            SearchableActivities(store_);
        for (std::size_t i = kFeaturedActivities.size(); i < activities.size();
             ++i) {
          activity_->addItem(Q(activities[i]));
        }
      },
      [this](std::string_view error) { ShowErrorBox(this, error); });
  if (first_activity_ && listed) Search();
}

void TFrmZeri::Search() {
  const DateTime from = FromQDate(from_->date());
  const DateTime to = FromQDate(to_->date());
  if (const auto refusal = SearchSpanRefusal(from, to)) {
    Refuse(*refusal, from < kFirstAlmanacDay || to < from ? from_ : to_);
    return;
  }
  const std::string activity = S(activity_->currentText());
  const std::string animal =
      animal_->currentIndex() > 0 ? S(animal_->currentText()) : std::string();
  RunUnguarded(
      [&] {
        const std::vector<DatedAlmanacDay> days =
            FindAuspiciousDays(store_, activity, animal, from, to);
        results_->clear();
        for (const DatedAlmanacDay& day : days) {
          QStringList cells;
          for (const std::string& cell : AuspiciousDayColumns(day)) {
            cells << Q(cell);
          }
          auto* item = new QTreeWidgetItem(results_, cells);
          item->setData(0, kDayRole, day.day);
          item->setToolTip(5, cells[5]);
          item->setToolTip(6, cells[6]);
        }
        count_->setText(
            days.empty() ? Q("所选日期内没有宜" + activity + "的日子。")
                         : Q("共找到 " + std::to_string(days.size()) + " 个宜" +
                             activity + "的日子，双击一行查看当日黄历。"));
      },
      [this](std::string_view error) { ShowErrorBox(this, error); });
}

void TFrmZeri::OpenDay(QTreeWidgetItem* item) {
  if (item == nullptr) return;
  const DateTime day = item->data(0, kDayRole).toDouble();
  QWidget* owner = parentWidget() != nullptr ? parentWidget() : this;
  ShowAlmanacWindow(store_, day, *owner);
}

void OpenAuspiciousDaySearch(TFrmmain& window, const CommandRequest& request) {
  ShowOverMainWindow(
      *new TFrmZeri(window.store(), ActivityOfMenuCaption(request.caption),
                    &window),
      window);
}

}  // namespace kelvara
