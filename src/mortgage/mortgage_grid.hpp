// What the mortgage and loan screen shows after Calculate: the texts of its
// grid and of the seven result boxes above it.
#pragma once

#include <string>

#include "base/outcome.hpp"
#include "base/session_state.hpp"
#include "mortgage/amortisation_engine.hpp"

namespace zephora {

// The grid as set up when the screen opens: GridRowCount rows, six columns,
// the headings of the loan kind and blank cells.
GridRows MortgageEmptyGridRows(const SessionState& state);

// The grid after a completed Calculate: the table rows, the totals two rows
// below them and, when additional payments were entered, the list of those
// applied. Without results it is the empty grid.
GridRows MortgageGridRows(const SessionState& state, const MortgageResults& results);

// A table cell as the grid shows money: Format with "####,,###.00", on a
// shorter road for doubles and currency.
std::string GridMoneyText(const Cell& cell);

// The result boxes, exactly as they show; all empty without results.
struct MortgageResultBoxes {
  std::string InDays;
  std::string PeriodicR;
  std::string NumPmtsYear;
  std::string EndMortYear;
  std::string InMonthPI;
  std::string AllPayments;
  std::string TotSavd;
};
MortgageResultBoxes MortgageResultTexts(const SessionState& state, const MortgageResults& results);

}  // namespace zephora
