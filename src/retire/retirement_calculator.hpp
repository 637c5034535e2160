// The retirement income calculator: a capital, its growth rate and a
// withdrawal, either a percentage of the value for a number of years
// (ScreenMode 0) or a fixed monthly amount until the capital is gone
// (ScreenMode 2); the year table in a grid kept as last shown.
#pragma once

#include "calculator/calculator.hpp"
#include "retire/retirement_engine.hpp"

namespace zephora {

// The years field's limit: a larger number is answered with this message and
// the limit takes its place.
inline const FieldLimit kRetirementYearLimit{kRetirementMaxYears, "Wrong entry, 50 year limit."};

class RetirementCalculator : public KeptGridCalculator {
 public:
  ScreenId Screen() const override { return ScreenId::RetireCalc; }
  std::string Caption(const SessionState& /*state*/) const override { return kRetirementCaption; }
  // In the fixed amount mode the years field is hidden: the withdrawal is the last field.
  std::vector<FieldSpec> Fields(const SessionState& state) const override;
  void LoadDefaults(SessionState& state) override;
  CalcOutcome Calculate(SessionState& state) override;
  GridLayout Grid(const SessionState& state) const override;
  ChartSource Chart(const SessionState& state) const override;
  std::string HelpText(const SessionState& state) const override;
  bool HasReport() const override { return true; }
  bool PrintReport(SessionState& state, UiServices& ui, PageWriter& printer) override;
};

// The Quick Help text of the withdrawal mode (ScreenMode 2 the fixed amount).
std::string RetirementHelpText(Int16 screenMode, const std::string& currencySymbol);

}  // namespace zephora
