#include "retire/retirement_engine.hpp"

#include <cmath>
#include <string>

#include "base/format.hpp"
#include "retire/year_table_rows.hpp"

namespace zephora {
namespace {

constexpr int kBlankGridRows = 25;
const Message kYearLimitMessage{"Wrong entry, 50 Years limit.", kRetirementCaption};
const Message kOverdrawnMessage{"Cannot withdraw Annually more than you have in Savings.", kRetirementCaption};

// Running totals start empty and take the type of what is added to them.
struct Totals {
  Cell growth;
  Cell withdrawn;
};

CalcOutcome PercentageWithdrawals(SessionState& state, Int16& rowCount, Totals& totals) {
  const Currency capital = state.InputValues[1];
  const Single g = ToSingle(state.InputValues[2] / 100.0);  // growth rate, single precision
  const double w = state.InputValues[3] / 100.0;            // withdrawal rate, double
  const Int16 years = ToInt16(state.InputValues[4]);
  if (years >= kRetirementMaxYears + 1) {
    return CalcOutcome::Failed(kYearLimitMessage);
  }
  Currency value = capital;
  for (Int16 k = 1; k <= years; ++k) {
    const Currency withdrawal = CutWithdrawal(value, state.InputValues[3]);  // V x w, cut on its exact decimals
    if (withdrawal > value) {
      return CalcOutcome::Failed(kOverdrawnMessage);
    }
    const double rateDifference = g - w;                              // single less double: a double
    const Currency valuePlusChange = value + value * rateDifference;  // the double change rounded to currency
    const double endValue = CutToCents(valuePlusChange);              // held as a double
    const Currency growth = value * g;                                // g to four decimals, product rounded
    state.WorkTable(1, k) = k;
    state.WorkTable(2, k) = growth;
    state.WorkTable(3, k) = withdrawal;
    state.WorkTable(4, k) = endValue;
    totals.growth = totals.growth + Cell{growth};
    totals.withdrawn = totals.withdrawn + Cell{withdrawal};
    value = ToCurrency(endValue);
  }
  rowCount = years;
  return CalcOutcome::Done();
}

CalcOutcome FixedWithdrawals(SessionState& state, Int16& rowCount, Totals& totals) {
  const Currency capital = state.InputValues[1];
  const Single g = ToSingle(state.InputValues[2] / 100.0);  // growth rate, single precision
  const double w = state.InputValues[3] / 100.0;            // the typed amount over 100, double
  const double monthly = 100 * w;                           // the monthly amount M, double
  const double yearly = 12 * monthly;                       // the yearly amount A, double
  const Single onePlusG = 1 + g;                            // single
  const Single twelfth = DivideSingle(1, 12);               // a quotient of two integers is a single
  const double monthlyFactor = CheckedDouble(std::pow(double{onePlusG}, double{twelfth}));  // a power is a double
  const Single m = ToSingle(monthlyFactor - 1);  // the monthly rate, single precision
  // Each month's interest converts m to currency, four decimals: 10 % a year applies 0.0080.
  if (yearly > capital.ToDouble()) {
    return CalcOutcome::Failed(kOverdrawnMessage);
  }
  Currency value = capital;
  Currency yearEnd;
  Int16 k = 1;
  // One month: interest on the value, then the monthly amount taken out.
  auto month = [&](Currency& yearGrowth) {
    const Currency interest = value * m;                       // m to four decimals, product rounded
    const Currency afterMonth = (value + interest) - monthly;  // the double amount rounded to currency
    yearGrowth = yearGrowth + interest;
    totals.growth = totals.growth + Cell{interest};
    value = afterMonth;
    return afterMonth;
  };
  while (true) {
    Currency yearGrowth;
    for (int i = 0; i < 12; ++i) {
      yearEnd = month(yearGrowth);
    }
    state.WorkTable(1, k) = k;
    state.WorkTable(2, k) = yearGrowth;
    state.WorkTable(3, k) = yearly;
    state.WorkTable(4, k) = yearEnd;
    totals.withdrawn = totals.withdrawn + Cell{yearly};
    k = static_cast<Int16>(k + 1);
    if (k == kRetirementMaxYears + 1 || !(yearEnd.ToDouble() > yearly)) {
      break;
    }
  }
  if (k <= kRetirementMaxYears) {
    // The capital runs out this year: the whole months it still covers, then
    // everything that is left.
    const Currency remaining = yearEnd;
    Currency yearGrowth;
    const double months = IntPart(yearEnd / monthly);  // a zero monthly amount divides by zero here
    for (double i = 1; i <= months; ++i) {
      yearEnd = month(yearGrowth);
    }
    const Currency lastWithdrawal = remaining + yearGrowth;
    state.WorkTable(1, k) = k;
    state.WorkTable(2, k) = yearGrowth;
    state.WorkTable(3, k) = lastWithdrawal;
    state.WorkTable(4, k) = yearEnd - value;  // the value left, nothing
    totals.withdrawn = totals.withdrawn + Cell{lastWithdrawal};
    k = static_cast<Int16>(k + 1);
  }
  rowCount = static_cast<Int16>(k - 1);
  return CalcOutcome::Done();
}

std::vector<std::string> Headings() {
  return {" Year Number", "   Interest/Growth    Compounded", "   Annual Income     Withdrawn",
          "       Current         Value"};
}

}  // namespace

void LoadRetirementDefaults(SessionState& state) {
  DimensionTablesFor(state, ScreenId::RetireCalc);
  state.HelpShown = 0;
  state.GridRowCount = kBlankGridRows;
  state.InputValues[1] = Currency(500000);
  state.InputValues[2] = Currency(10);
  SetUpWithdrawalChoice(state, WithdrawalChoice::Percentage);
}

void SetUpWithdrawalChoice(SessionState& state, WithdrawalChoice choice) {
  state.ScreenMode = 0;
  if (choice == WithdrawalChoice::Percentage) {
    state.InputValues[3] = Currency(8);
    state.InputValues[4] = Currency(20);
  } else {
    state.InputValues[1] = Currency(100000);
    state.InputValues[3] = Currency(1000);
    state.ScreenMode = 2;
  }
  state.EditFlag = 0;
}

double CutToCents(double x) {
  const double cents = IntPart(CheckedDouble(100 * x));
  return (cents + 0.05) / 100;
}

Currency CutWithdrawal(Currency value, Currency percent) {
  // The hundredfold of value x percent / 100 is value.Scaled() x percent.Scaled()
  // / 10^8 cents, taken exactly and rounded down.
  __extension__ typedef __int128 Int128;
  const Int128 product = static_cast<Int128>(value.Scaled()) * percent.Scaled();
  constexpr Int128 kCentScale = 100'000'000;
  Int128 cents = product / kCentScale;
  if (product % kCentScale < 0) {
    cents -= 1;
  }
  const Int128 scaled = cents * 100 + 5;  // the cut plus 0.0005
  if (scaled > INT64_MAX || scaled < INT64_MIN) {
    throw OverflowError();
  }
  return Currency::FromScaled(static_cast<std::int64_t>(scaled));
}

double CutToCents(Currency x) {
  const Currency cents = IntPart(x * Int16{100});  // exact: currency times an integer
  const Currency cut = cents + 0.05;
  return cut / 100.0;
}

CalcOutcome RunRetirementIncome(SessionState& state) {
  state.ResultRowCount = 0;
  return RunGuarded([&state]() {
    Int16 rowCount = 0;
    Totals totals;
    const bool fixedAmount = state.ScreenMode == 2;
    const CalcOutcome outcome =
        fixedAmount ? FixedWithdrawals(state, rowCount, totals) : PercentageWithdrawals(state, rowCount, totals);
    if (!outcome.completed) {
      return outcome;
    }
    const int totalsRow = rowCount + 1;
    state.WorkTable(1, totalsRow) = rowCount;
    state.WorkTable(2, totalsRow) = totals.growth;
    state.WorkTable(3, totalsRow) = totals.withdrawn;
    state.WorkTable(4, totalsRow) = state.WorkTable(4, rowCount);
    state.RetirementYearsText = StrText(static_cast<double>(rowCount));
    state.ResultRowCount = rowCount;
    state.ChartSource = fixedAmount ? ChartSource::RetirementFixed : ChartSource::RetirementPercentage;
    state.ChartTitle = fixedAmount ? "Retirement value at start of each Year" : "Retirement value at end of each Year";
    return CalcOutcome::Done();
  });
}

GridRows RetirementBlankGrid() {
  GridRows rows(kBlankGridRows, 4);
  rows[0] = Headings();
  return rows;
}

GridRows RetirementGridRows(const SessionState& state) {
  const int n = state.ResultRowCount;
  const int rowCount = n + 5 <= kBlankGridRows ? kBlankGridRows : n + 4;
  GridRows rows(rowCount, 4);
  rows[0] = Headings();
  FillYearTableRows(state, n, rows);
  return rows;
}

}  // namespace zephora
