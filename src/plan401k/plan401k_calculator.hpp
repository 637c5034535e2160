// The 401(k) planner as a calculator: eight text boxes (the Delete key
// empties them), the year table in a grid kept as last shown.
#pragma once

#include "calculator/calculator.hpp"
#include "plan401k/plan401k_engine.hpp"

namespace zephora {

// The years field's limit: a larger number is answered with this message and
// the limit takes its place.
inline const FieldLimit kPlan401KYearLimit{kPlan401KMaxYears, "Wrong entry, 50 year limit."};

class Plan401KCalculator : public KeptGridCalculator {
 public:
  ScreenId Screen() const override { return ScreenId::Plan401KCalc; }
  std::string Caption(const SessionState& /*state*/) const override { return kPlan401KCaption; }
  std::vector<FieldSpec> Fields(const SessionState& state) const override;
  void LoadDefaults(SessionState& state) override;
  // The balance and the salary show the mask "###,,###.00" until they are edited.
  std::string LoadTimeText(const SessionState& state, const FieldSpec& field) const override;
  CalcOutcome Calculate(SessionState& state) override;
  GridLayout Grid(const SessionState& state) const override;
  ChartSource Chart(const SessionState& /*state*/) const override { return ChartSource::Plan401K; }
  bool HasReport() const override { return true; }
  bool PrintReport(SessionState& state, UiServices& ui, PageWriter& printer) override;
  std::string HelpText(const SessionState& state) const override;
};

// The Quick Help text: one instruction level with each field.
std::string Plan401KHelpText();

}  // namespace zephora
