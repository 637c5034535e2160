#include "plan401k/plan401k_engine.hpp"

#include <string>

#include "base/format.hpp"

namespace zephora {
namespace {

constexpr int kBlankGridRows = 25;
const Message kYearLimitMessage{"Wrong entry, 50 Years limit.", kPlan401KCaption};

std::vector<std::string> Headings() {
  return {"Year Number", "  Annual    Salary", " Combined Contributions", " Interest/Growth Compounded",
          "      Current        Value"};
}

// The row after the last year written: the first year is written whatever the years.
int TotalsRow(const SessionState& state) {
  const Int16 years = ToInt16(state.InputValues[8]);
  return (years > 1 ? years : 1) + 1;
}

}  // namespace

void LoadPlan401KDefaults(SessionState& state) {
  DimensionTablesFor(state, ScreenId::Plan401KCalc);
  state.HelpShown = 0;
  state.EditFlag = 0;
  state.GridRowCount = kBlankGridRows;
  state.InputValues[1] = Currency(10000);
  state.InputValues[2] = Currency(50000);
  state.InputValues[3] = Currency(5);
  state.InputValues[4] = Currency(4);
  state.InputValues[5] = Currency(4);
  state.InputValues[6] = Currency(10);
  state.InputValues[7] = Currency(0);
  state.InputValues[8] = Currency(25);
}

CalcOutcome RunPlan401K(SessionState& state) {
  state.ResultRowCount = 0;
  return RunGuarded([&state]() {
    const Currency balance = state.InputValues[1];
    const Currency firstSalary = state.InputValues[2];
    const double c = state.InputValues[3] / 100.0 + state.InputValues[4] / 100.0;  // combined rate, double
    const double q = state.InputValues[5] / 100.0;                                 // raise, double
    const Single r = ToSingle(state.InputValues[6] / 100.0);                       // return, single precision
    const double f = state.InputValues[7] / 100.0;                                 // inflation, double
    const Int16 years = ToInt16(state.InputValues[8]);                             // ties to even: 12.5 is 12

    const double firstContribution = firstSalary * c;  // K, currency times double: a double
    if (years >= kPlan401KMaxYears + 1) {
      return CalcOutcome::Failed(kYearLimitMessage);
    }
    // The contributions are paid in at the start of the year and earn its growth.
    const Currency firstGrowth = (balance + firstContribution) * r;  // K to currency, r to four decimals
    Currency value = (balance + firstGrowth) + firstContribution;    // K rounded to currency on the sum
    value = value - value * f;                                       // V * f in double, rounded on subtraction
    state.WorkTable(4, 0) = balance;
    state.WorkTable(0, 1) = firstSalary;
    state.WorkTable(1, 1) = Int16{1};
    state.WorkTable(2, 1) = firstContribution;
    state.WorkTable(3, 1) = firstGrowth;
    state.WorkTable(4, 1) = value;
    Currency paidIn = balance + firstContribution;
    // Later contributions grow by the raise from the first year's, not from the salary.
    Currency contribution = ToCurrency(firstContribution);
    Currency salary = firstSalary;

    for (Int16 year = 2; year <= years; ++year) {
      salary = salary + salary * q;                        // S * q in double, rounded on the sum
      contribution = contribution + contribution * q;      // likewise
      const Currency growth = (value + contribution) * r;  // r to four decimals, product rounded
      value = (value + contribution) + growth;
      value = value - value * f;
      paidIn = paidIn + contribution;
      state.WorkTable(0, year) = salary;
      state.WorkTable(1, year) = year;
      state.WorkTable(2, year) = contribution;
      state.WorkTable(3, year) = growth;
      state.WorkTable(4, year) = value;
    }
    const int totalsRow = TotalsRow(state);
    state.WorkTable(1, totalsRow) = static_cast<Int16>(totalsRow - 1);
    state.WorkTable(2, totalsRow) = paidIn;
    state.WorkTable(4, totalsRow) = value;
    state.WorkTable(3, totalsRow) = value - paidIn;
    state.ResultRowCount = years;
    state.ChartTitle = "Investment value at end of each Year";
    return CalcOutcome::Done();
  });
}

int Plan401KGridRowCount(const SessionState& state) {
  const Currency wanted = state.InputValues[8] + Currency(5);
  return wanted <= Currency(kBlankGridRows) ? kBlankGridRows : ToInt16(wanted);
}

GridRows Plan401KBlankGrid(const SessionState& state) {
  GridRows rows(Plan401KGridRowCount(state), 5);
  rows[0] = Headings();
  return rows;
}

GridRows Plan401KGridRows(const SessionState& state) {
  GridRows rows = Plan401KBlankGrid(state);
  int gridRow = 1;
  const Cell& openingBalance = state.WorkTable(4, 0);
  if (CellNumber(openingBalance) > 1) {
    rows[gridRow][4] = Format(openingBalance, "####,,###.00");
    ++gridRow;
  }
  const int totalsRow = TotalsRow(state);
  for (int year = 1; year < totalsRow; ++year, ++gridRow) {
    rows[gridRow][0] = CellText(state.WorkTable(1, year));
    rows[gridRow][1] = Format(state.WorkTable(0, year), "####,,###.00");
    for (int column = 2; column <= 4; ++column) {
      rows[gridRow][column] = Format(state.WorkTable(column, year), "####,,###.00");
    }
  }
  ++gridRow;  // one empty row before the totals
  rows[gridRow][0] = "Total:";
  for (int column = 2; column <= 4; ++column) {
    rows[gridRow][column] = state.CurrencySymbol + Format(state.WorkTable(column, totalsRow), "####,,##0.00");
  }
  return rows;
}

}  // namespace zephora
