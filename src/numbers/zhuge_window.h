#pragma once

#include <array>
#include <functional>
#include <string>

#include "app/command_catalogue.h"
#include "app/reading_window.h"

class QLineEdit;

namespace kelvara {

class TFrmmain;

// The question dialog of the Zhuge divination (测字算命): an introduction
// (`LabelIntro`), the prompt 请输入你测试的三个字: and three fields `Edit1`,
// `Edit2`, `Edit3` of one Chinese character each (typed characters below
// code 127 are discarded; Enter moves to the next field, from the third to
// 测算). `ButtonReckon` (测算) closes the dialog with the question, the three
// trimmed fields one after the other, whatever they hold; `ButtonClear`
// (清除) empties the fields and the dialog stays; `ButtonClose` (关闭), like
// closing the window, closes it with the empty question. Modal; created for
// one question, it deletes itself when closed.
class TFrmcezhi : public ReadingWindow {
  Q_OBJECT

 public:
  // `answer` receives the question once, as the dialog closes.
  explicit TFrmcezhi(std::function<void(const std::string& question)> answer,
                     QWidget* parent = nullptr);

 protected:
  void OnFirstShown() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void(const std::string&)> answer_;
  std::array<QLineEdit*, 3> fields_{};
  bool reckoned_ = false;  // closed by 测算
  bool answered_ = false;
};

// 诸葛算命, 测字论命 and 诸葛神数: asks the question and, when the dialog
// closes, writes the Zhuge report of it into the document. A lookup that
// cannot run ends the report silently; the lines written stay.
void RunZhuge(TFrmmain& window, const CommandRequest& request);

}  // namespace kelvara
