// Expected figures are worked independently, by hand or with
// tests/tools/worked_values.py, which follows the stated arithmetic in Python.
#include "retire/capital_engine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/format.hpp"

namespace zephora {
namespace {

using Row = std::vector<std::string>;

// Gives each test a fresh state holding the default inputs: the capital wanted in InputValues[1],
// the yearly growth in percent in [2] and the years in [3]. A test then changes only the inputs it
// is about. WorkTable is addressed by column first, then by row, with one row a year.
class CapitalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.CurrencySymbol.assign(1, '$');
    LoadCapitalDefaults(state);
  }
  SessionState state;
};

TEST_F(CapitalTest, DefaultsAreTheHelpsExample) {
  EXPECT_EQ(state.InputValues[1], Currency(100000));
  EXPECT_EQ(state.InputValues[2], Currency(20));
  EXPECT_EQ(state.InputValues[3], Currency(25));
  EXPECT_EQ(state.WorkTable.UpperRow(), 101);
  ASSERT_TRUE(RunCapitalRequired(state).completed);
  // P = 100000 / (((1.2^25 - 1) / 0.2) * 1.2) = 176.5607...
  EXPECT_NEAR(CellNumber(state.WorkTable(2, 1)), 176.5607, 0.0001);
  EXPECT_EQ(state.ResultRowCount, 25);
  EXPECT_EQ(state.ChartTitle, "Investment value at end of each Year");
  // The year column is numbered one row past the 25 results. The grid does not show it: its row 26
  // is the empty one before the totals.
  EXPECT_EQ(state.WorkTable(1, 26), Cell{Int16{26}});

  const GridRows grid = CapitalGridRows(state);
  ASSERT_EQ(grid.size(), 29U);
  EXPECT_EQ(grid[0], (Row{"Year Number", "     Annual       Investment", "Interest/Growth Compounded",
                          "        Current           Value"}));
  EXPECT_EQ(grid[1], (Row{"1", "176.56", "35.31", "211.87"}));
  // (211.8727 + 176.5606) * 0.2 = 77.6867, shown to the cent.
  EXPECT_EQ(grid[2], (Row{"2", "176.56", "77.69", "466.12"}));
  // The investment is made at the start of the year, so the final year's growth is a sixth of the
  // closing value: 100,000 - 100,000 / 1.2 = 16,666.67.
  EXPECT_EQ(grid[25], (Row{"25", "176.56", "16,666.67", "100,000.00"}));
  EXPECT_EQ(grid[26], (Row{"", "", "", ""}));
  // 25 times the yearly investment; the capital less that sum.
  EXPECT_EQ(grid[27], (Row{"Total:", "$4,414.02", "$95,585.98", "$100,000.00"}));
}

// Holds only if the yearly investment keeps its fractions of a cent. Cut to 176.56, the default
// plan would end at 99,999.58 instead of 100,000.00. The grid rounds for display alone, and the
// comparison here is between formatted figures, to the cent.
TEST_F(CapitalTest, LastYearEndsAtTheCapitalWantedToTheCent) {
  const double capitals[] = {100000, 98765.43, 1234567.89, 0.01};
  const double rates[] = {0.5, 1, 3.5, 7.25, 12, 20, 33.3, 99.99};
  const int terms[] = {1, 2, 10, 25, 37, 50, 100};
  for (const double capital : capitals) {
    for (const double rate : rates) {
      for (const int years : terms) {
        state.InputValues[1] = ToCurrency(capital);
        state.InputValues[2] = ToCurrency(rate);
        state.InputValues[3] = Currency(years);
        ASSERT_TRUE(RunCapitalRequired(state).completed) << rate << " " << years;
        EXPECT_EQ(Format(state.WorkTable(4, years), "####,,###.00"), Format(capital, "####,,###.00"))
            << capital << " at " << rate << " % over " << years;
      }
    }
  }
}

// Zero capital is a valid entry, since the divisor depends only on the rate and the years. Yearly
// cells show no digit before the point, whereas the totals, in their currency format, do.
TEST_F(CapitalTest, ZeroCapitalGivesZeroAmounts) {
  state.InputValues[1] = Currency(0);
  ASSERT_TRUE(RunCapitalRequired(state).completed);
  const GridRows grid = CapitalGridRows(state);
  EXPECT_EQ(grid[1], (Row{"1", ".00", ".00", ".00"}));
  EXPECT_EQ(grid[27], (Row{"Total:", "$0.00", "$0.00", "$0.00"}));
}

// A zero rate divides by zero inside the growth factor; zero years make the factor itself 0,
// because 1.2^0 - 1 = 0, and the capital is then divided by it. Both end in the same message, with
// no result rows.
TEST_F(CapitalTest, ZeroRateOrYearsDivideByZero) {
  for (const int input : {2, 3}) {
    // Reloaded on each pass, so that only one input is zero at a time.
    LoadCapitalDefaults(state);
    state.InputValues[input] = Currency(0);
    const CalcOutcome outcome = RunCapitalRequired(state);
    EXPECT_EQ(outcome.messages, (std::vector<Message>{kWrongEntryMessage})) << input;
    EXPECT_EQ(state.ResultRowCount, 0);
  }
}

TEST_F(CapitalTest, MoreThanAHundredYearsIsRefused) {
  state.InputValues[3] = Currency(101);
  // Stands for the rows of an earlier calculation, which a refused entry must clear.
  state.ResultRowCount = 3;
  const CalcOutcome outcome = RunCapitalRequired(state);
  EXPECT_EQ(outcome.messages,
            (std::vector<Message>{{"Wrong entry, 100 Years limit.", "Amount of Annual Investment Required"}}));
  EXPECT_EQ(state.ResultRowCount, 0);
  EXPECT_TRUE(IsEmpty(state.WorkTable(1, 1)));
  // A long term widens the grid: the years, an empty row, the totals, a spare row.
  state.InputValues[3] = Currency(100);
  ASSERT_TRUE(RunCapitalRequired(state).completed);
  const GridRows grid = CapitalGridRows(state);
  ASSERT_EQ(grid.size(), 104U);
  EXPECT_EQ(grid[102][0], "Total:");
}

}  // namespace
}  // namespace zephora
