// Buttons act the way the program's users expect of them: pressing one,
// by the mouse, by Enter or by its access key, first takes the focus, so
// that the field that was being typed into stores its number before the
// button's action runs.
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <functional>

namespace zephora {

inline void OnButtonClick(QAbstractButton* button, std::function<void()> action) {
  QObject::connect(button, &QAbstractButton::clicked, button, [button, action = std::move(action)] {
    button->setFocus(Qt::ShortcutFocusReason);
    action();
  });
}

}  // namespace zephora
