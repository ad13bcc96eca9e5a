#include "astrology/fingerprint_window.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/reading_window_placement.h"
#include "astrology/fingerprint_reading.h"
#include "refdata/failure_policy.h"

namespace kelvara {
namespace {

constexpr int kWidth = 466;
constexpr int kHeight = 221;

constexpr std::string_view kInstructions =
    "人的性格与生俱来，指纹自出生便终生不变，所以可以借指纹来研究性格。\n"
    "测算方法：男左手，女右手。\n"
    "从拇指开始，斗（或叫箩）用O(不是零0），簸箕用X代表。\n"
    "请依次输入五个手指的代码，再按“测算”。";

}  // namespace

TFrmzhiwen::TFrmzhiwen(const ReferenceStore& store, QWidget* parent)
    : ReadingWindow("TFrmzhiwen", "指纹算命", QSize(kWidth, kHeight),
                    Modality::kModal, parent),
      store_(store) {
  auto* instructions = MakeLabel(kInstructions, "LabelInstructions");
  instructions->setWordWrap(true);
  code_ = MakeField("EditCode", {.max_length = kFingerprintCodeLength});
  // Pasted or composed text passes the same letters as the keys.
  code_->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[ox]*")), code_));
  code_->installEventFilter(this);
  auto* reckon = MakeButton("ButtonReckon", "测算", [this] { Reckon(); });
  auto* clear = MakeButton("ButtonClear", "清除", [this] { code_->clear(); });
  auto* close_button = MakeCloseButton();
  result_ = MakeResultLabel("LabelResult");

  auto* row = new QHBoxLayout;
  row->addWidget(MakeLabel("请输入您的指纹代码："));
  row->addWidget(code_, 1);
  row->addWidget(reckon);
  row->addWidget(clear);
  row->addWidget(close_button);
  auto* column = new QVBoxLayout(this);
  column->addWidget(instructions);
  column->addLayout(row);
  column->addWidget(result_, 1);
}

void TFrmzhiwen::OnFirstShown() { code_->setFocus(); }

bool TFrmzhiwen::eventFilter(QObject* watched, QEvent* event) {
  if (watched != code_ || event->type() != QEvent::KeyPress) {
    return ReadingWindow::eventFilter(watched, event);
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Backspace:
      return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      focusNextChild();
      return true;
    default:
      break;
  }
  // Of the keys that type a character only "o" and "x" reach the field.
  // Keys that type none (arrows, Delete) or a control character (Tab,
  // Ctrl+V) keep their use; the validator stops pasted text that is not
  // made of the two letters.
  const QString typed = key->text();
  if (typed.isEmpty() || !typed.front().isPrint()) return false;
  return !IsFingerprintLetter(S(typed));
}

void TFrmzhiwen::Reckon() {
  const std::string code = S(code_->text());
  result_->clear();
  RunAbandoningSilently(
      [&] { result_->setText(Q(FingerprintResultText(store_, code))); });
}

void OpenFingerprintWindow(TFrmmain& window, const CommandRequest&) {
  for (TFrmzhiwen* earlier :
       window.findChildren<TFrmzhiwen*>(Qt::FindDirectChildrenOnly)) {
    delete earlier;
  }
  ShowOverMainWindow(*new TFrmzhiwen(window.store(), &window), window);
}

}  // namespace kelvara
