// The compound growth finder: the constant yearly rate at which a purchase
// cost grows into a present or future value over a number of years. Each
// Calculate adds one entry to a comparison table of at most 22 investments.
//
// InputValues: 1 purchase cost, 2 present or future value, 3 term in years.
// The investment's name is the text of the name field, not an input value.
#pragma once

#include <string>

#include "base/outcome.hpp"
#include "base/session_state.hpp"

namespace zephora {

inline constexpr const char* kFindCompoundCaption = "Find Annual Compound Rate";
inline constexpr const char* kDefaultInvestmentName = "XYZ mutual fund.";
inline constexpr const char* kFindCompoundChartTitle = "Annual compound growth comparisons";
inline constexpr int kNameLength = 25;  // the name field takes at most 25 characters

// What the screen itself keeps between Calculates: the comparison table as it
// shows it and the number of its rows filled. Entries stay until the screen
// is left.
struct FindCompoundTable {
  Single GrowthRowCount = 0;
  GridRows Grid;  // row 0 the headings
};

// What the screen's load leaves: its tables dimensioned, a cost of 10,000.00,
// a value of 20,000.00 over 5 years, and an empty table.
void LoadFindCompoundDefaults(SessionState& state, FindCompoundTable& table);

// Calculate: one entry for the inputs and the name. It adds a row to the
// table, the name and the rate to the chart data and the entry's lines to the
// report text. An entry is added whole or not at all.
CalcOutcome RunFindCompound(SessionState& state, FindCompoundTable& table, const std::string& investmentName);

// The comparison table as the grid shows it.
GridRows FindCompoundGridRows(const FindCompoundTable& table);

}  // namespace zephora
