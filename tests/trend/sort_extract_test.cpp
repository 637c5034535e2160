/*
 * Checks the sort that puts the latest record in row 1 and the extract that keeps one run of rows.
 * SortRecords orders by date, renumbers column 0 and drops a record carrying DeletedDateMarker.
 * For an extract, OpenExtractDialog sets ExtractLow and ExtractHigh to the whole range, the Leave
 * calls narrow them, and ExtractRecords then cuts the database down in place.
 */
#include "trend/sort_extract.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trend/trend_model.hpp"
#include "trend_test_support.hpp"

namespace zephora {
namespace {

using testing::DatabaseWith;
using testing::Values;
using testing::WeeklyDatabase;
using testing::Ymd;

class SortExtractTest : public testing::MonthFirstDatesTest {};

// Column 0 must run from 1 to RecordCount without gaps, whatever order the records came in.
void ExpectNumbered(const SessionState& state) {
  for (int r = 1; r <= state.RecordCount; ++r) EXPECT_EQ(CellNumber(state.WorkTable(0, r)), r) << r;
}

// One record needs no comparison, but its number must still be put right, here from 9 to 1.
TEST_F(SortExtractTest, ASingleRecordIsOnlyRenumbered) {
  SessionState state = DatabaseWith({{Ymd(1998, 5, 15), 7}});
  state.WorkTable(0, 1) = 9.0;
  EXPECT_TRUE(SortRecords(state).completed);
  EXPECT_EQ(state.RecordCount, 1);
  EXPECT_EQ(CellNumber(state.WorkTable(0, 1)), 1);
}

TEST_F(SortExtractTest, ASingleDeletedRecordLeavesNoRecord) {
  SessionState state = DatabaseWith({{DeletedDateMarker, 7}});
  EXPECT_TRUE(SortRecords(state).completed);
  EXPECT_EQ(state.RecordCount, 0);
}

TEST_F(SortExtractTest, RecordsInAscendingOrderAreReversed) {
  // 11 weekly records typed oldest first, values 1..11.
  std::vector<std::pair<Cell, double>> records;
  // The value i + 1 records the row each entry started in, so the values alone show the final
  // order.
  for (int i = 0; i < 11; ++i) records.emplace_back(AddDays(Ymd(1998, 1, 2), 7 * i), i + 1);
  SessionState state = DatabaseWith(records);
  EXPECT_TRUE(SortRecords(state).completed);
  EXPECT_EQ(Values(state), (std::vector<double>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  ExpectNumbered(state);
  // Sorting again changes nothing.
  EXPECT_TRUE(SortRecords(state).completed);
  EXPECT_EQ(Values(state), (std::vector<double>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST_F(SortExtractTest, EqualDatesKeepTheOrderTheGappedPassesGive) {
  // Worked by hand: gap 2 swaps rows 1 and 3, gap 1 then swaps nothing, so the
  // two records of 8 January end in the order c, b - not the order they came in.
  SessionState state = DatabaseWith(
      {{Ymd(1999, 1, 1), 1 /*a*/}, {Ymd(1999, 1, 8), 2 /*b*/}, {Ymd(1999, 1, 8), 3 /*c*/}, {Ymd(1999, 1, 1), 4 /*d*/}});
  EXPECT_TRUE(SortRecords(state).completed);
  // Gap 2 leaves c, b, a, d. Gap 1 then finds each date no earlier than the one below it and
  // stops, which gives 3, 2, 1, 4.
  EXPECT_EQ(Values(state), (std::vector<double>{3, 2, 1, 4}));
}

TEST_F(SortExtractTest, TypedDateTextsAndDateValuesSortTogether) {
  // Must be set before the sort, since the texts are read in the form in force: with the day
  // first, 1.5.1998 is 1 May.
  SetShortDateForm(ShortDateForm{DateOrder::DayMonthYear, '.'});
  SessionState state = DatabaseWith({{std::string("1.5.1998"), 1},
                                     {Ymd(1998, 5, 15), 2},
                                     {std::string("8.5.1998"), 3},
                                     {std::string("22.5.1998"), 4}});
  EXPECT_TRUE(SortRecords(state).completed);
  EXPECT_EQ(Values(state), (std::vector<double>{4, 2, 3, 1}));
}

// The marker is earlier than the real dates, so sorting latest first carries it to the last row,
// where lowering RecordCount by one removes it. The value 101 goes with it.
TEST_F(SortExtractTest, ADeletedRecordMovesToTheEndAndIsDropped) {
  SessionState state = WeeklyDatabase(5, Ymd(1998, 5, 29));
  state.WorkTable(1, 2) = DeletedDateMarker;
  EXPECT_TRUE(SortRecords(state).completed);
  EXPECT_EQ(state.RecordCount, 4);
  EXPECT_EQ(Values(state), (std::vector<double>{100, 102, 103, 104}));
  ExpectNumbered(state);
}

// One unreadable date stops the whole sort before anything moves. Otherwise 15 May would have come
// to the top, and the number 7 would have become 1.
TEST_F(SortExtractTest, ADateThatIsNotADateStopsTheSortWithoutRenumbering) {
  SessionState state = DatabaseWith({{Ymd(1998, 5, 1), 1}, {std::string("someday"), 2}, {Ymd(1998, 5, 15), 3}});
  state.WorkTable(0, 1) = 7.0;
  const CalcOutcome outcome = SortRecords(state);
  EXPECT_EQ(outcome.messages, std::vector<Message>{kCannotSortMessage});
  EXPECT_EQ(Values(state), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(CellNumber(state.WorkTable(0, 1)), 7);
}

TEST_F(SortExtractTest, TheExtractDialogChecksTheRecordNumbers) {
  SessionState state = WeeklyDatabase(25, Ymd(1998, 5, 29));
  const ExtractBoxes boxes = OpenExtractDialog(state);
  EXPECT_EQ(boxes.LowRecNo, "   1");
  EXPECT_EQ(boxes.HighRecNo, "  25");
  EXPECT_EQ(state.ExtractLow, 1);
  EXPECT_EQ(state.ExtractHigh, 25);

  // EditFlag at 1 says the box was typed into. The Leave calls check the text only then, and set
  // the flag back to 0.
  state.EditFlag = 1;
  ExtractBoxLeft low = LeaveLowRecNo(state, "30");
  EXPECT_EQ(low.message, (Message{" Must be between 1 and  25", "Help"}));
  // A refused low number falls back to the first record, and a refused high number to the last.
  EXPECT_EQ(low.text, "   1");
  EXPECT_EQ(state.ExtractLow, 1);
  EXPECT_EQ(state.EditFlag, 0);

  state.EditFlag = 1;
  low = LeaveLowRecNo(state, "10");
  EXPECT_EQ(low.message, std::nullopt);
  EXPECT_EQ(low.text, "  10");
  EXPECT_EQ(state.ExtractLow, 10);

  state.EditFlag = 1;
  // The lower bound comes from the low box text passed in, so 5 is refused against 10 even though
  // record 5 exists.
  const ExtractBoxLeft high = LeaveHighRecNo(state, "5", low.text);
  EXPECT_EQ(high.message, (Message{" Must be between  10 and  25", "Help"}));
  EXPECT_EQ(high.text, "  25");
  EXPECT_EQ(state.ExtractHigh, 25);

  // Leaving a box that was not typed into changes nothing.
  state.ExtractLow = 4;
  // EditFlag is still 0 here, so the text comes back unread and ExtractLow stays at 4 instead of
  // becoming 10.
  EXPECT_EQ(LeaveLowRecNo(state, "  10").text, "  10");
  EXPECT_EQ(state.ExtractLow, 4);
}

TEST_F(SortExtractTest, ARecordNumberBeyondTheRangeOfADoubleIsAWrongEntry) {
  // 400 digits read as a number past 1.8e308: the box cannot show it again.
  const std::string huge(400, '9');
  SessionState state = WeeklyDatabase(25, Ymd(1998, 5, 29));
  OpenExtractDialog(state);
  // Starting from 7 makes the fallback to 1 visible; the high box does the same from 9 to 25.
  state.ExtractLow = 7;
  state.EditFlag = 1;
  const ExtractBoxLeft low = LeaveLowRecNo(state, huge);
  EXPECT_EQ(low.message, kWrongEntryMessage);
  EXPECT_EQ(low.text, "   1");
  EXPECT_EQ(state.ExtractLow, 1);
  EXPECT_EQ(state.EditFlag, 0);

  state.ExtractHigh = 9;
  state.EditFlag = 1;
  const ExtractBoxLeft high = LeaveHighRecNo(state, huge, low.text);
  EXPECT_EQ(high.message, kWrongEntryMessage);
  EXPECT_EQ(high.text, "  25");
  EXPECT_EQ(state.ExtractHigh, 25);
}

// Rows 3 to 7 are both included, so 7 - 3 + 1 = 5 records remain. Old row 3 becomes row 1, with a
// date 14 days before the latest.
TEST_F(SortExtractTest, ExtractKeepsTheChosenRunRenumbered) {
  SessionState state = WeeklyDatabase(25, Ymd(1998, 5, 29));
  state.DatabaseTitle = "Whole";
  state.CurrentFileName = "Whole.zph";
  state.EarningsCount = 1;
  state.EarningsTable(0, 1) = 1997.0;
  state.EarningsTable(1, 1) = 2.35;
  state.ExtractLow = 3;
  state.ExtractHigh = 7;
  EXPECT_TRUE(ExtractRecords(state).completed);
  EXPECT_EQ(state.RecordCount, 5);
  EXPECT_EQ(Values(state), (std::vector<double>{102, 103, 104, 105, 106}));
  EXPECT_EQ(state.WorkTable(1, 1), Cell{AddDays(Ymd(1998, 5, 29), -14)});
  ExpectNumbered(state);
  // The extract takes its own title and file name in place of those of the whole database, while
  // the earnings are kept.
  EXPECT_EQ(state.DatabaseTitle, "Extracted");
  EXPECT_EQ(state.CurrentFileName, "Extract.zph");
  EXPECT_EQ(state.EarningsCount, 1);
  EXPECT_EQ(state.EarningsTable(1, 1), Cell{2.35});
  EXPECT_EQ(state.WorkTable.UpperRow(), 1002);
  EXPECT_TRUE(IsEmpty(state.WorkTable(2, 6)));
}

TEST_F(SortExtractTest, AnExtractFromAboveTheHighNumberIsRefusedAndKeepsTheDatabase) {
  SessionState state = WeeklyDatabase(25, Ymd(1998, 5, 29));
  state.DatabaseTitle = "Whole";
  state.CurrentFileName = "Whole.zph";
  OpenExtractDialog(state);
  state.EditFlag = 1;
  // Passes, because 5 is checked against the low box text of 1.
  LeaveHighRecNo(state, "5", "   1");  // high box first
  state.EditFlag = 1;
  // The low box is checked against the record count of 25, not against the high number, so 10 is
  // accepted above 5. Only ExtractRecords catches the inverted pair, and it must do so before it
  // changes anything.
  LeaveLowRecNo(state, "10");  // then a low number above it
  ASSERT_EQ(state.ExtractLow, 10);
  ASSERT_EQ(state.ExtractHigh, 5);
  const CalcOutcome outcome = ExtractRecords(state);
  EXPECT_EQ(outcome.messages, std::vector<Message>{kInvertedExtractMessage});
  EXPECT_EQ(state.RecordCount, 25);
  EXPECT_EQ(Values(state).front(), 100);
  EXPECT_EQ(state.DatabaseTitle, "Whole");
  EXPECT_EQ(state.CurrentFileName, "Whole.zph");
}

}  // namespace
}  // namespace zephora
