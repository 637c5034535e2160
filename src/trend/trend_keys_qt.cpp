#include "trend/trend_keys_qt.hpp"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>

namespace zephora {
namespace {

class NoTyping : public QObject {
 public:
  NoTyping(QWidget* view, UiServices& ui, ViewKeys keys) : QObject(view), ui_(ui), keys_(keys) {
    view->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && Types(*static_cast<QKeyEvent*>(event))) {
      if (keys_ == ViewKeys::Refuse) {
        ui_.Beep();
      }
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // Enter, Delete, a paste and every key with a character, but Tab, the
  // access keys and the Ctrl keys that copy or select.
  static bool Types(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::AltModifier) != 0) {
      return false;
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Delete ||
        key.matches(QKeySequence::Paste)) {
      return true;
    }
    return !key.text().isEmpty() && (key.modifiers() & Qt::ControlModifier) == 0;
  }

  UiServices& ui_;
  ViewKeys keys_;
};

}  // namespace

void TakeNoTyping(QWidget* view, UiServices& ui, ViewKeys keys) { new NoTyping(view, ui, keys); }

}  // namespace zephora
