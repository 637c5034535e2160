/*
 * Follows the trend graph's paging from opening to both ends of the records, and checks which
 * points a page yields. Row 1 is the latest record, so paging back moves to higher rows, while the
 * points run from the oldest on the left. The paging calls change the page in place and return
 * whether to redraw, beep or move the focus.
 */
#include "trend/graph_paging.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trend_test_support.hpp"

namespace zephora {
namespace {

using testing::WeeklyDatabase;
using testing::Ymd;

// Table rows, both ends included. `points` can exceed the rows covered, as with a single record:
// {1, 1, 2}.
struct Rows {
  int first;
  int last;
  int points;
};

Rows RowsOf(const TrendGraphPage& page) {
  return Rows{static_cast<int>(page.FirstRow), static_cast<int>(page.LastRow), static_cast<int>(page.PointCount)};
}

// Uses EXPECT, so a wrong page reports all its differing numbers and the later steps still run;
// `where` names the step.
void ExpectRows(const TrendGraphPage& page, Rows want, const char* where) {
  const Rows got = RowsOf(page);
  EXPECT_EQ(got.first, want.first) << where;
  EXPECT_EQ(got.last, want.last) << where;
  EXPECT_EQ(got.points, want.points) << where;
}

TEST(GraphPaging, NoRecordsDrawNothing) { EXPECT_EQ(OpenTrendGraph(0), std::nullopt); }

TEST(GraphPaging, TenRecordsMakeOnePageWithBothPagingButtonsOff) {
  SessionState state = WeeklyDatabase(10, Ymd(1998, 5, 29));
  auto page = OpenTrendGraph(10);
  ASSERT_TRUE(page.has_value());
  ExpectRows(*page, {1, 10, 10}, "open");
  EXPECT_FALSE(page->forwardEnabled);
  EXPECT_FALSE(page->backEnabled);
  EXPECT_FALSE(page->show2DEnabled);
  EXPECT_TRUE(page->show3DEnabled);
  const GraphPagePoints points = PagePoints(state, *page);
  ASSERT_EQ(points.points.size(), 10U);
  // Row 10 is nine weeks before 29 May, and its value is 99 + 10 = 109.
  EXPECT_EQ(points.points.front().label, "27-3-98");  // the oldest on the left
  EXPECT_EQ(points.points.front().value, 109);
  EXPECT_EQ(points.points.back().label, "29-5-98");
}

TEST(GraphPaging, SixtyRecordsPageBackAndForward) {
  auto page = *OpenTrendGraph(60);
  ExpectRows(page, {1, 26, 26}, "open");
  EXPECT_FALSE(page.forwardEnabled);
  EXPECT_TRUE(page.backEnabled);
  EXPECT_TRUE(PageBack(page, 60).redraw);
  ExpectRows(page, {27, 52, 26}, "back 1");
  PageBack(page, 60);
  ExpectRows(page, {53, 60, 8}, "back 2");
  // A step past the oldest page leaves the rows alone, beeps, turns the back button off and sends
  // the focus to the other one.
  const PagingStep atEnd = PageBack(page, 60);
  EXPECT_TRUE(atEnd.beep);
  EXPECT_TRUE(atEnd.focusToForward);
  EXPECT_FALSE(page.backEnabled);
  ExpectRows(page, {53, 60, 8}, "back at the end");
  // From the short page of 8 rows the step forward still lands on a full page, 27 to 52, and turns
  // the back button on again.
  PageForward(page, 60);
  ExpectRows(page, {27, 52, 26}, "forward");
  EXPECT_TRUE(page.backEnabled);
  PageForward(page, 60);
  const PagingStep atStart = PageForward(page, 60);
  EXPECT_TRUE(atStart.beep);
  EXPECT_TRUE(atStart.focusToBack);
  EXPECT_FALSE(page.forwardEnabled);
  ExpectRows(page, {1, 26, 26}, "forward at the start");
}

TEST(GraphPaging, ALoneLastRecordGetsABlankPointToItsLeft) {
  SessionState state = WeeklyDatabase(27, Ymd(1998, 5, 29));
  auto page = *OpenTrendGraph(27);
  PageBack(page, 27);
  // Only row 27 is left for the second page, so the range is stretched to the empty row 28. Being
  // the higher row, it comes out first, as the blank point on the left.
  ExpectRows(page, {27, 28, 2}, "back");
  const GraphPagePoints points = PagePoints(state, page);
  ASSERT_EQ(points.points.size(), 2U);
  EXPECT_EQ(points.points[0].label, "");
  EXPECT_EQ(points.points[1].value, 126);
}

TEST(GraphPaging, OneRecordShowsOneLabelledPointOfTwoAndNeverRedrawsByItself) {
  SessionState state = WeeklyDatabase(1, Ymd(1998, 5, 15));
  auto page = *OpenTrendGraph(1);
  ExpectRows(page, {1, 1, 2}, "open");
  EXPECT_EQ(page.GraphStyle, 0);
  const GraphPagePoints points = PagePoints(state, page);
  // Unlike the lone last record above, the range stays at row 1 and no blank point is added,
  // although PointCount is 2.
  ASSERT_EQ(points.points.size(), 1U);
  EXPECT_EQ(points.points[0].label, "15-5-98");
  EXPECT_FALSE(PageBack(page, 1).redraw);
  ShowThreeDGraph(page);
  EXPECT_EQ(page.GraphStyle, 2);
  EXPECT_FALSE(page.show3DEnabled);
  EXPECT_TRUE(page.show2DEnabled);
}

TEST(GraphPaging, ABadValueStopsTheGraph) {
  SessionState state = WeeklyDatabase(3, Ymd(1998, 5, 29));
  // Column 2 holds the values. Points are read from row 3 down to row 1, so row 3 is kept, row 2
  // stops the run and row 1 is not reached.
  state.WorkTable(2, 2) = std::string("n/a");
  const GraphPagePoints points = PagePoints(state, *OpenTrendGraph(3));
  EXPECT_EQ(points.points.size(), 1U);
  EXPECT_EQ(points.outcome.messages,
            (std::vector<Message>{{"Cannot complete graph, check data values for this error: n/a", "Graph Error"}}));
}

}  // namespace
}  // namespace zephora
