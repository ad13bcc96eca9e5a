#include "app/document_view_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <array>

#include "app/main_window_pictures.h"
#include "app/qt_text.h"

namespace kelvara {
namespace {

const QColor kDocumentBackground(246, 255, 238);
const QString kDocumentFontFamily = QStringLiteral("WenQuanYi Zen Hei Mono");

// The size list: caption and point size, in list order.
constexpr std::array<std::pair<const char*, int>, 6> kFontSizes{{
    {"三号", 16},
    {"小三号", 15},
    {"四号", 14},
    {"小四号", 12},
    {"五号", 11},
    {"小五号", 9},
}};
constexpr int kDefaultPointSize = 9;
constexpr int kStartFontItem = 5;  // 小五号

// What the centre shows before the first reading.
class PictureBackground : public QWidget {
 public:
  explicit PictureBackground(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (cache_.size() != size()) cache_ = DocumentBackground(size());
    QPainter p(this);
    p.drawPixmap(0, 0, cache_);
  }

 private:
  QPixmap cache_;
};

}  // namespace

DocumentView::DocumentView(ReportDocument& document,
                           std::function<void(const CommandRequest&)> run,
                           QWidget* parent)
    : QWidget(parent), document_(document) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(3);

  stack_ = new QStackedWidget(this);
  auto* background = new PictureBackground(stack_);
  background->setObjectName(QStringLiteral("DocumentBackground"));
  stack_->addWidget(background);

  memo_ = new QPlainTextEdit(stack_);
  memo_->setObjectName(QStringLiteral("RzMemo1"));
  memo_->setReadOnly(true);
  memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setContextMenuPolicy(Qt::NoContextMenu);
  memo_->setUndoRedoEnabled(false);
  QPalette palette = memo_->palette();
  palette.setColor(QPalette::Base, kDocumentBackground);
  palette.setColor(QPalette::Text, Qt::black);
  // The selection stays visible when the document loses the focus.
  for (auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
    palette.setColor(QPalette::Inactive, role,
                     palette.color(QPalette::Active, role));
  }
  memo_->setPalette(palette);
  QFont font(kDocumentFontFamily);
  font.setFamilies({kDocumentFontFamily});
  font.setPointSize(kDefaultPointSize);
  font.setStyleHint(QFont::TypeWriter);
  memo_->setFont(font);
  stack_->addWidget(memo_);
  column->addWidget(stack_, 1);

  auto* strip = new QHBoxLayout;
  strip->setContentsMargins(0, 0, 0, 2);
  strip->setSpacing(4);
  auto* size_label = new QLabel(QStringLiteral("字体大小："), this);
  size_label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  strip->addWidget(size_label);
  font_sizes_ = new QComboBox(this);
  font_sizes_->setObjectName(QStringLiteral("CBFont"));
  for (const auto& [caption, points] : kFontSizes) {
    font_sizes_->addItem(QString::fromUtf8(caption));
  }
  font_sizes_->setEditable(true);
  font_sizes_->setCurrentIndex(kStartFontItem);
  font_sizes_->setFixedWidth(80);
  connect(font_sizes_, &QComboBox::currentTextChanged, this,
          [this] { SetFontSize(); });
  strip->addWidget(font_sizes_);
  strip->addStretch(1);
  struct BottomButton {
    const char* name;
    const char* caption;
    Action action;
  };
  for (const BottomButton& b : {
           BottomButton{"ButtonPrint", "打印", {}},
           BottomButton{"ButtonSave", "保存", {}},
           BottomButton{"ButtonContact", "联系我们", {}},
           BottomButton{"ButtonExit", "退出", Command("Exit")},
       }) {
    auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setFixedSize(70, 24);
    strip->addWidget(button);
    if (b.action.kind == ActionKind::kNone) continue;
    const CommandRequest request{b.action, b.caption, {}};
    connect(button, &QPushButton::clicked, this,
            [run, request] { run(request); });
  }
  column->addLayout(strip);
  Bind();
}

int DocumentView::PointSizeOfFontItem(int index) {
  if (index < 0 || index >= static_cast<int>(kFontSizes.size())) {
    return kDefaultPointSize;
  }
  return kFontSizes[static_cast<std::size_t>(index)].second;
}

void DocumentView::SetFontSize() {
  const int index =
      font_sizes_->findText(font_sizes_->currentText(), Qt::MatchExactly);
  QFont font = memo_->font();
  font.setPointSize(PointSizeOfFontItem(index));
  memo_->setFont(font);
}

void DocumentView::Bind() {
  document_.SetListener([this](ReportDocument::Change change) {
    using Change = ReportDocument::Change;
    const auto& lines = document_.lines();
    switch (change) {
      case Change::kCleared:
        memo_->clear();
        break;
      case Change::kLineAdded:
        if (lines.size() == 1) {
          memo_->setPlainText(Q(lines.back()));
        } else {
          QTextCursor cursor(memo_->document());
          cursor.movePosition(QTextCursor::End);
          cursor.insertBlock();
          cursor.insertText(Q(lines.back()));
        }
        break;
      case Change::kReplaced:
        memo_->setPlainText(Q(document_.Text()));
        break;
      case Change::kShowTop: {
        QTextCursor cursor(memo_->document());
        cursor.movePosition(QTextCursor::Start);
        memo_->setTextCursor(cursor);
        memo_->verticalScrollBar()->setValue(0);
        break;
      }
    }
    if (document_.visible()) stack_->setCurrentWidget(memo_);
  });
}

}  // namespace kelvara
