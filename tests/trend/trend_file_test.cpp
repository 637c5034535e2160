/*
 * Exercises the loading, parsing and saving of trend databases through real files in a temporary
 * folder and through text built in memory. A test fills a SessionState, passes it to the load or
 * save functions, then checks both the returned messages and the state left behind. The file text
 * is a header (record count, earnings count, quoted title, factor), then earnings rows, then
 * numbered records with a date and a value. Work and earnings tables are addressed as (column,
 * row) with data from row 1, and the counts say how many rows are in use. Several tests also cover
 * the dialog wrappers, which read ScreenMode and SelectedFilePath and reset them.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/dates.hpp"
#include "trend/averages.hpp"
#include "trend/trend_file.hpp"
#include "trend/trend_model.hpp"
#include "trend_test_support.hpp"

namespace zephora {
namespace {

using testing::DatabaseWith;
using testing::kExampleFile;
using testing::ReadWholeFile;
using testing::TempFolder;
using testing::WriteWholeFile;
using testing::Ymd;

// GoogleTest builds a new fixture object for each test, so no test sees another's files. The base
// class sets month-first dates before a test and again after it, which undoes a form changed in
// the test body.
class TrendFileTest : public testing::MonthFirstDatesTest {
 protected:
  // Its destructor deletes the folder with its contents, so a test need not remove what it writes.
  TempFolder folder;
};

TEST_F(TrendFileTest, TheExampleFileLoadsIntoTheDatabase) {
  WriteWholeFile(folder / "Example.zph", kExampleFile);
  SessionState state;
  InitialTrendReset(state);
  const CalcOutcome outcome = LoadTrendDatabase(state, folder / "Example.zph");
  ASSERT_TRUE(outcome.completed);
  EXPECT_TRUE(outcome.messages.empty());
  EXPECT_EQ(state.RecordCount, 2);
  EXPECT_EQ(state.EarningsCount, 2);
  EXPECT_EQ(state.DatabaseTitle, "Sample");
  EXPECT_EQ(state.EarningsFactor, 10.0F);
  EXPECT_EQ(state.CurrentFileName, "Example.zph");
  // A successful load leaves the upper row at 1000, while a failed one leaves 1002, as the
  // bad-file test expects.
  EXPECT_EQ(state.WorkTable.UpperRow(), 1000);
  // Column 0 holds the year and column 1 the earnings, so the file's row 1997,2.35 fills (0, 1)
  // and (1, 1).
  EXPECT_EQ(state.EarningsTable(0, 1), Cell{1997.0});
  EXPECT_EQ(state.EarningsTable(1, 1), Cell{2.35});
  EXPECT_EQ(state.EarningsTable(0, 2), Cell{1996.0});
  EXPECT_EQ(state.EarningsTable(1, 2), Cell{2.1});
  // In the work table column 0 is the record number, column 1 the date and column 2 the value. The
  // number is compared as a double here, although DatabaseWith stores an Int16.
  EXPECT_EQ(state.WorkTable(0, 1), Cell{1.0});
  EXPECT_EQ(state.WorkTable(1, 1), Cell{Ymd(1998, 5, 15)});
  EXPECT_EQ(state.WorkTable(2, 1), Cell{125.5});
  EXPECT_EQ(state.WorkTable(1, 2), Cell{Ymd(1998, 5, 8)});
  EXPECT_EQ(state.WorkTable(2, 2), Cell{123.0});
  EXPECT_EQ(InfoLabelText(state), " File in Memory = Sample ");
}

TEST_F(TrendFileTest, TheExampleFileIsWrittenBackByteForByte) {
  WriteWholeFile(folder / "Example.zph", kExampleFile);
  SessionState state;
  InitialTrendReset(state);
  ASSERT_TRUE(LoadTrendDatabase(state, folder / "Example.zph").completed);
  ASSERT_TRUE(SaveTrendDatabase(state, folder / "Copy.zph").completed);
  // Equality covers number formatting and line ends too: 2.1 and 123 must come back without added
  // decimals, and lines must end in CR LF.
  EXPECT_EQ(ReadWholeFile(folder / "Copy.zph"), kExampleFile);
  // A save under a new name makes that name the current one, without its folder.
  EXPECT_EQ(state.CurrentFileName, "Copy.zph");
}

TEST_F(TrendFileTest, ItemsAreReadInOrderWhateverTheLineBreaks) {
  const auto reference = ParseTrendText(kExampleFile);
  ASSERT_TRUE(reference.has_value());
  // In turn: all items on one line, one item per line, LF only, a leading UTF-8 byte order mark,
  // and blank lines with two rows joined. The mark is a literal of its own because a hex escape
  // takes in all hex digits that follow, so \xBF directly before the 2 would be read as one longer
  // escape.
  const char* const layouts[] = {
      "2,2,\"Sample\",10,1997,2.35,1996,2.1,1,#1998-05-15#,125.5,2,#1998-05-08#,123",
      "2\r\n2\r\n\"Sample\"\r\n10\r\n1997\r\n2.35\r\n1996\r\n2.1\r\n1\r\n#1998-05-15#\r\n125.5\r\n2\r\n#1998-05-08#"
      "\r\n123\r\n",
      "2,2,\"Sample\",10\n1997,2.35\n1996,2.1\n1,#1998-05-15#,125.5\n2,#1998-05-08#,123",  // LF only, no last break
      "\xEF\xBB\xBF"
      "2,2,\"Sample\",10\r\n1997,2.35\r\n1996,2.1\r\n1,#1998-05-15#,125.5\r\n2,#1998-05-08#,123\r\n",
      "2,2,\"Sample\",10\r\n\r\n1997,2.35\r\n1996,2.1,1,#1998-05-15#,125.5\r\n2,#1998-05-08#,123\r\n\r\n",
  };
  for (const char* text : layouts) {
    const auto parsed = ParseTrendText(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(parsed->RecordCount, 2);
    EXPECT_EQ(parsed->DatabaseTitle, "Sample");
    EXPECT_EQ(parsed->Earnings, reference->Earnings) << text;
    EXPECT_EQ(parsed->Records, reference->Records) << text;
  }
}

TEST_F(TrendFileTest, SaveAndLoadGiveBackTheSameDatabase) {
  // Dates typed in a day-first form are written as dates and come back as date values.
  SetShortDateForm(ShortDateForm{DateOrder::DayMonthYear, '/'});
  // The text 1/5/1998 tells the two date orders apart: day first it is 1 May, month first 5
  // January. The file must hold 1998-05-01, so the text has to be read in the form set just above.
  SessionState state = DatabaseWith({{std::string("15/5/1998"), 125.5},
                                     {Ymd(1998, 5, 8), 123},
                                     {std::string("1/5/1998"), 0.07},
                                     {Ymd(1900, 1, 1), 123456789.25}});
  // Commas also separate items, so this title survives only if the quotes keep it together as one
  // item.
  state.DatabaseTitle = "Shares, bonds, and, commas";
  state.EarningsFactor = 15.5F;
  // The count is set apart from the table; rows 1 to 3 filled below must agree with it.
  state.EarningsCount = 3;
  state.EarningsTable(0, 1) = 1997.0;
  state.EarningsTable(1, 1) = 2.35;
  state.EarningsTable(0, 2) = 1996.0;
  state.EarningsTable(1, 2) = 0.5;
  state.EarningsTable(0, 3) = 1995.0;
  state.EarningsTable(1, 3) = -0.25;
  ASSERT_TRUE(SaveTrendDatabase(state, folder / "Round.zph").completed);
  const std::string text = ReadWholeFile(folder / "Round.zph");
  EXPECT_NE(text.find("\"Shares, bonds, and, commas\""), std::string::npos);
  // Saved dates are year-month-day between hashes, whatever the short date form of the session.
  EXPECT_NE(text.find("1,#1998-05-15#,125.5\r\n"), std::string::npos);
  EXPECT_NE(text.find("3,#1998-05-01#,0.07\r\n"), std::string::npos);

  SessionState loaded;
  InitialTrendReset(loaded);
  ASSERT_TRUE(LoadTrendDatabase(loaded, folder / "Round.zph").completed);
  EXPECT_EQ(loaded.RecordCount, 4);
  EXPECT_EQ(loaded.EarningsCount, 3);
  EXPECT_EQ(loaded.DatabaseTitle, "Shares, bonds, and, commas");
  EXPECT_EQ(loaded.EarningsFactor, 15.5F);
  for (int i = 1; i <= 3; ++i) {
    // CellNumber compares the numeric values, so this check does not depend on how a cell stores
    // its number.
    EXPECT_EQ(CellNumber(loaded.EarningsTable(0, i)), CellNumber(state.EarningsTable(0, i)));
    EXPECT_EQ(CellNumber(loaded.EarningsTable(1, i)), CellNumber(state.EarningsTable(1, i)));
  }
  const Date dates[] = {Ymd(1998, 5, 15), Ymd(1998, 5, 8), Ymd(1998, 5, 1), Ymd(1900, 1, 1)};
  const double values[] = {125.5, 123, 0.07, 123456789.25};
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(loaded.WorkTable(1, r), Cell{dates[r - 1]}) << r;  // a date value, not a text
    EXPECT_EQ(loaded.WorkTable(2, r), Cell{values[r - 1]}) << r;
  }
}

TEST_F(TrendFileTest, WithoutEarningsTheFirstRecordIsOnLineTwo) {
  SessionState state = DatabaseWith({{Ymd(2001, 2, 3), 9.99}});
  state.DatabaseTitle = "";
  ASSERT_TRUE(SaveTrendDatabase(state, folder / "One.zph").completed);
  // With an earnings count of 0 the first record follows the header directly. The empty title
  // still takes its place as a pair of quotes, and the factor 10 comes from the reset inside
  // DatabaseWith.
  EXPECT_EQ(ReadWholeFile(folder / "One.zph"), "1,0,\"\",10\r\n1,#2001-02-03#,9.99\r\n");
  SessionState loaded;
  InitialTrendReset(loaded);
  ASSERT_TRUE(LoadTrendDatabase(loaded, folder / "One.zph").completed);
  EXPECT_EQ(InfoLabelText(loaded), std::nullopt);  // no title: the info label is hidden
}

// Every bad file gives the loading error and the empty database of a failed
// load, also when a database was in memory before.
TEST_F(TrendFileTest, EveryBadFileGivesTheLoadingErrorAndAnEmptyDatabase) {
  // The header announces 1001 and 1001 records do follow, so the size limit is the only rule
  // broken, not a wrong count.
  std::string over1000 = "1001,0,\"Big\",10\r\n";
  for (int r = 1; r <= 1001; ++r) over1000 += std::to_string(r) + ",#1998-05-15#,1\r\n";
  std::string junk;
  // A fixed formula gives the same bytes on each run. As 73 is odd, 256 steps in a row pass
  // through all byte values once, so 4096 bytes hold each value 16 times.
  for (int i = 0; i < 4096; ++i) junk.push_back(static_cast<char>((i * 73 + 11) % 256));
  const std::string example = kExampleFile;
  struct BadFile {
    const char* name;
    std::string text;
  };
  // Most cases break one rule in otherwise valid text. Cutting 12 characters off the example ends
  // it inside the last date, at 2,#1998-, while the cut at a record leaves whole lines but one
  // record where two are announced. The short date in hashes matches the session's month-first
  // form and is still refused, because the file's date form is fixed.
  const BadFile cases[] = {
      {"another format", "$,0,Jane Doe\r\n"},
      {"truncated", example.substr(0, example.size() - 12)},
      {"truncated at a record", example.substr(0, example.find("2,#1998-05-08#"))},
      {"1001 records", over1000},
      {"6 earnings rows", "1,6,\"S\",10\r\n1,1\r\n2,2\r\n3,3\r\n4,4\r\n5,5\r\n6,6\r\n1,#1998-05-15#,1\r\n"},
      {"negative count", "-1,0,\"S\",10\r\n"},
      {"fractional count", "1.5,0,\"S\",10\r\n1,#1998-05-15#,1\r\n"},
      {"unterminated quote", "1,0,\"Sample,10\r\n1,#1998-05-15#,1\r\n"},
      {"30 February", "1,0,\"S\",10\r\n1,#1998-02-30#,1\r\n"},
      {"date without hashes", "1,0,\"S\",10\r\n1,1998-05-15,1\r\n"},
      {"short date in hashes", "1,0,\"S\",10\r\n1,#5/15/1998#,1\r\n"},
      {"value not a number", "1,0,\"S\",10\r\n1,#1998-05-15#,abc\r\n"},
      {"value missing", "1,0,\"S\",10\r\n1,#1998-05-15#,\r\n"},
      {"more records than announced", example + "3,#1998-05-01#,120\r\n"},
      {"text after a quote", "1,0,\"S\"x,10\r\n1,#1998-05-15#,1\r\n"},
      {"title of 45 characters", "1,0,\"" + std::string(45, 'a') + "\",10\r\n1,#1998-05-15#,1\r\n"},
      {"empty file", ""},
      {"binary junk", junk},
  };
  for (const auto& c : cases) {
    WriteWholeFile(folder / "Bad.zph", c.text);
    // The old database gets values unlike those of an empty one, so each reset checked below is a
    // visible change and not a value that was there already.
    SessionState state = DatabaseWith({{Ymd(2000, 1, 7), 5}});
    state.DatabaseTitle = "Before";
    state.CurrentFileName = "Before.zph";
    state.EarningsFactor = 12;
    state.AverageUnits = 1;
    state.ScreenMode = 1;
    const CalcOutcome outcome = LoadTrendDatabase(state, folder / "Bad.zph");
    EXPECT_FALSE(outcome.completed) << c.name;
    // Comparing the whole list also proves that just one message is given, however many things are
    // wrong in the text.
    EXPECT_EQ(outcome.messages, std::vector<Message>{kLoadingErrorMessage}) << c.name;
    EXPECT_EQ(state.RecordCount, 0) << c.name;
    EXPECT_EQ(state.EarningsCount, 0) << c.name;
    EXPECT_EQ(state.EarningsFactor, 10.0F) << c.name;
    EXPECT_EQ(state.DatabaseTitle, "") << c.name;
    EXPECT_EQ(state.CurrentFileName, "") << c.name;
    EXPECT_EQ(state.AverageUnits, 0) << c.name;
    EXPECT_EQ(state.ScreenMode, 0) << c.name;
    EXPECT_EQ(state.WorkTable.UpperRow(), 1002) << c.name;
    EXPECT_TRUE(IsEmpty(state.WorkTable(1, 1))) << c.name;  // nothing of the old or the bad file is left
  }
}

TEST_F(TrendFileTest, AMissingFileAFolderAndAHugeFileAreRefused) {
  // The folder carries the file extension, so its name alone cannot give it away.
  std::filesystem::create_directory(folder / "Folder.zph");
  {
    // The inner block closes the stream before the load, so the buffered end of the text is on
    // disk by then.
    std::ofstream big(folder / "Huge.zph", std::ios::binary);
    std::string line = "1,#1998-05-15#,1\r\n";
    big << "1,0,\"S\",10\r\n";
    const std::string block(1 << 20, ' ');
    // 50 blocks of 1,048,576 spaces make 52,428,800 bytes. The one record the header announces
    // comes after them.
    for (int i = 0; i < 50; ++i) big << block;  // 50 MB
    big << line;
  }
  for (const char* name : {"Missing.zph", "Folder.zph", "Huge.zph"}) {
    SessionState state = DatabaseWith({{Ymd(2000, 1, 7), 5}});
    const CalcOutcome outcome = LoadTrendDatabase(state, folder / name);
    EXPECT_EQ(outcome.messages, std::vector<Message>{kLoadingErrorMessage}) << name;
    EXPECT_EQ(state.RecordCount, 0) << name;
  }
}

TEST_F(TrendFileTest, AFailedLoadClearsTheAveragesScreen) {
  SessionState state = DatabaseWith({{Ymd(2000, 1, 14), 6}, {Ymd(2000, 1, 7), 5}, {Ymd(1999, 12, 31), 4}});
  ASSERT_TRUE(ComputeAndShowAverages(state).completed);
  // This has to hold first: without a filled label, the blank text expected after the failed load
  // would prove nothing.
  ASSERT_EQ(state.AveragesLabels["Label41"], "6.00  ");
  // The outcome is left unread since only the labels matter here; the missing file is enough to
  // make the load fail.
  LoadTrendDatabase(state, folder / "Missing.zph");
  EXPECT_EQ(state.AveragesLabels["Label41"], "   ");
  EXPECT_EQ(state.AveragesLabels["Label52"], " 0 Weeks (All)");
}

TEST_F(TrendFileTest, CancellingTheOpenDialogKeepsTheDatabase) {
  SessionState state = DatabaseWith({{Ymd(2000, 1, 7), 5}});
  // Mode 6 stands for a cancelled dialog. The wrapper then gives no message, keeps the record and
  // sets the mode back to 0.
  state.ScreenMode = 6;
  state.SelectedFilePath = "";
  const CalcOutcome outcome = LoadAfterFileDialog(state);
  EXPECT_TRUE(outcome.messages.empty());
  EXPECT_EQ(state.RecordCount, 1);
  EXPECT_EQ(state.ScreenMode, 0);
}

TEST_F(TrendFileTest, AFailedSaveLeavesThePreviousFileWhole) {
  // The third record's date is no date: the file used to be cut off there.
  const std::string previous = kExampleFile;
  WriteWholeFile(folder / "Mine.zph", previous);
  // Two good records come before the bad date, so a writer that put rows straight into the target
  // would already have overwritten it when it failed.
  SessionState state = DatabaseWith(
      {{Ymd(1998, 5, 22), 130}, {Ymd(1998, 5, 15), 125.5}, {std::string("not a date"), 1}, {Ymd(1998, 5, 1), 2}});
  state.DatabaseChanged = 1;
  state.ScreenMode = 2;
  state.SelectedFilePath = (folder / "Mine.zph").string();
  const CalcOutcome outcome = SaveAfterFileDialog(state);
  EXPECT_EQ(outcome.messages, std::vector<Message>{kSavingErrorMessage});
  EXPECT_EQ(ReadWholeFile(folder / "Mine.zph"), previous);
  // Counts the folder's entries by walking from the first to the end iterator; Mine.zph must be
  // the only one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
            1);  // no temporary file is left behind
  EXPECT_EQ(state.DatabaseChanged, 1) << "the changes are still unsaved";
  EXPECT_EQ(state.ScreenMode, 0);
  EXPECT_EQ(state.SelectedFilePath, "");
  EXPECT_EQ(state.CurrentFileName, "");
}

// A failure of the file system names the file and the cause; the " Bad
// Filename" text is kept for a save that has no file name.
TEST_F(TrendFileTest, AFailedSaveNamesItsCause) {
  SessionState state = DatabaseWith({{Ymd(1998, 5, 22), 130}});
  struct Case {
    std::filesystem::path target;
    std::string want;
  };
  const std::filesystem::path missing = folder / "no-such-folder" / "X.zph";
  // The expected texts are built from the same path strings that are passed to the save, because
  // the temporary folder's name differs from run to run.
  const Case cases[] = {
      {missing, missing.string() + " was not saved. The folder does not exist."},
      {folder.path(), folder.path().string() + " was not saved. That is a folder or a device, not a file."},
      {"/dev/null", "/dev/null was not saved. That is a folder or a device, not a file."},
  };
  for (const auto& c : cases) {
    // The parentheses around the vector are needed: braces do not shield commas from the
    // preprocessor, which would otherwise split the macro's arguments there.
    EXPECT_EQ(SaveTrendDatabase(state, c.target).messages, (std::vector<Message>{{c.want, "Saving Error"}}))
        << c.target;
  }
  // Appending an empty name leaves a path that ends in a separator and has no file name, so the
  // general message is expected instead of the one for a folder.
  EXPECT_EQ(SaveTrendDatabase(state, folder.path() / "").messages, std::vector<Message>{kSavingErrorMessage});
  WriteWholeFile(folder / "Protected.zph", kExampleFile);
  // The permissions are replaced, not added to, so only the owner's read right is left. On POSIX,
  // renaming over a file needs no write right on the file itself, so a save that works by renaming
  // has to look at the permissions to refuse this.
  std::filesystem::permissions(folder / "Protected.zph", std::filesystem::perms::owner_read);
  EXPECT_EQ(SaveTrendDatabase(state, folder / "Protected.zph").messages,
            (std::vector<Message>{
                {(folder / "Protected.zph").string() + " was not saved. The file is read-only.", "Saving Error"}}));
  EXPECT_EQ(ReadWholeFile(folder / "Protected.zph"), kExampleFile);
}

// Another copy of the program saved the file since it was loaded: the save
// asks first. Its own saves, a save elsewhere and a file gone ask nothing.
TEST_F(TrendFileTest, AFileChangedOnDiskSinceItWasLoadedIsNoticed) {
  const std::filesystem::path file = folder / "Shared.zph";
  WriteWholeFile(file, kExampleFile);
  SessionState state;
  InitialTrendReset(state);
  ASSERT_TRUE(LoadTrendDatabase(state, file).completed);
  // The load has to remember the state of the file on disk; straight after it, nothing differs and
  // there is no question.
  EXPECT_EQ(ChangedOnDiskQuestion(state, file), std::nullopt);

  // The other copy adds a record and saves (a new file renamed over it).
  SessionState other;
  InitialTrendReset(other);
  ASSERT_TRUE(LoadTrendDatabase(other, file).completed);
  other.WorkTable(0, 3) = Cell{3.0};
  other.WorkTable(1, 3) = Cell{Ymd(1998, 5, 1)};
  other.WorkTable(2, 3) = Cell{120.0};
  // The count must be raised along with the cells, since row 3 is part of the database only when
  // RecordCount reaches it.
  other.RecordCount = 3;
  ASSERT_TRUE(SaveTrendDatabase(other, file).completed);

  const Message question{" Shared.zph was changed by another program since you opened it. Replace it? ",
                         "Changed File on Disk"};
  EXPECT_EQ(ChangedOnDiskQuestion(state, file), question);
  // The extra dot makes the path text differ, so comparing plain strings would miss that this is
  // the loaded file.
  EXPECT_EQ(ChangedOnDiskQuestion(state, folder / "." / "Shared.zph"), question) << "the same file by another path";
  EXPECT_EQ(ChangedOnDiskQuestion(state, folder / "Elsewhere.zph"), std::nullopt);
  EXPECT_EQ(ChangedOnDiskQuestion(other, file), std::nullopt) << "its own save";

  // Replaced after all: the file is this copy's own again.
  ASSERT_TRUE(SaveTrendDatabase(state, file).completed);
  EXPECT_EQ(ChangedOnDiskQuestion(state, file), std::nullopt);
  std::filesystem::remove(file);
  // The other session's last known version was replaced by the save above, so it would get the
  // question if the file were still there. Only its absence explains the empty answer.
  EXPECT_EQ(ChangedOnDiskQuestion(other, file), std::nullopt) << "a file gone holds nothing to lose";
}

// Files made on older systems hold titles in Windows-1252: they show as they
// were meant, and go back byte for byte unless the user changes the title.
TEST_F(TrendFileTest, ATitleInWindows1252IsShownAndWrittenBackAsItCame) {
  // The bytes E9 and 80 are é and the euro sign in Windows-1252. Followed by plain letters or a
  // quote as here, they are not valid UTF-8, which lets the loader tell the two encodings apart.
  const std::string old = "1,0,\"Soci\xE9t\xE9 G\xE9n\xE9rale \x80\",10\r\n1,#1998-05-15#,125.5\r\n";
  WriteWholeFile(folder / "Old.zph", old);
  SessionState state;
  InitialTrendReset(state);
  ASSERT_TRUE(LoadTrendDatabase(state, folder / "Old.zph").completed);
  EXPECT_EQ(state.DatabaseTitle, "Soci\u00e9t\u00e9 G\u00e9n\u00e9rale \u20ac");
  ASSERT_TRUE(SaveTrendDatabase(state, folder / "Again.zph").completed);
  EXPECT_EQ(ReadWholeFile(folder / "Again.zph"), old);
  // Repeating the save shows that the first one did not use up or drop the title's original bytes.
  ASSERT_TRUE(SaveTrendDatabase(state, folder / "Again.zph").completed);
  EXPECT_EQ(ReadWholeFile(folder / "Again.zph"), old) << "a second save as well";

  state.DatabaseTitle = "Soci\u00e9t\u00e9 G\u00e9n\u00e9rale";  // changed by the user
  ASSERT_TRUE(SaveTrendDatabase(state, folder / "Changed.zph").completed);
  // A title that differs from the loaded one is written as UTF-8, so é becomes C3 A9, even though
  // Windows-1252 could hold it.
  EXPECT_EQ(ReadWholeFile(folder / "Changed.zph"),
            "1,0,\"Soci\xC3\xA9t\xC3\xA9 G\xC3\xA9n\xC3\xA9rale\",10\r\n1,#1998-05-15#,125.5\r\n");
}

// No title holds a control character, whichever way the file writes it.
TEST_F(TrendFileTest, ATitleWithAControlCharacterIsRefused) {
  struct Case {
    const char* name;
    std::string title;
    bool loads;
  };
  // The limit is 44 characters, not bytes: 44 times E9 loads although it takes 88 bytes as UTF-8.
  // The bytes C2 85 are refused as the control U+0085, so valid UTF-8 is taken as such before
  // Windows-1252 is tried, where they would be two printable characters.
  const Case cases[] = {
      {"plain", "Stocks", true},
      {"UTF-8 letters", "Soci\xC3\xA9t\xC3\xA9", true},
      {"Windows-1252 letters", "Soci\xE9t\xE9", true},
      {"44 Windows-1252 letters", std::string(44, '\xE9'), true},
      {"45 Windows-1252 letters", std::string(45, '\xE9'), false},
      {"a line break", "Two\nlines", false},
      {"a tab", "A\tB", false},
      {"DEL", "A\x7F", false},
      {"a C1 control in UTF-8", "A\xC2\x85", false},
      {"a byte Windows-1252 has no character for", "A\x81", false},
  };
  for (const auto& c : cases) {
    const auto contents = ParseTrendText("1,0,\"" + c.title + "\",10\r\n1,#1998-05-15#,125.5\r\n");
    EXPECT_EQ(contents.has_value(), c.loads) << c.name;
  }
  SessionState state = DatabaseWith({{Ymd(1998, 5, 22), 130}});
  state.DatabaseTitle = "Pasted\nline";
  // The writer keeps the same rule as the parser, so a title pasted into memory cannot produce a
  // file that will not load.
  EXPECT_EQ(TrendFileText(state), std::nullopt);
}

TEST_F(TrendFileTest, NothingIsWrittenThatALoadWouldRefuse) {
  SessionState quoted = DatabaseWith({{Ymd(1998, 5, 22), 130}});
  // The title is itself enclosed in quotes, and the parser refuses text after a closing quote, so
  // a quote inside it could not be read back.
  quoted.DatabaseTitle = "A \"quoted\" title";
  EXPECT_EQ(TrendFileText(quoted), std::nullopt);

  SessionState full;
  InitialTrendReset(full);
  // All 1001 rows are filled beforehand, so the two checks below differ in RecordCount alone: 1000
  // is accepted and 1001 refused.
  for (int r = 1; r <= 1001; ++r) {
    full.WorkTable(1, r) = Ymd(1998, 5, 22);
    full.WorkTable(2, r) = 1.0;
  }
  full.RecordCount = 1000;
  EXPECT_NE(TrendFileText(full), std::nullopt);
  full.RecordCount = 1001;
  EXPECT_EQ(TrendFileText(full), std::nullopt);
}

TEST_F(TrendFileTest, SavingWithNoRecordsWritesNothing) {
  SessionState state;
  InitialTrendReset(state);
  state.DatabaseChanged = 1;
  EXPECT_EQ(CheckRecordsToSave(state).messages, std::vector<Message>{kNoRecordsToSaveMessage});
  // FinishSave is called although the check refused; with no file written it must leave the change
  // flag set.
  FinishSave(state);
  EXPECT_EQ(state.DatabaseChanged, 1);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(TrendFileTest, OnlyASaveThatWroteTheFileClearsTheChangeFlag) {
  struct Case {
    const char* what;
    Int16 screenMode;  // 6: the dialog was cancelled
    const char* fileName;
    Int16 changedAfter;
  };
  // The cancelled case has a path that could be written, so only mode 6 can be what keeps the flag
  // at 1. The mode and the path are cleared in all three cases.
  const Case kCases[] = {
      {"cancelled", 6, "Mine.zph", 1},
      {"into a missing folder", 2, "no-such-folder/Mine.zph", 1},
      {"written", 2, "Mine.zph", 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    SessionState state = DatabaseWith({{Ymd(1998, 5, 22), 130}});
    state.DatabaseChanged = 1;
    state.ScreenMode = c.screenMode;
    state.SelectedFilePath = (folder / c.fileName).string();
    SaveAfterFileDialog(state);
    EXPECT_EQ(state.DatabaseChanged, c.changedAfter);
    EXPECT_EQ(state.ScreenMode, 0);
    EXPECT_EQ(state.SelectedFilePath, "");
  }
}

TEST_F(TrendFileTest, ALoadLeavesNothingUnsaved) {
  WriteWholeFile(folder / "Mine.zph", kExampleFile);
  // This text stops after the title, before the factor and the announced record, so the load
  // fails. The flag is cleared even then, because a failed load empties the database and leaves no
  // changes to save.
  WriteWholeFile(folder / "Bad.zph", "1,0,\"x\"");
  for (const char* name : {"Mine.zph", "Bad.zph"}) {
    SessionState state = DatabaseWith({{Ymd(1998, 5, 22), 130}});
    state.DatabaseChanged = 1;
    LoadTrendDatabase(state, folder / name);
    EXPECT_EQ(state.DatabaseChanged, 0) << name;
  }
}

}  // namespace
}  // namespace zephora
