/*
 * Drives the record editing calls as the dialogs would and checks what they leave in one
 * SessionState. An edit runs in a fixed order: SelectRecordOption or OpenRecordNumberDialog,
 * AcceptRecordNumber, AfterRecordNumberChosen, and for a correction or insertion AddRecordClicked.
 * PendingEdit (1 correct, 2 insert, 3 delete) and EditRecordNumber carry the choice between these
 * calls and are 0 when no edit is under way. Work table rows count from 1 with number, date and
 * value in columns 0 to 2. The later tests cover the earnings boxes, the questions asked before
 * erasing, and the resets.
 */
#include "trend/record_operations.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/format.hpp"
#include "trend/sort_extract.hpp"
#include "trend/trend_file.hpp"
#include "trend/trend_model.hpp"
#include "trend_test_support.hpp"

namespace zephora {
namespace {

using testing::DatabaseWith;
using testing::Values;
using testing::WeeklyDatabase;
using testing::Ymd;

class RecordOperationsTest : public testing::MonthFirstDatesTest {};

// Reads rows 1 to RecordCount and dereferences each date unchecked, so every counted row must hold
// a readable date. No records give an empty vector.
std::vector<Date> Dates(const SessionState& state) {
  std::vector<Date> dates;
  for (int r = 1; r <= state.RecordCount; ++r) dates.push_back(*RecordDate(state, r));
  return dates;
}

// The reset must come before any cell is used, since it gives the work table its rows.
SessionState EmptyDatabase() {
  SessionState state;
  InitialTrendReset(state);
  return state;
}

// A plain add, with no edit pending, puts the new record in row 1 whatever its date. NextDate
// offers today while there are no records, and otherwise the date of row 1 plus seven days.
TEST_F(RecordOperationsTest, AddPutsEachNewRecordOnTopWithoutSorting) {
  SessionState state = EmptyDatabase();
  EXPECT_EQ(NextDate(state), Today());
  EXPECT_TRUE(AddRecordClicked(state, "5/15/1998", "125.5").completed);
  EXPECT_EQ(state.RecordCount, 1);
  EXPECT_EQ(state.DatabaseChanged, 1);
  EXPECT_EQ(state.WorkTable(1, 1), Cell{std::string("5/15/1998")});  // kept as typed text
  EXPECT_EQ(NextDate(state), Ymd(1998, 5, 22));

  EXPECT_TRUE(AddRecordClicked(state, "5/1/1998", "99").completed);  // earlier, still on top
  EXPECT_EQ(Values(state), (std::vector<double>{99, 125.5}));
  // NextDate follows row 1 and not the latest date: 1 May gives 8 May, although 15 May stands in
  // row 2.
  EXPECT_EQ(NextDate(state), Ymd(1998, 5, 8));

  const GridRows rows = FillRecordGrid(state);
  // Row 0 holds the headings, which leaves 25 rows for records. Row 3, past the two records, is
  // present with three empty texts.
  EXPECT_EQ(state.GridRowCount, 26);
  ASSERT_EQ(rows.size(), 26U);
  EXPECT_EQ(rows[0], (std::vector<std::string>{" Record", "        Date", "   Data Value"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"     1", "5/1/1998", "        99.00"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"     2", "5/15/1998", "       125.50"}));
  EXPECT_EQ(rows[3], (std::vector<std::string>{"", "", ""}));
}

// Digits past the second decimal are dropped, not rounded, so 12.999 becomes 12.99 and not 13.
TEST_F(RecordOperationsTest, ValuesAreCutToTwoDecimalsAndZeroIsRefused) {
  EXPECT_EQ(ReadDataValue("12.3456"), 12.34);
  EXPECT_EQ(ReadDataValue("12.999"), 12.99);
  EXPECT_EQ(ReadDataValue("7"), 7);
  EXPECT_EQ(ReadDataValue(""), 0);
  SessionState state = EmptyDatabase();
  // The zero test applies to the cut value: 0.001 becomes 0.00 and is refused just like a typed 0
  // or an empty box.
  for (const char* typed : {"0", ".", "", "0.001"}) {
    EXPECT_EQ(AddRecordClicked(state, "5/15/1998", typed).messages, std::vector<Message>{kNoCompleteRecordMessage})
        << typed;
  }
  EXPECT_EQ(state.RecordCount, 0);
  EXPECT_EQ(state.DatabaseChanged, 0);
  EXPECT_TRUE(AddRecordClicked(state, "5/15/1998", "12.3456").completed);
  EXPECT_EQ(state.WorkTable(2, 1), Cell{12.34});
}

// A plain add answers a bad date with this fixed message; a pending correction gives a different
// one that shows the date format.
TEST_F(RecordOperationsTest, AddRefusesATextThatIsNoDate) {
  SessionState state = EmptyDatabase();
  EXPECT_EQ(AddRecordClicked(state, "5/35/1998", "1").messages, std::vector<Message>{kNotAProperDateMessage});
  EXPECT_EQ(state.RecordCount, 0);
}

// The value already in row 1 is checked too, so a valid new record is refused while that cell
// holds text. The message quotes the cell, not what was typed.
TEST_F(RecordOperationsTest, AddRefusesWhenTheLatestValueIsNotANumber) {
  SessionState state = DatabaseWith({{Ymd(1998, 5, 15), 1}});
  state.WorkTable(2, 1) = std::string("x1");
  EXPECT_EQ(AddRecordClicked(state, "5/22/1998", "2").messages,
            (std::vector<Message>{{"Wrong Value entry: x1", "Value Entry Error"}}));
  EXPECT_EQ(state.RecordCount, 1);
}

TEST_F(RecordOperationsTest, InsertPutsARecordBetweenTwoDates) {
  SessionState state = WeeklyDatabase(4, Ymd(1998, 5, 29));  // 29, 22, 15, 8 May
  SelectRecordOption(state, 1);
  // For an insertion the 1 stands for automatic insertion by date. It does not name a row: the new
  // record ends up in row 3.
  AcceptRecordNumber(state, "1");
  EXPECT_EQ(state.EditRecordNumber, 1);
  EXPECT_EQ(AfterRecordNumberChosen(state).step, RecordEditStep::EditInsertion);
  EXPECT_TRUE(AddRecordClicked(state, "5/18/1998", "55.5").completed);
  EXPECT_EQ(state.RecordCount, 5);
  EXPECT_EQ(Dates(state), (std::vector<Date>{Ymd(1998, 5, 29), Ymd(1998, 5, 22), Ymd(1998, 5, 18), Ymd(1998, 5, 15),
                                             Ymd(1998, 5, 8)}));
  // Each value travels with its date: 55.5 of 18 May goes between 101 (22 May) and 102 (15 May),
  // and the rows below move down by one.
  EXPECT_EQ(Values(state), (std::vector<double>{100, 101, 55.5, 102, 103}));
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(CellNumber(state.WorkTable(0, r)), r);
  EXPECT_EQ(state.PendingEdit, 0);
  EXPECT_EQ(state.DatabaseChanged, 1) << "an inserted record is unsaved";
}

TEST_F(RecordOperationsTest, CorrectChangesOneRecordAndResorts) {
  SessionState state = WeeklyDatabase(4, Ymd(1998, 5, 29));
  OpenRecordNumberDialog(state);
  // Correction is the option in force when the dialog opens, so no SelectRecordOption call is
  // needed here.
  EXPECT_EQ(state.PendingEdit, 1);
  AcceptRecordNumber(state, "2");
  ASSERT_EQ(AfterRecordNumberChosen(state).step, RecordEditStep::EditCorrection);
  const NewRowTexts row = CorrectionRowTexts(state);
  // The record number is padded to four characters, while the value is shown without added
  // decimals.
  EXPECT_EQ(row.InNew, "   2");
  EXPECT_EQ(row.InDate, "5/22/1998");
  EXPECT_EQ(row.InValue, "101");
  EXPECT_TRUE(AddRecordClicked(state, "5/1/1998", "7.777").completed);
  // The corrected record was 101 in row 2. Its new date, 1 May, is earlier than the 8 May of the
  // last row, so it sorts down to row 4 with 7.777 cut to 7.77.
  EXPECT_EQ(Values(state), (std::vector<double>{100, 102, 103, 7.77}));
  EXPECT_EQ(state.WorkTable(1, 4), Cell{std::string("5/1/1998")});
  // Both fields must return to 0, or the next click on Add would be taken for another correction.
  EXPECT_EQ(state.PendingEdit, 0);
  EXPECT_EQ(state.EditRecordNumber, 0);
}

// Option 0 corrects and option 1 inserts; both refuse 5 June because row 1 holds 29 May. Only a
// plain add may bring in a later date.
TEST_F(RecordOperationsTest, CorrectOrInsertAfterTheLatestDateIsRefused) {
  for (int option : {0, 1}) {
    SessionState state = WeeklyDatabase(3, Ymd(1998, 5, 29));
    SelectRecordOption(state, option);
    AcceptRecordNumber(state, "1");
    AfterRecordNumberChosen(state);
    const CalcOutcome outcome = AddRecordClicked(state, "6/5/1998", "5");
    EXPECT_EQ(outcome.messages, (std::vector<Message>{{" Date cannot be greater than last record.5/29/1998", "Help"}}));
    EXPECT_EQ(Values(state), (std::vector<double>{100, 101, 102}));
    // A refusal also ends the pending edit, so the record has to be chosen again before another
    // try.
    EXPECT_EQ(state.PendingEdit, 0);
  }
}

TEST_F(RecordOperationsTest, CorrectWithADateThatIsNotADateGivesTheDateEntryError) {
  SessionState state = WeeklyDatabase(3, Ymd(1998, 5, 29));
  SelectRecordOption(state, 0);
  AcceptRecordNumber(state, "2");
  AfterRecordNumberChosen(state);
  const CalcOutcome outcome = AddRecordClicked(state, "5/32/1998", "5");
  ASSERT_EQ(outcome.messages.size(), 1U);
  EXPECT_EQ(outcome.messages[0].title, "Date Entry Error");
  // The message ends with today's date as an example of the expected form, so the expected text is
  // built from Today() as well.
  EXPECT_EQ(outcome.messages[0].text, "Wrong Date entry, try again. Computer Date Format is " + ShortDateText(Today()));
  EXPECT_EQ(Values(state), (std::vector<double>{100, 101, 102}));
  EXPECT_EQ(state.PendingEdit, 0);
}

TEST_F(RecordOperationsTest, DeletingRecordThreeOfTenLeavesNineInOrder) {
  SessionState state = WeeklyDatabase(10, Ymd(1998, 5, 29));
  // Read before the deletion, because afterwards row 3 holds the next older record. Here it is 15
  // May, 14 days before 29 May.
  const Date deleted = *RecordDate(state, 3);
  SelectRecordOption(state, 2);
  AcceptRecordNumber(state, "3");
  // For a deletion this call does the work itself; no AddRecordClicked follows.
  const RecordChoice choice = AfterRecordNumberChosen(state);
  EXPECT_EQ(choice.step, RecordEditStep::Deleted);
  EXPECT_TRUE(choice.outcome.completed);
  EXPECT_EQ(state.RecordCount, 9);
  const std::vector<Date> dates = Dates(state);
  // Writing i + 1 < size() keeps the unsigned arithmetic from wrapping if the vector were empty,
  // which size() - 1 would not.
  for (std::size_t i = 0; i + 1 < dates.size(); ++i) EXPECT_GT(dates[i], dates[i + 1]);
  EXPECT_EQ(std::count(dates.begin(), dates.end(), deleted), 0);
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(CellNumber(state.WorkTable(0, r)), r);
  EXPECT_EQ(state.PendingEdit, 0);
}

TEST_F(RecordOperationsTest, DeletingTheOnlyRecordLeavesAnEmptyDatabaseOfferingToday) {
  SessionState state = DatabaseWith({{Ymd(1998, 5, 15), 1}});
  // Setting the two fields directly stands in for the dialog calls, with 3 for a deletion.
  state.PendingEdit = 3;
  state.EditRecordNumber = 1;
  EXPECT_TRUE(DeleteChosenRecord(state).completed);
  EXPECT_EQ(state.RecordCount, 0);
  EXPECT_EQ(NextDate(state), Today());  // not the deletion marker's 1500
}

// Halves round to the even number, so 2.5 selects record 2 and 3.5 selects record 4. A zero or an
// empty text cancels the edit, leaving both fields 0.
TEST_F(RecordOperationsTest, TheRecordNumberDialogRoundsAndRefuses) {
  struct Case {
    int option;
    const char* typed;
    Int16 pending;
    Int16 record;
  };
  // Each case gives the option, the typed text, and the expected PendingEdit and EditRecordNumber.
  // For an insertion any of the nonzero entries becomes 1: 7 does, and so does 0.2, which rounding
  // would have turned into a cancelling 0.
  const Case cases[] = {
      {0, "2.5", 1, 2}, {0, "3.5", 1, 4}, {0, "0", 0, 0}, {0, "", 0, 0},    {2, "4", 3, 4},
      {1, "0", 0, 0},   {1, "", 0, 0},    {1, "7", 2, 1}, {1, "0.2", 2, 1},
  };
  for (const auto& c : cases) {
    SessionState state = WeeklyDatabase(5, Ymd(1998, 5, 29));
    SelectRecordOption(state, c.option);
    AcceptRecordNumber(state, c.typed);
    EXPECT_EQ(state.PendingEdit, c.pending) << c.option << " " << c.typed;
    EXPECT_EQ(state.EditRecordNumber, c.record) << c.option << " " << c.typed;
  }
  // The runs of spaces are part of the prompts and are compared exactly.
  EXPECT_EQ(RecordOptionPrompt(0), " Type in the record          number to correct.");
  EXPECT_EQ(RecordOptionPrompt(1), " Type in 1. Automatic       insertion by date.");
  EXPECT_EQ(RecordOptionPrompt(2), " Type in the record          number to delete.");
}

TEST_F(RecordOperationsTest, ARecordNumberPastTheLastIsRefused) {
  SessionState state = WeeklyDatabase(5, Ymd(1998, 5, 29));
  SelectRecordOption(state, 0);
  AcceptRecordNumber(state, "6");
  // The number is held against RecordCount at this step: 6 with five records gives the message,
  // and the pending edit is cleared.
  const RecordChoice choice = AfterRecordNumberChosen(state);
  EXPECT_EQ(choice.step, RecordEditStep::Nothing);
  EXPECT_EQ(choice.outcome.messages, std::vector<Message>{kRecordDoesNotExistMessage});
  EXPECT_EQ(state.PendingEdit, 0);
  EXPECT_EQ(state.EditRecordNumber, 0);
  SessionState empty = EmptyDatabase();
  EXPECT_EQ(CheckRecordsToCorrect(empty).messages, std::vector<Message>{kNoRecordsToCorrectMessage});
}

TEST_F(RecordOperationsTest, AFullDatabaseRefusesAnotherRecordAndStaysSaveable) {
  SessionState state = WeeklyDatabase(kTrendRecordCapacity, Ymd(2020, 1, 3));
  // One message already means a refusal. The assertion stops the test here if the
  // thousand-and-first record were let in.
  ASSERT_TRUE(AddRecordClicked(state, "1/10/2020", "1").messages.size() == 1);
  EXPECT_EQ(AddRecordClicked(state, "1/10/2020", "1").messages, std::vector<Message>{kDatabaseFullMessage});
  EXPECT_EQ(state.RecordCount, 1000);
  EXPECT_EQ(state.DatabaseChanged, 0);
  // An insertion takes another path than a plain add, so the limit is checked again. The date lies
  // before the latest record, which rules out the refusal for a later date.
  state.PendingEdit = 2;
  state.EditRecordNumber = 1;
  EXPECT_EQ(AddRecordClicked(state, "1/1/2000", "1").messages, std::vector<Message>{kDatabaseFullMessage});
  EXPECT_EQ(state.RecordCount, 1000);
  EXPECT_EQ(state.PendingEdit, 0);
  // At full capacity the records must still turn into file text; nullopt would mean there is
  // nothing to save.
  EXPECT_NE(TrendFileText(state), std::nullopt);
}

// The boxes count from 0 and the table columns from 1, with years in table row 0 and earnings in
// row 1. Each Leave call stores its entry and returns the text the box should then show.
// CompactEarnings closes the gaps, so 1995 moves from column 3 to column 2 once the incomplete
// 1996 is dropped.
TEST_F(RecordOperationsTest, CompactingMovesCompleteEarningsRowsUp) {
  SessionState state = EmptyDatabase();
  EXPECT_EQ(LeaveYearBox(state, 0, "1997"), "1997");
  EXPECT_EQ(LeaveEarningsBox(state, 0, "2.4567"), "2.45");
  EXPECT_EQ(LeaveYearBox(state, 1, "1996"), "1996");  // no earnings: dropped
  EXPECT_EQ(LeaveEarningsBox(state, 1, ""), "");
  EXPECT_EQ(LeaveYearBox(state, 2, "1995"), "1995");
  EXPECT_EQ(LeaveEarningsBox(state, 2, "1234.5"), "1,234.50");
  // A zero year counts as no entry, so the box is shown empty.
  EXPECT_EQ(LeaveYearBox(state, 3, "0"), "");
  CompactEarnings(state, "");
  // An empty factor box is stored as 0, replacing the factor set by the reset.
  EXPECT_EQ(state.EarningsFactor, 0.0F);
  EXPECT_EQ(state.EarningsCount, 2);
  EXPECT_EQ(CellNumber(state.EarningsTable(0, 1)), 1997);
  EXPECT_EQ(CellNumber(state.EarningsTable(1, 1)), 2.45);
  EXPECT_EQ(CellNumber(state.EarningsTable(0, 2)), 1995);
  EXPECT_EQ(CellNumber(state.EarningsTable(1, 2)), 1234.5);
  // The columns behind the kept pairs must be zeroed, or column 3 would still show 1995 as a
  // second copy.
  for (int i = 3; i <= 5; ++i) {
    EXPECT_EQ(CellNumber(state.EarningsTable(0, i)), 0);
    EXPECT_EQ(CellNumber(state.EarningsTable(1, i)), 0);
  }
  EXPECT_EQ(YearBoxTexts(state), (std::array<std::string, 5>{"1997", "1995", "", "", ""}));
  EXPECT_EQ(EarningsBoxTexts(state), (std::array<std::string, 5>{"2.45", "1,234.50", "", "", ""}));
  CompactEarnings(state, "12");
  EXPECT_EQ(FactorBoxText(state), "12");
}

// Erasing clears the records, earnings, title and file name, but the factor of 14 stays and the
// database still counts as changed.
TEST_F(RecordOperationsTest, DeleteAllKeepsTheFactorAndEmptiesTheRest) {
  SessionState state = WeeklyDatabase(3, Ymd(1998, 5, 29));
  state.DatabaseTitle = "Gone";
  state.CurrentFileName = "Gone.zph";
  state.EarningsFactor = 14;
  state.EarningsCount = 1;
  state.EarningsTable(0, 1) = 1997.0;
  state.DatabaseChanged = 1;
  EXPECT_EQ(DeleteAllQuestion(state),
            (Message{"Gone.zph will be erased from memory. Do you want to go back and save it?", "Delete All"}));
  EraseAllRecords(state);
  EXPECT_EQ(state.RecordCount, 0);
  EXPECT_EQ(state.EarningsCount, 0);
  EXPECT_EQ(state.DatabaseTitle, "");
  EXPECT_EQ(state.CurrentFileName, "");
  EXPECT_EQ(state.EarningsFactor, 14.0F);
  EXPECT_EQ(state.DatabaseChanged, 1);
  // The table is left with an upper row of 1000 here, against 1002 after InitialTrendReset.
  EXPECT_EQ(state.WorkTable.UpperRow(), 1000);
  EXPECT_TRUE(IsEmpty(state.WorkTable(1, 1)));
  EXPECT_EQ(NextDate(state), Today());
  EXPECT_EQ(InfoLabelText(state), std::nullopt);
}

// A database not yet saved (typed in, imported, extracted) has no file name:
// the questions name it by its title, or call it the database.
TEST_F(RecordOperationsTest, TheQuestionsNameADatabaseWithoutAFileByItsTitle) {
  // The first case has both names and shows that the file name wins over the title; the last has
  // neither and falls back to plain wording.
  const struct {
    const char* fileName;
    const char* title;
    const char* leaving;
    const char* deleting;
  } cases[] = {
      {"Mine.zph", "Shares", "Mine.zph file in memory will be erased. Do you want to go back and save it to disk?",
       "Mine.zph will be erased from memory. Do you want to go back and save it?"},
      {"", "ACME", "The database \"ACME\" in memory will be erased. Do you want to go back and save it to disk?",
       "The database \"ACME\" will be erased from memory. Do you want to go back and save it?"},
      {"", "", "The database in memory will be erased. Do you want to go back and save it to disk?",
       "The database will be erased from memory. Do you want to go back and save it?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.leaving);
    SessionState state = WeeklyDatabase(3, Ymd(1998, 5, 29));
    state.DatabaseChanged = 1;
    state.CurrentFileName = c.fileName;
    state.DatabaseTitle = c.title;
    EXPECT_EQ(LeaveMenuQuestion(state), (Message{c.leaving, "Changed File in Memory"}));
    EXPECT_EQ(DeleteAllQuestion(state), (Message{c.deleting, "Delete All"}));
  }
}

// Two and three records lie on either side of the limit.
TEST_F(RecordOperationsTest, RatiosNeedThreeRecords) {
  EXPECT_EQ(CheckRatiosAllowed(WeeklyDatabase(2, Ymd(1998, 5, 29))).messages,
            std::vector<Message>{kRatiosNeedDataMessage});
  EXPECT_TRUE(CheckRatiosAllowed(WeeklyDatabase(3, Ymd(1998, 5, 29))).completed);
}

// Leading zeros go, a two-digit 98 becomes 1998, and an ISO date is accepted. A date without a
// year gives nullopt instead of a completed text.
TEST_F(RecordOperationsTest, TheDateBoxIsRewrittenInTheShortForm) {
  EXPECT_EQ(LeaveDateBox("05/08/98"), "5/8/1998");
  EXPECT_EQ(LeaveDateBox("1998-05-08"), "5/8/1998");
  EXPECT_EQ(LeaveDateBox("5/8"), std::nullopt);
}

// The question depends on DatabaseChanged, which the test sets by hand: at 0 there is nothing to
// ask.
TEST_F(RecordOperationsTest, LeavingTheMenuAsksOnlyAfterAnAddedRecord) {
  SessionState state = WeeklyDatabase(3, Ymd(1998, 5, 29));
  EXPECT_EQ(LeaveMenuQuestion(state), std::nullopt);
  state.DatabaseChanged = 1;
  state.CurrentFileName = "Mine.zph";
  EXPECT_EQ(LeaveMenuQuestion(state),
            (Message{"Mine.zph file in memory will be erased. Do you want to go back and save it to disk?",
                     "Changed File in Memory"}));
  EraseTrendOnLeaving(state);
  EXPECT_EQ(state.RecordCount, 0);
  // Unlike EraseAllRecords, leaving gives up the table itself, so InitialTrendReset has to run
  // before any cell is used again.
  EXPECT_FALSE(state.WorkTable.IsDimensioned());
  InitialTrendReset(state);
  EXPECT_EQ(state.EarningsFactor, 10.0F);
  EXPECT_EQ(state.DatabaseChanged, 0);
  EXPECT_EQ(state.WorkTable.UpperRow(), 1002);
}

}  // namespace
}  // namespace zephora
