#include "app/reading_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "app/prompt_dialog.h"
#include "app/qt_text.h"
#include "base/text.h"

namespace kelvara {

ReadingWindow::ReadingWindow(std::string_view window_class,
                             std::string_view caption, QSize client_size,
                             Modality modality, QWidget* parent, Sizing sizing)
    : QWidget(parent, modality == Modality::kModal ? Qt::Dialog : Qt::Window) {
  setObjectName(Q(window_class));
  setWindowTitle(Q(caption));
  setAttribute(Qt::WA_DeleteOnClose);
  if (modality == Modality::kModal) setWindowModality(Qt::ApplicationModal);
  if (sizing == Sizing::kFixed) {
    setFixedSize(client_size);
  } else {
    resize(client_size);
  }
}

QLineEdit* ReadingWindow::MakeField(std::string_view name, FieldRule rule) {
  auto* field = new QLineEdit(this);
  field->setObjectName(Q(name));
  if (rule.max_length > 0) field->setMaxLength(rule.max_length);
  if (rule.digits_only) {
    field->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), field));
  }
  return field;
}

QLabel* ReadingWindow::MakeLabel(std::string_view text, std::string_view name) {
  auto* label = new QLabel(Q(text), this);
  if (!name.empty()) label->setObjectName(Q(name));
  return label;
}

QLabel* ReadingWindow::MakeResultLabel(std::string_view name) {
  QLabel* label = MakeLabel({}, name);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QPushButton* ReadingWindow::MakeButton(std::string_view name,
                                       std::string_view caption,
                                       std::function<void()> on_click) {
  auto* button = new QPushButton(Q(caption), this);
  button->setObjectName(Q(name));
  button->setAutoDefault(false);
  connect(button, &QPushButton::clicked, this, std::move(on_click));
  return button;
}

QPushButton* ReadingWindow::MakeCloseButton() {
  return MakeButton("ButtonClose", "关闭", [this] { close(); });
}

QPlainTextEdit* ReadingWindow::MakeReadOnlyText(std::string_view name) {
  auto* text = new QPlainTextEdit(this);
  text->setObjectName(Q(name));
  text->setReadOnly(true);
  text->setUndoRedoEnabled(false);
  return text;
}

bool ReadingWindow::Refuse(std::string_view message, QWidget* field) {
  ShowPrompt(this, message);
  if (field != nullptr) field->setFocus();
  return false;
}

bool ReadingWindow::SaveTextAs(std::string_view proposed,
                               const std::vector<std::string>& lines) {
  const QString chosen =
      AskSaveFileName(this, QStringLiteral("保存"), Q(proposed),
                      QStringLiteral("文本文件 (*.txt)"));
  if (chosen.isEmpty()) return false;
  const std::string path = S(chosen) + ".txt";
  if (!WriteTextFile(path, lines)) {
    ShowPrompt(this,
               "无法保存到“" + path + "”，请检查文件夹是否存在、是否可写。");
    return false;
  }
  return true;
}

void ReadingWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_once_) return;
  shown_once_ = true;
  OnFirstShown();
}

}  // namespace kelvara
