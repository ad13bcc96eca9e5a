#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kelvara {

// What a typed field of a reading window accepts.
struct FieldRule {
  int max_length = 0;        // characters; 0: no limit
  bool digits_only = false;  // only 0-9 (Backspace and Enter still work)
};

// The base of the small reading windows: a top-level window with its class
// as objectName, its caption as title and a fixed client size, deleted when
// closed, modal or not as its reading says. It offers the pieces these
// windows are made of — fields with their rules, result labels, buttons,
// "关闭", a read-only text — plus a refusal (message, then focus on the
// field), saving a text through the save dialog, and a hook run once when the
// window is first shown. Subclasses lay the pieces out themselves.
class ReadingWindow : public QWidget {
  Q_OBJECT

 public:
  enum class Modality { kModal, kModeless };
  enum class Sizing { kFixed, kResizable };

 protected:
  ReadingWindow(std::string_view window_class, std::string_view caption,
                QSize client_size, Modality modality, QWidget* parent,
                Sizing sizing = Sizing::kFixed);

  QLineEdit* MakeField(std::string_view name, FieldRule rule = {});
  QLabel* MakeLabel(std::string_view text, std::string_view name = {});
  // A word-wrapping label whose text can be selected and copied.
  QLabel* MakeResultLabel(std::string_view name);
  QPushButton* MakeButton(std::string_view name, std::string_view caption,
                          std::function<void()> on_click);
  // "关闭" (ButtonClose): closes the window.
  QPushButton* MakeCloseButton();
  QPlainTextEdit* MakeReadOnlyText(std::string_view name);

  // Shows `message` and moves the focus to `field`. Returns false, so that a
  // check can end with `return Refuse(...)`.
  bool Refuse(std::string_view message, QWidget* field);

  // Asks for a file name (the save dialog, titled "保存", proposing
  // `proposed` with the filter "文本文件|*.txt") and writes `lines` there in
  // UTF-8 with ".txt" appended. A write that fails is reported. Returns true
  // when the file was written.
  bool SaveTextAs(std::string_view proposed,
                  const std::vector<std::string>& lines);

  // Runs once, when the window is first shown (after it is placed).
  virtual void OnFirstShown() {}

  void showEvent(QShowEvent* event) override;

 private:
  bool shown_once_ = false;
};

}  // namespace kelvara
