#pragma once

#include <QWidget>
#include <functional>

#include "app/command_catalogue.h"
#include "base/datetime.h"
#include "refdata/failure_policy.h"
#include "refdata/reference_store.h"

class QLabel;

namespace kelvara {

// The left column's section 今日黄历: the heading with the link "查看详情"
// (blue, underlined, hand cursor; it runs kTodayDetailsAction through
// `run`) and seven one-line fields — 岁次, 五行, 冲, 吉神, 凶神, 宜 (navy), 忌
// (red) — that are cut at their edge, never wrapped.
class TodayPanel : public QWidget {
  Q_OBJECT

 public:
  TodayPanel(std::function<void(const CommandRequest&)> run, QWidget* parent);

  // Fills the fields from the almanac row of `day`; a day without a row
  // leaves them empty. A lookup that cannot run is unguarded: its text goes
  // to `show_error` and the fields stay as they were.
  void Fill(const ReferenceStore& store, DateTime day,
            const ErrorSink& show_error);
};

}  // namespace kelvara
