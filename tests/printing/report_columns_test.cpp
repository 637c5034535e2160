// Figures wider than their report column push the next one right and keep a
// blank between them, in every calculator's report.
#include <gtest/gtest.h>

#include <string>

#include "base/session_state.hpp"
#include "base/values.hpp"
#include "invest/savings_engine.hpp"
#include "invest/savings_report.hpp"
#include "printing/text_pages.hpp"
#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

// A comparison of 7 years at 20 % from a lump sum of 99,999,999,999.00 and
// 1,000.00 a year: invested 99,999,999,999 + 7 x 1,000 = 100,000,006,999.00,
// worth 99,999,999,999 x 1.2^7 + 1,000 x (1.2 + ... + 1.2^7)
// = 358,318,079,996.42 + 15,499.08 = 358,318,095,495.50.
TEST(ReportColumns, TheComparisonReportKeepsWideFiguresApart) {
  SessionState state;
  state.ScreenMode = 2;
  state.CurrencySymbol = "$";
  DimensionTablesFor(state, ScreenId::SavingsCalc);
  StoreSavingsDefaults(state);
  state.InputValues[kLumpSum] = ToCurrency(99999999999.0);
  state.InputValues[kYearlyAmount] = Currency(1000);
  state.InputValues[kGrowthRate] = Currency(20);
  state.InputValues[kYears] = Currency(7);
  state.InputValues[kIncreaseRate] = Currency(0);
  state.InputValues[kInflationRate] = Currency(0);
  Int16 comparisons = 0;
  ASSERT_TRUE(RunInvestmentGrowth(state, comparisons).completed);

  ScriptedUi ui;
  ui.QueueReportHeader("");
  TextPages job;
  ASSERT_TRUE(PrintSavingsReport(state, ui, job));
  job.EndDoc();
  const std::string text = job.Text();
  EXPECT_NE(text.find(" 99,999,999,999.00 "), std::string::npos) << text;
  EXPECT_NE(text.find(" 100,000,006,999.00 358,318,095,495.50"), std::string::npos) << text;
  EXPECT_EQ(text.find("999.00358"), std::string::npos) << text;
}

}  // namespace
}  // namespace zephora
