#pragma once

#include <optional>
#include <string>

#include "app/command_catalogue.h"
#include "app/reading_window.h"
#include "refdata/reference_store.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace kelvara {

class TFrmmain;

// The auspicious-day search (吉日查询), modeless, deleted when closed: the
// activity list `ActivityList` (the 吉日 menu's fifteen first, then the
// others), the span `FromDate` … `ToDate` (today and three months on), the
// animal list `AnimalList` ("不限" or 鼠 … 猪: days clashing with it are left
// out), "查询" (`ButtonSearch`), "关闭" (`ButtonClose`), the matching days in
// `ResultList` (date, weekday, lunar date, day pillar, officer, 宜, 忌) and
// their count in `ResultCount`. Double-clicking a day opens the almanac
// window on it. A span outside the table is refused with a message; a lookup
// that cannot run shows the error box.
class TFrmZeri : public ReadingWindow {
  Q_OBJECT

 public:
  // `activity`: chosen, and searched as soon as the window shows.
  TFrmZeri(ReferenceStore store, std::optional<std::string> activity,
           QWidget* parent = nullptr);

  // "查询".
  void Search();

 private:
  void OnFirstShown() override;
  void OpenDay(QTreeWidgetItem* item);

  ReferenceStore store_;
  std::optional<std::string> first_activity_;
  QComboBox* activity_ = nullptr;
  QDateEdit* from_ = nullptr;
  QDateEdit* to_ = nullptr;
  QComboBox* animal_ = nullptr;
  QTreeWidget* results_ = nullptr;
  QLabel* count_ = nullptr;
};

// 吉日查询 and the fifteen "X吉日" items: a new search window; "X吉日"
// chooses X and searches at once.
void OpenAuspiciousDaySearch(TFrmmain& window, const CommandRequest& request);

}  // namespace kelvara
