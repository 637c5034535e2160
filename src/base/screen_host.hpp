// How a screen asks for navigation. The program's navigator implements it;
// a screen never shows or hides another screen itself.
#pragma once

#include <string>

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
  // The value-trend screens hand over to one another: `id` (the trend menu,
  // the entry form, the averages screen or the trend graph) is shown in
  // front and the trend screen that asked leaves view. The entry form and the
  // trend graph are destroyed whenever they are left and created afresh for
  // each showing; the trend menu and the averages screen are only hidden, and
  // go when the trend menu is left with ExitToMenu.
  virtual void ShowTrendScreen(ScreenId id) = 0;
  // A saved plan: the calculator it belongs to is opened afresh in the plan's
  // mode, filled and calculated (the current screen is left without a
  // question: the screen asked before). A host without plans ignores it.
  virtual void OpenPlan(const std::string& /*file*/) {}
  // A plan was saved or opened: it heads the recent plans.
  virtual void RememberPlan(const std::string& /*file*/) {}
};

}  // namespace zephora
