#include "numbers/digit_reading_window.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <algorithm>

#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/reading_window_placement.h"
#include "numbers/digit_reading.h"
#include "refdata/failure_policy.h"

namespace kelvara {
namespace {

constexpr int kWidth = 460;
constexpr int kHeight = 300;
constexpr int kTelephoneHeight = 370;

constexpr std::string_view kInputNote = "请注意：手机号码是11位，请正确输入。";
constexpr std::string_view kTelephoneNote =
    "注：有些人会问，手机号码为什么会影响一个人的运势？其实这就像风水、阳宅会"
    "影响运势命运的意义是一样的。虽然这只是一个号码，但是它与您的生活息息相关，"
    "也代表您与所有人的沟通桥梁！";

constexpr const char* kResultNames[] = {"LabelEcho", "LabelKey", "LabelState",
                                        "LabelVerdict", "LabelDetail"};

// Typed text: digits only, and typing stops at `limit` characters. A longer
// number put into the field when the window opens is kept; it may be
// shortened but not lengthened.
class DigitFieldValidator : public QValidator {
 public:
  DigitFieldValidator(QLineEdit* edit, int limit)
      : QValidator(edit), limit_(limit), length_(edit->text().size()) {
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { length_ = text.size(); });
  }

  State validate(QString& input, int&) const override {
    for (const QChar c : input) {
      if (c < u'0' || c > u'9') return Invalid;
    }
    return input.size() <= std::max<qsizetype>(limit_, length_) ? Acceptable
                                                                : Invalid;
  }

 private:
  int limit_;
  qsizetype length_;  // of the text the field holds
};

}  // namespace

DigitReadingWindow::DigitReadingWindow(ReferenceStore store,
                                       const DigitReadingKindInfo& kind,
                                       std::string_view number, QWidget* parent)
    : ReadingWindow(kind.window_class, kind.caption,
                    QSize(kWidth, kind.kind == DigitReadingKind::kTelephone
                                      ? kTelephoneHeight
                                      : kHeight),
                    Modality::kModal, parent),
      store_(std::move(store)),
      kind_(kind) {
  const bool telephone = kind.kind == DigitReadingKind::kTelephone;
  auto* column = new QVBoxLayout(this);

  auto* input_row = new QHBoxLayout;
  input_row->addWidget(MakeLabel(kind.input_caption));
  number_ = MakeField("EditDigits");
  number_->setText(Q(number));
  number_->setValidator(new DigitFieldValidator(number_, kind.max_length));
  input_row->addWidget(number_, 1);
  input_row->addWidget(
      MakeButton("ButtonReckon", "测算", [this] { Reckon(); }));
  input_row->addWidget(MakeCloseButton());
  column->addLayout(input_row);
  if (telephone) {
    QLabel* note = MakeLabel(kInputNote, "LabelInputNote");
    note->setStyleSheet(QStringLiteral("color: #b00000;"));
    column->addWidget(note);
  }

  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  column->addWidget(rule);

  auto* results = new QGridLayout;
  results->setColumnStretch(1, 1);
  results->setVerticalSpacing(8);
  const auto captions = DigitResultCaptions(kind.kind);
  for (std::size_t i = 0; i < results_.size(); ++i) {
    QLabel* caption = MakeLabel(captions[i]);
    caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    results_[i] = MakeResultLabel(kResultNames[i]);
    results_[i]->setTextFormat(Qt::PlainText);
    results->addWidget(caption, static_cast<int>(i), 0);
    results->addWidget(results_[i], static_cast<int>(i), 1);
  }
  // The personality or the reading takes the room that is left.
  results->setRowStretch(static_cast<int>(results_.size()) - 1, 1);
  column->addLayout(results, 1);

  if (telephone) {
    QLabel* note = MakeLabel(kTelephoneNote, "LabelNote");
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #505050;"));
    column->addWidget(note);
  }

  connect(number_, &QLineEdit::returnPressed, this, [this] { Reckon(); });
}

void DigitReadingWindow::OnFirstShown() {
  number_->setFocus();
  if (!number_->text().isEmpty()) Reckon();
}

void DigitReadingWindow::Reckon() {
  DigitReading reading;
  // A telephone table that cannot be read ends the reading without a
  // message; the labels keep what they showed.
  if (!RunAbandoningSilently([&] {
        reading = ReadDigitString(store_, kind_.kind, S(number_->text()));
      })) {
    return;
  }
  if (!reading.message.empty()) {
    Refuse(reading.message, number_);
    return;
  }
  const auto values = DigitResultValues(reading);
  for (std::size_t i = 0; i < results_.size(); ++i) {
    results_[i]->setText(Q(values[i]));
  }
}

void OpenDigitReadingWindow(TFrmmain& window, const CommandRequest& request) {
  const DigitReadingKindInfo* kind =
      DigitReadingKindOfWindow(request.action.name);
  if (kind == nullptr) return;
  ShowOverMainWindow(*new DigitReadingWindow(window.store(), *kind,
                                             request.arguments.text, &window),
                     window);
}

}  // namespace kelvara
