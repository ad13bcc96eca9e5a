#include "almanac/almanac_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

#include "almanac/almanac.h"
#include "app/main_window.h"
#include "app/prompt_dialog.h"
#include "app/qt_text.h"
#include "app/reading_window_placement.h"
#include "base/clock.h"
#include "refdata/failure_policy.h"

namespace kelvara {
namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 464;
constexpr int kFirstListedYear = 1901;
constexpr int kLastListedYear = 2100;
constexpr int kVisibleYears = 20;

// An editable drop-down list of the numbers first … last, zero-padded to
// `digits`.
QComboBox* NumberList(QWidget* parent, const char* name, int first, int last,
                      int digits) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  for (int n = first; n <= last; ++n) {
    list->addItem(QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0')));
  }
  list->setMaxVisibleItems(kVisibleYears);
  return list;
}

QString Padded(int number, int digits) {
  return QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0'));
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

}  // namespace

TFormHuangdao::TFormHuangdao(ReferenceStore store, std::optional<DateTime> day,
                             QWidget* parent)
    : ReadingWindow("TFormHuangdao", "黄道吉日", QSize(kWidth, kHeight),
                    Modality::kModeless, parent),
      store_(std::move(store)),
      first_day_(day) {
  // The selection group: the three lists, 测算 and 关闭, and the summary.
  auto* selection = new QGroupBox(this);
  selection->setObjectName(QStringLiteral("GroupSelect"));
  year_ = NumberList(selection, "SYear", kFirstListedYear, kLastListedYear, 4);
  month_ = NumberList(selection, "SMonth", 1, 12, 2);
  day_ = NumberList(selection, "Sday", 1, 31, 2);
  year_->setMinimumContentsLength(4);
  month_->setMinimumContentsLength(2);
  day_->setMinimumContentsLength(2);
  auto* reckon = MakeButton("ButtonReckon", "测算", [this] { Reckon(); });
  auto* close_button = MakeCloseButton();
  reckon->setParent(selection);
  close_button->setParent(selection);
  summary_ = new QLabel(selection);
  summary_->setObjectName(QStringLiteral("Label1"));
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QPalette red = summary_->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  summary_->setPalette(red);

  auto* choose = new QHBoxLayout;
  choose->addWidget(new QLabel(QStringLiteral("选择黄历："), selection));
  choose->addWidget(year_);
  choose->addWidget(new QLabel(QStringLiteral("年"), selection));
  choose->addWidget(month_);
  choose->addWidget(new QLabel(QStringLiteral("月"), selection));
  choose->addWidget(day_);
  choose->addWidget(new QLabel(QStringLiteral("日"), selection));
  choose->addSpacing(16);
  choose->addWidget(reckon);
  choose->addWidget(close_button);
  choose->addStretch(1);
  auto* overview = new QHBoxLayout;
  overview->addWidget(new QLabel(QStringLiteral("当日统览："), selection));
  overview->addWidget(summary_, 1);
  auto* selection_rows = new QVBoxLayout(selection);
  selection_rows->addLayout(choose);
  selection_rows->addLayout(overview);

  // The day's entries and the glossary side by side.
  auto* result = new QGroupBox(QStringLiteral("测算结果："), this);
  result->setObjectName(QStringLiteral("GroupResult"));
  entries_ = MakeReadOnlyText("Memo1");
  entries_->setParent(result);
  (new QVBoxLayout(result))->addWidget(entries_);

  auto* glossary_group = new QGroupBox(QStringLiteral("黄历名词解释："), this);
  glossary_group->setObjectName(QStringLiteral("GroupGlossary"));
  QPlainTextEdit* glossary = MakeReadOnlyText("Memo2");
  glossary->setParent(glossary_group);
  glossary->setPlainText(Q(Joined(AlmanacGlossaryLines())));
  (new QVBoxLayout(glossary_group))->addWidget(glossary);

  auto* texts = new QHBoxLayout;
  texts->addWidget(result, 3);
  texts->addWidget(glossary_group, 2);
  auto* column = new QVBoxLayout(this);
  column->addWidget(selection);
  column->addLayout(texts, 1);
}

void TFormHuangdao::OnFirstShown() {
  const CivilDate date = DecodeDate(first_day_.value_or(Clock::Today()));
  year_->setCurrentText(Padded(date.year, 4));
  month_->setCurrentText(Padded(date.month, 2));
  day_->setCurrentText(Padded(date.day, 2));
  Reckon();
}

void TFormHuangdao::Reckon() {
  const TypedAlmanacDate typed =
      ReadTypedAlmanacDate(S(year_->currentText()), S(month_->currentText()),
                           S(day_->currentText()), Clock::Today());
  if (!typed.day) return ShowPrompt(this, typed.message);
  RunUnguarded(
      [&] {
        const std::optional<AlmanacDay> row =
            LookUpAlmanacDay(store_, *typed.day);
        if (!row) return;
        summary_->setText(Q(AlmanacDaySummary(typed.joined, *row)));
        entries_->setPlainText(Q(Joined(AlmanacEntryLines(*row))));
      },
      [this](std::string_view error) { ShowErrorBox(this, error); });
}

void ShowAlmanacWindow(const ReferenceStore& store, std::optional<DateTime> day,
                       QWidget& main_window) {
  ShowOverMainWindow(*new TFormHuangdao(store, day, &main_window), main_window);
}

void OpenAlmanacWindow(TFrmmain& window, const CommandRequest&) {
  ShowAlmanacWindow(window.store(), std::nullopt, window);
}

}  // namespace kelvara
