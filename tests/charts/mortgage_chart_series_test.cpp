// Balances worked independently by tests/mortgage/worked_values.py.
#include "charts/mortgage_chart_series.hpp"

#include <gtest/gtest.h>

#include "../mortgage/mortgage_test_support.hpp"

namespace zephora {
namespace {

using testing_support::Compounding;
using testing_support::Frequency;
using testing_support::MortgageScreen;

Currency Scaled(std::int64_t value) { return Currency::FromScaled(value); }

TEST(MortgageChartSeries, TheAmountBorrowedThenTheBalanceAtTheStartOfEachYear) {
  for (const bool allView : {true, false}) {
    MortgageScreen screen;
    if (allView) {
      screen.AllView();
    }
    ASSERT_TRUE(screen.Calculate().completed);
    BuildMortgageChartSeries(screen.state);
    EXPECT_EQ(screen.state.ResultRowCount, 25) << allView;
    const auto points = MortgageChartPointsShown(screen.state);
    ASSERT_EQ(points.size(), 25u) << allView;
    EXPECT_EQ(points[0], (MortgageChartPoint{Currency(1), Currency(100000)})) << allView;
    EXPECT_EQ(points[1], (MortgageChartPoint{Currency(2), Scaled(990724097)})) << allView;
    EXPECT_EQ(points[2], (MortgageChartPoint{Currency(3), Scaled(980464175)})) << allView;
    EXPECT_EQ(points[24], (MortgageChartPoint{Currency(25), Scaled(104295264)})) << allView;
    // The balance after the last year is prepared but not shown.
    EXPECT_EQ(screen.state.ChartValues(5, 26), Currency(0)) << allView;
    EXPECT_EQ(screen.state.ChartValues(1, 26), Currency(26)) << allView;
  }
}

TEST(MortgageChartSeries, APartYearCountsAsAYear) {
  MortgageScreen screen;
  screen.AllView();
  screen.Inputs(100000, 10, 25);
  screen.choices.compounding = Compounding(3);
  screen.choices.frequency = Frequency(PaymentFrequency::BiweeklyAccelerated);
  ASSERT_TRUE(screen.Calculate().completed);  // 488 payments, 18.77 years
  BuildMortgageChartSeries(screen.state);
  EXPECT_EQ(screen.state.ResultRowCount, 19);
  const auto points = MortgageChartPointsShown(screen.state);
  ASSERT_EQ(points.size(), 19u);
  EXPECT_EQ(points[1].value, Scaled(980304337));
  EXPECT_EQ(points[18], (MortgageChartPoint{Currency(19), Scaled(81942177)}));
  EXPECT_EQ(screen.state.ChartValues(5, 20), Currency(0));  // the walk stops at the paid-off payment
}

TEST(MortgageChartSeries, AOneYearLoanShowsTwoBars) {
  MortgageScreen screen(kLoanKind);
  screen.state.InputValues[3] = Currency(1);
  screen.AllView();
  ASSERT_TRUE(screen.Calculate().completed);
  BuildMortgageChartSeries(screen.state);
  EXPECT_EQ(screen.state.ResultRowCount, 1);
  EXPECT_EQ(MortgageChartPointsShown(screen.state),
            (std::vector<MortgageChartPoint>{{Currency(1), Currency(20000)}, {Currency(2), Currency(0)}}));
}

}  // namespace
}  // namespace zephora
