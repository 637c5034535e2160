// How a screen asks for navigation. The program's navigator implements it;
// a screen never shows or hides another screen itself.
#pragma once

namespace zephora {

// The screens the navigator creates on show and destroys on exit.
enum class ScreenId {
  SavingsCalc,       // investment planner (ScreenMode 1 planning, 2 comparisons)
  Plan401KCalc,      // 401(k) planner
  RetireCalc,        // retirement income
  CapitalReqdCalc,   // capital required
  MortgageCalc,      // mortgage and loan (LoanKind 1 mortgage, 2 loan)
  FindCompoundCalc,  // compound growth finder
  Trendmenu,         // value-trend database menu
  GraphsAll,         // the calculators' chart screen
};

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
