// The investment planner's calculation: a lump sum plus a yearly amount grown
// year by year at a rate, the yearly amount raised by a percentage each year,
// the value reduced for inflation; in comparison mode each run adds one
// summary row, up to 22. Also what the planner's grid shows after a
// Calculate, its defaults, and the investments-during-the-year computation,
// so that the screen and the command-line companion share one truth.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/outcome.hpp"
#include "base/session_state.hpp"
#include "base/values.hpp"

namespace zephora {

inline constexpr Int16 kMaxComparisons = 22;
inline constexpr Int16 kMaxYears = 50;

// Elements of InputValues used by the planner.
enum SavingsInput : int {
  kLumpSum = 1,
  kYearlyAmount = 2,
  kGrowthRate = 3,
  kYears = 4,
  kInflationRate = 5,
  kIncreaseRate = 6,
  kYearRate = 7,     // investments-during-the-year dialog: annual rate
  kYearDeposit = 8,  // investments-during-the-year dialog: amount of each investment
};

// "Investment Growth Comparisons" in comparison mode (ScreenMode 2), else
// "Investment Growth Calculations".
std::string SavingsCaption(Int16 screenMode);

// Form-level values of the planner that live beside the shared state: the
// number of comparison rows made, and the texts its grid shows (row 0 the headings).
struct SavingsPlanner {
  Int16 ComparisonCount = 0;
  GridRows Grid;
};

// --- The engine ------------------------------------------------------------

// In comparison mode, after 22 runs: "Limit is 22 entries" and ResultRowCount
// back to the 22 runs already made. nullopt when a run may go ahead.
std::optional<CalcOutcome> CheckComparisonLimit(SessionState& state, Int16 comparisonCount);

// The run itself, from the 50-year guard on: the year rows and the totals row
// in WorkTable, and in comparison mode the run's label, chart value and
// summary line (comparisonCount grows by one). Sets ResultRowCount and
// ChartTitle when it completes. An overflow ends it with "Wrong entry, try
// again", keeping the rows written so far.
CalcOutcome GrowInvestment(SessionState& state, Int16& comparisonCount);

// Both of the above, in order.
CalcOutcome RunInvestmentGrowth(SessionState& state, Int16& comparisonCount);

// The row of WorkTable that holds the totals of the last run: the row after
// the last year written (2 when the term is 0 or 1).
int SavingsTotalsRow(Int16 years);

// --- The screen's data -------------------------------------------------------

// Default inputs of a freshly opened planner.
void StoreSavingsDefaults(SessionState& state);

// The drop-down lists of the six fields, by element of InputValues.
std::vector<std::string> SavingsListItems(int element);

// Texts a field shows for a stored value. The lump sum and the yearly amount
// use slightly different masks and widths when the screen loads.
std::string SavingsFieldText(const SessionState& state, int element, bool atLoad);

// Grid layout by mode: heading row height and each column's width added to
// the grid's default, in twips.
struct SavingsGridLayout {
  int columns;
  int rows;
  int headingRowHeight;
  std::vector<int> extraWidths;
};
SavingsGridLayout SavingsGridLayoutFor(Int16 screenMode);

// A freshly set-up grid for the mode: headings in row 0, every data cell empty.
GridRows SavingsGridSetUp(Int16 screenMode, int rowCount);

// Rows the planning grid gets for a term: 25, or N + 4 when that is more.
int PlanningGridRowCount(Int16 years);

// The planner's Calculate after its reset: the comparison limit, the grid's
// size and clearing for a first run, the engine, and the results written into
// the grid texts.
CalcOutcome CalculateSavings(SessionState& state, SavingsPlanner& planner);

// The planner's load: tables dimensioned, counters 0, defaults stored, grid
// set up for ScreenMode.
void LoadSavingsPlanner(SessionState& state, SavingsPlanner& planner);

// The Quick Help panel's text for the mode and the currency symbol.
std::string SavingsHelpText(Int16 screenMode, const std::string& currencySymbol);
// Lines from one worked example's first value to the next one's, the first
// starting where the text's top stands level with the fields.
constexpr int kSavingsHelpLinesPerExample = 29;

// --- Investments during the year ---------------------------------------------

// One year of n equal investments of `deposit` with simple interest at
// `annualRate` percent within the year, rounded to whole cents (a half cent
// going up). nullopt when the rate is 0: nothing is computed. An amount
// beyond the currency range raises OverflowError.
std::optional<Currency> YearEndAmount(Currency deposit, Currency annualRate, Int16 periodsPerYear);

}  // namespace zephora
