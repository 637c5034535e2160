/*
 * Carries out the entry form's edits on WorkTable, where columns 0 to 2 hold a record's number,
 * date and value and row 1 is the latest record; row 0 only stages typed input. The dialog
 * functions store the choice in PendingEdit and EditRecordNumber, AfterRecordNumberChosen checks
 * the number and deletes at once or leaves the edit pending, and AddRecordClicked then finishes
 * it. Corrections and insertions end in SortAfterEdit, which clears both fields before it sorts.
 */
#include "trend/record_operations.hpp"

#include <cmath>

#include "base/format.hpp"
#include "base/number_text.hpp"
#include "trend/sort_extract.hpp"
#include "trend/trend_file.hpp"
#include "trend/trend_model.hpp"

namespace zephora {
namespace {

// The grid shows blank rows below the records.
constexpr int kBlankGridRows = 24;

// Cuts the text, not the number, so nothing is rounded. With the point at index 1, "7.129" keeps 4
// characters, "7.12"; "7.1" is shorter than that and stays whole, because substr stops at the end.
std::string CutAfterTwoDecimals(std::string_view text) {
  const auto point = text.find('.');
  if (point == std::string_view::npos) {
    return std::string(text);
  }
  return std::string(text.substr(0, point + 3));
}

std::string RecordNumberText(int r, int width) { return RightJustify(Format(r, "####"), width); }

// An earnings cell that gets another number marks the database changed; an
// empty cell and 0 are the same.
void MarkIfChanged(SessionState& state, const Cell& before, double after) {
  double old = 0;
  try {
    old = IsEmpty(before) ? 0.0 : CellNumber(before);
  } catch (const TypeMismatchError&) {
    // NaN is unequal to every number, so a cell whose content is not a number counts as changed
    // even when the new value is 0.
    old = std::nan("");
  }
  if (old != after) {
    state.DatabaseChanged = 1;
  }
}

// PendingEdit 0 makes the next AddRecordClicked add a new latest record; a leftover 1 or 2 would
// turn that click into a correction or an insertion.
void EndEdit(SessionState& state) {
  state.PendingEdit = 0;
  state.EditRecordNumber = 0;
}

// The date test of a correction or an insertion: the typed date, read in the
// short date form, may not lie after the latest record. The message that
// refuses the date, if any; an unreadable date gets the wrong-date message.
std::optional<Message> DateRefusal(const SessionState& state, const std::string& dateText) {
  const auto typed = ParseDate(Format(Cell{dateText}, "Short Date"));
  const auto latest = RecordDate(state, 1);
  // Record 1 is the yardstick, so an unreadable date there refuses the edit as well. A typed date
  // equal to the latest passes the test below.
  if (!typed || !latest) {
    return WrongDateEntryMessage();
  }
  if (*latest < *typed) {
    return Message{" Date cannot be greater than last record." + CellText(state.WorkTable(1, 1)), "Help"};
  }
  return std::nullopt;
}

// Sorting after an edit; its own message follows any other.
void SortAfterEdit(SessionState& state, CalcOutcome& outcome) {
  // The edit ends even when it was refused, so the user has to choose the record again. The sort
  // runs in that case too, and completed stays true only if both the edit and the sort succeeded.
  EndEdit(state);
  const CalcOutcome sorted = SortRecords(state);
  for (const auto& message : sorted.messages) {
    outcome.messages.push_back(message);
  }
  outcome.completed = outcome.completed && sorted.completed;
}

// Overwrites the chosen record where it stands and lets the sort move it to its place by date.
// EditRecordNumber must still be set here, because SortAfterEdit resets it to 0.
CalcOutcome CorrectRecord(SessionState& state, const std::string& dateText, const std::string& valueText) {
  CalcOutcome outcome;
  try {
    if (const auto refusal = DateRefusal(state, dateText)) {
      outcome = CalcOutcome::Failed(*refusal);
    } else {
      const double value = ReadDataValue(valueText);
      state.WorkTable(1, 0) = dateText;
      state.WorkTable(2, 0) = value;
      state.WorkTable(1, state.EditRecordNumber) = Format(Cell{dateText}, "Short Date");
      state.WorkTable(2, state.EditRecordNumber) = value;
      state.DatabaseChanged = 1;
    }
  } catch (const IndexError&) {
    outcome = CalcOutcome::Failed(WrongDateEntryMessage());
  }
  SortAfterEdit(state, outcome);
  return outcome;
}

// Appends the record below the last one and relies on the sort for its position: with 5 records it
// is written to row 6 and then moves up past the older dates. EditRecordNumber plays no part.
CalcOutcome InsertRecord(SessionState& state, const std::string& dateText, const std::string& valueText) {
  CalcOutcome outcome;
  try {
    if (const auto refusal = DateRefusal(state, dateText)) {
      outcome = CalcOutcome::Failed(*refusal);
    } else if (!valueText.empty()) {
      if (state.RecordCount >= kTrendRecordCapacity) {
        outcome = CalcOutcome::Failed(kDatabaseFullMessage);
      } else {
        const double value = ReadDataValue(valueText);
        const int row = state.RecordCount + 1;
        state.WorkTable(1, row) = dateText;
        state.WorkTable(2, row) = value;
        state.RecordCount = static_cast<Int16>(row);
        state.DatabaseChanged = 1;
      }
    }
  } catch (const IndexError&) {
    outcome = CalcOutcome::Failed(WrongDateEntryMessage());
  }
  SortAfterEdit(state, outcome);
  return outcome;
}

CalcOutcome AddNewLatestRecord(SessionState& state, const std::string& dateText, const std::string& valueText) {
  // The quotient is thrown away; the division only tests that the present latest value can be read
  // as a number, before anything moves. A failure leaves the records untouched.
  try {
    (void)Divide(CellNumber(state.WorkTable(2, 1)), 1);
  } catch (const std::runtime_error&) {
    return CalcOutcome::Failed(Message{"Wrong Value entry: " + CellText(state.WorkTable(2, 1)), "Value Entry Error"});
  }
  if (valueText.empty()) {
    return CalcOutcome::Done();
  }
  const double value = ReadDataValue(valueText);
  state.WorkTable(1, 0) = dateText;
  state.WorkTable(2, 0) = value;
  const int count = state.RecordCount + 1;
  // Rows shift from the bottom up, so each is copied before it is overwritten. With 2 records,
  // count is 3: row 2 goes to 3, row 1 to 2, and the staged row 0 to 1.
  for (int r = count; r >= 1; --r) {
    state.WorkTable(1, r) = state.WorkTable(1, r - 1);
    state.WorkTable(2, r) = state.WorkTable(2, r - 1);
  }
  state.RecordCount = static_cast<Int16>(count);
  for (int r = 1; r <= count; ++r) {
    state.WorkTable(0, r) = static_cast<Int16>(r);
  }
  return CalcOutcome::Done();
}

}  // namespace

Message WrongDateEntryMessage() {
  return Message{"Wrong Date entry, try again. Computer Date Format is " + Format(Today(), "Short Date"),
                 "Date Entry Error"};
}

double ReadDataValue(std::string_view text) {
  const double value = ReadNumber(CutAfterTwoDecimals(text));
  return std::isfinite(value) ? value : 0.0;
}

std::optional<Date> NextDate(const SessionState& state) {
  // With no record left (the only one deleted) the latest date cell may still
  // hold the deletion marker; the New row then offers today, as on a new database.
  if (state.RecordCount == 0 || IsEmpty(state.WorkTable(1, 1))) {
    return Today();
  }
  const auto latest = RecordDate(state, 1);
  if (!latest) {
    return std::nullopt;
  }
  try {
    return AddDays(*latest, 7);
  } catch (const OverflowError&) {
    return std::nullopt;  // a week after 31 December 9999 is no date
  }
}

GridRows FillRecordGrid(SessionState& state) {
  // With 5 records there are 29 rows: headings in row 0, records in rows 1 to 5 and 23 blank ones.
  const int rowCount = state.RecordCount + kBlankGridRows;
  state.GridRowCount = static_cast<Int16>(rowCount);
  GridRows rows(static_cast<std::size_t>(rowCount), 3);
  rows[0] = {" Record", "        Date", "   Data Value"};
  for (int r = 1; r <= state.RecordCount; ++r) {
    state.WorkTable(0, r) = static_cast<Int16>(r);
    auto row = rows[static_cast<std::size_t>(r)];
    row[0] = RecordNumberText(r, 6);
    row[1] = Format(state.WorkTable(1, r), "Short Date");
    row[2] = RightJustifyWhole(Format(state.WorkTable(2, r), "####,,###.00"), 13);
  }
  return rows;
}

std::array<std::string, 5> YearBoxTexts(const SessionState& state) {
  std::array<std::string, 5> texts;
  for (int i = 1; i <= state.EarningsCount && i <= 5; ++i) {
    texts[static_cast<std::size_t>(i - 1)] = Format(state.EarningsTable(0, i), "####");
  }
  return texts;
}

std::array<std::string, 5> EarningsBoxTexts(const SessionState& state) {
  std::array<std::string, 5> texts;
  for (int i = 1; i <= state.EarningsCount && i <= 5; ++i) {
    texts[static_cast<std::size_t>(i - 1)] = Format(state.EarningsTable(1, i), "###,,###.00");
  }
  return texts;
}

std::string FactorBoxText(const SessionState& state) { return NumberText(state.EarningsFactor); }

std::string LeaveYearBox(SessionState& state, int box, std::string_view text) {
  double year = ReadNumber(text);
  if (!std::isfinite(year)) year = 0;
  // The comparison has to come before the store, since it reads the old cell.
  MarkIfChanged(state, state.EarningsTable(0, box + 1), year);
  state.EarningsTable(0, box + 1) = year;
  return year == 0 ? std::string() : NumberText(year);
}

std::string LeaveEarningsBox(SessionState& state, int box, std::string_view text) {
  const double earnings = ReadDataValue(text);
  MarkIfChanged(state, state.EarningsTable(1, box + 1), earnings);
  state.EarningsTable(1, box + 1) = earnings;
  return earnings == 0 ? std::string() : Format(earnings, "###,,###.00");
}

void LeaveTitleBox(SessionState& state, std::string_view text) {
  if (state.DatabaseTitle != text) {
    state.DatabaseTitle = std::string(text);
    state.DatabaseChanged = 1;
  }
}

std::optional<std::string> LeaveDateBox(std::string_view text) {
  const auto date = ParseDate(text);
  if (!date) {
    return std::nullopt;
  }
  return Format(*date, "Short Date");
}

void CompactEarnings(SessionState& state, std::string_view factorText) {
  const double factor = ReadNumber(factorText);
  const Single newFactor = std::isfinite(factor) ? static_cast<Single>(factor) : 0;
  // Both sides are Single here. Comparing the double 0.1 with a stored Single 0.1 would find them
  // different and mark an unchanged database as changed.
  if (newFactor != state.EarningsFactor) {
    state.DatabaseChanged = 1;
  }
  state.EarningsFactor = newFactor;
  int kept = 0;
  // kept never exceeds i, so no row is overwritten before it has been read. If rows 1 and 3 are
  // complete and row 2 lacks earnings, row 3 moves to row 2, kept ends at 2, and the loop below
  // zeroes the rows from 3 on.
  for (int i = 1; i <= kTrendEarningsRows; ++i) {
    bool complete = false;
    try {
      // A cell that is not a number throws and leaves complete false, so its row is dropped like
      // one with a 0.
      complete = CellNumber(state.EarningsTable(0, i)) != 0 && CellNumber(state.EarningsTable(1, i)) != 0;
    } catch (const TypeMismatchError&) {
    }
    if (complete) {
      ++kept;
      state.EarningsTable(0, kept) = state.EarningsTable(0, i);
      state.EarningsTable(1, kept) = state.EarningsTable(1, i);
    }
  }
  state.EarningsCount = static_cast<Int16>(kept);
  for (int i = kept + 1; i <= kTrendEarningsRows; ++i) {
    state.EarningsTable(0, i) = 0.0;
    state.EarningsTable(1, i) = 0.0;
  }
}

CalcOutcome CheckRatiosAllowed(const SessionState& state) {
  if (state.RecordCount <= 2) {
    return CalcOutcome::Failed(kRatiosNeedDataMessage);
  }
  return CalcOutcome::Done();
}

void OpenRecordNumberDialog(SessionState& state) { SelectRecordOption(state, 0); }

void SelectRecordOption(SessionState& state, int option) { state.PendingEdit = static_cast<Int16>(option + 1); }

std::string RecordOptionPrompt(int option) {
  switch (option) {
    case 1:
      return " Type in 1. Automatic       insertion by date.";
    case 2:
      return " Type in the record          number to delete.";
    default:
      return " Type in the record          number to correct.";
  }
}

void AcceptRecordNumber(SessionState& state, std::string_view typed) {
  double number = ReadNumber(typed);
  // 32767 is the largest Int16, so the cap keeps ToInt16 below from overflowing on large input.
  if (!std::isfinite(number) || number > 32767) {
    number = 32767;  // far past any record: refused as a record that does not exist
  }
  // An insertion needs no position, but EditRecordNumber must not be 0, which
  // AfterRecordNumberChosen takes as cancelled. The 1 also passes its range check whenever a
  // record exists.
  if (state.PendingEdit == 2) {
    if (number > 0) {
      state.EditRecordNumber = 1;
    } else {
      EndEdit(state);
    }
    return;
  }
  state.EditRecordNumber = ToInt16(number);
  if (state.EditRecordNumber == 0) {
    state.PendingEdit = 0;
  }
}

void CancelRecordNumber(SessionState& state) { EndEdit(state); }

CalcOutcome CheckRecordsToCorrect(const SessionState& state) {
  if (state.RecordCount == 0) {
    return CalcOutcome::Failed(kNoRecordsToCorrectMessage);
  }
  return CalcOutcome::Done();
}

RecordChoice AfterRecordNumberChosen(SessionState& state) {
  if (state.EditRecordNumber == 0) {
    return RecordChoice{};
  }
  if (state.EditRecordNumber > state.RecordCount || state.EditRecordNumber < 0) {
    EndEdit(state);
    return RecordChoice{RecordEditStep::Nothing, CalcOutcome::Failed(kRecordDoesNotExistMessage)};
  }
  // Corrections and insertions keep both fields set for AddRecordClicked; a deletion needs no
  // further input, so it runs here and clears them itself.
  switch (state.PendingEdit) {
    case 1:
      return RecordChoice{RecordEditStep::EditCorrection, CalcOutcome::Done()};
    case 2:
      return RecordChoice{RecordEditStep::EditInsertion, CalcOutcome::Done()};
    case 3:
      return RecordChoice{RecordEditStep::Deleted, DeleteChosenRecord(state)};
    default:
      EndEdit(state);
      return RecordChoice{};
  }
}

NewRowTexts CorrectionRowTexts(const SessionState& state) {
  const int r = state.EditRecordNumber;
  return NewRowTexts{RecordNumberText(r, 4), Format(state.WorkTable(1, r), "Short Date"),
                     CellText(state.WorkTable(2, r))};
}

CalcOutcome AddRecordClicked(SessionState& state, const std::string& dateText, const std::string& valueText) {
  // The test uses the cut value, so "0.004" becomes "0.00" and is refused like 0. This return
  // keeps PendingEdit, so the edit can still be completed with another value.
  if (ReadDataValue(valueText) == 0) {
    return CalcOutcome::Failed(kNoCompleteRecordMessage);
  }
  if (state.PendingEdit == 1) {
    return CorrectRecord(state, dateText, valueText);
  }
  if (state.PendingEdit == 2) {
    return InsertRecord(state, dateText, valueText);
  }
  if (state.RecordCount >= kTrendRecordCapacity) {
    return CalcOutcome::Failed(kDatabaseFullMessage);
  }
  if (!ParseDate(dateText)) {
    return CalcOutcome::Failed(kNotAProperDateMessage);
  }
  state.DatabaseChanged = 1;
  return AddNewLatestRecord(state, dateText, valueText);
}

CalcOutcome DeleteChosenRecord(SessionState& state) {
  // The record is taken out and the rows below it move up one, so it is gone
  // even when another record's date cannot be read and the sort refuses.
  CalcOutcome outcome;
  try {
    const int n = state.RecordCount;
    // Running from the top reads each row before it is replaced. Deleting record 2 of 4 copies row
    // 3 to 2 and row 4 to 3; row 4 is then cleared and RecordCount becomes 3. EditRecordNumber
    // must lie between 1 and RecordCount, which AfterRecordNumberChosen checks.
    for (int r = state.EditRecordNumber; r < n; ++r) {
      for (int column = 0; column <= 2; ++column) {
        state.WorkTable(column, r) = state.WorkTable(column, r + 1);
      }
    }
    for (int column = 0; column <= 2; ++column) {
      state.WorkTable(column, n) = Cell{};
    }
    state.RecordCount = static_cast<Int16>(n - 1);
    // The numbers in column 0 moved with their rows and now skip the deleted one, so the remaining
    // n - 1 rows are numbered again.
    for (int r = 1; r < n; ++r) {
      state.WorkTable(0, r) = static_cast<Int16>(r);
    }
    state.DatabaseChanged = 1;
  } catch (const IndexError&) {
    outcome = CalcOutcome::Failed(kDeleteFailedMessage);
  }
  if (state.RecordCount > 0) {
    SortAfterEdit(state, outcome);
  } else {
    EndEdit(state);
  }
  return outcome;
}

}  // namespace zephora
