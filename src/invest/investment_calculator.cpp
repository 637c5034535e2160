/*
 * Adapts the savings planner to the calculator interface: it declares six input fields and passes
 * loading, calculating, printing and help on to the savings functions. The planner kept here holds
 * the grid and the comparison count from one Calculate to the next, while the inputs and the
 * screen mode are read from the session. LoadDefaults and Calculate both work on that same
 * planner, and the grid is shown from it. The screen mode picks the caption, the grid layout and
 * the help text, so these must be asked for again when it changes.
 */
#include "invest/investment_calculator.hpp"

#include "invest/savings_report.hpp"

namespace zephora {

std::string InvestmentCalculator::Caption(const SessionState& state) const { return SavingsCaption(state.ScreenMode); }

// Enter moves down the fields in the order listed and ends at SCalc. A minus sign is accepted only
// in the increase and inflation rates, which may be negative. The term takes digits only, up to
// the year limit. No field declares a store of its own, so the list holds no pointer into the
// planner.
std::vector<FieldSpec> InvestmentCalculator::Fields(const SessionState& /*state*/) const {
  // clang-format off
  return {
    // control        element          kind              mask            width filter             minus  limit              next            list                              delete reset  argument
    {"InLumpInv",    kLumpSum,        FieldKind::Money, "###,,###.00",  13,   KeyFilter::Number, false, {},                "InInvest",     SavingsListItems(kLumpSum),       false, false, "lump"},
    {"InInvest",     kYearlyAmount,   FieldKind::Money, "####,,###.00", 13,   KeyFilter::Number, false, {},                "InIncrRate",   SavingsListItems(kYearlyAmount),  false, false, "yearly"},
    {"InIncrRate",   kIncreaseRate,   FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, true,  {},                "InRate",       SavingsListItems(kIncreaseRate),  false, false, "increase"},
    {"InRate",       kGrowthRate,     FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, {},                "inInflatRate", SavingsListItems(kGrowthRate),    false, false, "rate"},
    {"inInflatRate", kInflationRate,  FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, true,  {},                "InTerm",       SavingsListItems(kInflationRate), false, false, "inflation"},
    {"InTerm",       kYears,          FieldKind::Count, "###",          17,   KeyFilter::Digit,  false, kSavingsYearLimit, "SCalc",        SavingsListItems(kYears),         false, false, "years"},
  };
  // clang-format on
}

void InvestmentCalculator::LoadDefaults(SessionState& state) { LoadSavingsPlanner(state, planner_); }

std::string InvestmentCalculator::LoadTimeText(const SessionState& state, const FieldSpec& field) const {
  return SavingsFieldText(state, field.element, true);
}

void InvestmentCalculator::ForgetResults(SessionState& /*state*/) {
  // Comparison rows stay once the first comparison is made.
  if (planner_.ComparisonCount == 0) {
    // Reached only while the count is 0, so a grid of yearly figures is emptied by an edit, but
    // comparison rows are not.
    ClearGridData(planner_.Grid);
  }
}

CalcOutcome InvestmentCalculator::Calculate(SessionState& state) { return CalculateSavings(state, planner_); }

GridLayout InvestmentCalculator::Grid(const SessionState& state) const {
  // Heading height and extra column widths both follow the screen mode, so they are looked up
  // afresh on each call and not kept.
  const SavingsGridLayout savings = SavingsGridLayoutFor(state.ScreenMode);
  return WidenedGridLayout(savings.headingRowHeight, savings.extraWidths, 1);
}

// Returns a copy, so a caller can't alter the planner's own grid.
GridRows InvestmentCalculator::GridTexts(const SessionState& /*state*/) const { return planner_.Grid; }

ChartSource InvestmentCalculator::Chart(const SessionState& /*state*/) const { return ChartSource::Investment; }

bool InvestmentCalculator::PrintReport(SessionState& state, UiServices& ui, PageWriter& printer) {
  return PrintSavingsReport(state, ui, printer);
}

std::string InvestmentCalculator::HelpText(const SessionState& state) const {
  return SavingsHelpText(state.ScreenMode, state.CurrencySymbol);
}

}  // namespace zephora
