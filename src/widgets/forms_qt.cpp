/*
 * Keeps the layout scale behind a writable reference and returns the keyboard to a visible
 * control's window.
 */
#include "widgets/forms_qt.hpp"

namespace zephora {

double& TwipScaleSetting() {
  static double scale = 1.0;
  return scale;
}

void HandKeyboardBack(QWidget* control) {
  if (control == nullptr || !control->isVisible()) {
    return;
  }
  QWidget* window = control->window();
  window->activateWindow();
  if (control->isEnabled()) {
    control->setFocus(Qt::ActiveWindowFocusReason);
  } else if (QWidget* focused = window->focusWidget()) {
    // A disabled control cannot take the focus, so the window's last focused widget regains it.
    focused->setFocus(Qt::ActiveWindowFocusReason);
  }
}

}  // namespace zephora
