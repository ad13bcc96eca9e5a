#include "app/reading_window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kelvara {

void ShowOverMainWindow(QWidget& window, const QWidget& main_window) {
  // A window not given a size gets its natural one when first shown; it is
  // needed before that to centre it.
  if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
  QRect frame(QPoint(), window.size());
  frame.moveCenter(main_window.frameGeometry().center());
  // A second window of the same kind opens offset from the first, so that two
  // never look like one.
  constexpr int kCascade = 24;
  const auto taken = [&window](QPoint place) {
    for (const QWidget* other : QApplication::topLevelWidgets()) {
      if (other != &window && other->isVisible() &&
          other->objectName() == window.objectName() && other->pos() == place) {
        return true;
      }
    }
    return false;
  };
  for (int tries = 0; tries < 32 && taken(frame.topLeft()); ++tries) {
    frame.translate(kCascade, kCascade);
  }
  if (const QScreen* screen = main_window.screen()) {
    const QRect area = screen->availableGeometry();
    frame.moveLeft(std::max(
        area.left(), std::min(frame.left(), area.right() - frame.width())));
    frame.moveTop(std::max(
        area.top(), std::min(frame.top(), area.bottom() - frame.height())));
  }
  window.move(frame.topLeft());
  window.show();
}

}  // namespace kelvara
