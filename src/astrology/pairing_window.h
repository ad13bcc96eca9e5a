#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/command_catalogue.h"
#include "app/reading_window.h"
#include "astrology/pairing_kinds.h"
#include "refdata/reference_store.h"

class QComboBox;
class QPlainTextEdit;

namespace kelvara {

class TFrmmain;

// The pairing window of one kind (星座配对 TFrm_xzhuo, 生肖配对 TFrm_SxPeid,
// 血型配对 TFrm_Xuex): its class name, caption, size, list labels and
// entries come from the kind's descriptor. Two editable lists (`ListMan`,
// `ListWoman`, starting at the given values), the read-only text
// `MemoResult` and the buttons 配对 (`ButtonPair`), 保存 (`ButtonSave`) and
// 关闭. Modal; it deletes itself when closed. When first shown it pairs the
// two values at once.
//
// 配对 replaces the text with the pairing (empty when the table has no row
// for the pair) and, when a row was found, sets the save name M配对W; a
// lookup that cannot run leaves the text as it was. 保存 does nothing before
// a pairing has set the save name or while the text is blank; otherwise it
// saves the text's lines through the save dialog (UTF-8, ".txt" appended, a
// failed write reported).
class TFrmPairing : public ReadingWindow {
  Q_OBJECT

 public:
  TFrmPairing(const ReferenceStore& store, const PairingKindInfo& kind,
              std::string_view man, std::string_view woman,
              QWidget* parent = nullptr);

  // The name proposed by 保存 (before the unsafe-character rule).
  const std::string& save_name() const { return save_name_; }

 protected:
  void OnFirstShown() override;

 private:
  void Pair();
  void Save();
  std::vector<std::string> TextLines() const;

  ReferenceStore store_;
  const PairingKindInfo& kind_;
  QComboBox* man_ = nullptr;
  QComboBox* woman_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  std::string save_name_;
};

// The pairing panel's picture buttons: opens the window of the kind named
// by request.action.name with request.arguments.man and .woman chosen (an
// empty value leaves its list at the first entry).
void OpenPairingWindow(TFrmmain& window, const CommandRequest& request);

}  // namespace kelvara
