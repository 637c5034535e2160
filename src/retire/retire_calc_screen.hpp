// RetireCalc, the retirement income screen: the capital, its growth rate, the
// withdrawal and (for a percentage withdrawal) the years down the left, the
// two withdrawal options below them, the year table or its Quick Help panel on
// the right and the button strip along the bottom.
#pragma once

#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "retire/retirement_calculator.hpp"
#include "widgets/calculator_form_widget.hpp"

namespace zephora {

class RetireCalcScreen : private CalculatorOwner<RetirementCalculator>, public CalculatorForm {
 public:
  RetireCalcScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent = nullptr);

  // An option button's choice: an open Quick Help panel takes the new mode's
  // text, the results are forgotten and the mode's defaults are shown.
  void ChooseWithdrawal(WithdrawalChoice choice);

 protected:
  void ChooseScreenMode(Int16 screenMode) override {
    ChooseWithdrawal(screenMode == 2 ? WithdrawalChoice::FixedAmount : WithdrawalChoice::Percentage);
  }

 private:
  // The fields, their labels and their texts as the current mode has them.
  void ShowWithdrawalMode();
};

}  // namespace zephora
