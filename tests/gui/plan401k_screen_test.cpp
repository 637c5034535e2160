// The 401(k) planner driven by keystrokes and clicks, dialogs answered by the
// scripted UI. Year 1 of the defaults, worked by hand: 9 % of 50,000.00 paid
// in, 10 % growth on 10,000.00 and the 4,500.00: 1,450.00, value 15,950.00.
#include "plan401k/plan401k_screen.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

#include "gui_fixtures.hpp"
#include "support/scripted_ui.hpp"
#include "widgets/quick_help_widget.hpp"

namespace zephora {
namespace {

// Drives the 401(k) planner through focus changes, keystrokes and clicks, then compares the boxes,
// the result grid and the session state behind them. Every test calls Open before it touches the
// screen. A figure gets its padded form when the focus leaves its box, so the tests call Leave
// between typing and reading that form. The session state outlives the screen, so clearing a
// result has to show in both the grid and ResultRowCount. The box names stand in the order in
// which Enter visits them.
const char* const kBoxes[] = {"InCurrBal",     "InCurrSal",  "InCntrbRate", "InCompRate",
                              "InAnnSalRaise", "InRetnRate", "InInflRate",  "InNumYears"};

class Plan401KScreenTest : public testing::CalculatorScreenTest<Plan401KScreen> {
 protected:
  // Leaving a field: the focus goes to the Calculate button.
  void Leave() { CalculatorScreenTest::Leave("KCalc"); }
  // Compares the padded text exactly, so alignment counts as much as the figure: money is 13
  // characters wide, rates and years are 15. The grid must be empty too, so this holds before a
  // calculation or after the results are gone, not in between.
  void ExpectDefaults() {
    EXPECT_EQ(screen->windowTitle(), "401(k) Investment Growth Calculations");
    EXPECT_EQ(Box("InCurrBal").text(), "   $10,000.00");
    EXPECT_EQ(Box("InCurrSal").text(), "   $50,000.00");
    EXPECT_EQ(Box("InCntrbRate").text(), "          5.00%");
    EXPECT_EQ(Box("InCompRate").text(), "          4.00%");
    EXPECT_EQ(Box("InAnnSalRaise").text(), "          4.00%");
    EXPECT_EQ(Box("InRetnRate").text(), "         10.00%");
    EXPECT_EQ(Box("InInflRate").text(), "           .00%");
    EXPECT_EQ(Box("InNumYears").text(), "             25");
    EXPECT_FALSE(GridHasData());
    EXPECT_EQ(state.ResultRowCount, 0);
  }
};

// Two column widths are given as additions to the grid's default width, so they follow a change of
// that default; the header's height of 550 twips is absolute.
TEST_F(Plan401KScreenTest, OpensWithTheDefaultsInEightTextBoxes) {
  Open();
  ExpectDefaults();
  EXPECT_EQ(screen->Grid().Columns(), 5);
  EXPECT_EQ(Cell(0, 4), "      Current        Value");
  EXPECT_EQ(screen->Grid().RowHeightTwips(0), 550);
  EXPECT_EQ(screen->Grid().ColumnWidthTwips(0), ResultGridWidget::kDefaultColumnWidthTwips + 150);
  EXPECT_EQ(screen->Grid().ColumnWidthTwips(4), ResultGridWidget::kDefaultColumnWidthTwips + 1000);
  // Each box 1380 x 285 twips, 550 twips from the left, inside its label.
  EXPECT_EQ(Box("InNumYears").geometry(), TwipsRect(550, 5580, 1380, 285));
}

// A starting balance takes row 1, which moves year n to row n + 1: year 1 is in row 2 and year 25
// in row 26. Row 27 stays empty and the totals stand in row 28.
TEST_F(Plan401KScreenTest, CalculateShowsBalanceYearsAndTotalsAndTheFirstKeyForgetsThem) {
  Open();
  Click("KCalc");
  EXPECT_EQ(screen->Grid().Rows(), 30);
  EXPECT_EQ(Cell(1, 4), "10,000.00");
  EXPECT_EQ(Cell(1, 0), "");
  EXPECT_EQ(Cell(2, 0), "1");
  EXPECT_EQ(Cell(2, 3), "1,450.00");
  EXPECT_EQ(Cell(2, 4), "15,950.00");
  EXPECT_EQ(Cell(26, 0), "25");
  EXPECT_EQ(Cell(27, 0), "");
  EXPECT_EQ(Cell(28, 0), "Total:");
  EXPECT_EQ(state.ResultRowCount, 25);

  // The first key replaces the old text instead of adding to it, and it clears the results at
  // once, before the box is left.
  Type("InCurrBal", "0");
  EXPECT_EQ(Box("InCurrBal").text(), "0");
  EXPECT_FALSE(GridHasData());
  EXPECT_EQ(state.ResultRowCount, 0);
  Leave();
  EXPECT_EQ(Box("InCurrBal").text(), "         $.00");  // 13 wide
  Click("KCalc");
  EXPECT_EQ(Cell(1, 0), "1");  // without a balance the years start in row 1
  // Without a balance, year 1 is the 4,500.00 paid in plus 10 % of it, 450.00.
  EXPECT_EQ(Cell(1, 4), "4,950.00");
}

TEST_F(Plan401KScreenTest, DeleteEmptiesEveryBoxAndForgetsTheResults) {
  Open();
  // Each pass calculates afresh, because the pass before wiped the results. The ASSERT stops a
  // pass that has nothing to lose, where the checks after Delete would pass without proving
  // anything. Later passes calculate with the earlier boxes already emptied.
  for (const char* box : kBoxes) {
    Click("KCalc");
    ASSERT_TRUE(GridHasData());
    Focus(box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(Box(box).text(), "") << box;
    EXPECT_FALSE(GridHasData()) << box;
    EXPECT_EQ(state.ResultRowCount, 0) << box;
    Leave();
  }
}

TEST_F(Plan401KScreenTest, TheYearsFieldKeepsWholeYearsUpToFifty) {
  Open();
  struct Case {
    const char* keys;
    const char* shown;
    int years;
    int totalsRow;  // the balance row, the years, an empty row
    std::vector<Message> messages;
  };
  // The totals row is the number of years plus 3: 12 years give row 15, and 60 is cut to 50 years
  // and gives row 53.
  const Case cases[] = {
      {"12.5", "             12", 12, 15, {}},
      {"60", "             50", 50, 53, {{"Wrong entry, 50 year limit.", "Help"}}},
      {"3", "              3", 3, 6, {}},
  };
  for (const auto& c : cases) {
    // Without this the message from the 60 case would still be on record when the case of 3 years
    // expects none.
    ui.ClearRecords();
    Type("InNumYears", c.keys);
    Leave();
    EXPECT_EQ(Box("InNumYears").text().toStdString(), c.shown) << c.keys;
    // InputValues is indexed by a box's place counted from one: the years are the eighth box, the
    // return rate the sixth.
    EXPECT_EQ(state.InputValues[8], Currency(c.years)) << c.keys;
    EXPECT_EQ(ui.messages(), c.messages) << c.keys;
    Click("KCalc");
    EXPECT_EQ(state.ResultRowCount, c.years) << c.keys;
    EXPECT_EQ(Cell(c.totalsRow, 0), "Total:") << c.keys;
    // The last year stands two rows above the totals, with the empty row between them: row 13 for
    // 12 years.
    EXPECT_EQ(Cell(c.totalsRow - 2, 0), QString::number(c.years)) << c.keys;
  }
}

TEST_F(Plan401KScreenTest, EnterVisitsTheBoxesInOrderAndEndsOnCalculate) {
  Open();
  Focus("InCurrBal");
  std::vector<QString> visited;
  // Enter goes to whatever has the focus at that moment, so the path comes from the screen itself.
  // Eight presses starting on the first box pass the other seven and reach the button.
  for (int i = 0; i < 8; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    visited.push_back(QApplication::focusWidget()->objectName());
  }
  EXPECT_EQ(visited, (std::vector<QString>{"InCurrSal", "InCntrbRate", "InCompRate", "InAnnSalRaise", "InRetnRate",
                                           "InInflRate", "InNumYears", "KCalc"}));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(state.ResultRowCount, 25);
}

TEST_F(Plan401KScreenTest, GraphAndPrinterAreRefusedWithoutResultsAndServeThemAfterwards) {
  Open();
  Click("KGraphs");
  // The two refusals differ in wording and in title. Neither may get as far as opening a chart or
  // asking for a report header, which the two zero counts show.
  EXPECT_EQ(ui.messages().back(), (Message{"No Data to work with. Calculate.", "Advisory"}));
  Click("KPrinter");
  EXPECT_EQ(ui.messages().back(), (Message{"No data to print. Calculate.", "Help"}));
  EXPECT_EQ(host.charts, 0);
  EXPECT_EQ(ui.headerRequests(), 0);

  Click("KCalc");
  Click("KGraphs");
  EXPECT_EQ(host.charts, 1);
  EXPECT_EQ(state.ChartSource, ChartSource::Plan401K);
  EXPECT_EQ(state.ChartTitle, "Investment value at end of each Year");
  // The answer is queued before the click, because the scripted UI has to have it ready when
  // printing asks for the header.
  ui.QueueReportHeader("Plan");
  Click("KPrinter");
  ASSERT_EQ(ui.printedJobs().size(), 1U);
  EXPECT_EQ(ui.printedJobs().front().Pages().size(), 2U);  // the defaults break after year 24
}

TEST_F(Plan401KScreenTest, QuickHelpTakesTheGridsPlaceAndEnterGoesToTheBalance) {
  Open();
  Click("KCalc");
  Click("KHelp");
  auto& help = screen->Help();
  EXPECT_TRUE(help.isVisible());
  EXPECT_FALSE(screen->Grid().isVisible());
  EXPECT_EQ(help.geometry(), screen->Grid().geometry());
  EXPECT_EQ(Button("KHelp").text(), "Close &Help");
  EXPECT_FALSE(Button("KPrinter").isEnabled());
  EXPECT_TRUE(
      help.toPlainText().startsWith(" For results click Calculate. Click any yellow box and type in your figures."));
  // A letter typed into the help is answered with a beep, while Enter hands the keyboard to the
  // first box.
  QTest::keyClick(&help, Qt::Key_X);
  EXPECT_EQ(ui.beeps(), 1);
  QTest::keyClick(&help, Qt::Key_Return);
  EXPECT_TRUE(Box("InCurrBal").hasFocus());
  Click("KHelp");
  EXPECT_TRUE(screen->Grid().isVisible());
  EXPECT_EQ(Button("KHelp").text(), "Quick &Help");
  // The results calculated before the help opened do not come back with the grid.
  EXPECT_FALSE(GridHasData());
}

TEST_F(Plan401KScreenTest, ExitAndReopenGiveTheDefaults) {
  Open();
  // A rate other than the default makes the reopening a real check: a value carried over would
  // show as 7 instead of 10.
  Type("InRetnRate", "7");
  Leave();
  Click("KCalc");
  Click("KExit");
  EXPECT_EQ(host.exits, 1);
  EXPECT_EQ(state.ResultRowCount, 0);
  EXPECT_FALSE(state.WorkTable.IsDimensioned());
  // The old screen is destroyed while the session state lives on, so the new screen has to set its
  // defaults over whatever that state holds.
  screen.reset();
  Open();
  ExpectDefaults();
  EXPECT_EQ(state.InputValues[6], Currency(10));
}

// Images of the planner for the documentation, written when
// ZEPHORA_SCREENSHOT_DIR names a folder.
TEST_F(Plan401KScreenTest, Screenshots) {
  const QString folder = qEnvironmentVariable("ZEPHORA_SCREENSHOT_DIR");
  if (folder.isEmpty()) {
    GTEST_SKIP() << "ZEPHORA_SCREENSHOT_DIR not set";
  }
  Open();
  Click("KCalc");
  // Saving returns false when the folder is missing or cannot be written, which fails the test
  // instead of leaving an image out unnoticed.
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("plan401k-results.png")));
  Click("KHelp");
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("plan401k-quick-help.png")));
}

// Less than a panel of help below the first: Page Down still moves a whole
// panel (the text ends in empty lines), so no line of help stands beside the
// field above its own, and Page Up brings every line back level.
TEST_F(Plan401KScreenTest, QuickHelpPagesAWholePanelWhereLessThanAPanelIsLeft) {
  Open();
  Click("KHelp");
  QuickHelpPanel& panel = screen->Help();
  QScrollBar& bar = *panel.verticalScrollBar();
  // Just less than the help's height: one line and a little of the text lie below.
  panel.resize(panel.width(), panel.height() - (bar.maximum() + 1) * panel.fontMetrics().lineSpacing());
  QApplication::processEvents();
  // These two checks prove that the resize produced the case in question: something lies below the
  // panel, but less than one page of it.
  ASSERT_GT(bar.maximum(), 0);
  ASSERT_LT(bar.maximum(), bar.pageStep());
  const QTextBlock salary = panel.document()->find("current annual salary").block();
  ASSERT_TRUE(salary.isValid());
  const int level = panel.cursorRect(QTextCursor(salary)).top();
  QTest::keyClick(&panel, Qt::Key_PageDown);
  // A scroll bar holds its value within its maximum, which was below one page step a moment ago.
  // Reaching a full page step therefore means that the range has grown by now.
  EXPECT_EQ(bar.value(), bar.pageStep());
  QTest::keyClick(&panel, Qt::Key_PageUp);
  EXPECT_EQ(bar.value(), 0);
  EXPECT_EQ(panel.cursorRect(QTextCursor(salary)).top(), level);
}

}  // namespace
}  // namespace zephora
