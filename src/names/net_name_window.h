#pragma once

#include <string_view>

#include "app/command_catalogue.h"
#include "app/reading_window.h"

class QLabel;
class QLineEdit;

namespace kelvara {

class TFrmmain;

// The net-name window (网名与性格): a nickname in `EditNickname` and, on
// 测算 (`ButtonReckon`) or Enter, the name line `LabelName` and the
// personality line `LabelTrait` in the group 测算结果 (`GroupResult`).
// Modal; it deletes itself when closed.
//
// The field shows typed ASCII letters in upper case and takes at most 18
// typed characters; a longer nickname given when the window opens stays
// whole. Shown with a non-empty field, the window reckons at once.
class TFrmWangming : public ReadingWindow {
  Q_OBJECT

 public:
  explicit TFrmWangming(std::string_view nickname, QWidget* parent = nullptr);

 protected:
  void OnFirstShown() override;

 private:
  void Reckon();

  QLineEdit* nickname_ = nullptr;
  QLabel* name_line_ = nullptr;
  QLabel* trait_line_ = nullptr;
};

// 姓氏起源: opens a new surname-origin window (modeless).
void OpenSurnameOriginWindow(TFrmmain& window, const CommandRequest& request);
// 网名分析 and the quick-entry row 网名: opens the net-name window (modal)
// with the request's text as its nickname.
void OpenNetNameWindow(TFrmmain& window, const CommandRequest& request);

}  // namespace kelvara
