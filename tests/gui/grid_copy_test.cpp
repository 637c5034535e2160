// Taking a grid's figures elsewhere: Ctrl+C puts tab-separated text with the
// headings on the clipboard, the context menu copies the whole table or
// saves it as a CSV file that a spreadsheet (here Python's csv module) reads
// as numbers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "growth/growth_screen.hpp"
#include "gui_fixtures.hpp"
#include "support/scripted_ui.hpp"
#include "widgets/grid_widget.hpp"

namespace zephora {
namespace {

// The fields of each record of a CSV file as Python's csv module reads them,
// one line per record, fields separated by "|".
std::vector<std::string> ReadWithPythonCsv(const QString& path) {
  QProcess python;
  // The arguments go in as a list, so the path needs no shell quoting and arrives as sys.argv[1].
  // With strict=True malformed CSV raises an error in the script, which then shows up as a nonzero
  // exit code.
  python.start("python3", {"-c",
                           "import csv, sys\n"
                           "with open(sys.argv[1], newline='') as f:\n"
                           "    for row in csv.reader(f, strict=True):\n"
                           "        print('|'.join(row))\n",
                           path});
  // The output is read only after the process ends, within 30 seconds. A missing python3 fails
  // here, but the checks do not stop the function, so the caller still gets whatever lines came
  // out.
  EXPECT_TRUE(python.waitForFinished(30000));
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  std::vector<std::string> lines;
  // Skipping empty parts drops the piece after the last line break. A record of four empty fields
  // prints as "|||" and is kept, so an empty grid row written to the file would be noticed.
  for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
    lines.push_back(line.toStdString());
  }
  return lines;
}

// Row 0 holds the headings and column 0 the years that head the rows. The padded second heading is
// expected to come out as "Start of Year", and the two empty rows at the end must appear in no
// copy or file.
const GridRows kTable = {
    {"Year", "   Start of     Year", "Interest", "End of Year"},
    {"1", "$1,000.00", "$50.00", "$1,050.00"},
    {"2", "$1,050.00", "$52.50", "$1,102.50"},
    {"3", "$1,102.50", "$55.13", "$1,157.63"},
    {"", "", "", ""},
    {"", "", "", ""},
};

class GridCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.SetAll(kTable);
    grid.resize(600, 300);
    grid.show();
    // The clipboard belongs to the whole application, so text left by an earlier test could
    // otherwise pass for a fresh copy.
    QApplication::clipboard()->clear();
  }
  // Selects the block between two cells, counted as the grid counts (data from 1).
  void Select(int top, int left, int bottom, int right) {
    // The model leaves out the heading row and column, so the grid's cell (1, 1) is model index
    // (0, 0). Select(2, 2, 3, 3) therefore covers model rows 1 to 2 and columns 1 to 2; both
    // corners are included.
    const QItemSelection block(grid.model()->index(top - 1, left - 1), grid.model()->index(bottom - 1, right - 1));
    // The new block replaces the previous one, which lets the cases of a loop run on the same
    // grid.
    grid.selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
  }
  void PressCtrlC() { QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier); }
  static std::string Clipboard() { return QApplication::clipboard()->text().toStdString(); }

  ResultGridWidget grid;
};

struct CopyCase {
  int top, left, bottom, right;
  const char* want;
};

TEST_F(GridCopyTest, CtrlCCopiesTheSelectedBlockWithItsHeadings) {
  // One of the cases below borrows this string's characters through c_str(), so it has to stay
  // alive and unchanged until the loop is done.
  const std::string whole =
      "Year\tStart of Year\tInterest\tEnd of Year\n"
      "1\t$1,000.00\t$50.00\t$1,050.00\n"
      "2\t$1,050.00\t$52.50\t$1,102.50\n"
      "3\t$1,102.50\t$55.13\t$1,157.63\n";
  // The heading row and the heading column come along with each block: columns 2 to 3 give three
  // fields a line, with Year or its number first.
  const CopyCase kCases[] = {
      {2, 2, 3, 3, "Year\tInterest\tEnd of Year\n2\t$52.50\t$1,102.50\n3\t$55.13\t$1,157.63\n"},
      {1, 1, 3, 1, "Year\tStart of Year\n1\t$1,000.00\n2\t$1,050.00\n3\t$1,102.50\n"},
      {3, 1, 3, 3, "Year\tStart of Year\tInterest\tEnd of Year\n3\t$1,102.50\t$55.13\t$1,157.63\n"},
      // A block reaching into the empty rows stops at the last filled one.
      {3, 2, 5, 2, "Year\tInterest\n3\t$55.13\n"},
      // One cell selected: the whole table.
      {2, 2, 2, 2, whole.c_str()},
  };
  for (const auto& c : kCases) {
    Select(c.top, c.left, c.bottom, c.right);
    PressCtrlC();
    EXPECT_EQ(Clipboard(), c.want) << c.top << "," << c.left << " to " << c.bottom << "," << c.right;
  }
  grid.clearSelection();
  PressCtrlC();
  EXPECT_EQ(Clipboard(), whole) << "nothing selected";
}

TEST_F(GridCopyTest, TheContextMenuCopiesTheWholeTableWhateverIsSelected) {
  ScriptedUi ui;
  SessionState state;
  grid.SetExportServices(ui, state);
  // The selected two by two block would copy as three short lines, so a menu action that followed
  // the selection would fail the comparison below.
  Select(2, 2, 3, 3);
  // The menu is owned by the test and is never shown; triggering an action directly avoids waiting
  // in a popup.
  std::unique_ptr<QMenu> menu(grid.CreateTableMenu(nullptr));
  const auto actions = menu->actions();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_EQ(actions[0]->text(), "Copy Table");
  EXPECT_EQ(actions[1]->text(), QString::fromUtf8("Save Table as CSV\xE2\x80\xA6"));
  actions[0]->trigger();
  EXPECT_EQ(Clipboard(),
            "Year\tStart of Year\tInterest\tEnd of Year\n"
            "1\t$1,000.00\t$50.00\t$1,050.00\n"
            "2\t$1,050.00\t$52.50\t$1,102.50\n"
            "3\t$1,102.50\t$55.13\t$1,157.63\n");
}

TEST_F(GridCopyTest, ASavedCsvFileReadsBackAsTheGridsNumbers) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ScriptedUi ui;
  SessionState state;
  // This is the symbol kTable's amounts carry. The file is expected to hold plain numbers,
  // $1,050.00 read back as 1050.00 without symbol or thousands comma.
  state.CurrencySymbol = "$";
  grid.SetExportServices(ui, state);
  // The answer has to be queued before the action is triggered, because saving asks for the file
  // at once.
  ui.QueueFile((folder.path() + "/growth").toStdString());  // no ending: .csv is added
  std::unique_ptr<QMenu> menu(grid.CreateTableMenu(nullptr));
  menu->actions()[1]->trigger();
  ASSERT_EQ(ui.fileRequests().size(), 1u);
  EXPECT_EQ(ui.fileRequests()[0].job, FileJob::Save);
  EXPECT_EQ(ui.fileRequests()[0].pattern, "*.csv");
  EXPECT_TRUE(ui.messages().empty());
  const auto records = ReadWithPythonCsv(folder.path() + "/growth.csv");
  const std::vector<std::string> want = {
      "Year|Start of Year|Interest|End of Year",
      "1|1000.00|50.00|1050.00",
      "2|1050.00|52.50|1102.50",
      "3|1102.50|55.13|1157.63",
  };
  EXPECT_EQ(records, want);
}

TEST_F(GridCopyTest, ACancelledChooserWritesNothingAndAFailedSaveSaysSo) {
  ScriptedUi ui;
  SessionState state;
  grid.SetExportServices(ui, state);
  // Cancelling and failing both return false; only the message tells them apart, so a cancelled
  // save must stay silent.
  EXPECT_FALSE(grid.SaveTableAsCsv());  // the chooser cancelled
  EXPECT_TRUE(ui.messages().empty());
  // The parent folder does not exist, so the file cannot be created there.
  ui.QueueFile("/nonexistent-folder/for/sure/table.csv");
  EXPECT_FALSE(grid.SaveTableAsCsv());
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].title, "Save Table");
}

TEST(GridCopyWithoutServices, OffersTheCopyOnly) {
  ResultGridWidget grid;
  std::unique_ptr<QMenu> menu(grid.CreateTableMenu(nullptr));
  EXPECT_TRUE(menu->actions()[0]->isEnabled());
  // Without SetExportServices the save action keeps its place in the menu but is disabled, while
  // copying needs neither service.
  EXPECT_FALSE(menu->actions()[1]->isEnabled());
}

// On a calculator screen, after Calculate: the default entry doubles in 5
// years, 2^(1/5) - 1 = 14.870 %.
class GrowthGridCopyTest : public testing::CalculatorScreenTest<GrowthScreen> {};

TEST_F(GrowthGridCopyTest, ACalculatedGridCopiesAndSavesItsFigures) {
  Open("\xE2\x82\xAC");
  Click("FCalc");
  screen->Grid().setFocus(Qt::OtherFocusReason);
  QTest::keyClick(&screen->Grid(), Qt::Key_C, Qt::ControlModifier);
  // The literals break after the currency symbol because a hex escape runs on through every hex
  // digit that follows: joined up, \xAC would swallow the 10 of 10,000.00.
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "Name of Investment\tTerm in Years\tCost of Investment\tCurrent or Future Value\tAnnual Compound\t"
            "Total Gain/Loss\n"
            "XYZ mutual fund.\t5\t\xE2\x82\xAC"
            "10,000.00\t\xE2\x82\xAC"
            "20,000.00\t14.870%\t100.00%\n");

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ui.QueueFile((folder.path() + "/rates.csv").toStdString());
  ASSERT_TRUE(screen->Grid().SaveTableAsCsv());
  ASSERT_EQ(ui.fileRequests().size(), 1u);
  // The proposed name is the screen's window title with .csv added; the queued answer, rates.csv,
  // is what the file is really called.
  EXPECT_EQ(ui.fileRequests()[0].proposedName, "Find Annual Compound Rate.csv");
  const auto records = ReadWithPythonCsv(folder.path() + "/rates.csv");
  // Amounts lose their symbol and commas, but percentages keep their sign, so 14.870% is read back
  // as text. The grid's unused rows add no records.
  const std::vector<std::string> want = {
      "Name of Investment|Term in Years|Cost of Investment|Current or Future Value|Annual Compound|Total Gain/Loss",
      "XYZ mutual fund.|5|10000.00|20000.00|14.870%|100.00%",
  };
  EXPECT_EQ(records, want);
}

}  // namespace
}  // namespace zephora
