#include "app/input_strip_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "app/main_window_pictures.h"
#include "app/qt_text.h"

namespace kelvara {
namespace {

constexpr int kStripHeight = 81;
const QColor kButtonNavy(0, 0, 128);

QStringList Numbers(int first, int last) {
  QStringList items;
  for (int i = first; i <= last; ++i) items << QString::number(i);
  return items;
}

template <typename Texts>
QStringList Items(const Texts& texts) {
  QStringList items;
  for (const auto& text : texts) items << Q(text);
  return items;
}

QComboBox* MakeCombo(QWidget* parent, const char* name,
                     const QStringList& items, const QString& current,
                     int width) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  combo->addItems(items);
  combo->setEditable(true);
  combo->setCurrentIndex(std::max(0, static_cast<int>(items.indexOf(current))));
  combo->setFixedWidth(width);
  combo->setMaxVisibleItems(16);
  return combo;
}

QLabel* MakeLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  return label;
}

}  // namespace

InputStrip::InputStrip(std::function<void(const CommandRequest&)> run,
                       QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("InputStrip"));
  setFixedHeight(kStripHeight);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 4, 8, 6);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);

  auto* title = new QLabel(QStringLiteral("请输入基本信息："), this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  grid->addWidget(title, 0, 0, 1, 4);

  auto make_name = [this](const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setValidator(new GbkByteLimit(kNameFieldBytes, edit));
    edit->setFixedWidth(48);
    return edit;
  };
  const BirthPanel defaults;
  // Row 1: the person.
  auto* person = new QHBoxLayout;
  person->setSpacing(4);
  person->addWidget(MakeLabel(this, QStringLiteral("姓")));
  person->addWidget(make_name("NameA"));
  person->addWidget(MakeLabel(this, QStringLiteral("名")));
  person->addWidget(make_name("NameB"));
  person->addWidget(MakeLabel(this, QStringLiteral("姓别")));
  person->addWidget(MakeCombo(this, "Sex",
                              {QStringLiteral("男"), QStringLiteral("女")},
                              Q(defaults.sex), 46));
  person->addWidget(MakeLabel(this, QStringLiteral("血型")));
  person->addWidget(MakeCombo(this, "Xuxing", Items(kBloodTypeNames),
                              Q(defaults.blood_type), 58));
  person->addStretch(1);
  grid->addLayout(person, 1, 0);

  // Row 2: the moment of birth.
  auto* moment = new QHBoxLayout;
  moment->setSpacing(4);
  moment->addWidget(MakeCombo(this, "ComDate",
                              {QStringLiteral("公历"), QStringLiteral("农历")},
                              QStringLiteral("公历"), 58));
  moment->addWidget(
      MakeCombo(this, "SYear", Numbers(1900, 2030), Q(defaults.year), 62));
  moment->addWidget(MakeLabel(this, QStringLiteral("年")));
  moment->addWidget(
      MakeCombo(this, "SMonth", Numbers(1, 12), Q(defaults.month), 46));
  moment->addWidget(MakeLabel(this, QStringLiteral("月")));
  moment->addWidget(
      MakeCombo(this, "Sday", Numbers(1, 31), Q(defaults.day), 46));
  moment->addWidget(MakeLabel(this, QStringLiteral("日")));
  moment->addWidget(
      MakeCombo(this, "Shour", Items(HourItems()), Q(defaults.hour_item), 66));
  moment->addWidget(MakeLabel(this, QStringLiteral("时")));
  moment->addWidget(
      MakeCombo(this, "Fengzhong", Numbers(0, 59), Q(defaults.minute), 46));
  moment->addWidget(MakeLabel(this, QStringLiteral("分")));
  moment->addStretch(1);
  grid->addLayout(moment, 2, 0);

  // The reading buttons, two by two on the right.
  auto* button_grid = new QGridLayout;
  button_grid->setSpacing(3);
  int index = 0;
  for (const StripButton& b : InputStripButtons()) {
    auto* button = new QPushButton(Q(b.caption), this);
    button->setObjectName(Q(b.name));
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, kButtonNavy);
    button->setPalette(palette);
    button->setFixedSize(78, 26);
    const CommandRequest request{b.action, b.caption, {}};
    connect(button, &QPushButton::clicked, this,
            [run, request] { run(request); });
    if (b.hidden) {
      button->setVisible(false);
    } else {
      button_grid->addWidget(button, index / 2, index % 2);
      ++index;
    }
  }
  grid->addLayout(button_grid, 1, 1, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
  grid->setColumnStretch(0, 1);
}

void InputStrip::paintEvent(QPaintEvent*) {
  if (background_.size() != size()) background_ = InputStripBackground(size());
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
}

BirthPanel InputStrip::PanelTexts() const {
  // Searched in the strip alone: the reading windows, children of the main
  // window, may use the same names (姓氏起源's list is SYear too).
  auto text = [this](const char* name) -> std::string {
    const QString object_name = QString::fromLatin1(name);
    if (auto* edit = findChild<QLineEdit*>(object_name)) {
      return S(edit->text());
    }
    if (auto* combo = findChild<QComboBox*>(object_name)) {
      return S(combo->currentText());
    }
    return {};
  };
  BirthPanel panel;
  panel.surname = text("NameA");
  panel.given_name = text("NameB");
  panel.sex = text("Sex");
  panel.blood_type = text("Xuxing");
  // The calendar is read from the selected item: typed text that matches no
  // item counts as no selection, which means lunar.
  auto* calendar = findChild<QComboBox*>(QStringLiteral("ComDate"));
  panel.calendar_item =
      calendar->findText(calendar->currentText(), Qt::MatchExactly);
  panel.year = text("SYear");
  panel.month = text("SMonth");
  panel.day = text("Sday");
  panel.hour_item = text("Shour");
  panel.minute = text("Fengzhong");
  return panel;
}

void InputStrip::ClearNames() {
  for (const char* name : {"NameA", "NameB"}) {
    findChild<QLineEdit*>(QString::fromLatin1(name))->clear();
  }
  FocusSurname();
}

void InputStrip::FocusSurname() {
  findChild<QLineEdit*>(QStringLiteral("NameA"))->setFocus();
}

}  // namespace kelvara
