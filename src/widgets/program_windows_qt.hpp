// Every window of the program goes through one place. A window shows at the
// zoom in force and is laid out at it; a dialog, message box, file dialog,
// progress window or help window opens centred on the program's visible
// window, takes the keyboard, and when it closes hands the keyboard back to
// the control that opened it; the help window closes with Escape as a
// dialog does. Ctrl++, Ctrl+- and Ctrl+0 zoom every window. None of it
// needs a window manager: no screen or dialog places, zooms or focuses
// itself.
#pragma once

#include <QObject>
#include <functional>

#include "widgets/window_place_qt.hpp"

namespace zephora {

class ProgramWindows : public QObject {
 public:
  // `zoomChanged` hears of each new zoom the keys chose (to keep it for later).
  explicit ProgramWindows(std::function<void(int percent)> zoomChanged = {}, QObject* parent = nullptr);
  ~ProgramWindows() override;
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(int)> zoomChanged_;
};

}  // namespace zephora
