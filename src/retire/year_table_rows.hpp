// The grid rows the retirement and capital-required calculators share: one
// row per year (the year, then three money columns) and the totals two rows
// below the last year.
#pragma once

#include "base/outcome.hpp"
#include "base/session_state.hpp"

namespace zephora {

// Rows 1 to `years` from WorkTable columns 1 to 4; "Total:" and the totals of
// row `years` + 1, each with the currency symbol, in grid row `years` + 2.
void FillYearTableRows(const SessionState& state, int years, GridRows& rows);

}  // namespace zephora
