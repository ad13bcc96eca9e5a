#pragma once

#include <optional>

#include "app/command_catalogue.h"
#include "app/reading_window.h"
#include "base/datetime.h"
#include "refdata/reference_store.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace kelvara {

class TFrmmain;

// The almanac window (黄道吉日), 600 × 464, modeless, deleted when closed:
// the editable lists `SYear` (1901 … 2100), `SMonth` (01 … 12) and `Sday`
// (01 … 31), "测算" (`ButtonReckon`) and "关闭" (`ButtonClose`), the day
// summary `Label1` in red, the day's entries in `Memo1` and the glossary in
// `Memo2`. When first shown it puts its day (today unless given) into the
// lists and reckons it. "测算" refuses an empty or impossible date with its
// message; a day without a row leaves the display as it was; a lookup that
// cannot run shows the error box and leaves it as well.
class TFormHuangdao : public ReadingWindow {
  Q_OBJECT

 public:
  TFormHuangdao(ReferenceStore store, std::optional<DateTime> day,
                QWidget* parent = nullptr);

  // "测算": looks the chosen day up and shows it.
  void Reckon();

 private:
  void OnFirstShown() override;

  ReferenceStore store_;
  std::optional<DateTime> first_day_;
  QComboBox* year_ = nullptr;
  QComboBox* month_ = nullptr;
  QComboBox* day_ = nullptr;
  QLabel* summary_ = nullptr;
  QPlainTextEdit* entries_ = nullptr;
};

// Opens a new almanac window on `day` (today when nullopt) over `main_window`.
void ShowAlmanacWindow(const ReferenceStore& store, std::optional<DateTime> day,
                       QWidget& main_window);

// 黄道吉日 and the today panel's "查看详情": a new almanac window on today.
void OpenAlmanacWindow(TFrmmain& window, const CommandRequest& request);

}  // namespace kelvara
