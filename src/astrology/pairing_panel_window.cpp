#include "astrology/pairing_panel_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "app/main_window_pictures.h"
#include "app/qt_text.h"
#include "astrology/pairing_kinds.h"

namespace kelvara {

PairingPanel::PairingPanel(std::function<void(const CommandRequest&)> run,
                           QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("PairingPanel"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  column->addWidget(MakeSectionHeading(this, QStringLiteral("缘分配对")));
  auto* rows = new QGridLayout;
  rows->setContentsMargins(4, 0, 2, 0);
  rows->setVerticalSpacing(1);
  // Which list is whose: one caption above each column.
  for (const auto& [caption, column_index] :
       {std::pair{"男", 0}, std::pair{"女", 1}}) {
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    label->setAlignment(Qt::AlignCenter);
    label->setObjectName(column_index == 0 ? QStringLiteral("CaptionMan")
                                           : QStringLiteral("CaptionWoman"));
    rows->addWidget(label, 0, column_index);
  }
  int row = 1;
  for (const PairingKindInfo& kind : PairingKinds()) {
    QStringList items;
    for (std::string_view entry : kind.entries) items << Q(entry);
    auto make_list = [this, &items](std::string_view name) {
      auto* list = new QComboBox(this);
      list->setObjectName(Q(name));
      list->addItems(items);
      list->setCurrentIndex(0);
      list->setFixedWidth(72);
      list->setMaxVisibleItems(16);
      return list;
    };
    QComboBox* man = make_list(kind.panel_man);
    QComboBox* woman = make_list(kind.panel_woman);
    auto* button = MakePictureButton(this, Q(kind.panel_button),
                                     Q(kind.panel_glyph), Q(kind.caption));
    rows->addWidget(man, row, 0);
    rows->addWidget(woman, row, 1);
    rows->addWidget(button, row, 2);
    const Action action = Window(kind.window_class);
    const std::string_view caption = kind.caption;
    connect(button, &QToolButton::clicked, this,
            [run, action, caption, man, woman] {
              run({action,
                   caption,
                   {{},
                    S(man->currentText().trimmed()),
                    S(woman->currentText().trimmed())}});
            });
    ++row;
  }
  column->addLayout(rows);
}

}  // namespace kelvara
