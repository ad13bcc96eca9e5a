#include "almanac/today_panel_window.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

#include "almanac/almanac.h"
#include "app/main_window_pictures.h"
#include "app/qt_text.h"

namespace kelvara {
namespace {

struct TodayField {
  const char* name;
  const char* label;
  std::string AlmanacDay::*value;
  QColor color;
};

const TodayField kFields[] = {
    {"TodaySuici", "岁次：", &AlmanacDay::suici, Qt::black},
    {"TodayWuhang", "五行：", &AlmanacDay::wuhang, Qt::black},
    {"TodayCong", "冲：", &AlmanacDay::cong, Qt::black},
    {"TodayJsyq", "吉神：", &AlmanacDay::jsyq, Qt::black},
    {"TodayXsyq", "凶神：", &AlmanacDay::xsyq, Qt::black},
    {"TodayYi", "宜：", &AlmanacDay::yi, QColor(0, 0, 128)},
    {"TodayJi", "忌：", &AlmanacDay::ji, QColor(200, 0, 0)},
};

}  // namespace

TodayPanel::TodayPanel(std::function<void(const CommandRequest&)> run,
                       QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("TodayPanel"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  QLabel* heading = MakeSectionHeading(this, QStringLiteral("今日黄历"));
  auto* details =
      new QLabel(QStringLiteral("<a href=\"#\" style=\"color:#0000ff; "
                                "text-decoration:underline;\">查看详情</a>"),
                 heading);
  details->setObjectName(QStringLiteral("TodayDetails"));
  details->setCursor(Qt::PointingHandCursor);
  details->setAutoFillBackground(false);
  details->setGeometry(kLeftColumnWidth - 62, 3, 58, 16);
  connect(details, &QLabel::linkActivated, this, [run] {
    run({kTodayDetailsAction, "查看详情", {}});
  });
  column->addWidget(heading);

  auto* fields = new QGridLayout;
  fields->setContentsMargins(4, 0, 2, 0);
  fields->setVerticalSpacing(1);
  int row = 0;
  for (const TodayField& f : kFields) {
    auto* label = new QLabel(QString::fromUtf8(f.label), this);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    fields->addWidget(label, row, 0);
    auto* value = new QLabel(this);
    value->setObjectName(QString::fromLatin1(f.name));
    value->setFixedWidth(kLeftColumnWidth - 46);
    value->setFixedHeight(17);
    value->setWordWrap(false);
    QPalette palette = value->palette();
    palette.setColor(QPalette::WindowText, f.color);
    value->setPalette(palette);
    fields->addWidget(value, row, 1);
    ++row;
  }
  column->addLayout(fields);
}

void TodayPanel::Fill(const ReferenceStore& store, DateTime day,
                      const ErrorSink& show_error) {
  RunUnguarded(
      [&] {
        const auto almanac = LookUpAlmanacDay(store, day);
        if (!almanac) return;
        for (const TodayField& f : kFields) {
          findChild<QLabel*>(QString::fromLatin1(f.name))
              ->setText(Q((*almanac).*(f.value)));
        }
      },
      show_error);
}

}  // namespace kelvara
