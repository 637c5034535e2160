// Sorting the trend records by date and extracting a run of them, with the
// number checks of the extract dialog.
#pragma once

#include <optional>
#include <string>

#include "base/outcome.hpp"
#include "base/session_state.hpp"

namespace zephora {

inline const Message kCannotSortMessage{"Cannot sort file as dates are different format.", "Help"};
inline const Message kExtractFailedMessage{" Unknown error, cannot complete.", "Help"};
inline const Message kInvertedExtractMessage{
    " The starting record number is above the ending record number. Nothing was extracted.", "Help"};

// Orders rows 1 to RecordCount latest first with gapped insertion passes
// (halving the gap), renumbers them and drops one record carrying the deletion
// marker from the end. Every record's date is read from its cell's text
// before anything moves: a text that is not a date refuses the sort and
// leaves the records as they were. A sort that moved or dropped a record
// marks the database changed.
CalcOutcome SortRecords(SessionState& state);

// The record's date as every operation reads it: the cell turned into text and
// that text read as a date.
std::optional<Date> RecordDate(const SessionState& state, int row);

// What the extract dialog's two boxes show.
struct ExtractBoxes {
  std::string LowRecNo;
  std::string HighRecNo;
};

// Opening the dialog: 1 and RecordCount, ExtractLow and ExtractHigh set to them.
ExtractBoxes OpenExtractDialog(SessionState& state);

// Leaving a box: the box's new text and the message to show, if any.
struct ExtractBoxLeft {
  std::string text;
  std::optional<Message> message;
};

// Leaving LowRecNo with `text` typed (EditFlag 1): the number is shown again
// as "####" in four places; one below 1 or above RecordCount is refused and
// the box goes back to 1. ExtractLow becomes the box's number. With EditFlag 0
// (nothing typed) the box is left as it is. A number beyond the range of a
// double gives "Wrong entry, try again" and the box goes back to 1.
ExtractBoxLeft LeaveLowRecNo(SessionState& state, const std::string& text);
// Leaving HighRecNo: the same, against the low box's number and RecordCount;
// a refused number, or one beyond the range of a double, goes back to RecordCount.
ExtractBoxLeft LeaveHighRecNo(SessionState& state, const std::string& text, const std::string& lowBoxText);

// "&Extract Records": keeps records ExtractLow to ExtractHigh, renumbered from
// 1, titled "Extracted", with the file name "Extract.zph", and marks the
// database changed. A low number above the high one would keep nothing: it is
// refused and the database, its title and its file name stay.
CalcOutcome ExtractRecords(SessionState& state);

}  // namespace zephora
