// The entry form's work on the records: the New row's date, the grid's texts,
// reading typed values, the record-number dialog, Add Record (a new latest
// record, a correction or an insertion), deleting a record and compacting the
// earnings. Each returns the messages its screen shows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/dates.hpp"
#include "base/outcome.hpp"
#include "base/session_state.hpp"

namespace zephora {

inline const Message kNoCompleteRecordMessage{" No complete record to add to database.", "Help"};
inline const Message kNoRecordsToCorrectMessage{" No records to correct ", "Help"};
inline const Message kRecordDoesNotExistMessage{" Record Number does not exist.", "Help"};
inline const Message kRatiosNeedDataMessage{"Minimum of two weeks data required for Ratios.", "Help"};
inline const Message kNotAProperDateMessage{"Not a proper date, try again. ", "Entry error"};
inline const Message kDeleteFailedMessage{"Unknown error", "Help"};
inline const Message kShowRecordsFailedMessage{"Unknown error6.", "Help"};
// Add Record and Insert with every record place taken.
inline const Message kDatabaseFullMessage{
    " The database is full: it holds 1000 records, the most a data file can keep. "
    "Delete or extract records before adding more.",
    "Help"};

// "Wrong Date entry, try again. Computer Date Format is " and today's date.
Message WrongDateEntryMessage();

// The value typed into a value box: cut two characters after the first point
// (12.3456 gives 12.34, never rounded), then read as a number; "" reads 0.
double ReadDataValue(std::string_view text);

// The date the New row offers: the latest record's date plus 7 days, or today
// when there is no record. nullopt when the latest record's date is not a date.
std::optional<Date> NextDate(const SessionState& state);

// Renumbers the records 1 to RecordCount and gives the grid's rows: the
// headings, one row per record (number, date, value as the grid shows them)
// and blank rows up to RecordCount + 24 rows in all, which GridRowCount keeps.
GridRows FillRecordGrid(SessionState& state);

// The earnings boxes as the form shows them: years as "####" and earnings as
// "###,,###.00" for rows 1 to EarningsCount, empty boxes below.
std::array<std::string, 5> YearBoxTexts(const SessionState& state);
std::array<std::string, 5> EarningsBoxTexts(const SessionState& state);
// The factor box: EarningsFactor as plain text ("10").
std::string FactorBoxText(const SessionState& state);

// Leaving year box `box` (0 to 4): the year goes into EarningsTable row box+1;
// the box's new text (the number, or empty for 0) is returned. Every change of
// the title, a year, earnings or the factor marks the database changed.
std::string LeaveYearBox(SessionState& state, int box, std::string_view text);
// Leaving earnings box `box`: cut to two decimals, stored, shown as "###,,###.00".
std::string LeaveEarningsBox(SessionState& state, int box, std::string_view text);
// Leaving the title box: DatabaseTitle becomes its text.
void LeaveTitleBox(SessionState& state, std::string_view text);
// Leaving the date box: the text rewritten in the short date form, or nullopt
// when it is not a date (the form shows kNotAProperDateMessage).
std::optional<std::string> LeaveDateBox(std::string_view text);

// Compacting the earnings when the form is left or the ratios are opened:
// the factor is read from its box, rows with both a year and earnings move up
// in order, EarningsCount counts them and the rows below become 0.
void CompactEarnings(SessionState& state, std::string_view factorText);

// "&Ratios" needs three records or more.
CalcOutcome CheckRatiosAllowed(const SessionState& state);

// --- The record-number dialog ---------------------------------------------

// Opening the dialog selects " Correct" (PendingEdit 1).
void OpenRecordNumberDialog(SessionState& state);
// Option 0 correct, 1 insert, 2 delete: PendingEdit becomes option + 1.
void SelectRecordOption(SessionState& state, int option);
// The prompt shown for an option.
std::string RecordOptionPrompt(int option);
// "&OK" with `typed` in the number box: correct and delete take the number
// rounded (halves to the even one), 0 cancelling; insert takes 1 for any
// number above 0 and cancels otherwise.
void AcceptRecordNumber(SessionState& state, std::string_view typed);
// "&Cancel".
void CancelRecordNumber(SessionState& state);

// --- Correct Record and Add Record -----------------------------------------

// Before the dialog: nothing to correct in an empty database.
CalcOutcome CheckRecordsToCorrect(const SessionState& state);

// What the form does once the dialog has closed.
enum class RecordEditStep {
  Nothing,         // cancelled or refused: nothing pending
  EditCorrection,  // the New row shows the record to change; Add Record completes it
  EditInsertion,   // the New row awaits a date and a value; Add Record inserts it
  Deleted,         // the record was deleted at once
};
struct RecordChoice {
  RecordEditStep step = RecordEditStep::Nothing;
  CalcOutcome outcome;
};
RecordChoice AfterRecordNumberChosen(SessionState& state);

// The New row of a correction: the record's number ("####" in four places),
// its date in the short date form and its value as plain text.
struct NewRowTexts {
  std::string InNew;
  std::string InDate;
  std::string InValue;
};
NewRowTexts CorrectionRowTexts(const SessionState& state);

// "&Add Record" with the New row's date and value texts: a new latest record
// on top (no sort), or the pending correction or insertion, after which the
// records are sorted by date.
CalcOutcome AddRecordClicked(SessionState& state, const std::string& dateText, const std::string& valueText);

// Deletes record EditRecordNumber: the rows below it move up one, the records
// are renumbered and then sorted.
CalcOutcome DeleteChosenRecord(SessionState& state);

}  // namespace zephora
