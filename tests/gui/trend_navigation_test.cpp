// The trend menu and the hand-over between the trend screens: opening and
// saving files, the questions before unsaved changes are lost, the extract,
// and which screens stay hidden and which go.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/navigator_qt.hpp"
#include "base/dates.hpp"
#include "gui_fixtures.hpp"
#include "support/scripted_ui.hpp"
#include "trend/database_form_screen.hpp"
#include "trend/extract_dialog.hpp"
#include "trend/trend_menu_screen.hpp"
#include "trend/trend_model.hpp"

namespace zephora {
namespace {

using testing::InTemporaryDirectory;
using testing::ProcessDeletions;
using testing::WhenModalShows;

// Runs the real navigator from the main menu into the trend screens, with scripted answers in
// place of the dialogs and files in a temporary directory. A test queues its answers, clicks a
// button on the trend menu or on the screen in front, and then checks which screen is in front,
// the shared session state, the recorded questions and messages, and the files. Opening a file
// lands on the entry form, so most tests leave that form before they use the menu again. Screens
// are destroyed late, so the tests run the pending deletions before they check that one is gone.
const char* const kTwoRecords =
    "2,2,\"Sample\",10\r\n1997,2.35\r\n1996,2.1\r\n1,#1998-05-15#,125.5\r\n2,#1998-05-08#,123\r\n";

class TrendNavigationTest : public InTemporaryDirectory {
 protected:
  void SetUp() override {
    // Comes first because the tests write and read their files by bare name, relative to the
    // current directory.
    InTemporaryDirectory::SetUp();
    // Fixes the date form, so the text expected in the grid does not depend on the machine's
    // settings.
    SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'});
    state.CurrencySymbol = "$";
    navigator = std::make_unique<Navigator>(state, ui, [] {});
    navigator->Start();
    navigator->Menu().Button("Ratios")->click();  // "&Zephora Menu"
    // A fatal failure here keeps the test body from running, which would use the trend menu at
    // once.
    ASSERT_NE(navigator->TrendMenu(), nullptr);
  }
  void TearDown() override {
    // The navigator goes first, then the deletions it left pending are carried out, and only then
    // is the directory given up.
    navigator.reset();
    ProcessDeletions();
    InTemporaryDirectory::TearDown();
  }
  static void WriteText(const std::string& name, const std::string& text) {
    // Binary mode keeps each \r\n as written on every platform, so files can be compared byte for
    // byte. The stream is a temporary and closes at the end of the statement, before the program
    // opens the file.
    std::ofstream(name, std::ios::binary) << text;
  }
  // Valid only while the trend menu exists. After ExitMenu the navigator returns null, so tests
  // ask navigator->TrendMenu() then.
  TrendMenuScreen& Menu() { return *dynamic_cast<TrendMenuScreen*>(navigator->TrendMenu()); }
  void MenuClick(const char* name) {
    QPushButton* button = Menu().Button(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
    // Handles what the click posted, but not deferred deletions; those need ProcessDeletions.
    QApplication::processEvents();
  }
  QWidget* Front() { return navigator->CurrentScreen(); }
  std::string FrontName() { return Front() == nullptr ? "" : Front()->objectName().toStdString(); }
  // Presses the visible button of the screen in front whose caption starts so.
  void FrontClick(const QString& captionStart) {
    for (QPushButton* b : Front()->findChildren<QPushButton*>()) {
      // The caption is compared with its ampersand, and a start is enough: "E&xit" would match
      // "E&xit to Menu" too.
      if (b->text().startsWith(captionStart) && b->isVisible()) {
        b->click();
        QApplication::processEvents();
        // Leaves at once, since the click may have closed the screen whose buttons the loop walks
        // through.
        return;
      }
    }
    FAIL() << "no button " << captionStart.toStdString() << " on " << FrontName();
  }
  void OpenFile(const std::string& name) {
    // Queued before the click because the open command asks for the file while it runs. The full
    // path is given, yet the state keeps only the file name.
    ui.QueueFile((std::filesystem::current_path() / name).string());
    MenuClick("LoadaFile");
  }
  // Works only with the entry form in front, as it is after OpenFile. It turns the two records
  // into three and marks the database as changed.
  void AddOneRecordOnTheForm() {
    auto* form = dynamic_cast<DatabaseFormScreen*>(Front());
    ASSERT_NE(form, nullptr);
    form->Box("InValue").setText("130");
    form->Button("AddRecord").click();
  }

  SessionState state;
  ScriptedUi ui;
  std::unique_ptr<Navigator> navigator;
};

TEST_F(TrendNavigationTest, TheMenuOpensEmptyWithItsEightButtons) {
  EXPECT_EQ(FrontName(), "Trendmenu");
  EXPECT_EQ(Menu().windowTitle(), "Zephora Menu");
  EXPECT_FALSE(navigator->Menu().isVisible());
  const std::vector<std::pair<const char*, const char*>> buttons = {
      {"LoadaFile", "&Open a File from Disk"},     {"Saveafile", "&Save a File to Disk"},
      {"OpenDbase", "&Add and Edit Database"},     {"SortDBase", "Sort &Database"},
      {"ShowRatios", "&View Averages and Ratios"}, {"ShowTGraph", "Show Trend &Graph"},
      {"SelectRec", "&Extract between two Dates"}, {"ExitMenu", "E&xit to Main Menu"}};
  for (const auto& [name, caption] : buttons) {
    ASSERT_NE(Menu().Button(name), nullptr) << name;
    EXPECT_EQ(Menu().Button(name)->text(), caption);
  }
  // The label names the file in memory, so it stays hidden until there is one.
  EXPECT_FALSE(Menu().InfoLabel().isVisible());
  EXPECT_EQ(state.EarningsFactor, 10.0F);
  EXPECT_EQ(state.WorkTable.UpperRow(), 1002);
}

TEST_F(TrendNavigationTest, TheEntryFormComesOverTheHiddenMenuAndGoesWhenLeft) {
  // A QPointer turns null when its widget is destroyed, which tells a destroyed screen from a
  // hidden one.
  QPointer<QWidget> menu = navigator->TrendMenu();
  MenuClick("OpenDbase");
  QPointer<QWidget> form = Front();
  EXPECT_EQ(FrontName(), "Dbase");
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(menu->isVisible());
  FrontClick("E&xit to Menu");
  ProcessDeletions();
  EXPECT_TRUE(form.isNull()) << "the entry form is destroyed when left";
  // The menu is only hidden behind the form and is the same object when it comes back.
  EXPECT_FALSE(menu.isNull());
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(Front(), menu.data());
}

TEST_F(TrendNavigationTest, TheAveragesScreenStaysHiddenUntilTheMenuIsLeft) {
  MenuClick("ShowRatios");
  QPointer<QWidget> averages = navigator->AveragesScreen();
  ASSERT_FALSE(averages.isNull());
  EXPECT_EQ(Front(), averages.data());
  EXPECT_EQ(FrontName(), "Averatios");
  EXPECT_FALSE(Menu().isVisible());
  FrontClick("E&xit to Menu");
  ProcessDeletions();
  EXPECT_FALSE(averages.isNull()) << "only hidden";
  EXPECT_FALSE(averages->isVisible());
  EXPECT_TRUE(Menu().isVisible());
  MenuClick("ShowRatios");
  // Unlike the entry form, the averages screen is kept and shown again, so the pointer must be
  // equal and not just the name.
  EXPECT_EQ(Front(), averages.data()) << "the same screen comes back";
  FrontClick("E&xit to Menu");

  MenuClick("ExitMenu");
  ProcessDeletions();
  // The hidden averages screen lives as long as the trend menu: leaving the menu destroys both.
  EXPECT_TRUE(averages.isNull());
  EXPECT_EQ(navigator->TrendMenu(), nullptr);
  EXPECT_TRUE(navigator->Menu().isVisible());
}

TEST_F(TrendNavigationTest, TheGraphGoesBackToWhereItWasOpened) {
  WriteText("Two.zph", kTwoRecords);
  OpenFile("Two.zph");
  FrontClick("E&xit to Menu");
  MenuClick("ShowTGraph");
  QPointer<QWidget> graph = Front();
  EXPECT_EQ(FrontName(), "TrendGraph");
  // The menu notes itself as the way back with 2; leaving the graph uses the number and clears it
  // to 0.
  EXPECT_EQ(state.GraphReturn, 2);
  EXPECT_FALSE(Menu().isVisible());
  FrontClick("E&xit");
  ProcessDeletions();
  EXPECT_TRUE(graph.isNull());
  EXPECT_TRUE(Menu().isVisible());
  EXPECT_EQ(state.GraphReturn, 0);

  // Opened from the averages screen, the graph returns there.
  MenuClick("ShowRatios");
  QWidget* averages = Front();
  // The test sets the way back itself and asks the navigator for the graph, in place of a button
  // on the averages screen. The number 1 must lead back there, with the menu still hidden.
  state.GraphReturn = 1;
  navigator->ShowTrendScreen(ScreenId::TrendGraph);
  EXPECT_FALSE(averages->isVisible());
  FrontClick("E&xit");
  EXPECT_EQ(Front(), averages);
  EXPECT_TRUE(averages->isVisible());
  EXPECT_FALSE(Menu().isVisible());
}

TEST_F(TrendNavigationTest, SortGraphAndExtractWithoutRecordsSayThereIsNoData) {
  for (const char* button : {"SortDBase", "ShowTGraph", "SelectRec"}) {
    // Clears the record of the button before, so exactly one message is expected for each.
    ui.ClearRecords();
    MenuClick(button);
    EXPECT_EQ(ui.messages(), std::vector<Message>{kNoDataMessage}) << button;
    EXPECT_EQ(FrontName(), "Trendmenu") << button;
    EXPECT_TRUE(Menu().isVisible()) << button;
  }
}

TEST_F(TrendNavigationTest, OpeningAFileShowsItOnTheFormAndNamesItOnTheMenu) {
  WriteText("Two.zph", kTwoRecords);
  OpenFile("Two.zph");
  ASSERT_EQ(ui.fileRequests().size(), 1U);
  EXPECT_EQ(ui.fileRequests()[0].job, FileJob::Open);
  EXPECT_EQ(ui.fileRequests()[0].filterText, "Zephora Database (*.zph)");
  EXPECT_EQ(ui.fileRequests()[0].pattern, "*.zph");
  EXPECT_EQ(FrontName(), "Dbase");
  auto* form = dynamic_cast<DatabaseFormScreen*>(Front());
  // Column 1, row 1: the date #1998-05-15# of the file in the month-first form chosen in SetUp.
  EXPECT_EQ(form->Grid().Text(1, 1), "5/15/1998");
  EXPECT_EQ(form->Box("DBName").text(), "Sample");
  EXPECT_EQ(state.CurrentFileName, "Two.zph");
  // The mode is back at 0 once the file is on the form, after a cancelled open as well.
  EXPECT_EQ(state.ScreenMode, 0);
  EXPECT_FALSE(ui.busy());
  FrontClick("E&xit to Menu");
  EXPECT_TRUE(Menu().InfoLabel().isVisible());
  EXPECT_EQ(Menu().InfoLabel().text(), " File in Memory = Sample ");
}

TEST_F(TrendNavigationTest, ACancelledOpenLandsOnTheFormWithTheDatabaseThatWasThere) {
  WriteText("Two.zph", kTwoRecords);
  OpenFile("Two.zph");
  FrontClick("E&xit to Menu");
  // An empty optional stands for a file dialog that was cancelled.
  ui.QueueFile(std::nullopt);
  MenuClick("LoadaFile");
  EXPECT_EQ(FrontName(), "Dbase");
  EXPECT_EQ(state.RecordCount, 2);
  // Column 2, row 2 is the second record's value, 123, padded on the left with blanks. The old
  // database must survive the cancelled dialog complete, not only its count.
  EXPECT_EQ(dynamic_cast<DatabaseFormScreen*>(Front())->Grid().Text(2, 2), "       123.00");
  EXPECT_EQ(state.ScreenMode, 0);
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(TrendNavigationTest, ABadFileLeavesAnEmptyDatabaseAndSaysSo) {
  // The first line promises 1001 records and none follow. The load fails as a whole: no records
  // stay, the form opens all the same and the busy sign is taken away.
  WriteText("Bad.zph", "1001,0,\"Too many\",10\r\n");
  OpenFile("Bad.zph");
  EXPECT_EQ(ui.messages(), std::vector<Message>{kLoadingErrorMessage});
  EXPECT_EQ(FrontName(), "Dbase");
  EXPECT_EQ(state.RecordCount, 0);
  EXPECT_FALSE(ui.busy());
}

TEST_F(TrendNavigationTest, UnsavedChangesAreNotReplacedWithoutAQuestion) {
  WriteText("Two.zph", kTwoRecords);
  OpenFile("Two.zph");
  AddOneRecordOnTheForm();
  FrontClick("E&xit to Menu");
  ASSERT_EQ(state.DatabaseChanged, 1);
  // Yes means going back to save, so it stops the command; No lets it go on and lose the changes.
  const Message question{"Two.zph file in memory will be erased. Do you want to go back and save it to disk?",
                         "Changed File in Memory"};

  // Open: Yes goes back to the menu, nothing is asked of the file dialog.
  ui.QueueYesNo(true);
  MenuClick("LoadaFile");
  EXPECT_EQ(ui.questions(), std::vector<Message>{question});
  // The one request is from the first OpenFile; the question comes before the file dialog.
  EXPECT_EQ(ui.fileRequests().size(), 1U);
  EXPECT_EQ(FrontName(), "Trendmenu");
  EXPECT_EQ(state.RecordCount, 3);

  // Extract: the same.
  ui.QueueYesNo(true);
  // No handler waits for the extract dialog here, so the Yes has to stop the command before that
  // dialog opens.
  MenuClick("SelectRec");
  EXPECT_EQ(ui.questions().size(), 2U);
  EXPECT_EQ(FrontName(), "Trendmenu");

  // Leaving: Yes keeps everything, No leaves.
  ui.QueueYesNo(true);
  MenuClick("ExitMenu");
  EXPECT_EQ(ui.questions().size(), 3U);
  EXPECT_EQ(FrontName(), "Trendmenu");
  EXPECT_EQ(state.RecordCount, 3);
  ui.QueueYesNo(false);
  MenuClick("ExitMenu");
  EXPECT_EQ(navigator->TrendMenu(), nullptr);
  EXPECT_TRUE(navigator->Menu().isVisible());
  // Leaving with No empties the session too, so the three records and the file name are gone.
  EXPECT_EQ(state.RecordCount, 0);
  EXPECT_EQ(state.CurrentFileName, "");
}

TEST_F(TrendNavigationTest, LeavingWithNothingUnsavedAsksNothingAndTheNextVisitStartsEmpty) {
  WriteText("Two.zph", kTwoRecords);
  OpenFile("Two.zph");
  FrontClick("E&xit to Menu");
  MenuClick("ExitMenu");
  EXPECT_TRUE(ui.questions().empty());
  EXPECT_TRUE(navigator->Menu().isVisible());
  // Going in again from the main menu starts with a reset state, not with the file of the last
  // visit.
  navigator->Menu().Button("Ratios")->click();
  EXPECT_EQ(state.RecordCount, 0);
  EXPECT_EQ(state.DatabaseTitle, "");
  EXPECT_EQ(state.EarningsFactor, 10.0F);
  EXPECT_FALSE(Menu().InfoLabel().isVisible());
}

TEST_F(TrendNavigationTest, ACancelledOrFailedSaveKeepsTheChangesUnsavedAndTheOldFileWhole) {
  WriteText("Two.zph", kTwoRecords);
  OpenFile("Two.zph");
  AddOneRecordOnTheForm();
  FrontClick("E&xit to Menu");

  ui.QueueFile(std::nullopt);
  MenuClick("Saveafile");
  EXPECT_EQ(ui.fileRequests().back().job, FileJob::Save);
  // The name of the file in memory is proposed, and a cancelled dialog leaves both the file and
  // the changed mark alone.
  EXPECT_EQ(ui.fileRequests().back().proposedName, "Two.zph");
  EXPECT_EQ(state.DatabaseChanged, 1);
  EXPECT_TRUE(Menu().isVisible());
  EXPECT_EQ(ReadFile("Two.zph"), kTwoRecords);

  // A record whose date cannot be read cannot be written: the file stays whole.
  state.WorkTable(1, 2) = std::string("someday");
  ui.QueueFile((std::filesystem::current_path() / "Two.zph").string());
  // The save is aimed at the existing file, so a failure halfway would show as a cut or emptied
  // Two.zph. The busy sign must also end after a failure.
  MenuClick("Saveafile");
  EXPECT_EQ(ui.messages().back(), kSavingErrorMessage);
  EXPECT_EQ(ReadFile("Two.zph"), kTwoRecords);
  EXPECT_EQ(state.DatabaseChanged, 1);
  EXPECT_FALSE(ui.busy());
  EXPECT_TRUE(Menu().isVisible());

  // A readable date in row 2 lets the same three records be written. Saving under a new name makes
  // that name the current one and clears the changed mark.
  state.WorkTable(1, 2) = *DateFromCivil(1998, 5, 15);
  ui.QueueFile((std::filesystem::current_path() / "Three.zph").string());
  MenuClick("Saveafile");
  EXPECT_EQ(state.DatabaseChanged, 0);
  EXPECT_EQ(state.CurrentFileName, "Three.zph");
  // Three records (two loaded and one added), two year lines and the title. The 14 characters stop
  // inside the last number of the line, so the rest is not compared.
  EXPECT_EQ(ReadFile("Three.zph").substr(0, 14), "3,2,\"Sample\",1");
}

// Two copies of the program on one file: the one saving last asks before it
// replaces the other's save, with No as the default; No writes nothing.
TEST_F(TrendNavigationTest, ASaveOverAFileAnotherCopyChangedAsksFirst) {
  WriteText("Two.zph", kTwoRecords);
  OpenFile("Two.zph");
  AddOneRecordOnTheForm();
  FrontClick("E&xit to Menu");
  const std::string othersSave = "1,0,\"Other copy\",10\r\n1,#1999-01-01#,7\r\n";
  // The file is removed and written anew, so it differs from the one that was opened in its
  // content and as a file on disk.
  std::filesystem::remove("Two.zph");
  WriteText("Two.zph", othersSave);
  const std::string path = (std::filesystem::current_path() / "Two.zph").string();
  const Message question{" Two.zph was changed by another program since you opened it. Replace it? ",
                         "Changed File on Disk"};

  ui.QueueFile(path);
  ui.QueueYesNo(false);
  MenuClick("Saveafile");
  // Questions with No as the default are recorded in a list of their own, so this also checks
  // which button is the default.
  ASSERT_EQ(ui.questionsWithNoAsDefault().size(), 1U);
  EXPECT_EQ(ui.questionsWithNoAsDefault().back(), question);
  EXPECT_EQ(ReadFile("Two.zph"), othersSave);
  EXPECT_EQ(state.DatabaseChanged, 1) << "the record added is still unsaved";
  EXPECT_TRUE(Menu().isVisible());

  ui.QueueFile(path);
  // Here Yes goes on and replaces the other save, the reverse of the question about unsaved
  // changes, where Yes goes back.
  ui.QueueYesNo(true);
  MenuClick("Saveafile");
  EXPECT_EQ(ui.questionsWithNoAsDefault().size(), 2U);
  EXPECT_EQ(ReadFile("Two.zph").substr(0, 14), "3,2,\"Sample\",1");
  EXPECT_EQ(state.DatabaseChanged, 0);

  // The file is this copy's own again: the next save asks nothing.
  ui.QueueFile(path);
  // The save before has made the file on disk the known one, so no answer is queued and the count
  // stays at 2.
  MenuClick("Saveafile");
  EXPECT_EQ(ui.questionsWithNoAsDefault().size(), 2U);
}

// A failure of the file system names its cause.
TEST_F(TrendNavigationTest, ASaveIntoAReadOnlyFileNamesTheCause) {
  WriteText("Two.zph", kTwoRecords);
  OpenFile("Two.zph");
  FrontClick("E&xit to Menu");
  std::filesystem::permissions("Two.zph", std::filesystem::perms::owner_read);
  const std::string path = (std::filesystem::current_path() / "Two.zph").string();
  ui.QueueFile(path);
  MenuClick("Saveafile");
  // The message gives the full path and the cause, in place of the general saving error.
  EXPECT_EQ(ui.messages().back(), (Message{path + " was not saved. The file is read-only.", "Saving Error"}));
  EXPECT_EQ(ReadFile("Two.zph"), kTwoRecords);
  // Write permission is given back so that the file can be deleted with the temporary directory.
  // The checks above are not fatal, so this line is reached even when they fail.
  std::filesystem::permissions("Two.zph", std::filesystem::perms::owner_all);
}

TEST_F(TrendNavigationTest, SavingNoRecordsSaysSoAndAsksForNoFile) {
  // No file is queued: the record count must be checked before the dialog is asked for.
  MenuClick("Saveafile");
  EXPECT_EQ(ui.messages(), std::vector<Message>{kNoRecordsToSaveMessage});
  EXPECT_TRUE(ui.fileRequests().empty());
  EXPECT_TRUE(Menu().isVisible());
}

TEST_F(TrendNavigationTest, ACancelledExtractStillOpensTheFormWithEverything) {
  WriteText("Two.zph", kTwoRecords);
  OpenFile("Two.zph");
  FrontClick("E&xit to Menu");
  // The handler is set before the click, because the click does not return until the modal dialog
  // is closed.
  WhenModalShows<ExtractDialog>([](ExtractDialog& dialog) { dialog.Button("ExitExtract").click(); });
  MenuClick("SelectRec");
  EXPECT_EQ(FrontName(), "Dbase");
  EXPECT_EQ(state.RecordCount, 2);
  EXPECT_EQ(state.DatabaseTitle, "Sample");
  EXPECT_EQ(state.CurrentFileName, "Two.zph");
  // Cancelling counts as no change: title, file name and changed mark stay as they were after
  // loading.
  EXPECT_EQ(state.DatabaseChanged, 0);
}

TEST_F(TrendNavigationTest, AnExtractKeepsTheRunAndOffersANewNameOnSave) {
  WriteText("Two.zph", kTwoRecords);
  OpenFile("Two.zph");
  FrontClick("E&xit to Menu");
  WhenModalShows<ExtractDialog>([](ExtractDialog& dialog) {
    dialog.activateWindow();
    // The keys below need the focus, and the focus needs an active window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.LowRecNo().setFocus();
    // Only the low record number is typed. From record 2 to the end of two records leaves a run of
    // one.
    QTest::keyClicks(&dialog.LowRecNo(), "2");
    QTest::keyClick(&dialog.LowRecNo(), Qt::Key_Return);
    dialog.Button("ExtractOk").click();
  });
  MenuClick("SelectRec");
  EXPECT_EQ(FrontName(), "Dbase");
  ASSERT_EQ(state.RecordCount, 1);
  // The record kept, 123, was in row 2 and has moved up to row 1.
  EXPECT_EQ(CellNumber(state.WorkTable(2, 1)), 123);
  EXPECT_EQ(state.DatabaseTitle, "Extracted");
  FrontClick("E&xit to Menu");
  EXPECT_EQ(Menu().InfoLabel().text(), " File in Memory = Extracted ");
  ui.QueueFile(std::nullopt);
  MenuClick("Saveafile");
  // A new name is proposed, so that accepting it does not write the extract over Two.zph.
  EXPECT_EQ(ui.fileRequests().back().proposedName, "Extract.zph");
  // Unsaved: leaving asks.
  MenuClick("ExitMenu");
  EXPECT_EQ(ui.questions().size(), 1U);
}

TEST_F(TrendNavigationTest, SortingFromTheMenuPutsTheRecordsInDateOrder) {
  // The file is oldest first. Sorting puts the newest on top, so the values 1, 2, 3 become 3, 2,
  // 1.
  WriteText("Up.zph", "3,0,\"Up\",10\r\n1,#1998-05-01#,1\r\n2,#1998-05-08#,2\r\n3,#1998-05-15#,3\r\n");
  OpenFile("Up.zph");
  FrontClick("E&xit to Menu");
  MenuClick("SortDBase");
  EXPECT_EQ(CellNumber(state.WorkTable(2, 1)), 3);
  EXPECT_EQ(CellNumber(state.WorkTable(2, 3)), 1);
  EXPECT_GE(ui.busyCount(), 1);
  EXPECT_FALSE(ui.busy());
  // Unlike opening or extracting, sorting stays on the menu and does not bring up the form.
  EXPECT_EQ(FrontName(), "Trendmenu");
}

}  // namespace
}  // namespace zephora
