// The entries of the screen "Retirement Plan Tested Against History", held in
// the screen's own InputValues so the calling calculator's stay as they are:
// 1 the capital, 2 the withdrawal (a percentage of the value, the monthly
// amount, or from the capital-required screen the yearly income wanted),
// 3 the years the money must last, 4 stocks %, 5 bonds %, 6 yearly costs %,
// 7 Monte Carlo paths, 8 the seed.
#pragma once

#include <vector>

#include "base/session_state.hpp"
#include "fields/field_spec.hpp"
#include "retire/history_test.hpp"

namespace zephora {

inline constexpr int kHistoryInputCount = 8;

// How the screen's withdrawal is given.
enum class HistoryWithdrawal { Percentage, MonthlyAmount, YearlyIncome };

HistoryWithdrawal HistoryWithdrawalOf(const HistoryRequest& request);

std::vector<FieldSpec> HistoryFields(HistoryWithdrawal withdrawal);

// The screen's load: its InputValues dimensioned and the request's figures in them.
void LoadHistoryInputs(SessionState& entries, const HistoryRequest& request);

// The request of the entries as they stand; `risesWithPrices` from the check box.
HistoryRequest HistoryRequestOfInputs(const SessionState& entries, const HistoryRequest& opened, bool risesWithPrices);

}  // namespace zephora
