// Plan401KCalc, the 401(k) planner: eight text boxes inside their cyan labels
// down the left, the year-by-year grid (or its Quick Help panel) on the
// right and the button strip along the bottom.
#pragma once

#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "plan401k/plan401k_calculator.hpp"
#include "widgets/calculator_form_widget.hpp"

namespace zephora {

class Plan401KScreen : private CalculatorOwner<Plan401KCalculator>, public CalculatorForm {
 public:
  Plan401KScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent = nullptr);
};

}  // namespace zephora
