/*
 * Keeps the window of records that the trend graph shows and turns it into chart points. Row 1 is
 * the latest record, so paging back raises the row numbers and paging forward lowers them.
 * OpenTrendGraph makes the first page, and the paging functions change it in place and return what
 * the screen must do. PagePoints then reads the rows of the page from the session state.
 */
#include "trend/graph_paging.hpp"

#include <cmath>

#include "base/format.hpp"
#include "trend/sort_extract.hpp"

namespace zephora {
namespace {

int RowOf(Single row) { return ToInt16(static_cast<double>(row)); }

}  // namespace

std::optional<TrendGraphPage> OpenTrendGraph(int recordCount) {
  TrendGraphPage page;
  const int n = recordCount;
  if (n <= 0) {
    return std::nullopt;
  }
  // PointCount is 2 but LastRow stays 1, so PagePoints gives one point and the other stays blank.
  if (n == 1) {
    page.PointCount = 2;
    page.FirstRow = 1;
    page.LastRow = 1;
  } else if (n < kGraphPagePoints) {
    page.PointCount = static_cast<Single>(n);
    page.FirstRow = 1;
    page.LastRow = static_cast<Single>(n);
    page.GraphStyle = 1;
  } else {
    page.FirstRow = 1;
    page.PointCount = kGraphPagePoints;
    page.LastRow = kGraphPagePoints;
    page.GraphStyle = 1;
  }
  if (page.FirstRow == 1) page.forwardEnabled = false;
  if (page.LastRow >= static_cast<Single>(n)) page.backEnabled = false;
  page.show2DEnabled = false;
  page.show3DEnabled = true;
  return page;
}

// On the first page it only beeps, disables its own button and moves the focus to the other.
// Otherwise LastRow is worked out anew from FirstRow, because the page being left may be short:
// with 60 records, rows 53 to 60 give way to 27 to 52.
PagingStep PageForward(TrendGraphPage& page, int /*recordCount*/) {
  PagingStep step;
  page.backEnabled = true;
  if (page.FirstRow == 1) {
    page.forwardEnabled = false;
    step.focusToBack = true;
    step.beep = true;
    return step;
  }
  page.FirstRow = page.FirstRow - kGraphPagePoints;
  page.LastRow = page.FirstRow + (kGraphPagePoints - 1);
  page.PointCount = kGraphPagePoints;
  step.redraw = page.GraphStyle != 0;
  return step;
}

PagingStep PageBack(TrendGraphPage& page, int recordCount) {
  PagingStep step;
  const auto n = static_cast<Single>(recordCount);
  page.forwardEnabled = true;
  if (page.LastRow >= n) {
    page.backEnabled = false;
    step.focusToForward = true;
    step.beep = true;
    return step;
  }
  // With 60 records the first step back shows rows 27 to 52; then 60 is not above 78, so the next
  // page takes the 8 rows left, 53 to 60.
  if (n > page.LastRow + kGraphPagePoints) {
    page.FirstRow = page.LastRow + 1;
    page.LastRow = page.LastRow + kGraphPagePoints;
    page.PointCount = kGraphPagePoints;
  } else {
    const Single remaining = n - page.LastRow;
    page.FirstRow = page.LastRow + 1;
    page.LastRow = n;
    page.PointCount = remaining;
  }
  if (page.PointCount == 1) {
    // A lone record is drawn with a blank point to its left.
    page.PointCount = 2;
    // With 53 records the third page holds row 53 alone; LastRow becomes 54, which PagePoints
    // turns into the blank point.
    page.LastRow = n + 1;
  }
  step.redraw = page.GraphStyle != 0;
  return step;
}

void ShowFlatGraph(TrendGraphPage& page) {
  page.show2DEnabled = false;
  page.show3DEnabled = true;
  page.GraphStyle = 1;
}

void ShowThreeDGraph(TrendGraphPage& page) {
  page.show3DEnabled = false;
  page.show2DEnabled = true;
  page.GraphStyle = 2;
}

GraphPagePoints PagePoints(const SessionState& state, const TrendGraphPage& page) {
  GraphPagePoints result;
  const int oldest = RowOf(page.LastRow);
  const int latest = RowOf(page.FirstRow);
  for (int row = oldest; row >= latest; --row) {
    if (row > state.RecordCount) {
      result.points.push_back(GraphPoint{});
      continue;
    }
    try {
      const auto date = RecordDate(state, row);
      if (!date) {
        // A missing date joins the path of an unreadable value, so both end in the same message.
        throw TypeMismatchError();
      }
      result.points.push_back(GraphPoint{Format(*date, "d-m-yy"), CellNumber(state.WorkTable(2, row))});
    } catch (const std::runtime_error&) {
      std::string valueText;
      // Reading the value for the message can fail too, when the row lies outside the table; the
      // message then ends without it.
      try {
        valueText = CellText(state.WorkTable(2, row));
      } catch (const IndexError&) {
      }
      result.outcome = CalcOutcome::Failed(
          Message{"Cannot complete graph, check data values for this error: " + valueText, "Graph Error"});
      // Points gathered so far are kept: a bad row 20 on page 1 to 26 leaves the six points of
      // rows 26 to 21.
      break;
    }
  }
  return result;
}

}  // namespace zephora
