// How a screen asks for navigation. The program's navigator implements it;
// a screen never shows or hides another screen itself.
#pragma once

#include "base/session_state.hpp"

namespace zephora {

class ScreenHost {
 public:
  virtual ~ScreenHost() = default;
  // The current full-size screen is done: it is destroyed and the main menu shown.
  virtual void ExitToMenu() = 0;
  // A calculator's Show Graph: the calculator is hidden (kept with its inputs
  // and grid) and the chart screen is created and shown.
  virtual void OpenChart() = 0;
  // The chart screen's Exit: it is destroyed and the calculator that opened it shown again.
  virtual void CloseChart() = 0;
};

}  // namespace zephora
