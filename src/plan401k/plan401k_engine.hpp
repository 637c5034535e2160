// The 401(k) projection: a rising salary, the employee's and the company's
// contributions paid in at the start of each year, growth at a rate of return
// and, if asked, an inflation reduction, year by year to retirement.
//
// InputValues: 1 current balance, 2 current salary, 3 employee's rate,
// 4 company's rate, 5 yearly raise, 6 rate of return, 7 inflation (rates in
// percent), 8 years to retirement. WorkTable keeps each year's salary in
// column 0 and the opening balance in row 0 of column 4.
#pragma once

#include "base/outcome.hpp"
#include "base/session_state.hpp"
#include "base/values.hpp"

namespace zephora {

inline constexpr const char* kPlan401KCaption = "401(k) Investment Growth Calculations";
// The most years to retirement the projection runs.
inline constexpr Int16 kPlan401KMaxYears = 50;

// What the screen's load leaves: its tables dimensioned and the defaults
// 10,000.00; 50,000.00; 5 %; 4 %; 4 %; 10 %; 0 %; 25 years.
void LoadPlan401KDefaults(SessionState& state);

// Calculate: writes the year rows and the totals row into WorkTable and, when
// it completes, sets ResultRowCount to the years and ChartTitle.
CalcOutcome RunPlan401K(SessionState& state);

// The number of grid rows for the stored years: 25, or more for a long term.
int Plan401KGridRowCount(const SessionState& state);
// The grid after a completed Calculate: row 0 the headings, the opening
// balance alone in row 1 when it is above 1.00, one row per year, an empty
// row, then "Total:" with the currency symbol on each total.
GridRows Plan401KGridRows(const SessionState& state);
// The grid with its headings and no figures, sized for the stored years.
GridRows Plan401KBlankGrid(const SessionState& state);

}  // namespace zephora
