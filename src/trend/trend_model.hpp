// The trend database in memory: its resets, loading and saving its data file,
// and the texts the trend menu shows about it.
//
// The records live in WorkTable rows 1 to RecordCount (column 0 record number,
// 1 date, 2 value), latest first; EarningsTable rows 1 to EarningsCount hold
// year and earnings per share, latest year first. Every operation returns what
// its screen shows: done, or the message boxes in order.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/dates.hpp"
#include "base/outcome.hpp"
#include "base/session_state.hpp"
#include "storage/atomic_file.hpp"
#include "trend/trend_file.hpp"

namespace zephora {

// Written into a record's date to delete it: 19 February 1500, before any real
// date, so the sort moves it to the end and drops it.
inline constexpr Date DeletedDateMarker{-146046};

inline const Message kLoadingErrorMessage{"File not found or wrong format. Check Filename and/or Directory.",
                                          "Loading Error"};
inline const Message kSavingErrorMessage{" Bad Filename. Must be in the form MYFILE.ZPH", "Saving Error"};
inline const Message kNoRecordsToSaveMessage{"No Records to Save", "Help"};
// Sort, graph and extract with no records.
extern const Message kNoDataMessage;

// The filter and the name the file dialog is given for a data file.
inline constexpr const char* kTrendFileFilterText = "Zephora Database (*.zph)";
inline constexpr const char* kTrendFilePattern = "*.zph";

// The trend menu's load: empty tables (WorkTable rows 0 to 1002), factor 10,
// no title, nothing changed. RecordCount and EarningsCount are already 0.
void InitialTrendReset(SessionState& state);

// Reads `path` into the database. The file is read and checked as a whole
// first: a good one replaces the database (WorkTable rows 0 to 1000) and sets
// CurrentFileName to its name; any other file leaves the empty database of a
// failed load and the loading error. Either way nothing in memory is unsaved
// afterwards (DatabaseChanged 0).
CalcOutcome LoadTrendDatabase(SessionState& state, const std::filesystem::path& path);
// Puts a file's checked contents into the database's tables (already dimensioned).
void StoreTrendContents(SessionState& state, const TrendFileContents& contents);

// Load after the file dialog ran: nothing is loaded when it was cancelled
// (ScreenMode 6); in every case ScreenMode and SelectedFilePath are cleared
// and SummaryLines emptied. The entry form opens next.
CalcOutcome LoadAfterFileDialog(SessionState& state);

// The reset after a failed load: an empty database with factor 10, no file
// name, the averages screen cleared.
void ResetAfterFailedLoad(SessionState& state);

// Before the save dialog: an empty database is not saved ("No Records to
// Save"); the save then ends with FinishSave.
CalcOutcome CheckRecordsToSave(const SessionState& state);

// Writes the database to `path`, replacing the file only once the new one is
// complete: a failure leaves the file that was there as it was. On success
// CurrentFileName becomes the file's name and nothing is unsaved any more;
// a failed save leaves DatabaseChanged as it was. A database that cannot be
// written as a data file, or a path without a file name, gets the saving
// error's " Bad Filename" text; a failure of the file system names its cause
// and the file (SaveFailedMessage).
//
// The file loaded or saved last is remembered with its stamp
// (LoadedFilePath, LoadedFileStamp), so that ChangedOnDiskQuestion can ask
// before another program's save is overwritten.
CalcOutcome SaveTrendDatabase(SessionState& state, const std::filesystem::path& path);

// The question before a save over the file the database came from or went
// to last, when that file changed on disk since (another program saved it);
// nullopt when there is nothing to ask. No is the answer to default to.
std::optional<Message> ChangedOnDiskQuestion(const SessionState& state, const std::filesystem::path& path);

// The saving error for a failure of the file system: the file and the cause,
// as "/home/pat/Stocks.zph was not saved. The disk is full.", title "Saving Error".
Message SaveFailedMessage(const SaveResult& result);

// The whole save after the dialog ran: the file is written unless the dialog
// was cancelled, then FinishSave.
CalcOutcome SaveAfterFileDialog(SessionState& state);

// The end of every save, also one that wrote nothing: ScreenMode and
// SelectedFilePath go back to 0 and "". Only a save that wrote the file
// clears DatabaseChanged, so a cancelled or failed one still asks before the
// changes are lost.
void FinishSave(SessionState& state);

// Leaving the trend menu: tables released, counts, title and file name gone,
// the averages screen cleared.
void EraseTrendOnLeaving(SessionState& state);

// Delete All: no records, no earnings, no title, no file name; the factor
// stays and the database is marked changed.
void EraseAllRecords(SessionState& state);

// The trend menu's info label: " File in Memory = " and the title, or nullopt
// (hidden) when there is no title.
std::optional<std::string> InfoLabelText(const SessionState& state);

// The question before leaving the menu with an added record unsaved; nullopt
// when there is nothing to ask. Both questions name the database's file, or
// its title before it has a file.
std::optional<Message> LeaveMenuQuestion(const SessionState& state);
// The question before Delete All.
Message DeleteAllQuestion(const SessionState& state);

}  // namespace zephora
