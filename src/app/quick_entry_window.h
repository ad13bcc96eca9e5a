#pragma once

#include <QWidget>
#include <functional>

#include "app/command_catalogue.h"

namespace kelvara {

// The left column's section 吉凶查询: a row per catalogue quick entry (a
// field and its picture button). The button checks the trimmed text with
// QuickEntryRefusal and shows the message through ShowPrompt, or runs the
// entry's action through `run` with the trimmed text.
class QuickEntryPanel : public QWidget {
  Q_OBJECT

 public:
  QuickEntryPanel(std::function<void(const CommandRequest&)> run,
                  QWidget* parent);
};

}  // namespace kelvara
