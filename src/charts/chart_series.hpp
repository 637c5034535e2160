// What the calculators' chart shows, prepared from the shared state the last
// calculation left: the title, the value axis's title, one text and one value
// per point, and whether it is a year chart (a label under each bar) or a
// comparison chart (a legend entry for each bar). The chart screen only draws
// what it is given.
#pragma once

#include <string>
#include <vector>

#include "base/session_state.hpp"
#include "charts/chart_points.hpp"

namespace zephora {

struct ChartSeries {
  std::string title;
  std::string valueAxisTitle;  // "" leaves the value axis without a title
  // The currency symbol before the value axis's numbers where the values are
  // money; "" for the growth comparison's gains in percent.
  std::string valueCurrency;
  // A comparison chart gives each bar a legend entry; a year chart a label.
  bool comparison = false;
  // The label or legend entry of each point, and its value, from the first
  // point on; both hold PointCount() entries.
  std::vector<std::string> texts;
  std::vector<double> values;

  int PointCount() const { return static_cast<int>(values.size()); }
};

// One function per calculator. The year charts write the values they chart
// into WorkTable column 5 first (the mortgage's into ChartValues, setting
// ResultRowCount to the years charted), as the chart has always left them.
// A point beyond the end of a table, or one that cannot be read as a number,
// shows as an empty text and 0: the chart reports nothing of its own.
ChartSeries InvestmentChartSeries(SessionState& state);            // years, or the comparison runs
ChartSeries RetirementPercentageChartSeries(SessionState& state);  // the value at the end of each year
ChartSeries RetirementFixedChartSeries(SessionState& state);       // the value at the start of each year
ChartSeries MortgageChartSeries(SessionState& state);              // the balance at the start of each year
ChartSeries CapitalRequiredChartSeries(SessionState& state);
ChartSeries CompoundGrowthChartSeries(SessionState& state);
ChartSeries Plan401KChartSeries(SessionState& state);

// The chart of the calculator ChartSource names.
ChartSeries PrepareChartSeries(SessionState& state);

}  // namespace zephora
