#include "retire/capital_engine.hpp"

#include <cmath>
#include <string>

#include "base/format.hpp"
#include "retire/year_table_rows.hpp"

namespace zephora {
namespace {

constexpr int kBlankGridRows = 25;
const Message kYearLimitMessage{"Wrong entry, 100 Years limit.", kCapitalCaption};

std::vector<std::string> Headings() {
  return {"Year Number", "     Annual       Investment", "Interest/Growth Compounded",
          "        Current           Value"};
}

}  // namespace

void LoadCapitalDefaults(SessionState& state) {
  DimensionTablesFor(state, ScreenId::CapitalReqdCalc);
  state.HelpShown = 0;
  state.GridRowCount = kBlankGridRows;
  state.InputValues[1] = Currency(100000);
  state.InputValues[2] = Currency(20);
  state.InputValues[3] = Currency(25);
}

CalcOutcome RunCapitalRequired(SessionState& state) {
  state.ResultRowCount = 0;
  return RunGuarded([&state]() {
    if (state.InputValues[3] > Currency(100)) {
      return CalcOutcome::Failed(kYearLimitMessage);
    }
    const Currency capital = state.InputValues[1];
    // The investment is yearly: one period a year, kept as a value so that the
    // count and the rate show where a period enters.
    const double periodsPerYear = 1;
    const double r = state.InputValues[2] / (100 * periodsPerYear);        // periodic rate, double
    const Int16 periods = ToInt16(state.InputValues[3] * periodsPerYear);  // N, ties to even
    const double growthFactor = CheckedDouble(std::pow(1 + r, static_cast<double>(periods)));
    const double annuityFactor = Divide(growthFactor - 1, r);    // a zero rate divides by zero
    const double payment = capital / (annuityFactor * (1 + r));  // P; zero years divide by zero
    // Year one shows its interest as computed; later years show it rounded to
    // the cent, while the value goes on with the unrounded interest.
    double interest = payment * r;
    double interestShown = payment * r;
    double value = 0;
    double totalInvested = 0;
    double totalInterest = 0;
    for (Int16 year = 1; year <= periods; ++year) {
      value = CheckedDouble(value + payment + interest);
      totalInvested = CheckedDouble(totalInvested + payment);
      totalInterest = CheckedDouble(totalInterest + interest);
      state.WorkTable(1, year) = year;
      state.WorkTable(2, year) = payment;
      state.WorkTable(3, year) = interestShown;
      state.WorkTable(4, year) = value;
      interest = CheckedDouble((value + payment) * r);
      interestShown = IntPart(100 * (value + payment) * r + 0.5) / 100;
    }
    const int totalsRow = periods + 1;
    state.WorkTable(1, totalsRow) = static_cast<Int16>(totalsRow);
    state.WorkTable(2, totalsRow) = totalInvested;
    state.WorkTable(3, totalsRow) = totalInterest;
    state.WorkTable(4, totalsRow) = value;
    state.ResultRowCount = periods;
    state.ChartTitle = "Investment value at end of each Year";
    return CalcOutcome::Done();
  });
}

int CapitalGridRowCount(const SessionState& state) {
  const Currency wanted = state.InputValues[3] + Currency(4);
  return wanted <= Currency(kBlankGridRows) ? kBlankGridRows : ToInt16(wanted);
}

GridRows CapitalBlankGrid(const SessionState& state) {
  GridRows rows(CapitalGridRowCount(state), 4);
  rows[0] = Headings();
  return rows;
}

GridRows CapitalGridRows(const SessionState& state) {
  GridRows rows = CapitalBlankGrid(state);
  FillYearTableRows(state, state.ResultRowCount, rows);
  return rows;
}

}  // namespace zephora
