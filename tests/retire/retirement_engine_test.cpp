// Expected figures are worked independently, by hand or with
// tests/tools/worked_values.py, which follows the stated arithmetic in Python.
#include "retire/retirement_engine.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/format.hpp"

namespace zephora {
namespace {

// Expected figures go through the same conversion as the inputs, so cells can be compared exactly
// and not within a tolerance.
Currency Amount(double value) { return ToCurrency(value); }

class RetirementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.CurrencySymbol.assign(1, '$');
    LoadRetirementDefaults(state);
  }
  // Switching replaces the capital and the withdrawal with the defaults of this mode, 100,000 and
  // 1,000 a month. A test therefore calls this before it sets inputs of its own.
  void Fixed() { SetUpWithdrawalChoice(state, WithdrawalChoice::FixedAmount); }
  // The column comes first, as in the work table itself: 1 is the year, 2 the growth, 3 the income
  // and 4 the value.
  double Number(int column, int row) const { return CellNumber(state.WorkTable(column, row)); }

  SessionState state;
};

TEST(CutToCents, CutsDownToTheCentAndAddsHalfATenth) {
  EXPECT_DOUBLE_EQ(CutToCents(40000.0), 40000.0005);
  EXPECT_DOUBLE_EQ(CutToCents(1.239999), 1.2305);      // never rounded up
  // As a double, 0.29 times 100 falls just below 29 and would be cut to 28 cents. The currency
  // type holds 0.29 exactly, so 29 cents survive.
  EXPECT_DOUBLE_EQ(CutToCents(Amount(0.29)), 0.2905);  // a currency argument is cut exactly
  // Cutting a figure that was already cut changes nothing: the old 0.0005 is dropped and added
  // again, so repeated cuts do not drift upwards.
  EXPECT_DOUBLE_EQ(CutToCents(Amount(510000.0005)), 510000.0005);
  // Minus 123.45 cents goes down to minus 124, which is -1.24, and the added 0.0005 gives -1.2395.
  // Cutting towards zero would give -1.2295.
  EXPECT_DOUBLE_EQ(CutToCents(Amount(-1.2345)), -1.2395);  // the integer part rounds down
}

TEST_F(RetirementTest, DefaultsArePercentageModeWithTheScreensValues) {
  EXPECT_EQ(state.ScreenMode, 0);
  EXPECT_EQ(state.InputValues[1], Currency(500000));
  EXPECT_EQ(state.InputValues[2], Currency(10));
  EXPECT_EQ(state.InputValues[3], Currency(8));
  EXPECT_EQ(state.InputValues[4], Currency(20));
  EXPECT_EQ(state.WorkTable.UpperRow(), 362);
  Fixed();
  EXPECT_EQ(state.ScreenMode, 2);
  EXPECT_EQ(state.InputValues[1], Currency(100000));
  EXPECT_EQ(state.InputValues[3], Currency(1000));
  SetUpWithdrawalChoice(state, WithdrawalChoice::Percentage);
  EXPECT_EQ(state.InputValues[1], Currency(100000));  // the capital stays
  EXPECT_EQ(state.InputValues[3], Currency(8));
}

TEST_F(RetirementTest, PercentageDefaultsGrowTwoPercentAYear) {
  ASSERT_TRUE(RunRetirementIncome(state).completed);
  // Year one: 10 % growth, 8 % cut to the cent plus 0.0005, a value 2 % up.
  EXPECT_EQ(state.WorkTable(2, 1), Cell{Currency(50000)});
  EXPECT_EQ(state.WorkTable(3, 1), Cell{Amount(40000.0005)});
  // The value is cut in its own right. Taking the 40,000.0005 of column 3 from 550,000 would give
  // 509,999.9995, a hair below the cent.
  EXPECT_DOUBLE_EQ(Number(4, 1), 510000.0005);
  for (int k = 2; k <= 20; ++k) {
    for (int column = 2; column <= 4; ++column) {
      // Each cut can take off almost a cent, so the rows do not keep the ratio 1.02 exactly. The
      // tolerance is just over one cent for that reason.
      EXPECT_NEAR(Number(column, k), 1.02 * Number(column, k - 1), 0.011) << "year " << k << " column " << column;
    }
  }
  EXPECT_EQ(state.ResultRowCount, 20);
  EXPECT_EQ(state.ChartSource, ChartSource::RetirementPercentage);
  EXPECT_EQ(state.ChartTitle, "Retirement value at end of each Year");
  EXPECT_EQ(state.RetirementYearsText, " 20");
  // The totals row follows the last year, at row ResultRowCount + 1. Column 1 holds the number of
  // years, columns 2 and 3 hold sums, and column 4 repeats the last value, because adding up
  // yearly values would mean nothing.
  EXPECT_EQ(state.WorkTable(1, 21), Cell{Int16{20}});
  EXPECT_DOUBLE_EQ(Number(4, 21), Number(4, 20));

  const GridRows grid = RetirementGridRows(state);
  // Twenty years need only 24 rows: headings, years, an empty row, totals and a spare. The grid
  // does not go below 25, so one more blank row stands at the end.
  ASSERT_EQ(grid.size(), 25U);
  EXPECT_EQ(grid[0][0], " Year Number");
  EXPECT_EQ(grid[1], (std::vector<std::string>{"1", "50,000.00", "40,000.00", "510,000.00"}));
  // The cuts add up over the years. Plain compounding of 500,000 at 2 % for twenty years gives
  // 742,973.70, while the value carried on from cut to cut ends at 742,973.62.
  EXPECT_EQ(grid[20], (std::vector<std::string>{"20", "72,840.55", "58,272.44", "742,973.62"}));
  EXPECT_EQ(grid[21], (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(grid[22], (std::vector<std::string>{"Total:", "$1,214,868.43", "$971,894.68", "$742,973.62"}));
}

// The withdrawal is the current value times the typed percentage, cut down to
// the cent: an exact cent amount stays whole although its binary product falls
// a hair below it, and an amount a hair below a cent is never rounded up.
TEST_F(RetirementTest, WithdrawalIsCutFromTheDecimalProduct) {
  struct Case {
    double capital;
    double percent;
    double withdrawal;  // the cut plus 0.0005
    const char* why;
  };
  const Case cases[] = {
      {3243.25, 8, 259.4605, "259.46 exactly, 25945.999999999996 cents in binary"},
      {1013913.2205, 17.6839, 179299.3905, "179,299.3999999995 cuts to 179,299.39"},
      {14346222.7605, 11.5595, 1658351.6105, "1,658,351.6199999975 cuts to 1,658,351.61"},
      {500000, 8, 40000.0005, "the defaults"},
  };
  for (const auto& c : cases) {
    state.InputValues[1] = Amount(c.capital);
    state.InputValues[3] = Amount(c.percent);
    // One year is enough, as only the first withdrawal is compared, and it depends on nothing but
    // the typed capital and percentage.
    state.InputValues[4] = Currency(1);
    ASSERT_TRUE(RunRetirementIncome(state).completed) << c.why;
    EXPECT_EQ(state.WorkTable(3, 1), Cell{Amount(c.withdrawal)}) << c.why;
  }
}

TEST_F(RetirementTest, HelpExampleGrowsIncomeAndValueByFivePercent) {
  state.InputValues[1] = Currency(100000);
  state.InputValues[2] = Currency(20);
  state.InputValues[3] = Currency(15);
  state.InputValues[4] = Currency(25);
  ASSERT_TRUE(RunRetirementIncome(state).completed);
  EXPECT_EQ(state.WorkTable(3, 1), Cell{Amount(15000.0005)});
  // Growth of 20 % less 15 % withdrawn leaves 5 %: 100,000 becomes 105,000, plus the 0.0005 of the
  // cut.
  EXPECT_DOUBLE_EQ(Number(4, 1), 105000.0005);
  for (int k = 2; k <= 25; ++k) {
    EXPECT_NEAR(Number(3, k), 1.05 * Number(3, k - 1), 0.011) << k;
    EXPECT_NEAR(Number(4, k), 1.05 * Number(4, k - 1), 0.011) << k;
  }
  // 34 rows for 30 years: the heading, 30 years, an empty row, the totals, a spare row.
  state.InputValues[4] = Currency(30);
  ASSERT_TRUE(RunRetirementIncome(state).completed);
  const GridRows grid = RetirementGridRows(state);
  EXPECT_EQ(grid.size(), 34U);
  EXPECT_EQ(grid[32][0], "Total:");
}

TEST_F(RetirementTest, FixedAmountDefaultsRunOutInYearSeventeen) {
  Fixed();
  ASSERT_TRUE(RunRetirementIncome(state).completed);
  // Year one: twelve months at 0.0080 on a value falling by 1,000.00 a month.
  EXPECT_EQ(state.WorkTable(2, 1), Cell{Amount(9491.5326)});
  // A month adds growth on the whole value and then takes out 1,000: the first gives 100,000 + 800
  // - 1,000 = 99,800. Twelve such months leave 97,491.53. This repeats until the capital is gone,
  // so the number of years is a result here and not an input.
  EXPECT_EQ(state.ResultRowCount, 17);
  for (int k = 1; k <= 16; ++k) {
    EXPECT_DOUBLE_EQ(Number(3, k), 12000.0) << k;
  }
  // The last year is a partial one. It opens with 9,558.44 and earns 417.21, and the 9,975.65 this
  // makes is all withdrawn, which is less than twelve full months and leaves exactly zero.
  EXPECT_EQ(state.WorkTable(4, 17), Cell{Currency(0)});
  // Everything withdrawn is the capital plus everything it earned.
  EXPECT_EQ(CellCurrency(state.WorkTable(3, 18)), Currency(100000) + CellCurrency(state.WorkTable(2, 18)));
  EXPECT_EQ(state.ChartSource, ChartSource::RetirementFixed);
  EXPECT_EQ(state.ChartTitle, "Retirement value at start of each Year");
  EXPECT_EQ(state.RetirementYearsText, " 17");

  const GridRows grid = RetirementGridRows(state);
  ASSERT_EQ(grid.size(), 25U);
  EXPECT_EQ(grid[1], (std::vector<std::string>{"1", "9,491.53", "12,000.00", "97,491.53"}));
  EXPECT_EQ(grid[17], (std::vector<std::string>{"17", "417.21", "9,975.65", ".00"}));
  // Nothing left shows as ".00" in a year row but as "$0.00" in the totals, so the two kinds of
  // row are formatted differently.
  EXPECT_EQ(grid[19], (std::vector<std::string>{"Total:", "$101,975.65", "$201,975.65", "$0.00"}));
}

TEST_F(RetirementTest, FixedAmountStopsAfterFiftyFullYears) {
  Fixed();
  // A million earns about 99,796 in the first year against 12,000 withdrawn, so it would never run
  // out. Only the limit of fifty years ends the table.
  state.InputValues[1] = Currency(1000000);
  ASSERT_TRUE(RunRetirementIncome(state).completed);
  EXPECT_EQ(state.ResultRowCount, 50);
  EXPECT_EQ(state.WorkTable(1, 51), Cell{Int16{50}});
  EXPECT_EQ(state.WorkTable(2, 1), Cell{Amount(99796.357)});
  const GridRows grid = RetirementGridRows(state);
  ASSERT_EQ(grid.size(), 54U);
  EXPECT_EQ(grid[50], (std::vector<std::string>{"50", "9,523,946.00", "12,000.00", "104,435,329.85"}));
  EXPECT_EQ(grid[52], (std::vector<std::string>{"Total:", "$104,035,329.85", "$600,000.00", "$104,435,329.85"}));
}

// The withdrawal is a percentage a year, or an amount a month when fixed is set. The fixed case
// gives 0 years because that mode works out the years itself.
struct RefusalCase {
  bool fixed;
  double capital;
  double rate;
  double withdrawal;
  int years;
  const char* text;
  const char* why;
};

// The comparison is strict to the last fraction. 100 % of 500,000 is cut to 500,000.0005, which
// exceeds the capital by the added 0.0005, and 12 x 8,333.34 = 100,000.08 exceeds 100,000 by eight
// cents.
const RefusalCase kRefusals[] = {
    {false, 500000, 10, 8, 51, "Wrong entry, 50 Years limit.", "a second guard behind the years field"},
    {false, 500000, 10, 100, 20, "Cannot withdraw Annually more than you have in Savings.", "100 % plus 0.0005"},
    {false, 0, 10, 8, 20, "Cannot withdraw Annually more than you have in Savings.", "nothing to withdraw from"},
    {true, 100000, 10, 8333.34, 0, "Cannot withdraw Annually more than you have in Savings.", "twelve months exceed"},
};

TEST_F(RetirementTest, RefusalsWriteNothingAndLeaveNoResults) {
  for (const auto& c : kRefusals) {
    LoadRetirementDefaults(state);
    // The mode is switched before the inputs are written, because the switch would overwrite the
    // capital and the withdrawal.
    if (c.fixed) Fixed();
    state.InputValues[1] = Amount(c.capital);
    state.InputValues[2] = Amount(c.rate);
    state.InputValues[3] = Amount(c.withdrawal);
    state.InputValues[4] = Currency(c.years);
    // A count left by an earlier run has to be cleared by the refusal, or the grid and the report
    // would take old rows for results.
    state.ResultRowCount = 7;
    const CalcOutcome outcome = RunRetirementIncome(state);
    EXPECT_FALSE(outcome.completed) << c.why;
    EXPECT_EQ(outcome.messages, (std::vector<Message>{{c.text, "Retirement Income Calculation"}})) << c.why;
    EXPECT_EQ(state.ResultRowCount, 0) << c.why;
    EXPECT_TRUE(IsEmpty(state.WorkTable(1, 1))) << c.why;
  }
  // Twelve times 8,333.33 is 99,999.96: within the capital.
  LoadRetirementDefaults(state);
  Fixed();
  state.InputValues[3] = Amount(8333.33);
  EXPECT_TRUE(RunRetirementIncome(state).completed);
}

TEST_F(RetirementTest, ZeroYearsGiveOnlyATotalsRowAndNoResults) {
  state.InputValues[4] = Currency(0);
  ASSERT_TRUE(RunRetirementIncome(state).completed);
  EXPECT_EQ(state.ResultRowCount, 0);
  // With no years the totals row moves up to row 1. The run counts as completed, yet a row count
  // of 0 still means that there are no results to show.
  EXPECT_EQ(state.WorkTable(1, 1), Cell{Int16{0}});
  EXPECT_TRUE(IsEmpty(state.WorkTable(2, 1)));
  EXPECT_TRUE(IsEmpty(state.WorkTable(4, 1)));
  EXPECT_EQ(state.RetirementYearsText, " 0");
  const GridRows grid = RetirementGridRows(state);
  EXPECT_EQ(grid[1], (std::vector<std::string>{"", "", "", ""}));
  // The sums were never written, and the grid prints the empty cells as zero amounts. The totals
  // stand at index n + 2, which is 2 for no years.
  EXPECT_EQ(grid[2], (std::vector<std::string>{"Total:", "$0.00", "$0.00", "$0.00"}));
}

TEST_F(RetirementTest, RuntimeErrorsKeepTheRowsWrittenAndLeaveNoResults) {
  // Nothing a month and nothing to start with: the remaining months divide by zero.
  Fixed();
  state.InputValues[1] = Currency(0);
  state.InputValues[3] = Currency(0);
  // Zero a month passes the guard, since twelve times nothing is not more than nothing. The run
  // therefore gets as far as writing row 1 before the division fails.
  CalcOutcome outcome = RunRetirementIncome(state);
  EXPECT_EQ(outcome.messages, (std::vector<Message>{kWrongEntryMessage}));
  EXPECT_EQ(state.ResultRowCount, 0);
  EXPECT_EQ(state.WorkTable(1, 1), Cell{Int16{1}});
  EXPECT_EQ(state.WorkTable(4, 1), Cell{Currency(0)});

  // A value whose hundredfold outgrows the currency range in year three, when
  // it is cut to the cent.
  LoadRetirementDefaults(state);
  state.InputValues[1] = Amount(6e12);
  state.InputValues[2] = Currency(20);
  state.InputValues[3] = Currency(1);
  // The value grows by 19 % a year: 7.14e12, then 8.4966e12, then about 1.011e13. A hundred times
  // the second still fits the currency type and a hundred times the third does not, so rows 1 and
  // 2 are written and row 3 stays empty.
  outcome = RunRetirementIncome(state);
  EXPECT_EQ(outcome.messages, (std::vector<Message>{kWrongEntryMessage}));
  EXPECT_EQ(state.ResultRowCount, 0);
  EXPECT_EQ(state.WorkTable(1, 2), Cell{Int16{2}});
  EXPECT_TRUE(IsEmpty(state.WorkTable(1, 3)));
}

}  // namespace
}  // namespace zephora
