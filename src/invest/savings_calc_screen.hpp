// SavingsCalc, the investment planner: six entry fields on the left, the
// result grid (or its Quick Help panel) on the right, the button strip along
// the bottom, and the "&Year" button that opens the investments-during-the-year
// dialog. Opened for planning (ScreenMode 1) or comparisons (ScreenMode 2).
#pragma once

#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "invest/investment_calculator.hpp"
#include "widgets/calculator_form_widget.hpp"

namespace zephora {

class SavingsCalcScreen : private CalculatorOwner<InvestmentCalculator>, public CalculatorForm {
 public:
  SavingsCalcScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent = nullptr);

  void OpenYearDialog();
  Int16 ComparisonCount() const { return calculator.ComparisonCount(); }
};

}  // namespace zephora
