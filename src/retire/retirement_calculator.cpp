/*
 * Connects the retirement engine to the calculator form: it describes the input fields for the
 * current withdrawal mode and passes calculation, help and printing on to free functions. The
 * session state carries the data, from typed inputs to the work table that becomes grid rows.
 * ScreenMode steers the fields and the chart alike, so the field list must be fetched again after
 * a mode change.
 */
#include "retire/retirement_calculator.hpp"

#include "retire/retirement_reports.hpp"

namespace zephora {
namespace {

bool FixedAmountMode(const SessionState& state) { return state.ScreenMode == 2; }

}  // namespace

// Element numbers match the InputValues indices the engine reads; element 3 holds a percentage or
// a monthly amount, depending on the mode.
std::vector<FieldSpec> RetirementCalculator::Fields(const SessionState& state) const {
  // clang-format off
  std::vector<FieldSpec> fields = {
    // control       element kind              mask            width filter             minus  limit next           list                                                            delete reset  argument
    {"InInvest",     1,      FieldKind::Money, "####,,###.00", 13,   KeyFilter::Number, false, {},   "InRate",      {"500000", "600000", "700000", "800000", "900000", "1000000"}, false, false, "capital"},
    // The growth rate's list has a blank after 12.5 and 17.5; the withdrawal rate's has none.
    {"InRate",       2,      FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, {},   "InRateDrawn", {"10", "12.5 ", "15", "17.5 ", "20"},                           false, false, "rate"},
  };
  // No years field here: the engine counts the years until the capital runs out and never reads
  // InputValues[4], so InRateDrawn leads straight to RCalc.
  if (FixedAmountMode(state)) {
    fields.push_back(
    {"InRateDrawn",  3,      FieldKind::Money, "####,,###.00", 13,   KeyFilter::Number, false, {},   "RCalc",       {"1000", "2000", "3000", "4000"},                              false, false, "withdraw"});
    return fields;
  }
  fields.push_back(
    {"InRateDrawn",  3,      FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, {},   "InTerm",      {"10", "12.5", "15", "17.5", "20"},                            false, false, "withdraw"});
  fields.push_back(
    {"InTerm",       4,      FieldKind::Count, "###",          17,   KeyFilter::Digit,  false, kRetirementYearLimit, "RCalc", {"10", "15", "20", "25", "30"},                 false, false, "years"});
  // clang-format on
  return fields;
}

void RetirementCalculator::LoadDefaults(SessionState& state) {
  LoadRetirementDefaults(state);
  // The grid outlives a calculation, so without this the old table would stay beside the new
  // defaults.
  grid_ = RetirementBlankGrid();
}

// The row builder reads the work table and ResultRowCount, so it depends on the engine having run
// first. 20 years fit the 25 opening rows; 30 years give 34.
CalcOutcome RetirementCalculator::Calculate(SessionState& state) {
  // After a refusal the grid stays empty, at its opening size.
  return CalculateAndShow(state, RunRetirementIncome, RetirementGridRows,
                          [](const SessionState& /*state*/) { return RetirementBlankGrid(); });
}

GridLayout RetirementCalculator::Grid(const SessionState& /*state*/) const {
  return WidenedGridLayout(500, {300, 1350, 1410, 1450}, 1);
}

// Follows the mode chosen now, not the ChartSource stored by the last completed run.
ChartSource RetirementCalculator::Chart(const SessionState& state) const {
  return FixedAmountMode(state) ? ChartSource::RetirementFixed : ChartSource::RetirementPercentage;
}

std::string RetirementCalculator::HelpText(const SessionState& state) const {
  return RetirementHelpText(state.ScreenMode, state.CurrencySymbol);
}

bool RetirementCalculator::PrintReport(SessionState& state, UiServices& ui, PageWriter& printer) {
  return PrintRetirementReport(state, ui, printer);
}

}  // namespace zephora
