// Forms are laid out in twips, as the program's layout tables give them:
// 1440 twips to the inch, 15 twips to a pixel at 96 dpi and 100 %. The
// display's logical DPI and the zoom scale that by one factor; Qt turns the
// result into device pixels with the screen's device-pixel ratio.
#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

namespace zephora {

// Pixels a twip takes beyond 1/15: the display's logical DPI over 96, times
// the zoom. 1 at 96 dpi and 100 %. One setting for the program and the
// graphics library it loads: defined out of line, so that the library uses
// the program's and never a copy of its own.
double& TwipScaleSetting();
inline double TwipScale() { return TwipScaleSetting(); }

// Twips to device-independent pixels (Qt scales those to the screen itself).
inline int Twips(int twips) {
  const double scale = TwipScale();
  if (scale == 1.0) {
    return (twips + 7) / 15;
  }
  return static_cast<int>(std::lround(twips * scale / 15.0));
}
inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

// Every full-size screen stands at left 60, top 345, width 9480, height 6360 twips.
inline QRect FullScreenGeometry() { return TwipsRect(60, 345, 9480, 6360); }

// A window of the program that the window manager cannot close: it is left
// only through its own buttons, which call AllowClose first where they close it.
template <typename Window>
class ClosedByItsOwnButtons : public Window {
 public:
  using Window::Window;
  // Lets the next close event through, for the program's own Exit.
  void AllowClose() { closeAllowed_ = true; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (closeAllowed_) {
      event->accept();
    } else {
      event->ignore();
    }
  }

 private:
  bool closeAllowed_ = false;
};

// Marks the program's full-size screens (the backdrop and the main menu
// among them) for the one place that places, zooms and hands the keyboard
// to every window: they keep their place, and the navigator gives them the
// keyboard.
inline constexpr const char* kFullScreenProperty = "zephoraFullScreen";

// A full-size screen: fixed place and size and no title-bar buttons.
class FullScreenForm : public ClosedByItsOwnButtons<QWidget> {
 public:
  explicit FullScreenForm(QWidget* parent = nullptr) : ClosedByItsOwnButtons<QWidget>(parent) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setGeometry(FullScreenGeometry());
    setFixedSize(FullScreenGeometry().size());
    setProperty(kFullScreenProperty, true);
  }

 protected:
  bool event(QEvent* event) override {
    const bool handled = ClosedByItsOwnButtons<QWidget>::event(event);
    if (event->type() == QEvent::WindowActivate) {
      // The control that had the keyboard has it again when the screen is
      // active again (back from a dialog, a message box or the chart), also
      // where the window system activates the window without its focus.
      QWidget* focused = focusWidget();
      if (focused != nullptr && focused->isVisible() && focused->isEnabled() &&
          QApplication::focusWidget() != focused) {
        focused->setFocus(Qt::ActiveWindowFocusReason);
      }
    }
    return handled;
  }
};

// Runs `then` once, after `widget`'s first paint has been handled (and so has
// reached the screen). The watch belongs to the widget and goes after it ran.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget& widget, std::function<void()> then) : QObject(&widget), then_(std::move(then)) {
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        then_();
        deleteLater();
      });
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

// Gives the keyboard back to a control once a window it opened has closed:
// its window is made active again and the control has the focus, also where
// no window manager hands the activation back (the keyboard would otherwise
// go to no window of the program until a mouse click).
void HandKeyboardBack(QWidget* control);

// A modal dialog of the program, without title-bar buttons. Like every
// window of the program it opens centred on the program, at the zoom, with
// the keyboard, and however it closes (a key or a click, OK, Cancel or any
// other button) the keyboard goes back to the control that had it when it
// opened: ProgramWindows does that for every window.
class ProgramDialog : public ClosedByItsOwnButtons<QDialog> {
 public:
  explicit ProgramDialog(QWidget* parent = nullptr) : ClosedByItsOwnButtons<QDialog>(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
  }
};

}  // namespace zephora
