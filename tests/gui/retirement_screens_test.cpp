// The retirement income and capital-required screens driven by keystrokes
// and clicks, dialogs answered by the scripted UI. The figures in the grid are
// worked by hand: 10 % growth less 8 % withdrawn of 500,000.00; the yearly
// investment that grows to 100,000.00 at 20 % in 25 years is
// 100,000 / (((1.2^25 - 1) / 0.2) x 1.2) = 176.56.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "base/number_text.hpp"
#include "gui_fixtures.hpp"
#include "retire/capital_reqd_screen.hpp"
#include "retire/retire_calc_screen.hpp"
#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

using RetireScreenTest = testing::CalculatorScreenTest<RetireCalcScreen>;
using CapitalScreenTest = testing::CalculatorScreenTest<CapitalReqdScreen>;

// The padding belongs to the field text, so the expected strings carry it: money fills 13
// characters, a rate 15 and the years 17.
TEST_F(RetireScreenTest, OpensInThePercentageModeWithItsDefaults) {
  Open();
  EXPECT_EQ(screen->windowTitle(), "Retirement Income Calculation");
  EXPECT_EQ(Editor("InInvest").text(), "  $500,000.00");
  EXPECT_EQ(Editor("InRate").text(), "         10.00%");
  EXPECT_EQ(Editor("InRateDrawn").text(), "          8.00%");
  EXPECT_EQ(Editor("InTerm").text(), "               20");
  EXPECT_TRUE(Option("Option1").isChecked());
  EXPECT_FALSE(Option("Option2").isChecked());
  // The entries are compared exactly, so the trailing blank in "12.5 " and "17.5 " counts; the
  // withdrawal list below has none.
  EXPECT_EQ(ListOf("InRate"), (std::vector<std::string>{"10", "12.5 ", "15", "17.5 ", "20"}));
  EXPECT_EQ(ListOf("InRateDrawn"), (std::vector<std::string>{"10", "12.5", "15", "17.5", "20"}));
  EXPECT_EQ(screen->Grid().Rows(), 25);
  EXPECT_EQ(Cell(0, 0), " Year Number");
  EXPECT_EQ(Cell(0, 2), "   Annual Income     Withdrawn");
  EXPECT_FALSE(GridHasData());
}

TEST_F(RetireScreenTest, TheWithdrawalOptionsChangeTheFieldsAndPutBackTheirDefaults) {
  Open();
  // Results must exist first, or the checks that the change of mode clears them would prove
  // nothing.
  Click("RCalc");
  ASSERT_TRUE(GridHasData());
  QTest::mouseClick(&Option("Option2"), Qt::LeftButton);
  // The mode is 2 for the fixed amount and 0 for the percentage, not 1 and 2 like the option
  // names.
  EXPECT_EQ(state.ScreenMode, 2);
  EXPECT_FALSE(GridHasData());
  EXPECT_EQ(state.ResultRowCount, 0);
  // The years are no input in this mode: the calculation finds how long the capital lasts.
  EXPECT_FALSE(Combo("InTerm").isVisible());
  EXPECT_FALSE(screen->FieldLabel("InTerm").isVisible());
  EXPECT_EQ(screen->FieldLabel("InRateDrawn").text(), " Monthly Amount of Cash     Withdrawn.");
  EXPECT_EQ(Editor("InInvest").text(), "  $100,000.00");
  EXPECT_EQ(Editor("InRateDrawn").text(), "    $1,000.00");
  EXPECT_EQ(ListOf("InRateDrawn"), (std::vector<std::string>{"1000", "2000", "3000", "4000"}));
  // The withdrawal is the last field: Enter goes to Calculate.
  Focus("InRateDrawn");
  Enter();
  EXPECT_EQ(Focused(), "RCalc");
  // Typed as money in this mode: 1500.5 is kept to the cent.
  Type("InRateDrawn", "1500.5");
  Leave("RCalc");
  EXPECT_EQ(Editor("InRateDrawn").text(), "    $1,500.50");

  Option("Option1").click();
  EXPECT_EQ(state.ScreenMode, 0);
  EXPECT_TRUE(Combo("InTerm").isVisible());
  EXPECT_TRUE(screen->FieldLabel("InTerm").isVisible());
  EXPECT_EQ(screen->FieldLabel("InRateDrawn").text(), " Annual Income Withdrawn  as a (%) of Current Value.");
  EXPECT_EQ(Editor("InInvest").text(), "  $100,000.00");  // the capital stays
  EXPECT_EQ(Editor("InRateDrawn").text(), "          8.00%");
  EXPECT_EQ(Editor("InTerm").text(), "               20");
  // With the years visible again, Enter stops at InTerm before it reaches Calculate.
  Focus("InRateDrawn");
  Enter();
  EXPECT_EQ(Focused(), "InTerm");
  Enter();
  EXPECT_EQ(Focused(), "RCalc");
}

TEST_F(RetireScreenTest, CalculatesAndSizesTheGridForTheYears) {
  Open();
  Type("InTerm", "30");
  Leave("RCalc");
  Click("RCalc");
  EXPECT_EQ(state.ResultRowCount, 30);
  // Four rows more than the years: row 0 holds the headings, rows 1 to 30 the years, row 31 is
  // blank, row 32 has the total, and one row follows it.
  EXPECT_EQ(screen->Grid().Rows(), 34);
  EXPECT_EQ(Cell(1, 0), "1");
  EXPECT_EQ(Cell(1, 1), "50,000.00");
  EXPECT_EQ(Cell(1, 2), "40,000.00");
  // 500,000 + 50,000 earned - 40,000 withdrawn = 510,000.
  EXPECT_EQ(Cell(1, 3), "510,000.00");
  EXPECT_EQ(Cell(31, 0), "");
  EXPECT_EQ(Cell(32, 0), "Total:");
  Click("RGraphs");
  EXPECT_EQ(host.charts, 1);
  EXPECT_EQ(state.ChartSource, ChartSource::RetirementPercentage);

  Option("Option2").click();
  Click("RCalc");
  EXPECT_EQ(state.ResultRowCount, 17);  // 100,000.00 less 1,000.00 a month at 10 % lasts 17 years
  // 17 years would need only 17 + 4 = 21 rows, but the grid does not go below the 25 it opened
  // with.
  EXPECT_EQ(screen->Grid().Rows(), 25);
  Click("RGraphs");
  EXPECT_EQ(host.charts, 2);
  EXPECT_EQ(state.ChartSource, ChartSource::RetirementFixed);
}

// Every change of an input forgets the results: the graph and the printer
// then answer that there is nothing to show.
TEST_F(RetireScreenTest, EveryChangeOfAnInputForgetsTheResults) {
  struct Case {
    const char* why;
    // A plain function pointer holds only lambdas without captures, so each change gets the
    // fixture as its argument.
    void (*change)(RetireScreenTest&);
  };
  const Case cases[] = {
      {"the first key empties the field", [](RetireScreenTest& t) { t.Type("InRate", "7"); }},
      {"a pick from the list",
       [](RetireScreenTest& t) {
         t.Focus("InInvest");
         // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick,
         // so the signal is emitted by hand on the next line.
         t.Combo("InInvest").setCurrentIndex(2);
         emit t.Combo("InInvest").activated(2);
       }},
      {"the Delete key",
       [](RetireScreenTest& t) {
         t.Focus("InTerm");
         // The key goes to whichever widget has the focus, so Focus has to come first.
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
       }},
      {"a change of mode", [](RetireScreenTest& t) { t.Option("Option2").click(); }},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each round starts in the percentage mode with a filled grid, so that the change under test
    // has something to forget.
    Option("Option1").click();
    Click("RCalc");
    ASSERT_TRUE(GridHasData());
    c.change(*this);
    EXPECT_FALSE(GridHasData());
    EXPECT_EQ(state.ResultRowCount, 0);
    Leave("RCalc");
    Click("RGraphs");
    // Only the latest message is looked at, since the list grows through all the rounds.
    EXPECT_EQ(ui.messages().back(), (Message{"No Data to work with. Calculate.", "Advisory"}));
    Click("RPrinter");
    EXPECT_EQ(ui.messages().back(), (Message{"No data to print. Calculate.", "Help"}));
  }
  // Checked after the loop, so it covers every round: no chart was opened and nothing was printed.
  EXPECT_EQ(host.charts, 0);
  EXPECT_TRUE(ui.printedJobs().empty());
  // The first key replaced the formatted rate.
  EXPECT_EQ(state.InputValues[2], Currency(7));
}

TEST_F(RetireScreenTest, MoreThanFiftyYearsAreAnsweredAndSetToFifty) {
  Open();
  Type("InTerm", "75");
  // The limit is checked when the field is left. 75 is not refused but replaced by 50, both in the
  // stored value and in the field.
  Leave("RCalc");
  ASSERT_FALSE(ui.messages().empty());
  EXPECT_EQ(ui.messages().back().text, "Wrong entry, 50 year limit.");
  EXPECT_EQ(state.InputValues[4], Currency(50));
  EXPECT_EQ(Editor("InTerm").text(), "               50");
}

TEST_F(RetireScreenTest, EnterMovesDownTheFieldsToCalculate) {
  Open();
  Focus("InInvest");
  // This order holds for the percentage mode; with a fixed amount InTerm is hidden and Enter skips
  // it.
  const char* chain[] = {"InRate", "InRateDrawn", "InTerm", "RCalc"};
  for (const char* next : chain) {
    Enter();
    EXPECT_EQ(Focused(), next);
  }
}

TEST_F(RetireScreenTest, QuickHelpFollowsTheModeWhileItIsOpen) {
  Open();
  // With results at hand the printer and graph buttons would have work to do, so finding them
  // disabled below is due to the open help.
  Click("RCalc");
  Click("RHelp");
  EXPECT_TRUE(screen->Help().IsOpen());
  EXPECT_FALSE(Button("RPrinter").isEnabled());
  EXPECT_FALSE(Button("RGraphs").isEnabled());
  EXPECT_TRUE(screen->Help().toPlainText().contains("With Percentage Option highlighted."));
  EXPECT_TRUE(screen->Help().toPlainText().contains("Shows $100,000.00 lump sum"));
  // Changing the mode swaps the help text in place; the panel stays open and the fields behind it
  // still change.
  Option("Option2").click();
  EXPECT_TRUE(screen->Help().IsOpen());
  EXPECT_TRUE(screen->Help().toPlainText().contains("With Fixed Amount Option highlighted."));
  EXPECT_EQ(Editor("InRateDrawn").text(), "    $1,000.00");
  Click("RHelp");
  EXPECT_FALSE(screen->Help().IsOpen());
  EXPECT_TRUE(screen->Grid().isVisible());
  // The results from before the help was opened went with the change of mode, so the grid comes
  // back empty.
  EXPECT_FALSE(GridHasData());
}

TEST_F(RetireScreenTest, ToPrinterPrintsTheReportOfTheMode) {
  Open();
  Option("Option2").click();
  Click("RCalc");
  // The header must be queued before the click, because the scripted UI has to answer while the
  // print is under way.
  ui.QueueReportHeader("Fixed");
  Click("RPrinter");
  ASSERT_EQ(ui.printedJobs().size(), 1u);
  const auto& lines = ui.printedJobs()[0].Pages()[0].lines;
  // Stops the test here if the report is short, since index 10 is read below.
  ASSERT_GE(lines.size(), 11u);
  EXPECT_EQ(lines[1], " Fixed");
  // The first 33 characters are just the label with its leading blank; the amount after it is not
  // compared.
  EXPECT_EQ(lines[10].substr(0, 33), " Monthly Amount of Cash Withdrawn");
}

TEST_F(RetireScreenTest, ExitAndReopenGiveTheDefaults) {
  Open();
  Option("Option2").click();
  Click("RCalc");
  Click("RExit");
  EXPECT_EQ(host.exits, 1);
  // Exit itself resets the state; the screen object still exists at this point.
  EXPECT_EQ(state.ScreenMode, 0);
  EXPECT_EQ(state.ResultRowCount, 0);
  // The old screen has to be gone before Open makes another. The state belongs to the fixture and
  // lives on, so the new screen must show its defaults from a state already used.
  screen.reset();
  testing::ProcessDeletions();
  Open();
  EXPECT_TRUE(Option("Option1").isChecked());
  // Reopening brings back 500,000.00, whereas going back to the percentage option alone keeps the
  // 100,000.00 of the fixed mode.
  EXPECT_EQ(Editor("InInvest").text(), "  $500,000.00");
  EXPECT_EQ(Editor("InRateDrawn").text(), "          8.00%");
  EXPECT_TRUE(Combo("InTerm").isVisible());
  EXPECT_FALSE(GridHasData());
}

TEST_F(CapitalScreenTest, OpensWithTheDefaultsAndCalculatesTheYearlyInvestment) {
  Open();
  EXPECT_EQ(screen->windowTitle(), "Amount of Annual Investment Required");
  EXPECT_EQ(Editor("InLumpInv").text(), "  $100,000.00");
  EXPECT_EQ(Editor("InRate").text(), "         20.00%");
  EXPECT_EQ(Editor("InTerm").text(), "               25");
  EXPECT_EQ(Cell(0, 0), "Year Number");
  EXPECT_FALSE(GridHasData());
  Focus("InLumpInv");
  const char* chain[] = {"InRate", "InTerm", "CCalc"};
  for (const char* next : chain) {
    Enter();
    EXPECT_EQ(Focused(), next);
  }
  Click("CCalc");
  EXPECT_EQ(state.ResultRowCount, 25);
  // 25 years + 4 = 29 rows, laid out as on the retirement screen, with the total two rows below
  // the last year.
  EXPECT_EQ(screen->Grid().Rows(), 29);
  EXPECT_EQ(Cell(1, 1), "176.56");
  EXPECT_EQ(Cell(1, 2), "35.31");
  // The first year traced: 20 % of 176.56 is 35.31, and 176.56 + 35.31 = 211.87. Repeated with a
  // new 176.56 each year, this reaches 100,000.00 in year 25.
  EXPECT_EQ(Cell(1, 3), "211.87");
  EXPECT_EQ(Cell(25, 3), "100,000.00");
  EXPECT_EQ(Cell(27, 0), "Total:");
  EXPECT_EQ(Cell(27, 3), "$100,000.00");
  Click("CGraphs");
  EXPECT_EQ(host.charts, 1);
  EXPECT_EQ(state.ChartSource, ChartSource::CapitalRequired);
}

// The five buttons of the strip stand on one line.
TEST_F(CapitalScreenTest, TheStripsButtonsStandInOneRow) {
  Open();
  const int top = Button("CExit").geometry().top();
  for (const char* name : {"CPrinter", "CGraphs", "CHelp", "CCalc"}) {
    EXPECT_EQ(Button(name).geometry().top(), top) << name;
    // Equal tops and equal heights together also put the bottom edges on one line.
    EXPECT_EQ(Button(name).geometry().height(), Button("CExit").geometry().height()) << name;
  }
}

TEST_F(CapitalScreenTest, InputChangesForgetTheResultsAndTheYearsStopAtFifty) {
  Open();
  Click("CCalc");
  Type("InTerm", "80");
  // Checked before the field is left: typing alone forgets the results, while the 50 year limit is
  // answered only after Leave.
  EXPECT_FALSE(GridHasData());
  Leave("CCalc");
  EXPECT_EQ(ui.messages().back().text, "Wrong entry, 50 year limit.");
  // The years are at index 3 here, but at index 4 on the retirement screen.
  EXPECT_EQ(state.InputValues[3], Currency(50));
  Click("CGraphs");
  EXPECT_EQ(ui.messages().back(), (Message{"No Data to work with. Calculate.", "Advisory"}));
  Click("CPrinter");
  EXPECT_EQ(ui.messages().back(), (Message{"No data to print. Calculate.", "Help"}));
  // A rate of 0 would make the growth formula divide by zero: (1^n - 1) / 0. The screen answers
  // with a message and leaves the grid empty.
  Type("InRate", "0");
  Leave("CCalc");
  Click("CCalc");
  EXPECT_EQ(ui.messages().back(), (Message{"Wrong entry, try again", "Help"}));
  EXPECT_FALSE(GridHasData());
  EXPECT_EQ(host.charts, 0);
}

TEST_F(CapitalScreenTest, QuickHelpShowsTheExampleAndExitForgetsEverything) {
  Open();
  Click("CHelp");
  EXPECT_TRUE(screen->Help().IsOpen());
  EXPECT_TRUE(screen->Help().toPlainText().contains(" to $100,000.00 at 20% compounded over 25 Years."));
  // Closes the help again, so that the fields and Calculate are used in the normal view.
  Click("CHelp");
  // Differs from the default 100,000.00, so the check after reopening can tell a reset from a
  // value left over.
  Type("InLumpInv", "5000");
  Leave("CCalc");
  Click("CCalc");
  ui.QueueReportHeader("Plan");
  Click("CPrinter");
  ASSERT_EQ(ui.printedJobs().size(), 1u);
  Click("CExit");
  EXPECT_EQ(host.exits, 1);
  screen.reset();
  testing::ProcessDeletions();
  Open();
  EXPECT_EQ(Editor("InLumpInv").text(), "  $100,000.00");
}

TEST_F(RetireScreenTest, Screenshots) {
  const QString folder = qEnvironmentVariable("ZEPHORA_SCREENSHOT_DIR");
  // Runs only when the variable names a folder; otherwise the test counts as skipped, not failed.
  // The folder must already exist, as save creates none and its false result fails the check.
  if (folder.isEmpty()) {
    GTEST_SKIP() << "ZEPHORA_SCREENSHOT_DIR not set";
  }
  Open();
  Click("RCalc");
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("retirement-percentage.png")));
  Click("RHelp");
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("retirement-quick-help.png")));
  Click("RHelp");
  Option("Option2").click();
  // The change of mode emptied the grid, so it has to be filled again before the last picture.
  Click("RCalc");
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("retirement-fixed-amount.png")));
}

TEST_F(CapitalScreenTest, Screenshots) {
  const QString folder = qEnvironmentVariable("ZEPHORA_SCREENSHOT_DIR");
  if (folder.isEmpty()) {
    GTEST_SKIP() << "ZEPHORA_SCREENSHOT_DIR not set";
  }
  Open();
  Click("CCalc");
  // The file names differ from those of the retirement screen, so both tests can write to the same
  // folder.
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("capital-required.png")));
  Click("CHelp");
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("capital-quick-help.png")));
}

}  // namespace
}  // namespace zephora
