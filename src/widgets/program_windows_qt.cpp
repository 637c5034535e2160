#include "widgets/program_windows_qt.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "storage/display_preferences.hpp"
#include "widgets/forms_qt.hpp"
#include "widgets/zoom_qt.hpp"

namespace zephora {
namespace {

// The control that had the keyboard when a secondary window opened: it has
// the keyboard back when the window closes. It lives on the window.
class KeyboardHome : public QObject {
 public:
  KeyboardHome(QWidget& window, QWidget* control) : QObject(&window), control_(control) { setObjectName(kName); }
  static constexpr const char* kName = "zephoraKeyboardHome";
  static KeyboardHome* Of(const QWidget& window) {
    return window.findChild<KeyboardHome*>(kName, Qt::FindDirectChildrenOnly);
  }
  QWidget* Control() const { return control_.data(); }

 private:
  QPointer<QWidget> control_;
};

// Where the keyboard is as a window opens: the focused control, else the one
// that last had it in the program's window on view or in the new window's
// owner.
QWidget* KeyboardNow(const QWidget& opening) {
  QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && focused->window() != &opening) {
    return focused;
  }
  if (const QWidget* owner = opening.parentWidget(); owner != nullptr && owner->window()->isVisible()) {
    if (QWidget* inOwner = owner->window()->focusWidget()) {
      return inOwner;
    }
    return owner->window();
  }
  if (QWidget* inView = ProgramWindowInView()) {
    return inView->focusWidget() != nullptr ? inView->focusWidget() : inView;
  }
  return nullptr;
}

void GiveKeyboard(QWidget& window) {
  window.raise();
  window.activateWindow();
  if (window.focusWidget() == nullptr && window.focusPolicy() != Qt::NoFocus) {
    window.setFocus(Qt::ActiveWindowFocusReason);
  }
}

// Hands the keyboard back when a secondary window closes: to the control that
// opened it, or where that has gone, to the program's window on view.
void HandBackFrom(QWidget& window) {
  KeyboardHome* home = KeyboardHome::Of(window);
  if (home == nullptr) {
    return;
  }
  QWidget* control = home->Control();
  home->deleteLater();
  home->setObjectName(QString());  // a showing again records afresh
  if (control == nullptr || !control->isVisible()) {
    control = ProgramWindowInView();
    if (control != nullptr && control->focusWidget() != nullptr) {
      control = control->focusWidget();
    }
  }
  // Another secondary window still open over the program keeps the keyboard.
  if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != &window && modal->isVisible() &&
                                                          (control == nullptr || control->window() != modal)) {
    return;
  }
  HandKeyboardBack(control);
}

// The keys that close a window which is no dialog (the help): Escape, as a
// dialog closes; Ctrl+W and Alt+F4, which no window manager gives it here.
bool ClosesTheWindow(const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_Escape && mods == Qt::NoModifier) ||
         (key.key() == Qt::Key_W && mods == Qt::ControlModifier) ||
         (key.key() == Qt::Key_F4 && mods == Qt::AltModifier);
}

}  // namespace

ProgramWindows::ProgramWindows(std::function<void(int)> zoomChanged, QObject* parent)
    : QObject(parent), zoomChanged_(std::move(zoomChanged)) {
  QCoreApplication::instance()->installEventFilter(this);
}

ProgramWindows::~ProgramWindows() {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeEventFilter(this);
  }
}

bool ProgramWindows::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show: {
      if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow()) {
        break;
      }
      auto* window = static_cast<QWidget*>(watched);
      if (IsZoomedWindow(*window)) {
        ZoomWindow(*window);
      }
      if (!IsSecondaryWindow(*window)) {
        break;
      }
      if (KeyboardHome::Of(*window) == nullptr) {
        new KeyboardHome(*window, KeyboardNow(*window));
      }
      // The window finishes its own showing first (a message box finds its
      // size there), then it is placed before the display shows it.
      watched->event(event);
      CentreOnProgram(*window, KeyboardHome::Of(*window)->Control());
      GiveKeyboard(*window);
      return true;
    }
    case QEvent::Polish:
      // A table, a list, a tree is one Tab stop in every window: arrows move
      // inside it, Tab goes on to the next control.
      if (auto* view = qobject_cast<QAbstractItemView*>(watched)) {
        view->setTabKeyNavigation(false);
      }
      break;
    case QEvent::Resize:
      // A window that finds its size again after it was placed (a message
      // box at a new zoom) stays centred; one a person resizes keeps its place.
      if (watched->isWidgetType() && !event->spontaneous()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->isVisible() && IsSecondaryWindow(*window)) {
          const KeyboardHome* home = KeyboardHome::Of(*window);
          CentreOnProgram(*window, home != nullptr ? home->Control() : nullptr);
        }
      }
      break;
    case QEvent::Hide:
      if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() && !event->spontaneous()) {
        HandBackFrom(*static_cast<QWidget*>(watched));
      }
      break;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
      if (!watched->isWidgetType()) {
        break;
      }
      const auto* key = static_cast<QKeyEvent*>(event);
      QWidget* window = static_cast<QWidget*>(watched)->window();
      if (IsSecondaryWindow(*window) && qobject_cast<QDialog*>(window) == nullptr && ClosesTheWindow(*key)) {
        event->accept();
        if (event->type() == QEvent::KeyPress) {
          window->close();
        }
        return true;
      }
      const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
      if (mods != Qt::ControlModifier) {
        break;
      }
      int percent = 0;
      switch (key->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
          percent = ZoomStep(ZoomPercent(), 1);
          break;
        case Qt::Key_Minus:
          percent = ZoomStep(ZoomPercent(), -1);
          break;
        case Qt::Key_0:
          percent = kSmallestZoomPercent;
          break;
        default:
          break;
      }
      if (percent == 0) {
        break;
      }
      event->accept();  // the key is the zoom's, not a field's
      if (event->type() == QEvent::KeyPress) {
        SetZoomPercent(percent);
        if (zoomChanged_) {
          zoomChanged_(percent);
        }
      }
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zephora
