#pragma once

#include "app/command_catalogue.h"
#include "app/reading_window.h"
#include "refdata/reference_store.h"

class QLabel;
class QLineEdit;

namespace kelvara {

class TFrmmain;

// The fingerprint window (指纹算命): the instructions, the code field
// `EditCode` (at most five letters; only "o", "x", Backspace and Enter
// reach it as typed text, and Enter moves the focus on to 测算), the buttons
// 测算 (`ButtonReckon`), 清除 (`ButtonClear`, empties the field and keeps the
// result) and 关闭, and the result label `LabelResult`, "测算结果:" and the
// reading. Modal; it deletes itself when closed. A lookup that cannot run
// leaves the label empty.
class TFrmzhiwen : public ReadingWindow {
  Q_OBJECT

 public:
  explicit TFrmzhiwen(const ReferenceStore& store, QWidget* parent = nullptr);

 protected:
  void OnFirstShown() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Reckon();

  ReferenceStore store_;
  QLineEdit* code_ = nullptr;
  QLabel* result_ = nullptr;
};

// 指纹论命: releases a fingerprint window left from an earlier opening and
// opens a new one.
void OpenFingerprintWindow(TFrmmain& window, const CommandRequest& request);

}  // namespace kelvara
