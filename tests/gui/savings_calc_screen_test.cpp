// The investment planner driven by keystrokes and clicks, dialogs answered by
// the scripted UI.
#include "invest/savings_calc_screen.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "base/number_text.hpp"
#include "gui_fixtures.hpp"
#include "invest/year_save_dialog.hpp"
#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

using testing::RecordingHost;

// The result is dereferenced unchecked, so the text must be a number that ReadCurrency accepts.
Currency C(const char* text) { return *ReadCurrency(text); }

class SavingsScreenTest : public testing::CalculatorScreenTest<SavingsCalcScreen> {
 protected:
  // The planner opens in planning (1) or comparisons (2).
  void Open(Int16 mode, const char* symbol = "$") {
    // The mode has to be in the state before the base class opens the screen, since title, grid
    // and help text depend on it.
    state.ScreenMode = mode;
    CalculatorScreenTest::Open(symbol);
  }
  // Leaving a field: the focus goes to the Calculate button.
  void Leave() { CalculatorScreenTest::Leave("SCalc"); }
};

TEST_F(SavingsScreenTest, OpensWithTheDefaultsAndTheGridOfItsMode) {
  Open(1);
  EXPECT_EQ(screen->windowTitle(), "Investment Growth Calculations");
  EXPECT_EQ(Editor("InLumpInv").text(), "           $.00");
  EXPECT_EQ(Editor("InInvest").text(), "    $1,000.00");
  EXPECT_EQ(Editor("InIncrRate").text(), "           .00%");
  EXPECT_EQ(Editor("InRate").text(), "         20.00%");
  EXPECT_EQ(Editor("inInflatRate").text(), "           .00%");
  EXPECT_EQ(Editor("InTerm").text(), "               25");
  EXPECT_EQ(Combo("InRate").count(), 5);
  EXPECT_EQ(Combo("InRate").itemText(1), "12.5");
  // This is the size of the still empty grid. A calculation over 25 years makes it 29 rows, as the
  // next test checks.
  EXPECT_EQ(screen->Grid().Rows(), 25);
  EXPECT_EQ(screen->Grid().Columns(), 4);
  EXPECT_EQ(Cell(0, 1), "     Annual       Investment");
  EXPECT_EQ(screen->Grid().RowHeightTwips(0), 500);
  EXPECT_EQ(screen->Grid().ColumnWidthTwips(3), ResultGridWidget::kDefaultColumnWidthTwips + 1510);

  // The first screen is destroyed before the second opens, because both work on the same state.
  screen.reset();
  Open(2);
  EXPECT_EQ(screen->windowTitle(), "Investment Growth Comparisons");
  EXPECT_EQ(screen->Grid().Rows(), 23);
  EXPECT_EQ(screen->Grid().Columns(), 8);
  EXPECT_EQ(Cell(0, 7), "Current  Value");
  EXPECT_EQ(screen->Grid().RowHeightTwips(0), 510);
  EXPECT_EQ(screen->Grid().ColumnWidthTwips(0), ResultGridWidget::kDefaultColumnWidthTwips - 80);
}

TEST_F(SavingsScreenTest, CalculateFillsTheGridAndTheFirstKeystrokeEmptiesFieldAndGrid) {
  Open(1);
  Click("SCalc");
  // Row 0 holds the headings, so row 2 is the second year. At 20 % the first 1,000 grows to 1,200,
  // and with the next 1,000 added, 2,200 x 1.2 gives 2,640.
  EXPECT_EQ(Cell(2, 3), "2,640.00");
  // The total stands two rows below the last year: 25 years end in row 25, so it is in row 27.
  EXPECT_EQ(Cell(27, 0), "Total:");
  EXPECT_EQ(screen->Grid().Rows(), 29);
  EXPECT_EQ(state.ResultRowCount, 25);

  // One key replaces the whole formatted text, so the field reads 5 and not 1,000.005 or the like.
  // The same key drops the results, since they no longer belong to the input.
  Type("InInvest", "5");
  EXPECT_EQ(Editor("InInvest").text(), "5");
  EXPECT_FALSE(GridHasData());
  EXPECT_EQ(state.ResultRowCount, 0);
  // The flag is 1 while a typed entry is not yet stored. Leaving the field stores and formats the
  // entry, then sets it back to 0.
  EXPECT_EQ(state.EditFlag, 1);
  Leave();
  EXPECT_EQ(state.InputValues[kYearlyAmount], C("5"));
  EXPECT_EQ(Editor("InInvest").text(), "        $5.00");
  EXPECT_EQ(state.EditFlag, 0);

  // With the row count at 0 the button answers with a message and the host is never asked for a
  // chart.
  Click("SGraphs");
  EXPECT_EQ(ui.messages().back(), (Message{"No Data to work with. Calculate.", "Advisory"}));
  EXPECT_EQ(host.charts, 0);
}

// Only a keystroke starts an edit. Passing through a field must not read its formatted text back
// or change the stored amount.
TEST_F(SavingsScreenTest, LeavingWithoutTypingKeepsTextAndValue) {
  Open(1);
  Focus("InInvest");
  Leave();
  EXPECT_EQ(Editor("InInvest").text(), "    $1,000.00");
  EXPECT_EQ(state.InputValues[kYearlyAmount], C("1000"));
}

// The entry is not merely refused: after the message the limit of 50 replaces the typed 60, both
// in the stored value and in the field.
TEST_F(SavingsScreenTest, SixtyYearsIsAnsweredWithTheLimit) {
  Open(1);
  Type("InTerm", "60");
  Leave();
  EXPECT_EQ(ui.messages().back(), (Message{"Wrong entry, 50 year limit.", "Help"}));
  EXPECT_EQ(state.InputValues[kYears], C("50"));
  EXPECT_EQ(Editor("InTerm").text(), "               50");
}

TEST_F(SavingsScreenTest, TypedNumbersAreReadAsTheFieldReadsThem) {
  Open(1);
  struct Case {
    const char* field;
    const char* keys;
    int element;
    const char* stored;
    const char* shown;
  };
  // Storing and showing round differently. Reading stops at a second point, so 1.2.3 is 1.2. A
  // rate of 12.34567 is stored with four decimals as 12.3457 but shown with two as 12.35, and
  // calculations can therefore use more digits than the field displays.
  const Case cases[] = {
      {"InRate", "1.2.3", kGrowthRate, "1.2", "          1.20%"},
      {"InRate", "12.34567", kGrowthRate, "12.3457", "         12.35%"},
      {"InLumpInv", "12345.678", kLumpSum, "12345.678", "   $12,345.68"},
      {"InTerm", "1.2", kYears, "12", "               12"},  // the year field drops the point
  };
  for (const auto& c : cases) {
    // The rate field is typed into twice. The second entry starts afresh because leaving the field
    // after the first one formatted it again.
    Type(c.field, c.keys);
    Leave();
    EXPECT_EQ(state.InputValues[c.element], C(c.stored)) << c.keys;
    EXPECT_EQ(Editor(c.field).text().toStdString(), c.shown) << c.keys;
  }
}

// The refused letter still counts as the first keystroke, so the old rate is gone. Leaving the
// field empty then stores 0 and does not bring back 20 %.
TEST_F(SavingsScreenTest, ALetterBeepsEmptiesTheFieldAndStoresZero) {
  Open(1);
  Type("InRate", "x");
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_EQ(Editor("InRate").text(), "");
  Leave();
  EXPECT_EQ(state.InputValues[kGrowthRate], C("0"));
  EXPECT_EQ(Editor("InRate").text(), "           .00%");
}

TEST_F(SavingsScreenTest, MinusStartsANegativeNumberOnlyWhereAccepted) {
  Open(1);
  // A minus typed after the 5 discards it and begins a new negative number, so the field holds the
  // sign alone.
  Type("InIncrRate", "5-");
  EXPECT_EQ(Editor("InIncrRate").text(), "-");
  // The digit goes straight to the widget that has the focus, to continue the same edit after the
  // sign.
  QTest::keyClicks(QApplication::focusWidget(), "3");
  Leave();
  EXPECT_EQ(state.InputValues[kIncreaseRate], C("-3"));
  EXPECT_EQ(Editor("InIncrRate").text(), "         -3.00%");

  // The growth rate takes no sign: the key beeps. It empties the formatted field all the same, and
  // the digits typed next stand alone.
  Type("InRate", "-");
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_EQ(Editor("InRate").text(), "");
  QTest::keyClicks(QApplication::focusWidget(), "15");
  Leave();
  EXPECT_EQ(state.InputValues[kGrowthRate], C("15"));
}

TEST_F(SavingsScreenTest, EnterVisitsTheFieldsInOrderAndEndsOnCalculate) {
  Open(1);
  Focus("InLumpInv");
  std::vector<QString> visited;
  for (int i = 0; i < 6; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The focus may sit on an inner edit line that has no object name. The name is then taken from
    // its parent, the field as the test knows it.
    visited.push_back(QApplication::focusWidget()->objectName().isEmpty()
                          ? QApplication::focusWidget()->parentWidget()->objectName()
                          : QApplication::focusWidget()->objectName());
  }
  EXPECT_EQ(visited, (std::vector<QString>{"InInvest", "InIncrRate", "InRate", "inInflatRate", "InTerm", "SCalc"}));
  EXPECT_EQ(Editor("InLumpInv").text(), "           $.00");  // Enter never enters a field
  // The sixth Return only brought the focus to Calculate; this one presses it, and the default
  // term gives 25 rows.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(state.ResultRowCount, 25);
}

TEST_F(SavingsScreenTest, AnAccessKeyStoresTheFieldBeingTypedBeforeCalculating) {
  Open(1);
  // The 10 is still unstored when the access key arrives. If it were not stored first, the
  // calculation would run over the default 25 years and put the total in row 27 instead of row 12.
  Type("InTerm", "10");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
  QTest::qWait(300);  // an access key presses its button after a short animation
  EXPECT_EQ(state.InputValues[kYears], C("10"));
  EXPECT_EQ(state.ResultRowCount, 10);
  EXPECT_EQ(Cell(12, 0), "Total:");
}

TEST_F(SavingsScreenTest, AListPickStoresTheItem) {
  Open(1);
  Click("SCalc");
  Focus("InRate");
  // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
  // emits the signal itself. Index 1 is the item 12.5.
  Combo("InRate").setCurrentIndex(1);
  emit Combo("InRate").activated(1);
  EXPECT_FALSE(GridHasData());
  Leave();
  EXPECT_EQ(state.InputValues[kGrowthRate], C("12.5"));
  EXPECT_EQ(Editor("InRate").text(), "         12.50%");
}

TEST_F(SavingsScreenTest, DeleteKeyResetsTheResults) {
  Open(1);
  Click("SCalc");
  Focus("InTerm");
  // With the cursor at the end, an ordinary Backspace would remove just one character.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);  // the first key empties the field
  EXPECT_FALSE(GridHasData());
  Leave();
  // The results are calculated again so that Delete has something to reset; without this the
  // second check would pass on a grid that was already empty.
  Click("SCalc");
  Focus("InTerm");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_FALSE(GridHasData());
  EXPECT_EQ(state.EditFlag, 1);
}

TEST_F(SavingsScreenTest, QuickHelpOpensOverTheGridAndCloses) {
  // A symbol other than the dollar shows that the help text is put together with the symbol of the
  // session.
  Open(1, "€");
  Click("SCalc");
  Click("SHelp");
  auto& help = screen->Help();
  EXPECT_TRUE(help.isVisible());
  EXPECT_FALSE(screen->Grid().isVisible());
  // The help takes exactly the place of the hidden grid, so the two must never be visible
  // together.
  EXPECT_EQ(help.geometry(), screen->Grid().geometry());
  EXPECT_EQ(Button("SHelp").text(), "Close &Help");
  // Printing and graphs are disabled while the help covers the results, and enabled again when it
  // closes.
  EXPECT_FALSE(Button("SPrinter").isEnabled());
  EXPECT_FALSE(Button("SGraphs").isEnabled());
  EXPECT_EQ(state.HelpShown, 1);
  EXPECT_TRUE(help.hasFocus());
  EXPECT_TRUE(help.toPlainText().contains("Shows the future value of €1,000.00 invested each year"));
  EXPECT_TRUE(help.toPlainText().startsWith(" Always PgDn to End"));

  // The help can have the focus but takes no text: a letter beeps and the wording stays as it was.
  QTest::keyClick(&help, Qt::Key_A);
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_TRUE(help.toPlainText().startsWith(" Always"));
  // Return leads back to the first input field without closing the help. The focus may be on its
  // edit line or on its combo box, so either is accepted.
  QTest::keyClick(&help, Qt::Key_Return);
  EXPECT_TRUE(Editor("InLumpInv").hasFocus() || Combo("InLumpInv").hasFocus());
  EXPECT_TRUE(help.isVisible());

  // Typing in a field while the help shows leaves it open.
  Type("InRate", "15");
  Leave();
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(state.InputValues[kGrowthRate], C("15"));

  Click("SHelp");
  EXPECT_FALSE(help.isVisible());
  EXPECT_TRUE(screen->Grid().isVisible());
  EXPECT_EQ(Button("SHelp").text(), "Quick &Help");
  EXPECT_TRUE(Button("SGraphs").isEnabled());
  // The rate typed while the help was open emptied the hidden grid. Closing the help enables
  // Graphs again, but there is no result to draw, hence the message below.
  EXPECT_FALSE(GridHasData());
  Click("SGraphs");
  EXPECT_EQ(ui.messages().back(), (Message{"No Data to work with. Calculate.", "Advisory"}));
}

TEST_F(SavingsScreenTest, CalculateClosesTheHelpAndShowsResults) {
  Open(2);
  Click("SHelp");
  EXPECT_TRUE(screen->Help().toPlainText().startsWith(" Change entries in any Input Box"));
  Click("SCalc");
  EXPECT_FALSE(screen->Help().isVisible());
  EXPECT_TRUE(screen->Grid().isVisible());
  EXPECT_EQ(Button("SHelp").text(), "Quick &Help");
  // The comparison figure can be checked by hand: 1,000 paid at the start of each of 25 years at
  // 20 % gives 1,000 x 1.2 x (1.2^25 - 1) / 0.2 = 566,377.30.
  EXPECT_EQ(Cell(1, 7), "566,377.30");
}

TEST_F(SavingsScreenTest, ComparisonRowsSurviveInputChanges) {
  Open(2);
  Click("SCalc");
  Type("InLumpInv", "10000");
  Leave();
  // In comparisons an input change leaves the finished rows in the grid, unlike planning, where it
  // empties the grid. Only the row count in the state drops to 0, which marks the results as out
  // of date.
  EXPECT_EQ(Cell(1, 7), "566,377.30");
  EXPECT_EQ(state.ResultRowCount, 0);
  Click("SCalc");
  // The new calculation adds row 2 and leaves row 1 with its own lump sum of .00. The row count
  // then covers both rows again, so the graph is allowed.
  EXPECT_EQ(Cell(1, 1), ".00");
  EXPECT_EQ(Cell(2, 1), "10,000.00");
  EXPECT_EQ(screen->ComparisonCount(), 2);
  EXPECT_EQ(state.ResultRowCount, 2);
  Click("SGraphs");
  EXPECT_EQ(host.charts, 1);
  EXPECT_EQ(state.ChartSource, ChartSource::Investment);
}

TEST_F(SavingsScreenTest, ExitReleasesTheTablesAndResetsTheModes) {
  Open(2);
  Click("SCalc");
  Click("SExit");
  EXPECT_EQ(host.exits, 1);
  // The state outlives the screen, so leaving has to undo what the screen put there: the mode, the
  // row count, the chart source and both tables.
  EXPECT_EQ(state.ScreenMode, 0);
  EXPECT_EQ(state.ResultRowCount, 0);
  EXPECT_EQ(state.ChartSource, ChartSource::None);
  EXPECT_FALSE(state.WorkTable.IsDimensioned());
  EXPECT_FALSE(state.InputValues.IsDimensioned());
}

TEST_F(SavingsScreenTest, PrinterAsksForTheReportHeaderOnceThereAreResults) {
  Open(1);
  Click("SCalc");
  Click("SPrinter");  // the scripted header dialog answers cancel: nothing is printed
  EXPECT_EQ(ui.headerRequests(), 1);
}

TEST_F(SavingsScreenTest, PrinterRefusesWithoutResultsAndPrintsTheReportWithThem) {
  Open(1);
  Click("SPrinter");
  EXPECT_EQ(ui.messages().back(), (Message{"No data to print. Calculate.", "Help"}));
  // The check for results comes before the header dialog, so a refused print asks for nothing.
  EXPECT_EQ(ui.headerRequests(), 0);
  Click("SCalc");
  // The answer has to be queued before the click, because the scripted dialog replies at once.
  // Without a queued header it cancels and no job is made.
  ui.QueueReportHeader("Smith family");
  Click("SPrinter");
  ASSERT_EQ(ui.printedJobs().size(), 1U);
  EXPECT_FALSE(ui.printedJobs().front().Pages().empty());
}

TEST_F(SavingsScreenTest, YearDialogInsertsTheYearEndAmount) {
  Open(1);
  Click("SCalc");
  // Checked after the click, so that the test cannot pass when the expectations inside the timer
  // never ran.
  bool driven = false;
  // The dialog is modal: it is driven from a timer once it shows.
  QTimer poll;
  poll.setInterval(10);
  int polls = 0;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = dynamic_cast<YearSaveDialog*>(QApplication::activeModalWidget());
    // Leaving a field counts only while its window is active: the dialog is
    // driven once it has become the active window, not merely shown.
    if (dialog != nullptr && !dialog->isActiveWindow()) {
      // Activation may take effect later. Clearing the pointer treats this tick as not ready, so
      // the next one looks again and the wait still counts towards the limit.
      dialog->activateWindow();
      dialog = nullptr;
    }
    if (dialog == nullptr) {
      if (++polls > 500) {  // five seconds without the dialog: end whatever modal loop runs
        poll.stop();
        ADD_FAILURE() << "the year dialog did not show";
        // Some other modal dialog may be holding the event loop. Closing it lets the click that
        // opened it return, so the test fails instead of hanging.
        if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
          other->done(0);
        }
      }
      return;
    }
    // The timer stops before any key is sent, so a later tick cannot drive the dialog a second
    // time.
    poll.stop();
    // Whatever happens below, the dialog closes so that the test cannot hang.
    QTimer::singleShot(2000, dialog, [dialog] { dialog->Exit(); });
    EXPECT_EQ(dialog->windowTitle(), "Investments made during each Year");
    auto* deposit = dialog->findChild<QLineEdit*>("inDeposit");
    auto* rate = dialog->findChild<QLineEdit*>("inRate");
    auto* result = dialog->findChild<QLabel*>("ResultAnt");
    EXPECT_EQ(deposit->text(), "");
    EXPECT_EQ(result->text(), "");
    // Keys go to the dialog's own widgets, never to whatever window happens to
    // be active: a Return reaching the planner would open a second dialog.
    deposit->setFocus();
    QTest::keyClicks(deposit, "250");
    QTest::keyClick(deposit, Qt::Key_Return);  // to the rate
    QTest::keyClicks(rate, "8");
    QTest::keyClick(rate, Qt::Key_Return);  // to Calculate
    // The previous Return moved the focus inside the dialog, so the key goes to whichever widget
    // has it now.
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    // The interest is simple: twelve deposits lie for 12, 11, down to 1 month, together 78 months,
    // and 250 x 0.08 x 78 / 12 = 130.
    EXPECT_EQ(result->text(), "    $3,130.00");  // 250.00 monthly at 8%: 3,000.00 and 130.00 interest
    QTest::mouseClick(dialog->findChild<QRadioButton*>("Option2"), Qt::LeftButton);
    // The other option computes again at once, with four deposits: 4 x 250 = 1,000, plus 250 x
    // 0.08 x (1 + 0.75 + 0.5 + 0.25) = 50.
    EXPECT_EQ(result->text(), "    $1,050.00");
    QTest::mouseClick(dialog->findChild<QPushButton*>("YInsert"), Qt::LeftButton);
    // Inserting hands over the amount but keeps the dialog open; only the exit button ends it.
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog->findChild<QPushButton*>("YExit"), Qt::LeftButton);
    driven = true;
  });
  // The timer must run before the click, since the click does not return until the modal dialog is
  // closed.
  poll.start();
  Click("YearSavings");
  EXPECT_TRUE(driven);
  EXPECT_EQ(state.InputValues[kYearlyAmount], C("1050"));
  EXPECT_EQ(Editor("InInvest").text(), "    $1,050.00");
  // The dialog's deposit and rate are back at zero once it is closed, while the inserted amount
  // stays.
  EXPECT_EQ(state.InputValues[kYearDeposit], C("0"));
  EXPECT_EQ(state.InputValues[kYearRate], C("0"));
  // An inserted amount invalidates the results just as typing does, but it is already stored, so
  // no edit is left pending.
  EXPECT_FALSE(GridHasData());
  EXPECT_EQ(state.EditFlag, 0);
}

// Images of the planner for the documentation, written when
// ZEPHORA_SCREENSHOT_DIR names a folder.
TEST_F(SavingsScreenTest, Screenshots) {
  const QString folder = qEnvironmentVariable("ZEPHORA_SCREENSHOT_DIR");
  if (folder.isEmpty()) {
    GTEST_SKIP() << "ZEPHORA_SCREENSHOT_DIR not set";
  }
  Open(1);
  Click("SCalc");
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("planner-planning.png")));
  Click("SHelp");
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("planner-quick-help.png")));
  screen.reset();
  Open(2);
  const char* rates[] = {"10", "12.5", "15", "17.5", "20"};
  // Each round adds a comparison row, so the picture shows five rates below each other.
  for (const char* rate : rates) {
    Type("InRate", rate);
    Leave();
    Click("SCalc");
  }
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("planner-comparisons.png")));
}

}  // namespace
}  // namespace zephora

namespace zephora {
namespace {

TEST(YearSaveDialogTest, WithoutARateNothingIsComputedAndInsertPutsZero) {
  SessionState state;
  state.CurrencySymbol = "$";
  // No planner screen is opened here, so the test has to dimension the input table before the
  // dialog uses it.
  state.InputValues.Dimension(8);
  state.InputValues[kYearlyAmount] = Currency(1000);
  ScriptedUi ui;
  int inserts = 0;
  // The callback stands in for the planner and only counts how often Insert reports an amount.
  YearSaveDialog dialog(nullptr, state, ui, [&] { ++inserts; });
  dialog.show();
  dialog.activateWindow();
  // The test stops here if the window does not become active, because the focus changes below
  // depend on it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* deposit = dialog.findChild<QLineEdit*>("inDeposit");
  deposit->setFocus();
  QTest::keyClicks(deposit, "100");
  QTest::mouseClick(dialog.findChild<QPushButton*>("YCalc"), Qt::LeftButton);
  EXPECT_EQ(state.InputValues[kYearDeposit], Currency(100));
  // The deposit is stored although there is no rate, but the result stays blank.
  EXPECT_EQ(dialog.findChild<QLabel*>("ResultAnt")->text(), "");
  QTest::mouseClick(dialog.findChild<QPushButton*>("YInsert"), Qt::LeftButton);
  EXPECT_EQ(inserts, 1);
  // Insert writes the current year-end amount even when nothing was computed, so the earlier 1,000
  // becomes 0.
  EXPECT_EQ(state.InputValues[kYearlyAmount], Currency(0));
  dialog.Exit();
}

TEST(YearSaveDialogTest, AYearBeyondTheCurrencyRangeIsAWrongEntry) {
  SessionState state;
  state.CurrencySymbol = "$";
  state.InputValues.Dimension(8);
  ScriptedUi ui;
  YearSaveDialog dialog(nullptr, state, ui, [] {});
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* deposit = dialog.findChild<QLineEdit*>("inDeposit");
  auto* rate = dialog.findChild<QLineEdit*>("inRate");
  auto* result = dialog.findChild<QLabel*>("ResultAnt");
  deposit->setFocus();
  QTest::keyClicks(deposit, "100");
  rate->setFocus();
  QTest::keyClicks(rate, "12");
  QTest::mouseClick(dialog.findChild<QPushButton*>("YCalc"), Qt::LeftButton);
  // A good result comes first, so that the later check proves it was cleared: 12 x 100 = 1,200,
  // plus 100 x 0.12 x 78 / 12 = 78.
  ASSERT_EQ(result->text(), "    $1,278.00");
  // Twelve investments of 100 000 000 000 000 pass the currency range.
  deposit->setFocus();
  QTest::keyClicks(deposit, "100000000000000");
  QTest::mouseClick(dialog.findChild<QPushButton*>("YCalc"), Qt::LeftButton);
  ASSERT_FALSE(ui.messages().empty());
  EXPECT_EQ(ui.messages().back(), (Message{"Wrong entry, try again", "Help"}));
  EXPECT_EQ(result->text(), "");
  // The amount is cleared along with the label, so a later Insert could not hand over the 1,278
  // from before.
  EXPECT_EQ(dialog.YearEndAmount(), Currency(0));
  dialog.Exit();
}

}  // namespace
}  // namespace zephora
