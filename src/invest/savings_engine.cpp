/*
 * Turns the planner's inputs into year rows, a totals row and grid texts, with ScreenMode 2
 * switching to runs that pile up for comparison. LoadSavingsPlanner comes first: it dimensions the
 * tables, sets up the grid and stores the defaults. CalculateSavings then checks the run limit,
 * prepares the grid and calls GrowInvestment, which reads InputValues and fills WorkTable, from
 * which the grid rows are formatted. The comparison count is passed by reference, so the engine
 * raises the planner's own counter. YearEndAmount stands apart and touches no shared state.
 */
#include "invest/savings_engine.hpp"

#include <algorithm>

#include "base/cell.hpp"
#include "base/format.hpp"
#include "base/number_text.hpp"
#include "fields/field_text.hpp"
#include "printing/report_skeleton.hpp"

namespace zephora {
namespace {

constexpr const char* kPlanningChartTitle = "Investment value at end of each Year";
constexpr const char* kComparisonChartTitle = "Savings Comparisons";
constexpr const char* kUnderline = " _____________________________________________________________________________";

bool IsComparisonMode(const SessionState& state) { return state.ScreenMode == 2; }

// The comparison run's line for the report: 78 characters of figures (more
// when a figure is wider than its piece: it is kept whole), then an
// underline and an empty line.
std::string SummaryLine(const SessionState& state, int totalsRow) {
  const auto& in = state.InputValues;
  const auto& table = state.WorkTable;
  FigureLine line;
  // Each piece starts where the last one ends: 4 + 12 = 16, 16 + 12 = 28. A rate takes columns 28
  // to 34 and its percent sign column 35, so the next starts at 36. A changed width therefore
  // moves all the pieces after it.
  line.Figure(1, Format(table(1, totalsRow), "##"), 3);
  line.Figure(4, Format(in[kLumpSum], "###,,###.00"), 12);
  line.Figure(16, Format(in[kYearlyAmount], "###,,###.00"), 12);
  line.Figure(28, Format(in[kGrowthRate], "##.00"), 7).Then("%");
  line.Figure(36, Format(in[kIncreaseRate], "##.00"), 7).Then("%");
  line.Figure(44, Format(in[kInflationRate], "##.00"), 7).Then("%");
  line.Figure(52, Format(table(2, totalsRow), "####,,##0.00"), 13);
  line.Figure(65, Format(table(4, totalsRow), "####,,##0.00"), 14);
  return line.Text() + "\r\n" + kUnderline + "\r\n\r\n";
}

}  // namespace

std::string SavingsCaption(Int16 screenMode) {
  return screenMode == 2 ? "Investment Growth Comparisons" : "Investment Growth Calculations";
}

// A term of 25 gives row 26. The minimum is 2 because GrowInvestment writes row 1 whatever the
// term, and the totals must not overwrite it. Code that reads the totals has to find the row
// through this function with the same term.
int SavingsTotalsRow(Int16 years) { return std::max<int>(years + 1, 2); }

std::optional<CalcOutcome> CheckComparisonLimit(SessionState& state, Int16 comparisonCount) {
  // The count is of runs already made: at 21 the 22nd may still go ahead, at 22 the next is
  // refused.
  if (IsComparisonMode(state) && comparisonCount >= kMaxComparisons) {
    // CalculateSavings has set this to 0 before the check, so the runs already made are counted
    // again here.
    state.ResultRowCount = comparisonCount;
    return CalcOutcome::Failed(Message{"Limit is 22 entries", "Help"});
  }
  return std::nullopt;
}

// With no lump sum, 1000 a year at 20% and no inflation, year one earns 200 and ends at 1200; year
// two starts from 2200, earns 440 and ends at 2640. The conversion of the term also lies inside
// the guard, so a term beyond 16 bits becomes a failed outcome too.
CalcOutcome GrowInvestment(SessionState& state, Int16& comparisonCount) {
  return RunGuarded([&]() -> CalcOutcome {
    auto& in = state.InputValues;
    auto& table = state.WorkTable;

    const Currency lumpSum = in[kLumpSum];
    const Currency yearlyAmount = in[kYearlyAmount];
    // The number types decide where a result is rounded. Widening r to double, or regrouping the
    // sums below, can change the last digits of the figures.
    const Single r = ToSingle(in[kGrowthRate] / 100.0);  // growth rate, single precision
    const double f = in[kInflationRate] / 100.0;         // inflation rate, double
    const double g = in[kIncreaseRate] / 100.0;          // yearly increase, double
    const Int16 years = ToInt16(in[kYears]);

    // Tested before the first write to WorkTable, so a refused term leaves the previous rows as
    // they were.
    if (years > kMaxYears) {
      return CalcOutcome::Failed(Message{"Wrong entry, 50 Years limit.", SavingsCaption(state.ScreenMode)});
    }

    // Year one: the lump sum and the first yearly amount both go in at the start.
    const Currency base1 = lumpSum + yearlyAmount;
    const Currency interest1 = base1 * r;  // r becomes currency first; product rounded
    Currency value = lumpSum + (yearlyAmount + interest1);
    // Inflation is taken from the whole value, not just from the year's growth: 1200 at 5% becomes
    // 1140. A negative rate raises the value instead, so 30,000 at -5% without growth becomes
    // 31,500.
    value = value - (f * value);  // f * value in double, rounded on subtraction
    Currency totalInvested = lumpSum + yearlyAmount;
    table(1, 1) = Int16{1};
    table(2, 1) = lumpSum + yearlyAmount;
    table(3, 1) = interest1;
    table(4, 1) = value;

    // From the second year the yearly amount grows by the increase rate.
    Currency amount = yearlyAmount;
    for (int y = 2; y <= years; ++y) {
      // The raise is made before the amount is invested and builds on the last raised amount: 1000
      // at 5% gives 1050 in year two and 1102.50 in year three.
      amount = amount + (g * amount);  // g * amount in double, rounded when added
      // The value carried over is already reduced for inflation, and it earns a full year's
      // interest together with the new amount.
      const Currency base = value + amount;
      const Currency interest = base * r;
      value = base + interest;
      value = value - (f * value);
      totalInvested = totalInvested + amount;
      table(1, y) = static_cast<Int16>(y);
      table(2, y) = amount;
      table(3, y) = interest;
      table(4, y) = value;
    }

    const int totalsRow = SavingsTotalsRow(years);
    table(1, totalsRow) = static_cast<Int16>(totalsRow - 1);
    table(2, totalsRow) = totalInvested;
    table(4, totalsRow) = value;
    // Total growth is the final value less everything invested, so it is net of inflation and can
    // differ from the sum of the interest column. One year of 1000 at 20% with 5% inflation shows
    // 200 as interest but 140 here. Columns 2 and 4 must be filled first.
    table(3, totalsRow) = table(4, totalsRow) - table(2, totalsRow);

    if (IsComparisonMode(state)) {
      const Int16 run = static_cast<Int16>(comparisonCount + 1);
      state.ChartLabels(0, run) = "Row " + StrText(static_cast<double>(run));
      state.ChartValues(5, run) = value;
      // Runs 1 to 15 gather in the first text and 16 to 22 in the second, which the report prints
      // on a page of its own.
      const int summary = run < 16 ? 1 : 2;
      state.SummaryLines[summary] += SummaryLine(state, totalsRow);
      // Raised only after the label, chart value and summary line are stored, so a run stopped
      // earlier by an overflow is not counted and its number is used again.
      comparisonCount = run;
      state.ResultRowCount = comparisonCount;
      state.ChartTitle = kComparisonChartTitle;
    } else {
      state.ResultRowCount = years;
      state.ChartTitle = kPlanningChartTitle;
    }
    return CalcOutcome::Done();
  });
}

// For callers that need no grid. CalculateSavings makes the same two calls itself because it has
// to prepare the grid between them.
CalcOutcome RunInvestmentGrowth(SessionState& state, Int16& comparisonCount) {
  if (auto refused = CheckComparisonLimit(state, comparisonCount)) {
    return *refused;
  }
  return GrowInvestment(state, comparisonCount);
}

// --- The screen's data ---------------------------------------------------------

void StoreSavingsDefaults(SessionState& state) {
  // These are the figures of the first worked example in the Quick Help text. The two elements of
  // the year dialog are left alone.
  auto& in = state.InputValues;
  in[kLumpSum] = Currency(0);
  in[kYearlyAmount] = Currency(1000);
  in[kIncreaseRate] = Currency(0);
  in[kGrowthRate] = Currency(20);
  in[kInflationRate] = Currency(0);
  in[kYears] = Currency(25);
}

std::vector<std::string> SavingsListItems(int element) {
  switch (element) {
    case kLumpSum:
      return {"10000", "15000", "20000", "25000", "30000", "35000"};
    case kYearlyAmount:
      return {"1000", "1500", "2000", "2500", "3000", "3500"};
    case kIncreaseRate:
    case kInflationRate:
      return {"3", "4", "5", "6", "7"};
    case kGrowthRate:
      return {"10", "12.5", "15", "17.5", "20"};
    case kYears:
      return {"5", "10", "15", "20", "25", "30"};
    default:
      return {};
  }
}

std::string SavingsFieldText(const SessionState& state, int element, bool atLoad) {
  // Read before the switch, so the element must be a valid index even where the answer is an empty
  // text.
  const Currency value = state.InputValues[element];
  const std::string& symbol = state.CurrencySymbol;
  switch (element) {
    case kLumpSum:
      return FormatFieldValue(FieldKind::Money, value, "###,,###.00", atLoad ? 15 : 13, symbol);
    case kYearlyAmount:
      return FormatFieldValue(FieldKind::Money, value, atLoad ? "###,,###.00" : "####,,###.00", 13, symbol);
    case kIncreaseRate:
    case kGrowthRate:
    case kInflationRate:
      return FormatFieldValue(FieldKind::Rate, value, "###.00", 14, symbol);
    case kYears:
      return FormatFieldValue(FieldKind::Count, value, "###", 17, symbol);
    default:
      return {};
  }
}

SavingsGridLayout SavingsGridLayoutFor(Int16 screenMode) {
  if (screenMode == 2) {
    // The 23 rows are the heading and 22 runs, which lets a run's number serve as its row. A
    // higher kMaxComparisons needs more rows here.
    return {8, 23, 510, {-80, 410, 400, 225, 225, 225, 500, 660}};
  }
  return {4, 25, 500, {300, 1400, 1400, 1510}};
}

GridRows SavingsGridSetUp(Int16 screenMode, int rowCount) {
  const auto layout = SavingsGridLayoutFor(screenMode);
  GridRows grid(static_cast<std::size_t>(rowCount), static_cast<std::size_t>(layout.columns));
  if (screenMode == 2) {
    grid[0] = {"End Year",      "Lump Sum Investment", "Annual Investment", "Interest/ Growth",
               "Increase Rate", "Inflation Rate",      "Total Invested",    "Current  Value"};
  } else {
    // The blanks make each heading wrap into two lines in the tall heading row.
    grid[0] = {" Year Number", "     Annual       Investment", " Interest/Growth  Compounded",
               "        Current          Value"};
  }
  return grid;
}

// A term of N needs N + 3 rows: heading, years, an empty row and the totals; one more stays spare.
// 21 years still fit in 25 rows, 22 years get 26.
int PlanningGridRowCount(Int16 years) { return years + 4 <= 25 ? 25 : years + 4; }

namespace {

void ResizeGrid(GridRows& grid, int rowCount) { grid.resize(static_cast<std::size_t>(rowCount)); }

void ShowComparisonRow(const SessionState& state, Int16 run, GridRows& grid) {
  const auto& in = state.InputValues;
  // The inputs are read again here, so they must still be those GrowInvestment used; another term
  // would point to the wrong totals row.
  const int totalsRow = SavingsTotalsRow(ToInt16(in[kYears]));
  const auto& table = state.WorkTable;
  auto row = grid.at(static_cast<std::size_t>(run));
  row[0] = Format(table(1, totalsRow), "###");
  row[1] = Format(in[kLumpSum], "###,,###.00");
  row[2] = Format(in[kYearlyAmount], "###,,###.00");
  row[3] = Format(in[kGrowthRate], "##.00") + "%";
  row[4] = Format(in[kIncreaseRate], "##.00") + "%";
  row[5] = Format(in[kInflationRate], "##.00") + "%";
  row[6] = Format(table(2, totalsRow), "#####,,##0.00");
  row[7] = Format(table(4, totalsRow), "#####,,##0.00");
}

void ShowPlanningRows(const SessionState& state, GridRows& grid) {
  const auto& table = state.WorkTable;
  const int totalsRow = SavingsTotalsRow(ToInt16(state.InputValues[kYears]));
  // For 25 years totalsRow is 26: years fill grid rows 1 to 25, row 26 stays empty and the totals
  // go to row 27.
  for (int y = 1; y < totalsRow; ++y) {
    auto row = grid.at(static_cast<std::size_t>(y));
    row[0] = CellText(table(1, y));
    row[1] = Format(table(2, y), "####,,###.00");
    row[2] = Format(table(3, y), "####,,###.00");
    row[3] = Format(table(4, y), "####,,###.00");
  }
  // One row is left empty between the last year and the totals.
  auto totals = grid.at(static_cast<std::size_t>(totalsRow + 1));
  totals[0] = "Total:";
  for (int c = 1; c <= 3; ++c) {
    // Grid columns count from 0 and WorkTable columns from 1, hence c + 1.
    totals[static_cast<std::size_t>(c)] = state.CurrencySymbol + Format(table(c + 1, totalsRow), "####,,##0.00");
  }
}

}  // namespace

CalcOutcome CalculateSavings(SessionState& state, SavingsPlanner& planner) {
  state.HelpShown = 0;
  // A planning run that fails leaves this at 0, so the rows of an earlier run no longer count as
  // results.
  state.ResultRowCount = 0;
  state.EditFlag = 0;
  if (auto refused = CheckComparisonLimit(state, planner.ComparisonCount)) {
    return *refused;
  }
  // Planning never raises the count, so each planning run clears the grid, while comparison clears
  // it before the first run only and then keeps the rows already shown.
  if (planner.ComparisonCount == 0) {
    if (!IsComparisonMode(state)) {
      // A term too large for a 16-bit count leaves the grid's size alone; the
      // engine answers it.
      try {
        ResizeGrid(planner.Grid, PlanningGridRowCount(ToInt16(state.InputValues[kYears])));
      } catch (const OverflowError&) {
      }
    }
    ClearGridData(planner.Grid);
  }
  CalcOutcome outcome = GrowInvestment(state, planner.ComparisonCount);
  if (!outcome.completed) {
    return outcome;
  }
  if (IsComparisonMode(state)) {
    // The engine has already raised the count, so it is now this run's own row number.
    ShowComparisonRow(state, planner.ComparisonCount, planner.Grid);
  } else {
    ShowPlanningRows(state, planner.Grid);
  }
  return outcome;
}

void LoadSavingsPlanner(SessionState& state, SavingsPlanner& planner) {
  DimensionTablesFor(state, ScreenId::SavingsCalc);
  planner.ComparisonCount = 0;
  state.HelpShown = 0;
  state.EditFlag = 0;
  state.GridRowCount = 25;
  const auto layout = SavingsGridLayoutFor(state.ScreenMode);
  // ScreenMode must be set before loading, as it picks the columns and headings. Planning takes
  // the row count stored just above.
  planner.Grid = SavingsGridSetUp(state.ScreenMode, state.ScreenMode == 2 ? layout.rows : state.GridRowCount);
  StoreSavingsDefaults(state);
}

// --- Investments during the year ------------------------------------------------

std::optional<Currency> YearEndAmount(Currency deposit, Currency annualRate, Int16 periodsPerYear) {
  // Only the rate is tested: a deposit of 0 with a rate gives an amount of 0, not nullopt.
  if (annualRate == Currency(0)) {
    return std::nullopt;
  }
  const double periodRate = annualRate / 100.0 / static_cast<double>(periodsPerYear);
  // The investment made at the start of period k earns simple interest for
  // each of the periods left in the year.
  double interest = 0;
  // i is the number of periods an investment stays in, so the last one made counts 1 and the first
  // counts all of them. Twelve deposits of 100 at 12% earn 1 a period each, 1 + 2 + ... + 12 = 78
  // in all, and the year ends at 1278.
  for (Int16 i = 1; i <= periodsPerYear; ++i) {
    interest = interest + static_cast<double>(i) * (periodRate * deposit);
  }
  const Currency yearEnd = periodsPerYear * deposit + interest;  // interest rounded when added
  // Rounded to whole cents, a half cent going up.
  const Currency cents = IntPart(yearEnd * Int16{100} + 0.5);
  // 1278.006 becomes 127800.6, with the half added 127801.1, cut to 127801 and divided back to
  // 1278.01.
  return ToCurrency(cents / 100.0);
}

}  // namespace zephora
