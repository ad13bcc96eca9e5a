#pragma once

#include "app/command_catalogue.h"
#include "app/reading_window.h"
#include "refdata/reference_store.h"

class QLabel;
class QLineEdit;

namespace kelvara {

class TFrmmain;

// The QQ pairing window (QQ号码缘分配对): the own number in `QQ1` (我的QQ：)
// and the other's in `QQ2` (对方QQ：), both digits only and at most 18
// characters; `ButtonReckon` (测算) checks them (CheckQQPair: the message,
// then the focus on the field it names) and shows QQPairText in the
// word-wrapping label `LabelResult` of the group 测算结果 (`GroupResult`).
// Enter runs nothing; `ButtonClose` (关闭) closes. A QQpd that cannot be
// read shows the error box and the label keeps its text. Modal; it deletes
// itself when closed.
class TFormQQpeidui : public ReadingWindow {
  Q_OBJECT

 public:
  explicit TFormQQpeidui(ReferenceStore store, QWidget* parent = nullptr);

 private:
  void Reckon();

  ReferenceStore store_;
  QLineEdit* mine_ = nullptr;
  QLineEdit* theirs_ = nullptr;
  QLabel* result_ = nullptr;
};

// QQ缘分配对: opens the QQ pairing window.
void OpenQQPairingWindow(TFrmmain& window, const CommandRequest& request);

}  // namespace kelvara
