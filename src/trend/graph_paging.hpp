// Which records each page of the trend graph shows: 26 to a page, the latest
// page first, oldest point on the left; "&Back" pages towards older records
// and "&Forward" towards newer ones.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/outcome.hpp"
#include "base/session_state.hpp"

namespace zephora {

inline constexpr int kGraphPagePoints = 26;
inline const Message kGraphNoDataMessage{"No data to work with.", "Help"};

// The graph's form variables and the enabled state of its buttons.
struct TrendGraphPage {
  Single PointCount = 0;
  Single FirstRow = 0;   // latest record on the page
  Single LastRow = 0;    // oldest record on the page
  Int16 GraphStyle = 0;  // 0 nothing to redraw, 1 flat, 2 three-dimensional
  bool forwardEnabled = true;
  bool backEnabled = true;
  bool show2DEnabled = true;
  bool show3DEnabled = true;
};

// What a paging button asks of the screen besides the new page.
struct PagingStep {
  bool beep = false;
  bool focusToBack = false;
  bool focusToForward = false;
  bool redraw = false;  // in the current style; nothing when GraphStyle is 0
};

// Opening with `recordCount` records: the first page, drawn flat. nullopt with
// no records (the screen shows kGraphNoDataMessage and draws nothing).
std::optional<TrendGraphPage> OpenTrendGraph(int recordCount);
PagingStep PageForward(TrendGraphPage& page, int recordCount);
PagingStep PageBack(TrendGraphPage& page, int recordCount);
// The style buttons.
void ShowFlatGraph(TrendGraphPage& page);
void ShowThreeDGraph(TrendGraphPage& page);

// One point given to the chart: its label (the date as "d-m-yy") and value.
struct GraphPoint {
  std::string label;
  double value = 0;
};

// The points of a page, oldest first: the records from LastRow down to
// FirstRow. A row past the last record is a blank point. The chart has
// PointCount points; those not given stay blank. A date that is not a date or
// a value that is not a number ends it with "Cannot complete graph, check data
// values for this error: " and that record's value ("Graph Error").
struct GraphPagePoints {
  std::vector<GraphPoint> points;
  CalcOutcome outcome;
};
GraphPagePoints PagePoints(const SessionState& state, const TrendGraphPage& page);

}  // namespace zephora
