// The investment planner as a calculator: its six entry fields, the grid of
// years or of comparison rows, the planning or comparison report. It keeps
// the planner's own form-level values (the comparison count and the grid's
// texts) between Calculates.
#pragma once

#include "calculator/calculator.hpp"
#include "invest/savings_engine.hpp"

namespace zephora {

// The term field's limit: a larger number is answered with this message and
// the limit takes its place.
inline const FieldLimit kSavingsYearLimit{kMaxYears, "Wrong entry, 50 year limit."};

class InvestmentCalculator : public Calculator {
 public:
  ScreenId Screen() const override { return ScreenId::SavingsCalc; }
  std::string Caption(const SessionState& state) const override;
  std::vector<FieldSpec> Fields(const SessionState& state) const override;
  void LoadDefaults(SessionState& state) override;
  std::string LoadTimeText(const SessionState& state, const FieldSpec& field) const override;
  void ForgetResults(SessionState& state) override;
  CalcOutcome Calculate(SessionState& state) override;
  GridLayout Grid(const SessionState& state) const override;
  GridRows GridTexts(const SessionState& state) const override;
  ChartSource Chart(const SessionState& state) const override;
  bool HasReport() const override { return true; }
  bool PrintReport(SessionState& state, UiServices& ui, PageWriter& printer) override;
  std::string HelpText(const SessionState& state) const override;
  int HelpExampleLines() const override { return kSavingsHelpLinesPerExample; }

  // Comparison rows made since the load.
  Int16 ComparisonCount() const { return planner_.ComparisonCount; }

 private:
  SavingsPlanner planner_;
};

}  // namespace zephora
