// MortgageCalc, the mortgage and loan screen: principal, rate and term with
// the compounding and payment-frequency lists down the left, the buttons of
// its three dialogs and the two view options below them, the seven result
// figures across the top, the amortisation grid (or its Quick Help panel) in
// the middle and the button strip along the bottom.
#pragma once

#include <QLabel>

#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "mortgage/mortgage_calculator.hpp"
#include "widgets/calculator_form_widget.hpp"

class QComboBox;

namespace zephora {

class MortgageCalcScreen : private CalculatorOwner<MortgageCalculator>, public CalculatorForm {
 public:
  MortgageCalcScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent = nullptr);

  // Forgets the results: the seven figures are emptied with the grid.
  void ResetResults() override;
  // Calculate under the busy pointer, then the seven figures.
  void Calculate() override;

  // The buttons and options of the screen.
  void ToggleDateView();
  void OpenAdditionalPayments();
  void OpenDaysInYear();
  void ChooseView(Int16 screenMode);

  QLabel& ResultBox(const char* name) { return Control<QLabel>(name); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void ChooseScreenMode(Int16 screenMode) override { ChooseView(screenMode); }
  // The lists, the days in the year, the additional payments and the first
  // payment's date, by the command line's names.
  PlanEntries OwnPlanOptions() const override;
  PlanEntries OwnPlanInputs() const override;
  bool TakePlanEntry(const PlanEntry& entry, std::vector<Message>& refused) override;

 private:
  QComboBox* ListOnlyBox(const char* name, const FieldSpec& spec, const TwipsPlace& place);
  void PickFromList(QComboBox* box);
  void ShowResultBoxes();
  void ShowDateView(bool dates);

  QComboBox* compounding_ = nullptr;
  QComboBox* frequency_ = nullptr;
};

}  // namespace zephora
