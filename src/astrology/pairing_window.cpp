#include "astrology/pairing_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/reading_window_placement.h"
#include "astrology/pairing_reading.h"
#include "base/text.h"
#include "refdata/failure_policy.h"

namespace kelvara {
namespace {

// An editable list of the kind's entries at `value`: the entry of that text
// when there is one, else the text typed in; an empty value keeps the first
// entry.
QComboBox* MakeList(QWidget* parent, const char* name,
                    const PairingKindInfo& kind, std::string_view value) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  list->setCompleter(nullptr);  // what is typed stays as typed
  for (std::string_view entry : kind.entries) list->addItem(Q(entry));
  list->setCurrentIndex(0);
  if (!value.empty()) {
    const int index = list->findText(Q(value), Qt::MatchExactly);
    if (index >= 0) {
      list->setCurrentIndex(index);
    } else {
      list->setEditText(Q(value));
    }
  }
  return list;
}

}  // namespace

TFrmPairing::TFrmPairing(const ReferenceStore& store,
                         const PairingKindInfo& kind, std::string_view man,
                         std::string_view woman, QWidget* parent)
    : ReadingWindow(kind.window_class, kind.caption,
                    QSize(kind.client_width, kind.client_height),
                    Modality::kModal, parent),
      store_(store),
      kind_(kind) {
  man_ = MakeList(this, "ListMan", kind, man);
  woman_ = MakeList(this, "ListWoman", kind, woman);
  text_ = MakeReadOnlyText("MemoResult");
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);

  auto* lists = new QHBoxLayout;
  lists->addWidget(MakeLabel(kind.man_label));
  lists->addWidget(man_, 1);
  lists->addSpacing(12);
  lists->addWidget(MakeLabel(kind.woman_label));
  lists->addWidget(woman_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(MakeButton("ButtonPair", "配对", [this] { Pair(); }));
  buttons->addWidget(MakeButton("ButtonSave", "保存", [this] { Save(); }));
  buttons->addWidget(MakeCloseButton());

  auto* column = new QVBoxLayout(this);
  column->addLayout(lists);
  column->addWidget(text_, 1);
  column->addLayout(buttons);
}

void TFrmPairing::OnFirstShown() {
  save_name_.clear();
  Pair();
}

void TFrmPairing::Pair() {
  RunAbandoningSilently([this] {
    const auto reading = ReadPairing(store_, kind_, S(man_->currentText()),
                                     S(woman_->currentText()));
    text_->clear();
    if (!reading) return;
    QStringList lines;
    for (const std::string& line : reading->lines) lines << Q(line);
    text_->setPlainText(lines.join(QLatin1Char('\n')));
    save_name_ = reading->save_name;
  });
}

std::vector<std::string> TFrmPairing::TextLines() const {
  std::vector<std::string> lines;
  for (QTextBlock block = text_->document()->begin(); block.isValid();
       block = block.next()) {
    lines.push_back(S(block.text()));
  }
  return lines;
}

void TFrmPairing::Save() {
  if (save_name_.empty() || Trim(S(text_->toPlainText())).empty()) return;
  SaveTextAs(ProposedSaveName(save_name_), TextLines());
}

void OpenPairingWindow(TFrmmain& window, const CommandRequest& request) {
  const PairingKindInfo* kind = PairingKindOfWindow(request.action.name);
  if (kind == nullptr) return;
  ShowOverMainWindow(
      *new TFrmPairing(window.store(), *kind, request.arguments.man,
                       request.arguments.woman, &window),
      window);
}

}  // namespace kelvara
