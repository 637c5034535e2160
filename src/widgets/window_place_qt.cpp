/*
 * Tells secondary windows from full-size ones by a widget property and the window type, and works
 * out where a secondary window goes. CentreOnProgram looks up the window in view afresh on each
 * call and keeps no state, so the program's screen must already be visible and at its final size
 * when it is called.
 */
#include "widgets/window_place_qt.hpp"

#include <algorithm>

#include <QApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include "widgets/forms_qt.hpp"

namespace zephora {
namespace {

bool IsFullScreen(const QWidget& window) { return window.property(kFullScreenProperty).toBool(); }

}  // namespace

bool IsSecondaryWindow(const QWidget& window) {
  if (!window.isWindow() || IsFullScreen(window)) {
    return false;
  }
  const Qt::WindowType type = window.windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
}

QWidget* ProgramWindowInView() {
  QWidget* inView = nullptr;
  // The first visible match is a fallback that a later one replaces if it has a focus widget, so a
  // screen wins over the backdrop in either list order.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && IsFullScreen(*top)) {
      // The screen in front holds the keyboard's place; the backdrop none.
      if (inView == nullptr || top->focusWidget() != nullptr) {
        inView = top;
      }
    }
  }
  return inView;
}

void CentreOnProgram(QWidget& window, const QWidget* opener) {
  QRect around;
  const QScreen* screen = window.screen();
  const QWidget* program = ProgramWindowInView();
  if (program == nullptr || program == &window) {
    // No full-size screen on view: the window it belongs to, or the one it was opened from.
    program = window.parentWidget() != nullptr ? window.parentWidget()->window()
              : opener != nullptr              ? opener->window()
                                               : nullptr;
  }
  // A hidden parent or opener gives no centre; the window's own screen serves instead.
  if (program != nullptr && program != &window && program->isVisible()) {
    around = program->frameGeometry();
    screen = program->screen();
  } else if (screen != nullptr) {
    around = screen->availableGeometry();
  } else {
    return;
  }
  const QSize size = window.frameGeometry().size().expandedTo(window.size());
  QRect place(QPoint(0, 0), size);
  place.moveCenter(around.center());
  if (screen != nullptr) {
    const QRect room = screen->availableGeometry();
    // QRect::right() is left + width - 1, hence the + 1: in a room from 0 to 1919, a window 400
    // wide goes no further than 1520. The outer max keeps the left edge in view when the window is
    // wider than the room.
    place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() - place.width() + 1)));
    place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() - place.height() + 1)));
  }
  window.move(place.topLeft());  // a window's position is its frame's
}

}  // namespace zephora
