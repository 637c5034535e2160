// CapitalReqdCalc, the capital-required screen: the capital wanted, its growth
// rate and the years down the left, the year table of the yearly investment
// (or its Quick Help panel) on the right and the button strip along the bottom.
#pragma once

#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "retire/capital_calculator.hpp"
#include "widgets/calculator_form_widget.hpp"

namespace zephora {

class CapitalReqdScreen : private CalculatorOwner<CapitalCalculator>, public CalculatorForm {
 public:
  CapitalReqdScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent = nullptr);
};

}  // namespace zephora
