// The mortgage chart's series: the amount borrowed, then the balance at the
// start of each following year, prepared in ChartValues from the table the
// last mortgage calculation left in WorkTable.
#pragma once

#include <string>
#include <vector>

#include "base/session_state.hpp"
#include "base/values.hpp"

namespace zephora {

// Fills ChartValues column 1 (label numbers) and column 5 (balances) for
// points 1 to Y + 1 and sets ResultRowCount to Y, the number of years charted.
void BuildMortgageChartSeries(SessionState& state);

struct MortgageChartPoint {
  Currency label;
  Currency value;
  friend bool operator==(const MortgageChartPoint&, const MortgageChartPoint&) = default;
};

// The points the chart shows after the series was built: ResultRowCount of
// them, but at least two.
std::vector<MortgageChartPoint> MortgageChartPointsShown(const SessionState& state);

}  // namespace zephora
