/*
 * Keeps the trend database held in the session in step with its data file: it empties the tables,
 * fills them from a file, writes them out again, and words the questions asked before records are
 * lost. The functions keep nothing of their own; they work on the SessionState passed in, and the
 * tables must be dimensioned before rows are stored. A successful load or save remembers the
 * file's path and stamp, and ChangedOnDiskQuestion compares a later target with both. The two
 * dialog wrappers take their path from SelectedFilePath and clear it when they end.
 */
#include "trend/trend_model.hpp"

#include "storage/atomic_file.hpp"
#include "storage/file_stamp.hpp"
#include "trend/averages.hpp"
#include "trend/trend_file.hpp"

namespace zephora {
namespace {

// upperRow is the highest row index, not a count: 1002 gives rows 0 to 1002. Records start at row
// 1, and the 2 is likewise the last column index, for columns 0 to 2.
void DimensionTrendRecords(SessionState& state, int upperRow) {
  state.WorkTable.Dimension(2, upperRow);
  state.EarningsTable.Dimension(1, kTrendEarningsRows);
}

void EmptySummaryLines(SessionState& state) { state.SummaryLines.Dimension(3); }

}  // namespace

const Message kNoDataMessage{
    "No data to work with. Either start a new database in\r\n"
    "'Add and Edit Database' or 'Open a file from Disk'.\r\n"
    "Open the Sample .Zph file to learn and use all the features.\r\n"
    "Be sure to read 'How to Use the Program' for full details.",
    "Help"};

void InitialTrendReset(SessionState& state) {
  DimensionTrendRecords(state, 1002);
  EmptySummaryLines(state);
  state.EarningsFactor = 10;
  state.DatabaseTitle.clear();
  state.StoredTitleBytes.clear();
  state.StoredTitleShown.clear();
  state.DatabaseChanged = 0;
  // Labels that are already there are kept when the menu is loaded again.
  if (state.AveragesLabels.empty()) {
    InitialAveragesLabels(state);
  }
}

// Goes further than InitialTrendReset: the counts must drop to 0 too, or loops over rows 1 to
// RecordCount would still run over the emptied tables. With LoadedFilePath empty, the next save
// has no earlier file to be compared with.
void ResetAfterFailedLoad(SessionState& state) {
  DimensionTrendRecords(state, 1002);
  EmptySummaryLines(state);
  state.EarningsFactor = 10;
  state.DatabaseTitle.clear();
  state.StoredTitleBytes.clear();
  state.StoredTitleShown.clear();
  state.CurrentFileName.clear();
  state.LoadedFilePath.clear();
  state.LoadedFileStamp = FileStamp{};
  state.RecordCount = 0;
  state.EarningsCount = 0;
  state.DatabaseChanged = 0;
  state.ScreenMode = 0;
  state.AverageUnits = 0;
  ClearAverages(state);
}

// The vectors count from 0 and the tables from 1, so Records[0] lands in row 1. The counts in
// contents must not exceed the vectors' sizes or the dimensioned rows; nothing is checked here.
void StoreTrendContents(SessionState& state, const TrendFileContents& contents) {
  state.RecordCount = contents.RecordCount;
  state.EarningsCount = contents.EarningsCount;
  state.DatabaseTitle = contents.DatabaseTitle;
  // Kept beside the title so that a save can tell whether the user edited it since.
  state.StoredTitleShown = contents.DatabaseTitle;
  state.StoredTitleBytes = contents.TitleBytes;
  state.EarningsFactor = contents.EarningsFactor;
  for (int i = 1; i <= state.EarningsCount; ++i) {
    state.EarningsTable(0, i) = contents.Earnings[static_cast<std::size_t>(i - 1)][0];
    state.EarningsTable(1, i) = contents.Earnings[static_cast<std::size_t>(i - 1)][1];
  }
  for (int r = 1; r <= state.RecordCount; ++r) {
    for (int column = 0; column <= 2; ++column) {
      state.WorkTable(column, r) = contents.Records[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(column)];
    }
  }
}

CalcOutcome LoadTrendDatabase(SessionState& state, const std::filesystem::path& path) {
  // The file is read and checked whole before the database is touched, so a
  // bad file never leaves half a database behind. The stamp is taken first,
  // so a change while the file is read counts as a change since.
  const FileStamp stamp = StampOfFile(path);
  const auto contents = ReadTrendFile(path);
  if (!contents) {
    ResetAfterFailedLoad(state);
    return CalcOutcome::Failed(kLoadingErrorMessage);
  }
  DimensionTrendRecords(state, kTrendRecordCapacity);
  EmptySummaryLines(state);
  StoreTrendContents(state, *contents);
  state.CurrentFileName = path.filename().string();
  // Stored in the form ChangedOnDiskQuestion compares, which puts the path of a later save through
  // ComparablePath too.
  state.LoadedFilePath = ComparablePath(path).string();
  state.LoadedFileStamp = stamp;
  // The database in memory is now the file's, so nothing is unsaved.
  state.DatabaseChanged = 0;
  return CalcOutcome::Done();
}

CalcOutcome LoadAfterFileDialog(SessionState& state) {
  CalcOutcome outcome;
  if (state.ScreenMode != 6) {
    // Runs before SelectedFilePath is cleared below, since the path comes from there.
    outcome = LoadTrendDatabase(state, state.SelectedFilePath);
  }
  state.ScreenMode = 0;
  state.SelectedFilePath.clear();
  EmptySummaryLines(state);
  return outcome;
}

CalcOutcome CheckRecordsToSave(const SessionState& state) {
  if (state.RecordCount == 0) {
    return CalcOutcome::Failed(kNoRecordsToSaveMessage);
  }
  return CalcOutcome::Done();
}

// Saving under another name asks nothing here: with one file loaded and a different one chosen,
// the paths differ and the result is nullopt. SaveTrendDatabase does not call this itself, so the
// caller has to ask first.
std::optional<Message> ChangedOnDiskQuestion(const SessionState& state, const std::filesystem::path& path) {
  if (state.LoadedFilePath.empty() || ComparablePath(path).string() != state.LoadedFilePath) {
    return std::nullopt;
  }
  const FileStamp now = StampOfFile(path);
  if (!now.exists || now == state.LoadedFileStamp) {
    return std::nullopt;  // unchanged, or gone: nothing of another program's is lost
  }
  return Message{" " + path.filename().string() + " was changed by another program since you opened it. Replace it? ",
                 "Changed File on Disk"};
}

Message SaveFailedMessage(const SaveResult& result) {
  return Message{result.written.string() + " was not saved. " + SaveFailureText(result), "Saving Error"};
}

CalcOutcome SaveTrendDatabase(SessionState& state, const std::filesystem::path& path) {
  // The whole text is built in memory first, so a database that cannot be written fails before the
  // disk is touched.
  const auto text = TrendFileText(state);
  if (!text || path.filename().empty()) {
    return CalcOutcome::Failed(kSavingErrorMessage);
  }
  const SaveResult saved = SaveFileAtomically(path, *text);
  if (!saved) {
    return CalcOutcome::Failed(SaveFailedMessage(saved));
  }
  state.LoadedFilePath = ComparablePath(path).string();
  // Taken after the write; the stamp from before it would make the program's own save look like
  // another program's change.
  state.LoadedFileStamp = StampOfFile(saved.written);
  // The file now holds the title as it was written.
  if (state.DatabaseTitle != state.StoredTitleShown) {
    // Reached only for an edited title. An unedited one keeps the bytes that were read from the
    // file.
    state.StoredTitleBytes = state.DatabaseTitle;
    state.StoredTitleShown = state.DatabaseTitle;
  }
  state.CurrentFileName = path.filename().string();
  state.DatabaseChanged = 0;
  return CalcOutcome::Done();
}

CalcOutcome SaveAfterFileDialog(SessionState& state) {
  CalcOutcome outcome;
  if (state.ScreenMode != 6) {
    outcome = SaveTrendDatabase(state, state.SelectedFilePath);
  }
  FinishSave(state);
  return outcome;
}

void FinishSave(SessionState& state) {
  state.ScreenMode = 0;
  state.SelectedFilePath.clear();
}

// DatabaseChanged may stay 1 here, yet LeaveMenuQuestion asks nothing while RecordCount is 0. The
// tables need dimensioning before their next use, which InitialTrendReset does.
void EraseTrendOnLeaving(SessionState& state) {
  ReleaseTrendTables(state);
  state.RecordCount = 0;
  state.EarningsCount = 0;
  state.AverageUnits = 0;
  state.DatabaseTitle.clear();
  state.StoredTitleBytes.clear();
  state.StoredTitleShown.clear();
  state.CurrentFileName.clear();
  state.LoadedFilePath.clear();
  state.LoadedFileStamp = FileStamp{};
  ClearAverages(state);
}

// LoadedFilePath and its stamp stay, so saving new records over the same file is still checked for
// another program's change.
void EraseAllRecords(SessionState& state) {
  state.EarningsTable.Erase();
  state.WorkTable.Erase();
  DimensionTrendRecords(state, kTrendRecordCapacity);
  state.RecordCount = 0;
  state.EarningsCount = 0;
  state.DatabaseTitle.clear();
  state.StoredTitleBytes.clear();
  state.StoredTitleShown.clear();
  state.CurrentFileName.clear();
  state.DatabaseChanged = 1;
  ClearAverages(state);
}

std::optional<std::string> InfoLabelText(const SessionState& state) {
  if (state.DatabaseTitle.empty()) {
    return std::nullopt;
  }
  return " File in Memory = " + state.DatabaseTitle + " ";
}

namespace {

// A database typed in, imported or extracted has no file name until it is
// saved: the questions then name it by its title, if it has one.
std::string UnsavedDatabaseName(const SessionState& state) {
  return state.DatabaseTitle.empty() ? "The database" : "The database \"" + state.DatabaseTitle + "\"";
}

}  // namespace

// Both conditions matter: after Delete All the database is marked changed but has no records, so
// leaving asks nothing until some are added. A file named MYFILE.ZPH gives "MYFILE.ZPH file in
// memory will be erased."
std::optional<Message> LeaveMenuQuestion(const SessionState& state) {
  if (state.DatabaseChanged != 1 || state.RecordCount == 0) {
    return std::nullopt;
  }
  const std::string name = state.CurrentFileName.empty() ? UnsavedDatabaseName(state) : state.CurrentFileName + " file";
  // Yes means going back to save; No lets the erasing go ahead.
  return Message{name + " in memory will be erased. Do you want to go back and save it to disk?",
                 "Changed File in Memory"};
}

// Returns a question even when nothing has changed or there are no records; whether to ask is up
// to the caller.
Message DeleteAllQuestion(const SessionState& state) {
  const std::string name = state.CurrentFileName.empty() ? UnsavedDatabaseName(state) : state.CurrentFileName;
  return Message{name + " will be erased from memory. Do you want to go back and save it?", "Delete All"};
}

}  // namespace zephora
