#pragma once

#include <QWidget>
#include <functional>

#include "app/command_catalogue.h"

namespace kelvara {

// The left column's section 缘分配对: a row per pairing kind with the man's
// list, the woman's list (choose-only, first entry selected, captioned 男 and
// 女 above them) and a picture button that opens the kind's window through
// `run` with both choices.
class PairingPanel : public QWidget {
  Q_OBJECT

 public:
  PairingPanel(std::function<void(const CommandRequest&)> run, QWidget* parent);
};

}  // namespace kelvara
