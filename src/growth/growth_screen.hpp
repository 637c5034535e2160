// FindCompoundCalc, the compound growth finder: cost, value, term and name
// down the left, the comparison table (or its Quick Help panel) on the right
// and the button strip along the bottom. Each Calculate adds an entry; the
// entries stay, whatever is typed, until the screen is left.
#pragma once

#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "growth/growth_calculator.hpp"
#include "widgets/calculator_form_widget.hpp"

namespace zephora {

class GrowthScreen : private CalculatorOwner<GrowthCalculator>, public CalculatorForm {
 public:
  GrowthScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent = nullptr);

  // The finder's reset: as the standard one, but the count of entries made
  // stays, so that the table can still be charted and printed after an edit.
  void ResetResults() override;

  const GrowthCalculator& Calculator() const { return calculator; }
};

}  // namespace zephora
