// The mortgage and loan calculator (LoanKind 1 a mortgage, 2 a loan): the
// principal, rate and term fields, the compounding and payment-frequency
// lists, the amortisation grid and the result figures above it.
#pragma once

#include <memory>

#include "calculator/calculator.hpp"
#include "mortgage/amortisation_engine.hpp"
#include "mortgage/mortgage_grid.hpp"

namespace zephora {

class MortgageCalculator : public Calculator {
 public:
  ScreenId Screen() const override { return ScreenId::MortgageCalc; }
  std::string Caption(const SessionState& state) const override;
  // The term field checks its own limit and stores a loan's months as years;
  // the two lists take no typing, only a pick, which becomes the choice.
  std::vector<FieldSpec> Fields(const SessionState& state) const override;
  // Opens as the kind LoanKind says (a mortgage when it says neither).
  void LoadDefaults(SessionState& state) override;
  std::string LoadTimeText(const SessionState& state, const FieldSpec& field) const override;
  void ForgetResults(SessionState& state) override;
  CalcOutcome Calculate(SessionState& state) override;
  GridLayout Grid(const SessionState& state) const override;
  GridRows GridTexts(const SessionState& state) const override;
  ChartSource Chart(const SessionState& /*state*/) const override { return ChartSource::Mortgage; }
  std::string HelpText(const SessionState& state) const override;
  // Exit also forgets the counts of the additional payments.
  void Release(SessionState& state) override;
  bool HasReport() const override { return true; }
  Message NothingToPrint() const override;
  bool PrintReport(SessionState& state, UiServices& ui, PageWriter& printer) override;

  const MortgageChoices& Choices() const { return form_->choices; }
  const MortgageResults& Results() const { return form_->results; }
  // The figures above the grid, as they show; all empty without results.
  MortgageResultBoxes ResultBoxes(const SessionState& state) const;

 private:
  // The list choices and the last results. The lists' stores write the
  // choices, so a field declaration holds a pointer to them.
  struct Form {
    MortgageChoices choices;
    MortgageResults results;
  };
  std::unique_ptr<Form> form_ = std::make_unique<Form>();
};

// The Quick Help text of the kind.
std::string MortgageHelpText(Int16 loanKind);

}  // namespace zephora
