#include "numbers/zhuge_window.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/reading_window_placement.h"
#include "numbers/zhuge.h"
#include "refdata/failure_policy.h"

namespace kelvara {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 250;

constexpr std::string_view kIntroduction =
    "诸葛神数相传出自三国时的诸葛武侯，共有三百八十四签，每签一首签诗，并附解"
    "说，可问谋事、求财、婚姻、出行、疾病等诸般疑难。测算之前，请先静下心来，"
    "默念所要问的事情，再凭第一念头写下三个字，不必刻意挑选。程序按三字的笔画数"
    "推出签号，显示该签的签诗与解说，以供参详。\n"
    "注意：输入简体中文还是繁体中文，笔画数均按繁体笔画数计算。";

// A field holds one character that GBK writes in two bytes, or nothing:
// letters, digits and signs typed into it are discarded, and so is a second
// character.
class ZhugeFieldValidator : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int&) const override {
    return input.isEmpty() || IsZhugeCharacter(S(input)) ? Acceptable : Invalid;
  }
};

}  // namespace

TFrmcezhi::TFrmcezhi(std::function<void(const std::string&)> answer,
                     QWidget* parent)
    : ReadingWindow("TFrmcezhi", "测字算命", QSize(kWidth, kHeight),
                    Modality::kModal, parent),
      answer_(std::move(answer)) {
  QLabel* intro = MakeLabel(kIntroduction, "LabelIntro");
  intro->setWordWrap(true);
  intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* field_row = new QHBoxLayout;
  field_row->addWidget(MakeLabel("请输入你测试的三个字:"));
  constexpr const char* kNames[] = {"Edit1", "Edit2", "Edit3"};
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fields_[i] = MakeField(kNames[i]);
    fields_[i]->setValidator(new ZhugeFieldValidator(fields_[i]));
    fields_[i]->setFixedWidth(44);
    fields_[i]->setAlignment(Qt::AlignCenter);
    field_row->addWidget(fields_[i]);
  }
  field_row->addStretch(1);

  QPushButton* reckon = MakeButton("ButtonReckon", "测算", [this] {
    reckoned_ = true;
    close();
  });
  QPushButton* clear = MakeButton("ButtonClear", "清除", [this] {
    for (QLineEdit* field : fields_) field->clear();
    fields_[0]->setFocus();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(reckon);
  buttons->addWidget(clear);
  buttons->addWidget(MakeCloseButton());

  // Enter moves on: to the next field, from the last one to 测算.
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    QWidget* next = i + 1 < fields_.size()
                        ? static_cast<QWidget*>(fields_[i + 1])
                        : static_cast<QWidget*>(reckon);
    connect(fields_[i], &QLineEdit::returnPressed, next,
            [next] { next->setFocus(); });
  }

  auto* column = new QVBoxLayout(this);
  column->addWidget(intro, 1);
  column->addLayout(field_row);
  column->addLayout(buttons);
}

void TFrmcezhi::OnFirstShown() { fields_[0]->setFocus(); }

void TFrmcezhi::closeEvent(QCloseEvent* event) {
  ReadingWindow::closeEvent(event);
  if (answered_) return;
  answered_ = true;
  const std::string question =
      reckoned_ ? ZhugeQuestion(S(fields_[0]->text()), S(fields_[1]->text()),
                                S(fields_[2]->text()))
                : std::string();
  if (answer_) answer_(question);
}

void RunZhuge(TFrmmain& window, const CommandRequest&) {
  TFrmmain* main_window = &window;
  auto answer = [main_window](const std::string& question) {
    RunAbandoningSilently([&] {
      ZhugeReport(main_window->store(), question, main_window->document());
    });
  };
  ShowOverMainWindow(*new TFrmcezhi(answer, &window), window);
}

}  // namespace kelvara
