// The capital-required calculator: the level yearly investment that grows to
// a wanted capital, year by year, in a grid kept as last shown.
#pragma once

#include "calculator/calculator.hpp"
#include "retire/capital_engine.hpp"

namespace zephora {

// The years field's limit: a larger number is answered with this message and
// the limit takes its place. (The calculation itself has room for 100 years.)
inline const FieldLimit kCapitalYearLimit{50, "Wrong entry, 50 year limit."};

class CapitalCalculator : public KeptGridCalculator {
 public:
  ScreenId Screen() const override { return ScreenId::CapitalReqdCalc; }
  std::string Caption(const SessionState& /*state*/) const override { return kCapitalCaption; }
  std::vector<FieldSpec> Fields(const SessionState& state) const override;
  void LoadDefaults(SessionState& state) override;
  CalcOutcome Calculate(SessionState& state) override;
  GridLayout Grid(const SessionState& state) const override;
  ChartSource Chart(const SessionState& /*state*/) const override { return ChartSource::CapitalRequired; }
  std::string HelpText(const SessionState& state) const override;
  bool HasReport() const override { return true; }
  bool PrintReport(SessionState& state, UiServices& ui, PageWriter& printer) override;
};

// The Quick Help text: the defaults as the worked example.
std::string CapitalHelpText(const std::string& currencySymbol);

}  // namespace zephora
