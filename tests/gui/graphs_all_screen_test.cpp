/*
 * Checks the graph screen by the chart it builds from the state a calculator leaves behind. A test
 * first fills the state, through the real savings engine or by hand, and then opens the screen,
 * because the chart is drawn from what the state holds at that moment. It then clicks the screen's
 * buttons and reads back the chart's kind, labels, values and form. Answers to questions and file
 * choosers are queued in the scripted ui beforehand, and the ui and the host record what the
 * screen asked of them.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "charts/graphs_all_screen.hpp"
#include "desktop/print_pages_qt.hpp"
#include "invest/savings_engine.hpp"
#include "support/scripted_ui.hpp"
#include "widgets/chart_widget.hpp"

namespace zephora {
namespace {

// Counts the navigation calls instead of acting on them, so a test can tell a return to the
// calculator from an exit to the menu.
class RecordingHost : public ScreenHost {
 public:
  void ExitToMenu() override { ++menuExits; }
  void OpenChart() override { ++chartsOpened; }
  void CloseChart() override { ++chartsClosed; }
  void ShowTrendScreen(ScreenId /*id*/) override {}
  int menuExits = 0;
  int chartsOpened = 0;
  int chartsClosed = 0;
};

class GraphsAllTest : public ::testing::Test {
 protected:
  GraphsAllTest() { state.CurrencySymbol = "$"; }

  // Builds a new screen on the present state; a second call replaces the earlier screen. The wait
  // is an EXPECT because ASSERT macros cannot be used in a function that returns a value.
  GraphsAllScreen& Open() {
    screen = std::make_unique<GraphsAllScreen>(state, ui, host);
    screen->show();
    screen->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    return *screen;
  }
  // Call Open first, and pass the object name of a button the screen has: the pointer found is
  // dereferenced.
  QPushButton& button(const char* name) { return *screen->findChild<QPushButton*>(name); }
  const ChartWidget& chart() { return screen->Chart(); }

  // The investment planner after Calculate, as its screen leaves the state.
  void PlanInvestment(Int16 screenMode, Int16 years, int runs = 1) {
    // The mode is set before the tables are dimensioned, the defaults stored and the growth run,
    // so that all of them work with the same mode.
    state.ScreenMode = screenMode;
    DimensionTablesFor(state, ScreenId::SavingsCalc);
    StoreSavingsDefaults(state);
    state.InputValues[kYears] = Currency(years);
    // The counter is declared outside the loop so that it carries over from one run to the next.
    Int16 comparisons = 0;
    for (int run = 0; run < runs; ++run) {
      // The yearly amount grows by 500 with each run: three runs use 1,000, 1,500 and 2,000.
      state.InputValues[kYearlyAmount] = Currency(1000 + 500 * run);
      ASSERT_TRUE(RunInvestmentGrowth(state, comparisons).completed);
    }
    state.ChartSource = ChartSource::Investment;
  }

  // A year table as the retirement, capital and 401(k) calculators leave it:
  // year numbers in column 1 and the value at the end of each year in column 4.
  void FillYearTable(ChartSource source, int years) {
    // Column 5 exists but is left unwritten: the screen fills it with the values it charts, and
    // the tests check that it did.
    state.WorkTable.Dimension(5, 101);
    state.InputValues.Dimension(8);
    // The starting capital. It matters to the fixed retirement chart, whose first bar is this
    // amount.
    state.InputValues[1] = Currency(50000);
    for (int year = 1; year <= years; ++year) {
      state.WorkTable(1, year) = Cell(static_cast<Int16>(year));
      state.WorkTable(4, year) = Cell(Currency(1000 * year));
    }
    state.ResultRowCount = static_cast<Int16>(years);
    state.ChartSource = source;
    state.ChartTitle = "Value each Year";
  }

  // The screen is declared last and so destroyed first, while the state, ui and host it works with
  // still exist.
  SessionState state;
  ScriptedUi ui;
  RecordingHost host;
  std::unique_ptr<GraphsAllScreen> screen;
};

// The labels of a year chart, both ends included: Numbers(1, 3) gives "1", "2", "3".
std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> texts;
  for (int i = from; i <= to; ++i) {
    texts.push_back(std::to_string(i));
  }
  return texts;
}

TEST_F(GraphsAllTest, APlanOf25YearsCharts25BarsOfTheYearEndValues) {
  PlanInvestment(1, 25);
  Open();
  EXPECT_EQ(screen->windowTitle(), "Graphs");
  EXPECT_EQ(screen->ChartKind(), 3);
  EXPECT_EQ(chart().Title(), "Investment value at end of each Year");
  EXPECT_EQ(chart().Labels(), Numbers(1, 25));
  ASSERT_EQ(chart().NumberOfPoints(), 25);
  for (int year = 1; year <= 25; ++year) {
    // The screen copies the year-end value from column 4 to column 5 and charts it from there.
    // Table rows count from 1 and chart values from 0, hence year - 1 below.
    EXPECT_EQ(CellCurrency(state.WorkTable(5, year)), CellCurrency(state.WorkTable(4, year))) << year;
    EXPECT_DOUBLE_EQ(chart().Values()[year - 1], CellNumber(state.WorkTable(4, year))) << year;
  }
  EXPECT_DOUBLE_EQ(chart().Values()[1], 2640.0);  // 1,200.00 plus 1,000.00, grown by 20%
  EXPECT_EQ(chart().Form(), BarForm::Flat);
  EXPECT_EQ(chart().ValueAxisTitle(), "");
}

TEST_F(GraphsAllTest, AYearChartOfMoneyWritesItsAxisInTheCurrency) {
  state.CurrencySymbol = "\xC2\xA3";
  FillYearTable(ChartSource::RetirementPercentage, 5);  // 1,000 to 5,000: a step of 1,000
  Open();
  // The pound sign is written as its UTF-8 bytes, and the literals are split because a hex escape
  // takes in every hex digit after it: "\xA3" followed directly by 0 would be read as one longer
  // escape.
  const std::vector<std::string> want = {
      "\xC2\xA3"
      "0",
      "\xC2\xA3"
      "1,000",
      "\xC2\xA3"
      "2,000",
      "\xC2\xA3"
      "3,000",
      "\xC2\xA3"
      "4,000",
      "\xC2\xA3"
      "5,000"};
  EXPECT_EQ(chart().ValueAxisLabels(), want);
}

TEST_F(GraphsAllTest, TheChartSavesAsAPngImage) {
  FillYearTable(ChartSource::RetirementPercentage, 5);
  Open();
  // The menu is made without a parent, so the test owns it and must delete it.
  std::unique_ptr<QMenu> menu(screen->CreateChartMenu(nullptr));
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->text(), QString::fromUtf8("Save Chart as Image\xE2\x80\xA6"));

  // With no file queued the chooser counts as cancelled, and saving returns false without a
  // message. The request is still recorded, so the menu's request further down is number 1 and not
  // 0.
  EXPECT_FALSE(screen->SaveChartAsImage());  // the chooser cancelled
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ui.QueueFile((folder.path() + "/chart").toStdString());  // no ending: .png is added
  menu->actions()[0]->trigger();
  ASSERT_EQ(ui.fileRequests().size(), 2u);
  EXPECT_EQ(ui.fileRequests()[1].proposedName, "Value each Year.png");
  EXPECT_EQ(ui.fileRequests()[1].pattern, "*.png");
  QImage saved;
  ASSERT_TRUE(saved.load(folder.path() + "/chart.png", "PNG"));
  // The image is saved in device pixels: on a display with ratio 2 it is twice the widget's width
  // and height.
  EXPECT_EQ(saved.size(), screen->Chart().size() * screen->Chart().devicePixelRatioF());
  EXPECT_TRUE(ui.messages().empty());

  // A path that cannot be written returns false like a cancelled chooser, but this time the user
  // is told.
  ui.QueueFile("/nonexistent-folder/for/sure/chart.png");
  EXPECT_FALSE(screen->SaveChartAsImage());
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].title, "Save Chart");
  // The message says why.
  EXPECT_EQ(ui.messages()[0].text,
            "The chart could not be saved as /nonexistent-folder/for/sure/chart.png. The folder does not exist.");
}

TEST_F(GraphsAllTest, APlanOfOneYearChartsTheYearAndTheRowAfterIt) {
  PlanInvestment(1, 1);
  Open();
  // Row 2 is the totals row: its year count is 1 and its column 5 was never written.
  EXPECT_EQ(chart().Labels(), (std::vector<std::string>{"1", "1"}));
  // The first bar is the yearly 1,000.00 grown by 20%; the cell that was not written charts as 0.
  EXPECT_EQ(chart().Values(), (std::vector<double>{1200.0, 0.0}));
}

// In mode 2 the bars come from ChartValues, with one entry per run, and not from the year table.
// That is why the chart has a legend and a kind of its own.
TEST_F(GraphsAllTest, ComparisonsChartOneBarPerRunWithLegendAndValueAxisTitle) {
  PlanInvestment(2, 10, 3);
  Open();
  EXPECT_EQ(screen->ChartKind(), 6);
  EXPECT_EQ(chart().Title(), "Savings Comparisons");
  EXPECT_EQ(chart().LegendEntries(), (std::vector<std::string>{"Row  1", "Row  2", "Row  3"}));
  EXPECT_EQ(chart().ValueAxisTitle(), "Value $");
  for (int run = 1; run <= 3; ++run) {
    EXPECT_DOUBLE_EQ(chart().Values()[run - 1], ToDouble(state.ChartValues(5, run))) << run;
  }
}

// The state is filled by hand here: labels in column 0 of ChartLabels, gains in column 5 of
// ChartValues. ResultRowCount limits the chart to two bars although the tables have room for more,
// and a loss keeps its sign.
TEST_F(GraphsAllTest, TheGrowthFinderChartsGainsInPercent) {
  state.ChartValues.Dimension(6, 28);
  state.ChartLabels.Dimension(1, 28);
  state.ChartLabels(0, 1) = "Row  1";
  state.ChartLabels(0, 2) = "Row  2";
  state.ChartValues(5, 1) = ToCurrency(12.5);
  state.ChartValues(5, 2) = ToCurrency(-3.25);
  state.ResultRowCount = 2;
  state.ChartSource = ChartSource::CompoundGrowth;
  state.ChartTitle = "Compound Growth";
  Open();
  EXPECT_EQ(screen->ChartKind(), 6);
  EXPECT_EQ(chart().ValueAxisTitle(), "Gain %");
  EXPECT_EQ(chart().Values(), (std::vector<double>{12.5, -3.25}));
}

struct YearSourceCase {
  ChartSource source;
  std::vector<double> values;  // for 4 years of 1,000 a year, capital 50,000
};
// FillYearTable leaves 1,000 to 4,000 as year-end values. The fixed plan shifts them by one year:
// the capital of 50,000 comes first and the last year-end value, 4,000, is not charted.
const YearSourceCase kYearSources[] = {
    {ChartSource::RetirementPercentage, {1000, 2000, 3000, 4000}},
    {ChartSource::RetirementFixed, {50000, 1000, 2000, 3000}},  // each bar the value at the start of its year
    {ChartSource::CapitalRequired, {1000, 2000, 3000, 4000}},
    {ChartSource::Plan401K, {1000, 2000, 3000, 4000}},
};

TEST_F(GraphsAllTest, TheYearChartsOfTheOtherCalculatorsDrawFromColumn5) {
  for (const auto& c : kYearSources) {
    FillYearTable(c.source, 4);
    Open();
    EXPECT_EQ(screen->ChartKind(), 3) << static_cast<int>(c.source);
    EXPECT_EQ(chart().Labels(), Numbers(1, 4)) << static_cast<int>(c.source);
    EXPECT_EQ(chart().Values(), c.values) << static_cast<int>(c.source);
    // Row 4 of column 5 holds the last bar. For the fixed plan that is 3,000, while column 4 of
    // the same row has 4,000, so this tells the two columns apart.
    EXPECT_EQ(CellNumber(state.WorkTable(5, 4)), c.values[3]) << static_cast<int>(c.source);
  }
}

// Three years give three bars, each the balance at the start of its year. The closing balance of 0
// in row 3 therefore gets no bar.
TEST_F(GraphsAllTest, AMortgageChartsTheAmountBorrowedThenEachYearsStartingBalance) {
  state.ScreenMode = 1;  // one row per year
  state.WorkTable.Dimension(7, 2100);
  state.ChartValues.Dimension(6, 45);
  state.InputValues.Dimension(5);
  state.InputValues[1] = Currency(100000);
  state.PaymentsPerYear = 12;
  state.YearsToFinalPayment = 3.0f;
  const double balances[] = {70000, 40000, 0};
  for (int year = 1; year <= 3; ++year) {
    state.WorkTable(4, year) = Cell(ToCurrency(balances[year - 1]));
  }
  state.ResultRowCount = 3;
  state.ChartSource = ChartSource::Mortgage;
  state.ChartTitle = "Loan balance";
  Open();
  EXPECT_EQ(state.ResultRowCount, 3);
  EXPECT_EQ(chart().Labels(), Numbers(1, 3));
  EXPECT_EQ(chart().Values(), (std::vector<double>{100000, 70000, 40000}));
}

// With 12 payments a year, 300 payment rows are gathered into 300 / 12 = 25 bars. Bar n, counted
// from 0, shows the balance after payment 12 * n, and bar 0 the loan itself.
TEST_F(GraphsAllTest, A25YearMortgageShownPaymentByPaymentCharts25Bars) {
  state.ScreenMode = 2;  // one row per payment
  state.WorkTable.Dimension(7, 2100);
  state.ChartValues.Dimension(6, 45);
  state.InputValues.Dimension(5);
  state.InputValues[1] = Currency(120000);
  state.PaymentsPerYear = 12;
  state.YearsToFinalPayment = 25.0f;
  for (int payment = 1; payment <= 300; ++payment) {
    state.WorkTable(4, payment) = Cell(Currency(120000 - 400 * payment));  // paid off at payment 300
  }
  state.ResultRowCount = 300;
  state.ChartSource = ChartSource::Mortgage;
  Open();
  // The screen writes the number of bars back into the state, replacing the 300 rows that were
  // there.
  EXPECT_EQ(state.ResultRowCount, 25);
  ASSERT_EQ(chart().NumberOfPoints(), 25);
  EXPECT_EQ(chart().Labels(), Numbers(1, 25));
  EXPECT_DOUBLE_EQ(chart().Values()[0], 120000.0);               // the amount borrowed
  // Row 12 of the table: 120,000 - 4,800 = 115,200. The last bar reads row 288, where 4,800 is
  // still owed; the zero in row 300 is not charted.
  EXPECT_DOUBLE_EQ(chart().Values()[1], 120000.0 - 400 * 12);    // after payment 12, the end of year 1
  EXPECT_DOUBLE_EQ(chart().Values()[24], 120000.0 - 400 * 288);  // the end of year 24
}

// The button of the form on view is disabled. Pressing the other one disables it in turn, so the
// keyboard has to move to the button just enabled or it would stay with neither. Kind 3 is the
// flat year chart and kind 5 the three-dimensional one.
TEST_F(GraphsAllTest, TheButtonsSwitchBetweenFlatAndThreeDimensionalBars) {
  PlanInvestment(1, 25);
  Open();
  EXPECT_TRUE(button("Sav2D").isVisible());
  EXPECT_FALSE(button("Sav2D").isEnabled());
  EXPECT_TRUE(button("ThreeDee").isEnabled());

  QTest::mouseClick(&button("ThreeDee"), Qt::LeftButton);
  EXPECT_EQ(screen->ChartKind(), 5);
  EXPECT_EQ(chart().Form(), BarForm::ThreeDimensional);
  EXPECT_FALSE(button("ThreeDee").isEnabled());
  EXPECT_TRUE(button("Sav2D").isEnabled());
  EXPECT_TRUE(button("Sav2D").hasFocus());

  QTest::mouseClick(&button("Sav2D"), Qt::LeftButton);
  EXPECT_EQ(screen->ChartKind(), 3);
  EXPECT_EQ(chart().Form(), BarForm::Flat);
  EXPECT_TRUE(button("ThreeDee").isEnabled());
  EXPECT_TRUE(button("ThreeDee").hasFocus());
  EXPECT_FALSE(button("Sav2D").isEnabled());
}

// The comparison chart has its own pair of kinds, 6 flat and 7 three-dimensional; switching must
// not turn it into a year chart or lose its legend.
TEST_F(GraphsAllTest, TheComparisonChartSwitchesToo) {
  PlanInvestment(2, 10, 2);
  Open();
  QTest::mouseClick(&button("ThreeDee"), Qt::LeftButton);
  EXPECT_EQ(screen->ChartKind(), 7);
  QTest::mouseClick(&button("Sav2D"), Qt::LeftButton);
  EXPECT_EQ(screen->ChartKind(), 6);
  EXPECT_EQ(chart().LegendEntries().size(), 2u);
}

TEST_F(GraphsAllTest, NoToContinueWithPrintoutPrintsNothingAndLeavesTheChart) {
  PlanInvestment(1, 25);
  Open();
  QTest::mouseClick(&button("ThreeDee"), Qt::LeftButton);
  ui.QueueYesNo(false);
  QTest::mouseClick(&button("Ptr"), Qt::LeftButton);
  // The first No ends the printout, so the question about colour is not asked.
  EXPECT_EQ(ui.questions(), (std::vector<Message>{{"Continue with Printout.", "Printer"}}));
  EXPECT_TRUE(ui.printedImages().empty());
  EXPECT_EQ(screen->ChartKind(), 5);
  EXPECT_EQ(screen->PrintInColour(), 0);
}

// Counts exact matches in all four channels. Shaded or blended pixels differ from the bar colour
// and are left out, so the tests compare with a lower bound and not an exact area.
int CountPixels(const PrintedImage& image, const QColor& colour) {
  int count = 0;
  for (auto pixel : image.pixels) {
    count += pixel == colour.rgba() ? 1 : 0;
  }
  return count;
}

TEST_F(GraphsAllTest, PrintingAsksForColourRedrawsAndPrintsTheScreenTaller) {
  PlanInvestment(1, 25);
  Open();
  QTest::mouseClick(&button("ThreeDee"), Qt::LeftButton);
  const QSize normal = screen->size();
  for (bool colour : {false, true}) {
    // Answers are taken in the order queued: first whether to print at all, then whether in
    // colour. Two printouts thus make the four questions checked at the end.
    ui.QueueYesNo(true);
    ui.QueueYesNo(colour);
    QTest::mouseClick(&button("Ptr"), Qt::LeftButton);
    EXPECT_EQ(screen->PrintInColour(), colour ? 1 : 0);
    EXPECT_EQ(screen->ChartKind(), 5);  // drawn again as it was
    EXPECT_EQ(chart().Style(), colour ? PrintStyle::Colour : PrintStyle::Monochrome);
    const PrintedImage& printed = ui.printedImages().back();
    // The printed height is 88% of the display's, cut to a whole number: a display 1080 pixels
    // high gives 950.
    EXPECT_EQ(printed.height, static_cast<int>(0.88 * screen->screen()->geometry().height()));
    const int barPixels = CountPixels(printed, ChartWidget::BarColour());
    if (colour) {
      EXPECT_GT(barPixels, 2000);
    } else {
      EXPECT_EQ(barPixels, 0);
    }
    // The screen is made taller for the printout alone and must be back at its size afterwards.
    EXPECT_EQ(screen->size(), normal);
  }
  EXPECT_EQ(ui.questions().size(), 4u);
  EXPECT_EQ(ui.questions()[1], (Message{"Print in Color.", "Printer"}));
  EXPECT_EQ(ui.printedImages().size(), 2u);
  EXPECT_FALSE(ui.busy());
}

TEST_F(GraphsAllTest, ExitGoesBackToTheCalculatorLeavingItsStateAlone) {
  PlanInvestment(1, 25);
  // Taken before the screen opens, since opening it writes to the state; comparing afterwards
  // shows that column 4 was left as the calculator had it.
  const Currency lastValue = CellCurrency(state.WorkTable(4, 25));
  Open();
  QTest::mouseClick(&button("ExitBut"), Qt::LeftButton);
  EXPECT_EQ(host.chartsClosed, 1);
  EXPECT_EQ(host.menuExits, 0);
  EXPECT_EQ(state.ChartSource, ChartSource::Investment);
  EXPECT_EQ(state.ResultRowCount, 25);
  EXPECT_EQ(CellCurrency(state.WorkTable(4, 25)), lastValue);
  EXPECT_EQ(state.InputValues[kYears], Currency(25));
}

TEST_F(GraphsAllTest, ItsImageShowsTheBarsFlatAndThreeDimensional) {
  PlanInvestment(1, 25);
  Open();
  // The grab is converted to the same form as a printout so that CountPixels can read it. Nothing
  // has been printed yet, so this is the colour of the screen's normal view.
  EXPECT_GT(CountPixels(ToPrintedImage(screen->grab().toImage()), ChartWidget::BarColour()), 2000);
  QTest::mouseClick(&button("ThreeDee"), Qt::LeftButton);
  EXPECT_GT(CountPixels(ToPrintedImage(screen->grab().toImage()), ChartWidget::BarColour()), 2000);
}

}  // namespace
}  // namespace zephora
