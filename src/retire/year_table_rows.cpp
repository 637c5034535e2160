/*
 * Turns a finished year table in WorkTable into display text, each table column moving one place
 * left.
 */
#include "retire/year_table_rows.hpp"

#include "base/format.hpp"

namespace zephora {

void FillYearTableRows(const SessionState& state, int years, GridRows& rows) {
  for (int year = 1; year <= years; ++year) {
    rows[year][0] = CellText(state.WorkTable(1, year));
    for (int column = 1; column <= 3; ++column) {
      rows[year][column] = Format(state.WorkTable(column + 1, year), "####,,###.00");
    }
  }
  // Grid row years + 1 is not touched: 20 years put the totals of table row 21 in grid row 22.
  auto totals = rows[years + 2];
  totals[0] = "Total:";
  for (int column = 1; column <= 3; ++column) {
    totals[column] = state.CurrencySymbol + Format(state.WorkTable(column + 1, years + 1), "####,,##0.00");
  }
}

}  // namespace zephora
