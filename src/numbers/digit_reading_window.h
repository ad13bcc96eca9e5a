#pragma once

#include <array>
#include <string_view>

#include "app/command_catalogue.h"
#include "app/reading_window.h"
#include "numbers/digit_reading_kinds.h"
#include "refdata/reference_store.h"

class QLabel;
class QLineEdit;

namespace kelvara {

class TFrmmain;

// The window of a digit-string reading, one for each kind of
// DigitReadingKinds(): TFrm_SJcs "手机号码测算" (a telephone number),
// TFrmQQhm "QQ号码测试" (a QQ number), TFrm_onther "任意号码分析" (any other
// number). Its objectName and captions are the kind's. Modal; it deletes
// itself when closed.
//
// Controls: the number field `EditDigits` under the kind's input caption,
// `ButtonReckon` (测算; Enter in the field too) and `ButtonClose` (关闭), and
// the five captioned results `LabelEcho`, `LabelKey`, `LabelState`,
// `LabelVerdict`, `LabelDetail`. The telephone window also shows its two
// notes, `LabelInputNote` under the field and `LabelNote` at the bottom.
//
// The field takes the digits 0-9 only, and typing stops at the kind's
// length limit; a longer number given when the window opens stays whole (the
// reading then refuses it if it is too large). Shown with a non-empty field,
// the window reckons at once.
class DigitReadingWindow : public ReadingWindow {
  Q_OBJECT

 public:
  DigitReadingWindow(ReferenceStore store, const DigitReadingKindInfo& kind,
                     std::string_view number, QWidget* parent = nullptr);

 protected:
  void OnFirstShown() override;

 private:
  void Reckon();

  ReferenceStore store_;
  const DigitReadingKindInfo& kind_;
  QLineEdit* number_ = nullptr;
  // In the order of DigitResultCaptions.
  std::array<QLabel*, 5> results_{};
};

// 手机号码分析, QQ号码分析, 更多数字分析 and the quick-entry rows 手机, QQ号,
// 数字: opens the window of the request's class (TFrm_SJcs, TFrmQQhm,
// TFrm_onther) with the request's text in its field.
void OpenDigitReadingWindow(TFrmmain& window, const CommandRequest& request);

}  // namespace kelvara
