// The capital-required calculation: the level yearly investment, paid at the
// start of each year, that grows to a wanted capital at a yearly rate, with
// the investment, the interest/growth and the value year by year.
//
// InputValues: 1 capital wanted, 2 yearly growth rate in percent, 3 years.
#pragma once

#include "base/outcome.hpp"
#include "base/session_state.hpp"

namespace zephora {

inline constexpr const char* kCapitalCaption = "Amount of Annual Investment Required";

// What the screen's load leaves: its tables dimensioned and 100,000.00 wanted
// at 20 % in 25 years.
void LoadCapitalDefaults(SessionState& state);

// Calculate: writes the year rows and the totals row into WorkTable and, when
// it completes, sets ResultRowCount and ChartTitle.
CalcOutcome RunCapitalRequired(SessionState& state);

// The number of grid rows for the stored years: 25, or more for a long term.
int CapitalGridRowCount(const SessionState& state);
// The grid after a completed Calculate: row 0 the headings, one row per year,
// an empty row, then "Total:" with the currency symbol on each total.
GridRows CapitalGridRows(const SessionState& state);
// The grid with its headings and no figures, sized for the stored years.
GridRows CapitalBlankGrid(const SessionState& state);

}  // namespace zephora
