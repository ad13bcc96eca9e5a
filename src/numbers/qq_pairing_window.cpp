#include "numbers/qq_pairing_window.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/main_window.h"
#include "app/prompt_dialog.h"
#include "app/qt_text.h"
#include "app/reading_window_placement.h"
#include "base/text.h"
#include "numbers/qq_pairing.h"
#include "refdata/failure_policy.h"

namespace kelvara {
namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 280;
constexpr FieldRule kQQField{.max_length = 18, .digits_only = true};

}  // namespace

TFormQQpeidui::TFormQQpeidui(ReferenceStore store, QWidget* parent)
    : ReadingWindow("TFormQQpeidui", "QQ号码缘分配对", QSize(kWidth, kHeight),
                    Modality::kModal, parent),
      store_(std::move(store)) {
  mine_ = MakeField("QQ1", kQQField);
  theirs_ = MakeField("QQ2", kQQField);

  auto* fields = new QGridLayout;
  fields->addWidget(MakeLabel("我的QQ："), 0, 0);
  fields->addWidget(mine_, 0, 1);
  fields->addWidget(MakeButton("ButtonReckon", "测算", [this] { Reckon(); }), 0,
                    2);
  fields->addWidget(MakeLabel("对方QQ："), 1, 0);
  fields->addWidget(theirs_, 1, 1);
  fields->addWidget(MakeCloseButton(), 1, 2);
  fields->setColumnStretch(1, 1);

  auto* group = new QGroupBox(QStringLiteral("测算结果"), this);
  group->setObjectName(QStringLiteral("GroupResult"));
  result_ = MakeResultLabel("LabelResult");
  result_->setTextFormat(Qt::PlainText);
  auto* lines = new QVBoxLayout(group);
  lines->addWidget(result_);
  lines->addStretch(1);

  auto* column = new QVBoxLayout(this);
  column->addLayout(fields);
  column->addWidget(group, 1);
}

void TFormQQpeidui::Reckon() {
  const std::string mine = Trim(S(mine_->text()));
  const std::string theirs = Trim(S(theirs_->text()));
  if (const auto refusal = CheckQQPair(mine, theirs)) {
    Refuse(refusal->message,
           refusal->field == QQPairField::kMine ? mine_ : theirs_);
    return;
  }
  std::string text;
  if (RunUnguarded(
          [&] { text = QQPairText(store_, mine, theirs); },
          [this](std::string_view error) { ShowErrorBox(this, error); })) {
    result_->setText(Q(text));
  }
}

void OpenQQPairingWindow(TFrmmain& window, const CommandRequest&) {
  ShowOverMainWindow(*new TFormQQpeidui(window.store(), &window), window);
}

}  // namespace kelvara
