// The retirement income calculation: from a capital, its yearly growth rate
// and a withdrawal rule, the interest/growth, the income and the value left,
// year by year, with a totals row.
//
// InputValues: 1 capital on retirement, 2 yearly growth rate in percent,
// 3 the withdrawal (percent of the current value, or the monthly amount in the
// fixed amount mode), 4 years (percentage mode only). ScreenMode 0 is the
// percentage mode, 2 the fixed amount mode.
#pragma once

#include "base/outcome.hpp"
#include "base/session_state.hpp"
#include "base/values.hpp"

namespace zephora {

inline constexpr const char* kRetirementCaption = "Retirement Income Calculation";
// The most years a percentage withdrawal runs, and a fixed one before it stops.
inline constexpr Int16 kRetirementMaxYears = 50;

enum class WithdrawalChoice { Percentage, FixedAmount };

// What the screen's load leaves: its tables dimensioned, a capital of
// 500,000.00 at 10 % and the percentage mode with 8 % for 20 years.
void LoadRetirementDefaults(SessionState& state);
// Choosing a withdrawal mode puts that mode's defaults into the inputs; the
// fixed amount mode also sets the capital back to 100,000.00.
void SetUpWithdrawalChoice(SessionState& state, WithdrawalChoice choice);

// A whole cent below x, plus 0.0005: amounts are cut, never rounded up. The
// argument keeps its type through the cut, as the caller's arithmetic made it.
double CutToCents(double x);
double CutToCents(Currency x);
// The percentage mode's withdrawal: value x percent / 100 cut to the cent,
// plus 0.0005, taken on the exact decimals of the two stored amounts. Their
// product in binary can fall a hair below an exact cent amount (8 % of
// 3,243.25 is 259.46, not 259.45), and an amount a hair below a cent is never
// rounded up (17.6839 % of 1,013,913.2205 is 179,299.3999999995: 179,299.39).
Currency CutWithdrawal(Currency value, Currency percent);

// Calculate: writes the year rows and the totals row into WorkTable, sets
// RetirementYearsText and, when it completes, ResultRowCount, ChartSource and
// ChartTitle. A refusal or a runtime error leaves ResultRowCount 0.
CalcOutcome RunRetirementIncome(SessionState& state);

// The grid after a completed Calculate: row 0 the headings, one row per year,
// an empty row, then "Total:" with the currency symbol on each total.
GridRows RetirementGridRows(const SessionState& state);
// The empty grid of a freshly opened screen, or after a refusal.
GridRows RetirementBlankGrid();

}  // namespace zephora
