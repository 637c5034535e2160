// The screen "Retirement Plan Tested Against History", opened from the
// retirement-income and capital-required screens and driven by keystrokes and
// clicks. Figures are worked with tests/tools/history_worked.py from the
// returns file: 1,000,000.00 with 3,333.33 a month rising with prices, 60 %
// stocks and 40 % bonds, succeeds in 65 of 69 periods of 30 years; from 1928
// it ends at 1,994,693.28 (1,218,282.83 in today's money); from 1966 it pays
// 25 years.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/print_pages_qt.hpp"
#include "gui_fixtures.hpp"
#include "retire/capital_reqd_screen.hpp"
#include "retire/history_launch_qt.hpp"
#include "retire/history_screen.hpp"
#include "retire/retire_calc_screen.hpp"
#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

// Each test opens a calculator screen, presses its history button and works the screen that
// appears, comparing what is shown with figures worked out beforehand. The fixture is a template
// over the calling screen, so that the same steps serve both callers. The inherited helpers look
// for controls in `screen`, the caller; those here with an H take the history screen as an
// argument and look in that one. Entries go in first, then HCalc fills the summary, grid and chart
// together; a change to an entry empties them again, so whatever reads results must come after a
// calculation.
template <typename Caller>
class HistoryTest : public testing::CalculatorScreenTest<Caller> {
 public:
  // Presses the caller's button, then finds the screen it opened through the caller. The wait for
  // an active window matters to the callers: HType sends its keys to the application's focus
  // widget, which has to be in this window by then.
  HistoryScreen& OpenHistory(const char* button) {
    this->Click(button);
    QApplication::processEvents();
    HistoryScreen* history = OpenedHistoryScreen(*this->screen);
    EXPECT_NE(history, nullptr);
    history->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(history));
    return *history;
  }
  // The history fields are combo boxes, so their text is read from the line edit inside them.
  static QLineEdit& HEditor(HistoryScreen& h, const char* name) { return *h.findChild<QComboBox*>(name)->lineEdit(); }
  // Focusing the field first also makes the field typed in before lose the focus, as it would for
  // a user. The keys then go to the widget that really holds the focus. Callers type a new figure
  // without clearing the old one.
  static void HType(HistoryScreen& h, const char* name, const char* keys) {
    h.findChild<QWidget*>(name)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), keys);
  }
  // Sends a press and a release instead of calling click(), so the focus leaves the field last
  // typed in and that field's own check runs before the button acts. The second half of the
  // percentage test depends on this order.
  static void HClick(HistoryScreen& h, const char* name) {
    QTest::mouseClick(h.findChild<QPushButton*>(name), Qt::LeftButton);
    QApplication::processEvents();
  }
  // The first line carries the success count. Splitting an empty text still gives one empty part,
  // so front() has something to return before a calculation.
  static std::string FirstSummaryLine(HistoryScreen& h) {
    return h.Summary().toPlainText().split('\n').front().toStdString();
  }
};

using RetireHistoryTest = HistoryTest<RetireCalcScreen>;
using CapitalHistoryTest = HistoryTest<CapitalReqdScreen>;

// Goes the whole way round: plan, history screen, results, a changed entry, and back to the plan.
TEST_F(RetireHistoryTest, AFixedAmountPlanTestedAgainstEveryPeriodAndBackToThePlan) {
  Open();
  // Picks the fixed-amount kind of plan, which puts 2 in ScreenMode; without it the withdrawal
  // would be a percentage, as in the next test.
  Option("Option2").click();
  Type("InInvest", "1000000");
  Type("InRateDrawn", "3333.33");
  HistoryScreen& history = OpenHistory("RHistory");
  EXPECT_FALSE(screen->isVisible());
  EXPECT_EQ(history.windowTitle(), "Retirement Plan Tested Against History");
  // The texts are compared with their padding: money is right-aligned in 13 characters,
  // percentages in 15 and counts in 17. "$1,000,000.00" fills its 13, while "$3,333.33" needs four
  // spaces before it.
  EXPECT_EQ(HEditor(history, "InCapital").text(), "$1,000,000.00");
  EXPECT_EQ(HEditor(history, "InWithdraw").text(), "    $3,333.33");
  EXPECT_EQ(HEditor(history, "InYears").text(), "               30");
  EXPECT_EQ(HEditor(history, "InStocks").text(), "         60.00%");
  EXPECT_EQ(HEditor(history, "InBonds").text(), "         40.00%");
  EXPECT_EQ(HEditor(history, "InPaths").text(), "           10,000");
  EXPECT_EQ(HEditor(history, "InSeed").text(), "                1");
  EXPECT_TRUE(history.RisesWithPrices().isVisible());
  EXPECT_TRUE(history.RisesWithPrices().isChecked());

  HClick(history, "HCalc");
  ASSERT_NE(history.Result(), nullptr);
  // The returns cover 1928 to 2025, which is 98 years, so periods of 30 years can start in 98 - 30
  // + 1 = 69 of them. 65 / 69 is 94.20 %.
  EXPECT_EQ(FirstSummaryLine(history), "Succeeded in 65 of 69 historical periods (94.20 %)");
  EXPECT_TRUE(history.Summary().toPlainText().contains(
      "Worst period: from 1966, the money ran out in 1991 after 25 years paid in full"));
  EXPECT_TRUE(history.Summary().toPlainText().contains("Monte Carlo: succeeded in "));
  EXPECT_EQ(history.Grid().Text(0, 3), "Value at the End in Today's Money");
  // Row 0 holds the headings and each later row one period, so a start year stands in row year -
  // 1927: 1928 in row 1, 1966 in row 39, 1996 in row 69. Column 1 gives the years paid in full.
  EXPECT_EQ(history.Grid().Text(1, 0), "1928");
  EXPECT_EQ(history.Grid().Text(1, 1), "30");
  EXPECT_EQ(history.Grid().Text(1, 2), "1,994,693.28");
  EXPECT_EQ(history.Grid().Text(1, 3), "1,218,282.83");
  EXPECT_EQ(history.Grid().Text(39, 0), "1966");
  // This period falls short of its 30 years: 1966 + 25 = 1991, the year the summary names.
  EXPECT_EQ(history.Grid().Text(39, 1), "25");
  EXPECT_EQ(history.Grid().Text(69, 0), "1996");

  // A changed entry forgets the results.
  HType(history, "InYears", "25");
  EXPECT_EQ(history.Result(), nullptr);
  EXPECT_TRUE(history.Grid().Text(1, 0).isEmpty());

  HClick(history, "HExit");
  EXPECT_TRUE(screen->isVisible());
  // The caller must stop reporting the history screen as soon as its Exit has run; no deferred
  // deletions are run by hand here.
  EXPECT_EQ(OpenedHistoryScreen(*screen), nullptr);
  EXPECT_EQ(Editor("InInvest").text(), "$1,000,000.00");  // the plan's screen is as it was
  // Going back to the plan is not a return to the menu, so the mode that Option2 chose has to
  // survive.
  EXPECT_EQ(state.ScreenMode, 2);
}

// Opens with the caller's own starting values, in which the withdrawal is a percentage of the
// capital. There is then no fixed amount to raise with prices, and the check box is hidden.
TEST_F(RetireHistoryTest, APercentagePlanHasNoRisingWithdrawalsAndRefusesSharesOver100) {
  Open();
  HistoryScreen& history = OpenHistory("RHistory");
  EXPECT_EQ(HEditor(history, "InWithdraw").text(), "          8.00%");
  EXPECT_EQ(HEditor(history, "InYears").text(), "               20");
  EXPECT_FALSE(history.RisesWithPrices().isVisible());
  // 70 + 40 = 110, which leaves less than nothing for bills. Neither field is wrong alone, so the
  // refusal comes only with HCalc.
  HType(history, "InStocks", "70");
  HType(history, "InBonds", "40");
  HClick(history, "HCalc");
  EXPECT_EQ(history.Result(), nullptr);
  EXPECT_EQ(ui.messages().back(), (Message{"Stocks and bonds together cannot be more than 100 %: bills take the rest.",
                                           "Retirement Plan Tested Against History"}));
  // Leaving the years field with more than 100 gives its limit's message first.
  HType(history, "InYears", "101");
  HClick(history, "HCalc");
  const std::vector<Message>& messages = ui.messages();
  ASSERT_GE(messages.size(), 2U);
  // One click brings two messages: the year limit as the field is left, then the shares message
  // again, because 70 and 40 are still entered. The limit's message is therefore the last but one,
  // and the field has been set back from 101 to 100.
  EXPECT_EQ(messages[messages.size() - 2], (Message{"Wrong entry, 100 year limit.", "Help"}));
  EXPECT_EQ(HEditor(history, "InYears").text(), "              100");
}

TEST_F(RetireHistoryTest, ShowGraphPrinterHelpAndThePicture) {
  Open();
  HistoryScreen& history = OpenHistory("RHistory");
  // Nothing has been calculated yet, so both buttons answer with a message. Their texts and titles
  // differ.
  HClick(history, "HGraphs");
  EXPECT_EQ(ui.messages().back(), (Message{"No Data to work with. Calculate.", "Advisory"}));
  HClick(history, "HPrinter");
  EXPECT_EQ(ui.messages().back(), (Message{"No data to print. Calculate.", "Help"}));

  HType(history, "InPaths", "2000");
  HClick(history, "HCalc");
  HClick(history, "HGraphs");
  EXPECT_TRUE(history.Chart().isVisible());
  // The chart and the table take turns in the same screen, and the button's caption names the one
  // it would bring back.
  EXPECT_FALSE(history.Grid().isVisible());
  EXPECT_EQ(history.findChild<QPushButton*>("HGraphs")->text(), "Show &Table");
  // A 20-year plan has 21 points: the start and the end of each year.
  ASSERT_EQ(history.Chart().Series().p50.size(), 21U);
  EXPECT_EQ(history.Chart().Series().worst.size(), 21U);

  // The process number keeps test runs going on at the same time from writing to one file. The
  // name has no extension because saving adds ".png", which the checks below append themselves.
  const auto picture = std::filesystem::temp_directory_path() / ("zephora-fan-" + std::to_string(::getpid()));
  // The scripted interface hands out queued answers, so the file name has to be queued before the
  // save asks for it.
  ui.QueueFile(picture.string());
  EXPECT_TRUE(history.SaveChartAsImage());
  std::ifstream png(picture.string() + ".png", std::ios::binary);
  std::string magic(4, '\0');
  png.read(magic.data(), 4);
  // A PNG file starts with the byte 0x89 and the letters PNG. The escape ends before the P, since
  // P is not a hexadecimal digit, so the literal is four characters long.
  EXPECT_EQ(magic, "\x89PNG");
  std::filesystem::remove(picture.string() + ".png");

  // Printing asks for a report header, so the answer is queued before the button is pressed.
  ui.QueueReportHeader("For Pat");
  HClick(history, "HPrinter");
  ASSERT_EQ(ui.printedJobs().size(), 1U);
  // 79 periods of 20 years; 27 lines before the table (the Monte Carlo adds
  // four to the 23 of a plain run): 26 rows on page 1, 47 on page 2, 6 on page 3.
  EXPECT_EQ(ui.printedJobs().back().Pages().size(), 3U);

  // F1 asks the interface for a help page by name, whereas the HHelp button below shows a text box
  // inside the screen itself.
  QTest::keyClick(&history, Qt::Key_F1);
  ASSERT_FALSE(ui.helpPages().empty());
  EXPECT_EQ(ui.helpPages().back(), "retirement-history");

  HClick(history, "HHelp");
  EXPECT_TRUE(history.findChild<QPlainTextEdit*>("HTextBox")->isVisible());
  EXPECT_TRUE(history.findChild<QPlainTextEdit*>("HTextBox")->toPlainText().contains("History does not repeat"));
}

// Tries an unreadable file before a good one, so that the label can prove that a failed choice
// leaves the earlier returns in place.
TEST_F(RetireHistoryTest, AReturnsFileThatCannotBeReadSaysWhyAndChangesNothing) {
  Open();
  HistoryScreen& history = OpenHistory("RHistory");
  const auto folder = std::filesystem::temp_directory_path() / ("zephora-hist-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "bad.csv") << "Year,Stocks,Inflation\n2000,x,0\n";
  std::ofstream(folder / "mine.csv") << "Year,Stocks,Bills,Inflation\n1990,0.1,0.05,0.02\n1991,-0.1,0.04,0.03\n"
                                        "1992,0.2,0.03,0.02\n";
  ui.QueueFile((folder / "bad.csv").string());
  EXPECT_FALSE(history.ChooseReturnsFile());
  EXPECT_EQ(ui.messages().back(),
            (Message{"bad.csv: Line 2: the Stocks figure \"x\" is not a number.", "Returns File"}));
  EXPECT_EQ(history.findChild<QLabel*>("HReturns")->text(), " Returns: US returns 1928-2025");

  ui.QueueFile((folder / "mine.csv").string());
  EXPECT_TRUE(history.ChooseReturnsFile());
  EXPECT_EQ(history.findChild<QLabel*>("HReturns")->text(), " Returns: mine.csv 1990-1992");
  // The file has three years, so plans of two years can start in 3 - 2 + 1 = 2 of them: 1990 and
  // 1991.
  HType(history, "InYears", "2");
  // This file has no Bonds column, so the plan is given no bonds; bills take what the stocks
  // leave.
  HType(history, "InBonds", "0");
  HClick(history, "HCalc");
  ASSERT_NE(history.Result(), nullptr);
  EXPECT_EQ(FirstSummaryLine(history), "Succeeded in 2 of 2 historical periods (100.00 %)");
  std::filesystem::remove_all(folder);
}

TEST_F(RetireHistoryTest, ALongRunShowsItsProgressAndCanBeCancelled) {
  Open();
  HistoryScreen& history = OpenHistory("RHistory");
  HType(history, "InPaths", "100000");
  bool sawProgress = false;
  // The timer is set after the typing, because HType processes events and would use it up before
  // there is a run to cancel. It then fires while HCalc is still calculating, which is the one
  // time Progress() has a dialog to give.
  QTimer::singleShot(0, &history, [&] {
    if (QProgressDialog* progress = history.Progress()) {
      // The bar counts paths, so its maximum is the number typed in. If no dialog is found, the
      // flag stays false and the test fails below.
      sawProgress = progress->isVisible() && progress->maximum() == 100000;
      progress->cancel();
    }
  });
  // Only the change in the count matters, so messages shown earlier do not disturb the check.
  const std::size_t messagesBefore = ui.messages().size();
  HClick(history, "HCalc");
  EXPECT_TRUE(sawProgress);
  EXPECT_EQ(history.Result(), nullptr);
  EXPECT_EQ(ui.messages().size(), messagesBefore);  // cancelling is no error
  EXPECT_EQ(history.Progress(), nullptr);
  // The results say why they are empty.
  EXPECT_EQ(history.Summary().toPlainText().toStdString(), "The Monte Carlo run was cancelled.");
  EXPECT_FALSE(history.Grid().HasDataCells());
}

// The chart is reached by Tab, shows that it has the keyboard and saves
// itself with Ctrl+S, as the chart screen does; while the table shows,
// Ctrl+S has no chart to save.
TEST_F(RetireHistoryTest, TheChartTakesTheKeyboardAndSavesWithCtrlS) {
  Open();
  HistoryScreen& history = OpenHistory("RHistory");
  // With 0 paths the Monte Carlo is left out, which keeps the run short; the historical periods
  // are enough for a chart.
  HType(history, "InPaths", "0");
  HClick(history, "HCalc");
  const int beeps = ui.beeps();
  // The table is showing, so the key must beep and ask for no file. That also makes the later
  // count of one request belong to the chart alone.
  QTest::keyClick(&history.Grid(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(ui.fileRequests().empty());
  EXPECT_EQ(ui.beeps(), beeps + 1);

  HClick(history, "HGraphs");
  ASSERT_TRUE(history.Chart().isVisible());
  // Puts the focus on the control just before the chart in the Tab chain. The picture taken now is
  // the chart without the keyboard, to compare with after Tab.
  history.findChild<QPushButton*>("HReturnsFile")->setFocus(Qt::TabFocusReason);
  const QImage unfocused = history.Chart().grab().toImage();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &history.Chart()) << QApplication::focusWidget()->objectName().toStdString();
  EXPECT_NE(history.Chart().grab().toImage(), unfocused);  // a focus frame shows at once

  const auto picture = std::filesystem::temp_directory_path() / ("zephora-fan-key-" + std::to_string(::getpid()));
  ui.QueueFile(picture.string());
  QTest::keyClick(&history.Chart(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(ui.fileRequests().size(), 1U);
  EXPECT_TRUE(std::filesystem::exists(picture.string() + ".png"));
  std::filesystem::remove(picture.string() + ".png");
}

// The summary box and the table each show where the keyboard is as soon as
// Tab brings it; the table is one stop of the Tab chain, the arrows move in it.
TEST_F(RetireHistoryTest, TheSummaryAndTheTableAreOneTabStopEachAndShowTheKeyboardAtOnce) {
  Open();
  HistoryScreen& history = OpenHistory("RHistory");
  HType(history, "InPaths", "0");
  HClick(history, "HCalc");
  ASSERT_TRUE(history.Grid().HasDataCells());
  QPlainTextEdit& summary = history.Summary();
  ResultGridWidget& grid = history.Grid();

  history.findChild<QPushButton*>("HReturnsFile")->setFocus(Qt::TabFocusReason);
  // Taken while the focus is still on the button before the summary, so a difference after Tab can
  // come only from the summary gaining the keyboard.
  const QImage unfocused = summary.grab().toImage();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &summary);
  EXPECT_NE(summary.grab().toImage(), unfocused);  // a focus frame, before any key

  QTest::keyClick(&summary, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &grid);
  ASSERT_TRUE(grid.currentIndex().isValid());  // the current cell shows at once
  // A valid current cell is not enough: it must also lie in the part of the table scrolled into
  // view.
  EXPECT_TRUE(grid.viewport()->rect().intersects(grid.visualRect(grid.currentIndex())));
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_EQ(grid.currentIndex().row(), 1);
  // One Tab leaves the table from any cell and one Backtab returns to it. A second Backtab reaches
  // the summary, where stepping from cell to cell would have stayed inside.
  QTest::keyClick(&grid, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), &grid);  // Tab leaves the table
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), &grid);
  QTest::keyClick(&grid, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), &summary);
}

// Starts from the other calling screen, with its own starting values. The 69 periods show that
// this plan too runs for 30 years.
TEST_F(CapitalHistoryTest, TheCapitalsThatWouldHaveCarriedTheIncome) {
  Open();
  HistoryScreen& history = OpenHistory("CHistory");
  EXPECT_EQ(HEditor(history, "InCapital").text(), "  $100,000.00");
  EXPECT_EQ(HEditor(history, "InWithdraw").text(), "    $4,000.00");
  EXPECT_TRUE(history.RisesWithPrices().isChecked());
  HType(history, "InPaths", "0");
  HClick(history, "HCalc");
  ASSERT_NE(history.Result(), nullptr);
  EXPECT_EQ(FirstSummaryLine(history), "Succeeded in 65 of 69 historical periods (94.20 %)");
  const QString summary = history.Summary().toPlainText();
  // The texts stop at the currency sign: the test requires the two lines to be there but does not
  // fix the amounts.
  EXPECT_TRUE(summary.contains("Capital that would have succeeded in 90 % of the periods: $"));
  EXPECT_TRUE(summary.contains("Capital that would have succeeded in 100 % of the periods: $"));
  EXPECT_FALSE(summary.contains("Monte Carlo"));
  HClick(history, "HExit");
  EXPECT_TRUE(screen->isVisible());
}

// The README's pictures of the screen and its report, saved into the folder
// ZEPHORA_DOCS_DIR names; skipped without it.
TEST_F(RetireHistoryTest, Pictures) {
  const QString folder = QString::fromLocal8Bit(qgetenv("ZEPHORA_DOCS_DIR"));
  if (folder.isEmpty()) {
    GTEST_SKIP() << "ZEPHORA_DOCS_DIR not set";
  }
  Open();
  Option("Option2").click();
  Type("InInvest", "1000000");
  Type("InRateDrawn", "3333.33");
  // Leaves the last field, so that the picture shows the entry as the screen formats it and not as
  // it was typed.
  Leave("RCalc");
  ASSERT_TRUE(screen->grab().save(QDir(folder).filePath("retirement-test-button.png")));
  HistoryScreen& history = OpenHistory("RHistory");
  HClick(history, "HCalc");
  ASSERT_TRUE(history.grab().save(QDir(folder).filePath("retirement-history.png")));
  HClick(history, "HGraphs");
  ASSERT_TRUE(history.grab().save(QDir(folder).filePath("retirement-history-chart.png")));
  // The second press of HGraphs brings the table back before the help picture; HHelp is pressed
  // twice below in the same way, to open the help text and to close it.
  HClick(history, "HGraphs");
  HClick(history, "HHelp");
  ASSERT_TRUE(history.grab().save(QDir(folder).filePath("retirement-history-help.png")));
  HClick(history, "HHelp");
  HClick(history, "HCalc");
  ui.QueueReportHeader("Smith family retirement plan");
  HClick(history, "HPrinter");
  ASSERT_EQ(ui.printedJobs().size(), 1U);
  ASSERT_TRUE(WriteTextPagesToPdf(ui.printedJobs().back(), QDir(folder).filePath("retirement-history-report.pdf")));
}

}  // namespace
}  // namespace zephora
