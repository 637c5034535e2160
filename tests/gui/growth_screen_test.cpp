// The compound growth finder driven by keystrokes and clicks, dialogs answered
// by the scripted UI. The default entry doubles in 5 years: 2^(1/5) - 1 is
// 14.870 %.
#include "growth/growth_screen.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "gui_fixtures.hpp"
#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

class GrowthScreenTest : public testing::CalculatorScreenTest<GrowthScreen> {
 protected:
  // Leaving a field: the focus goes to the Calculate button.
  void Leave() { CalculatorScreenTest::Leave("FCalc"); }
  // Counts the rows with a term in column 1, starting below the heading row.
  int FilledRows() {
    int rows = 0;
    for (int r = 1; r < screen->Grid().Rows(); ++r) {
      rows += Cell(r, 1).isEmpty() ? 0 : 1;
    }
    return rows;
  }
};

TEST_F(GrowthScreenTest, OpensWithTheDefaultsInTheCurrencyOfTheSettings) {
  Open("€");
  EXPECT_EQ(screen->windowTitle(), "Find Annual Compound Rate");
  // Amounts are padded on the left to 16 characters: six blanks before the ten of €10,000.00, and
  // seven before $8,000.00 in the next test.
  EXPECT_EQ(Box("InCost").text(), "      €10,000.00");
  EXPECT_EQ(Box("InValNow").text(), "      €20,000.00");
  EXPECT_EQ(Box("InTerm").text(), "               5");
  EXPECT_EQ(Box("NamInv").text(), "XYZ mutual fund.");
  EXPECT_EQ(Button("FPrinter").text(), "To &Printer ");
  // A screen reader reads the caption without its padding blank.
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&Button("FPrinter"));
  ASSERT_NE(spoken, nullptr);
  // The & that marks the access key is dropped as well.
  EXPECT_EQ(spoken->text(QAccessible::Name), "To Printer");
  // The heading row and the limit of 22 entries take 23 rows, so one row stays empty even when the
  // grid is full.
  EXPECT_EQ(screen->Grid().Rows(), 24);
  EXPECT_EQ(screen->Grid().Columns(), 6);
  EXPECT_EQ(Cell(0, 5), "Total Gain/Loss");
  EXPECT_EQ(screen->Grid().RowHeightTwips(0), 500);
  EXPECT_EQ(FilledRows(), 0);
  Click("FCalc");
  EXPECT_EQ(Cell(1, 2), "€10,000.00");
  EXPECT_EQ(Cell(1, 4), "14.870%");
  EXPECT_EQ(Cell(1, 5), "100.00%");
}

TEST_F(GrowthScreenTest, EntriesSurviveEditsAndStayChartedAndPrintable) {
  Open();
  Click("FCalc");
  Type("InValNow", "8000");
  EXPECT_EQ(Box("InValNow").text(), "8000");  // the first key emptied the field
  // Typing in a field does not forget finished entries here: the row in the grid and the count in
  // the state both stay at 1.
  EXPECT_EQ(FilledRows(), 1);
  EXPECT_EQ(state.ResultRowCount, 1);
  EXPECT_EQ(state.EditFlag, 1);
  Leave();
  EXPECT_EQ(Box("InValNow").text(), "       $8,000.00");
  // Unlike the figure fields, the name is not emptied by the first key. The text is added at the
  // end, giving "XYZ mutual fund.Bond" in the second entry.
  Type("NamInv", "Bond");  // every key in the name resets, and the entry stays
  EXPECT_EQ(FilledRows(), 1);
  // The chart is drawn from the stored entry, so it is available although the fields have changed
  // since Calculate.
  Click("FGraphs");
  EXPECT_EQ(host.charts, 1);
  EXPECT_EQ(state.ChartSource, ChartSource::CompoundGrowth);
  EXPECT_EQ(state.ChartTitle, "Annual compound growth comparisons");

  // A further Calculate adds a row under the earlier ones and leaves row 1 as it was.
  Click("FCalc");
  EXPECT_EQ(state.ResultRowCount, 2);
  EXPECT_EQ(Cell(1, 0), "XYZ mutual fund.");
  EXPECT_EQ(Cell(2, 0), "XYZ mutual fund.Bond");
  EXPECT_EQ(Cell(2, 3), "$8,000.00");
  EXPECT_EQ(Cell(2, 4), "-4.365%");  // 0.8^(1/5) - 1 is -4.36475 %
  // 8,000 / 10,000 - 1 is -20 %, the gain over the whole term and not per year.
  EXPECT_EQ(Cell(2, 5), "-20.00%");
  // Printing asks for a report header, so the answer must be waiting before the click.
  ui.QueueReportHeader("Funds");
  Click("FPrinter");
  ASSERT_EQ(ui.printedJobs().size(), 1U);
  EXPECT_EQ(ui.printedJobs().front().Pages().size(), 1U);
}

TEST_F(GrowthScreenTest, TheTwentyThirdEntryIsRefusedAndChangesNothing) {
  Open();
  // The same default figures are entered each time; duplicates count as entries of their own.
  for (int i = 0; i < 22; ++i) {
    Click("FCalc");
  }
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(FilledRows(), 22);
  Click("FCalc");
  EXPECT_EQ(ui.messages(), (std::vector<Message>{{"Limit of 22 entries", "Help"}}));
  EXPECT_EQ(FilledRows(), 22);
  EXPECT_EQ(state.ResultRowCount, 22);
  EXPECT_EQ(screen->Grid().Rows(), 24);
}

TEST_F(GrowthScreenTest, FieldsTakeTheirKeysAndLimits) {
  Open();
  // The point is refused with one beep while the 7 and the 5 go in, which leaves 75 in the field.
  // The limit is applied only when the field is left.
  Type("InTerm", "7.5");  // the term takes digits only
  EXPECT_EQ(ui.beeps(), 1);
  Leave();
  EXPECT_EQ(state.InputValues[3], Currency(50));  // 75 is over the limit
  EXPECT_EQ(ui.messages(), (std::vector<Message>{{"Wrong entry, 50 year limit.", "Help"}}));
  EXPECT_EQ(Box("InTerm").text().toStdString(), std::string(17, ' ') + "50");  // 19 wide
  // Zero counts as a missing figure: Calculate answers with a message and adds no entry.
  Type("InCost", "0");
  Leave();
  Click("FCalc");
  EXPECT_EQ(ui.messages().back(), (Message{"All three boxes must contain figures", "Help"}));
  EXPECT_EQ(state.ResultRowCount, 0);
  Focus("NamInv");
  // With the old name selected, the first key replaces it. The field then stops at 25 characters,
  // in the middle of "twenty".
  Box("NamInv").selectAll();
  QTest::keyClicks(&Box("NamInv"), "A name of more than twenty-five characters");
  EXPECT_EQ(Box("NamInv").text(), "A name of more than twent");
}

TEST_F(GrowthScreenTest, EnterVisitsTheFieldsInOrderAndEndsOnCalculate) {
  Open();
  Focus("InCost");
  std::vector<QString> visited;
  for (int i = 0; i < 4; ++i) {
    // Each key goes to whatever has the focus now, so every step starts where the last one ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    visited.push_back(QApplication::focusWidget()->objectName());
  }
  EXPECT_EQ(visited, (std::vector<QString>{"InValNow", "InTerm", "NamInv", "FCalc"}));
  // The fifth Enter lands on the Calculate button and presses it, which makes the one entry.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(state.ResultRowCount, 1);
}

TEST_F(GrowthScreenTest, GraphAndPrinterAreRefusedWithoutAnEntry) {
  Open();
  Click("FGraphs");
  EXPECT_EQ(ui.messages().back(), (Message{"No Data to work with. Calculate.", "Advisory"}));
  Click("FPrinter");
  EXPECT_EQ(ui.messages().back(), (Message{"No data to print.", "Help"}));
  EXPECT_EQ(host.charts, 0);
  // The printer is refused before the report header is asked for, so no dialog appears for an
  // empty grid.
  EXPECT_EQ(ui.headerRequests(), 0);
}

TEST_F(GrowthScreenTest, QuickHelpShowsTheExamplesAndClosingKeepsTheEntries) {
  Open("£");
  Click("FCalc");
  Click("FHelp");
  auto& help = screen->Help();
  EXPECT_TRUE(help.isVisible());
  EXPECT_FALSE(screen->Grid().isVisible());
  EXPECT_FALSE(Button("FGraphs").isEnabled());
  // The example amounts are written in the currency the screen was opened with.
  EXPECT_TRUE(help.toPlainText().contains(" Example 2. House bought for £25,000.00, 20 years ago now worth 200,000"));
  QTest::keyClick(&help, Qt::Key_Return);
  EXPECT_TRUE(Box("InCost").hasFocus());
  Click("FHelp");
  EXPECT_TRUE(screen->Grid().isVisible());
  // Help only hides the grid; the entry is still there when the grid comes back.
  EXPECT_EQ(FilledRows(), 1);
  EXPECT_EQ(state.ResultRowCount, 1);
}

TEST_F(GrowthScreenTest, ExitAndReopenStartWithoutEntriesAndWithTheDefaults) {
  Open();
  Type("InCost", "500");
  Leave();
  Click("FCalc");
  // Two entries exist before the exit, so a count of 0 afterwards shows that they were cleared.
  Click("FCalc");
  Click("FExit");
  EXPECT_EQ(host.exits, 1);
  EXPECT_EQ(state.ResultRowCount, 0);
  EXPECT_FALSE(state.InputValues.IsDimensioned());
  // The old screen goes before a new one is opened, but the session state belongs to the fixture
  // and lives on. A cost of 500 left behind by the exit would show in the reopened screen.
  screen.reset();
  Open();
  EXPECT_EQ(Box("InCost").text(), "      $10,000.00");
  EXPECT_EQ(FilledRows(), 0);
  Click("FCalc");
  EXPECT_EQ(state.ResultRowCount, 1);
  EXPECT_EQ(Cell(1, 2), "$10,000.00");
}

// Images of the finder for the documentation, written when
// ZEPHORA_SCREENSHOT_DIR names a folder.
TEST_F(GrowthScreenTest, Screenshots) {
  const QString folder = qEnvironmentVariable("ZEPHORA_SCREENSHOT_DIR");
  // An unset variable reads as an empty string, so unset and empty both skip the test.
  if (folder.isEmpty()) {
    GTEST_SKIP() << "ZEPHORA_SCREENSHOT_DIR not set";
  }
  Open();
  struct Entry {
    const char* cost;
    const char* value;
    const char* years;
    const char* name;
  };
  const Entry entries[] = {
      {"10000", "20000", "5", "XYZ mutual fund."},
      {"25000", "200000", "20", "House"},
      {"500", "1000", "6", "Stripped Bond"},
      {"500", "400", "3", "Gold coins"},
  };
  for (const auto& e : entries) {
    Type("InCost", e.cost);
    Type("InValNow", e.value);
    Type("InTerm", e.years);
    Focus("NamInv");
    // Typing adds to the name already there, so it is cleared first; the figure fields empty
    // themselves at the first key.
    Box("NamInv").clear();
    QTest::keyClicks(&Box("NamInv"), e.name);
    Leave();
    Click("FCalc");
  }
  // Saving returns false when the image cannot be written. The folder is not created here, so it
  // has to exist already.
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("growth-results.png")));
  Click("FHelp");
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("growth-quick-help.png")));
}

}  // namespace
}  // namespace zephora
