#include "app/quick_entry_window.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include "app/main_window_pictures.h"
#include "app/prompt_dialog.h"
#include "app/qt_text.h"
#include "base/text.h"

namespace kelvara {

QuickEntryPanel::QuickEntryPanel(std::function<void(const CommandRequest&)> run,
                                 QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("QuickEntryPanel"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  column->addWidget(MakeSectionHeading(this, QStringLiteral("吉凶查询")));
  auto* rows = new QGridLayout;
  rows->setContentsMargins(4, 0, 2, 0);
  rows->setVerticalSpacing(2);
  int row = 0;
  for (const QuickEntry& entry : QuickEntries()) {
    auto* label = new QLabel(Q(entry.label), this);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    rows->addWidget(label, row, 0);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(Q(entry.edit));
    if (entry.digits_only) {
      edit->setValidator(new QRegularExpressionValidator(
          QRegularExpression(QStringLiteral("[0-9]*")), edit));
    }
    if (entry.max_length > 0) edit->setMaxLength(entry.max_length);
    rows->addWidget(edit, row, 1);
    auto* button = MakePictureButton(
        this, Q(entry.button), QStringLiteral("测"), QStringLiteral("测算"));
    rows->addWidget(button, row, 2);
    const QuickEntry* e = &entry;
    connect(button, &QToolButton::clicked, this, [this, run, e, edit] {
      const std::string text = Trim(S(edit->text()));
      if (e->trims_field) edit->setText(Q(text));
      if (const auto refusal = QuickEntryRefusal(*e, text)) {
        return ShowPrompt(this, *refusal);
      }
      run({e->action, e->label, {text}});
    });
    if (entry.enter_runs) {
      // Enter opens the reading without the length test.
      connect(edit, &QLineEdit::returnPressed, this, [run, e, edit] {
        run({e->action, e->label, {Trim(S(edit->text()))}});
      });
    }
    ++row;
  }
  column->addLayout(rows);
}

}  // namespace kelvara
