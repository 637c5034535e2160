// Makes the pictures of the README when ZEPHORA_DOCS_DIR names a folder
// (scripts/docs-pictures.sh); skipped otherwise.
#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTest>

#include "charts/graphs_all_screen.hpp"
#include "desktop/print_pages_qt.hpp"
#include "growth/growth_calculator.hpp"
#include "invest/savings_engine.hpp"
#include "invest/savings_report.hpp"
#include "plan401k/plan401k_calculator.hpp"
#include "retire/capital_calculator.hpp"
#include "retire/retirement_calculator.hpp"
#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

// The chart screen is constructed with a host to pass navigation to. No picture leaves the screen,
// so the navigation calls have empty bodies.
class NoHost : public ScreenHost {
 public:
  void ExitToMenu() override {}
  void OpenChart() override {}
  void CloseChart() override {}
  void ShowTrendScreen(ScreenId /*id*/) override {}
};

const std::string kDollar = "$";

// qgetenv gives an empty array for an unset variable, so unset and empty look the same to the
// tests and both skip.
QString DocsDir() { return QString::fromLocal8Bit(qgetenv("ZEPHORA_DOCS_DIR")); }

// Prepares the state that the savings report and the chart screen read. It returns void because
// ASSERT_TRUE may be used only in such functions; a failed assertion ends Plan alone, and the
// calling test runs on with the failure recorded.
void Plan(SessionState& state, Int16 screenMode, int years, int runs) {
  state.CurrencySymbol = kDollar;
  state.ScreenMode = screenMode;
  SavingsPlanner planner;
  // The inputs below are written after this load, so the picture's figures stand whatever the load
  // puts in those slots.
  LoadSavingsPlanner(state, planner);
  state.InputValues[kLumpSum] = Currency(5000);
  state.InputValues[kYears] = Currency(years);
  state.InputValues[kIncreaseRate] = Currency(3);
  state.InputValues[kInflationRate] = Currency(2);
  for (int run = 0; run < runs; ++run) {
    // The growth rate rises by 2 with each run: one run uses 6, while six runs use 6, 8, 10, 12,
    // 14 and 16, which gives the comparison chart bars of different heights.
    state.InputValues[kGrowthRate] = Currency(6 + 2 * run);
    ASSERT_TRUE(CalculateSavings(state, planner).completed);
  }
  state.ChartSource = ChartSource::Investment;
}

TEST(DocsPictures, PlanningReportAsPdf) {
  if (DocsDir().isEmpty()) {
    GTEST_SKIP() << "ZEPHORA_DOCS_DIR not set";
  }
  SessionState state;
  Plan(state, 1, 40, 1);
  ScriptedUi ui;
  // The scripted ui answers from what was queued, so the header has to be there before the report
  // is printed.
  ui.QueueReportHeader("Smith family savings plan");
  TextPages job;
  ASSERT_TRUE(PrintSavingsReport(state, ui, job));
  ASSERT_TRUE(WriteTextPagesToPdf(job, QDir(DocsDir()).filePath("investment-report.pdf")));
}

// The retirement report of a 30-year percentage plan and the capital-required
// report of the screen's own example.
TEST(DocsPictures, RetirementReportsAsPdf) {
  if (DocsDir().isEmpty()) {
    GTEST_SKIP() << "ZEPHORA_DOCS_DIR not set";
  }
  SessionState state;
  state.CurrencySymbol = kDollar;
  ScriptedUi ui;
  RetirementCalculator retirement;
  retirement.LoadDefaults(state);
  // Slot 4 holds the years of this calculator. It is changed after LoadDefaults, which would
  // otherwise have the last word.
  state.InputValues[4] = Currency(30);
  ASSERT_TRUE(retirement.Calculate(state).completed);
  ui.QueueReportHeader("Smith family retirement income");
  TextPages income;
  ASSERT_TRUE(retirement.PrintReport(state, ui, income));
  ASSERT_TRUE(WriteTextPagesToPdf(income, QDir(DocsDir()).filePath("retirement-report.pdf")));

  CapitalCalculator capital;
  // The same state serves the second calculator. The first report is already written to its PDF by
  // now, so reloading the inputs cannot alter it.
  capital.LoadDefaults(state);
  ASSERT_TRUE(capital.Calculate(state).completed);
  ui.QueueReportHeader("Smith family savings target");
  TextPages required;
  ASSERT_TRUE(capital.PrintReport(state, ui, required));
  ASSERT_TRUE(WriteTextPagesToPdf(required, QDir(DocsDir()).filePath("capital-report.pdf")));
}

// The 401(k) planner's defaults with 3 % inflation, and four investments
// compared in the growth finder, each printed to PDF.
TEST(DocsPictures, Plan401KAndGrowthReportsAsPdf) {
  if (DocsDir().isEmpty()) {
    GTEST_SKIP() << "ZEPHORA_DOCS_DIR not set";
  }
  {
    // The planner gets a state of its own in this block, so none of its inputs or results reach
    // the growth finder below.
    SessionState state;
    state.CurrencySymbol = kDollar;
    Plan401KCalculator planner;
    planner.LoadDefaults(state);
    state.InputValues[7] = Currency(3);
    ASSERT_TRUE(planner.Calculate(state).completed);
    ScriptedUi ui;
    ui.QueueReportHeader("Smith family 401(k) plan");
    TextPages job;
    ASSERT_TRUE(planner.PrintReport(state, ui, job));
    ASSERT_TRUE(WriteTextPagesToPdf(job, QDir(DocsDir()).filePath("plan401k-report.pdf")));
  }
  SessionState state;
  state.CurrencySymbol = kDollar;
  GrowthCalculator finder;
  finder.LoadDefaults(state);
  struct Entry {
    int cost;
    int value;
    int years;
    const char* name;
  };
  // The last entry is a loss, 500 falling to 400 over 3 years, so the report also shows a result
  // below zero.
  const Entry entries[] = {{10000, 20000, 5, "XYZ mutual fund."},
                           {25000, 200000, 20, "House"},
                           {500, 1000, 6, "Stripped Bond"},
                           {500, 400, 3, ""}};
  // All four calculations go through one finder and one state, and the report is printed once
  // after the loop; a new state per entry would lose the comparison.
  for (const auto& e : entries) {
    state.InputValues[1] = Currency(e.cost);
    state.InputValues[2] = Currency(e.value);
    state.InputValues[3] = Currency(e.years);
    finder.SetInvestmentName(e.name);
    ASSERT_TRUE(finder.Calculate(state).completed);
  }
  ScriptedUi ui;
  ui.QueueReportHeader("Smith family investments");
  TextPages job;
  ASSERT_TRUE(finder.PrintReport(state, ui, job));
  ASSERT_TRUE(WriteTextPagesToPdf(job, QDir(DocsDir()).filePath("growth-report.pdf")));
}

TEST(DocsPictures, ChartScreen) {
  if (DocsDir().isEmpty()) {
    GTEST_SKIP() << "ZEPHORA_DOCS_DIR not set";
  }
  struct Shot {
    Int16 mode;
    int years;
    int runs;
    bool threeD;
    const char* file;
  };
  // The year charts use mode 1 with a single run, the comparison chart mode 2 with six runs.
  const Shot shots[] = {
      {1, 25, 1, false, "chart-2d.png"},
      {1, 25, 1, true, "chart-3d.png"},
      {2, 20, 6, true, "chart-comparisons-3d.png"},
  };
  for (const auto& shot : shots) {
    SessionState state;
    Plan(state, shot.mode, shot.years, shot.runs);
    ScriptedUi ui;
    NoHost host;
    // The state is filled before the screen is built on it. State, ui and host are declared
    // earlier than the screen, so they are destroyed after it.
    GraphsAllScreen screen(state, ui, host);
    screen.show();
    // The window must be on view before it is clicked and grabbed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    if (shot.threeD) {
      QTest::mouseClick(screen.findChild<QPushButton*>("ThreeDee"), Qt::LeftButton);
    }
    // QPixmap::save takes the image format from the file's ending, here PNG.
    ASSERT_TRUE(screen.grab().save(QDir(DocsDir()).filePath(shot.file)));
  }
}

}  // namespace
}  // namespace zephora
