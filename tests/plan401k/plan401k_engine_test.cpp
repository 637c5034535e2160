// Expected figures are worked independently, by hand or with
// tests/tools/worked_values.py, which follows the stated arithmetic in Python.
#include "plan401k/plan401k_engine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zephora {
namespace {

using Row = std::vector<std::string>;

// Runs the engine on a bare session, without the calculator around it. In the work table column 0
// holds the salary, 1 the year number, 2 the contributions, 3 the growth and 4 the value; row 0
// holds the opening balance and the totals follow the last year.
class Plan401KTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.CurrencySymbol.assign(1, '$');
    LoadPlan401KDefaults(state);
  }
  Currency At(int column, int row) const { return CellCurrency(state.WorkTable(column, row)); }

  SessionState state;
};

TEST_F(Plan401KTest, DefaultsFirstYearPaysInNinePercentAndEarnsTen) {
  // Slot 0 is a filler so that the indexes match InputValues, which the loop reads from 1 to 8.
  const int defaults[] = {0, 10000, 50000, 5, 4, 4, 10, 0, 25};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(state.InputValues[i], Currency(defaults[i])) << i;
  }
  ASSERT_TRUE(RunPlan401K(state).completed);
  EXPECT_EQ(At(4, 0), Currency(10000));  // the opening balance
  EXPECT_EQ(At(0, 1), Currency(50000));
  EXPECT_EQ(At(2, 1), Currency(4500));
  // Growth counts this year's contributions too: 10 % of 10,000.00 + 4,500.00 is 1,450.00.
  EXPECT_EQ(At(3, 1), Currency(1450));
  EXPECT_EQ(At(4, 1), Currency(15950));
  // Year two: salary and contribution 4 % up; growth 10 % of 15,950.00 + 4,680.00.
  EXPECT_EQ(At(0, 2), Currency(52000));
  EXPECT_EQ(At(2, 2), Currency(4680));
  EXPECT_EQ(At(3, 2), ToCurrency(2063.0));
  EXPECT_EQ(At(4, 2), Currency(22693));
  EXPECT_EQ(state.ResultRowCount, 25);
  EXPECT_EQ(state.ChartTitle, "Investment value at end of each Year");
  // The growth total is what the account holds less what was paid in.
  EXPECT_EQ(At(3, 26), At(4, 26) - At(2, 26));
  // In the totals row the year column holds the number of years.
  EXPECT_EQ(state.WorkTable(1, 26), Cell{Int16{25}});

  const GridRows grid = Plan401KGridRows(state);
  // Heading, balance, 25 years and an empty row put the totals at index 28; one more row follows
  // them.
  ASSERT_EQ(grid.size(), 30U);
  EXPECT_EQ(grid[0], (Row{"Year Number", "  Annual    Salary", " Combined Contributions", " Interest/Growth Compounded",
                          "      Current        Value"}));
  EXPECT_EQ(grid[1], (Row{"", "", "", "", "10,000.00"}));
  EXPECT_EQ(grid[2], (Row{"1", "50,000.00", "4,500.00", "1,450.00", "15,950.00"}));
  EXPECT_EQ(grid[3], (Row{"2", "52,000.00", "4,680.00", "2,063.00", "22,693.00"}));
  EXPECT_EQ(grid[27], (Row{"", "", "", "", ""}));
  EXPECT_EQ(grid[28], (Row{"Total:", "", "$197,406.58", "$584,872.21", "$782,278.79"}));
}

TEST_F(Plan401KTest, InflationReducesEveryYearsValue) {
  state.InputValues[7] = Currency(3);
  ASSERT_TRUE(RunPlan401K(state).completed);
  // 15,950.00 less 3 %.
  EXPECT_EQ(At(4, 1), ToCurrency(15471.50));
  // 10 % of 15,471.50 + 4,680.00 is 2,015.15; 22,166.65 less 3 % (664.9995).
  EXPECT_EQ(At(3, 2), ToCurrency(2015.15));
  EXPECT_EQ(At(4, 2), ToCurrency(21501.6505));
}

TEST_F(Plan401KTest, NoBalanceRowUpToOneDollar) {
  // Zero and exactly one dollar both leave the balance row out, so year 1 moves up to grid row 1
  // and the totals to row 27. The dollar still earns: 10 % of 4,501.00 is 450.10.
  for (const double balance : {0.0, 1.0}) {
    state.InputValues[1] = ToCurrency(balance);
    ASSERT_TRUE(RunPlan401K(state).completed);
    const GridRows grid = Plan401KGridRows(state);
    EXPECT_EQ(grid[1][0], "1") << balance;
    EXPECT_EQ(grid[27][0], "Total:") << balance;
  }
  // With nothing in the account the first growth is on the contributions alone.
  EXPECT_EQ(Plan401KGridRows(state)[1], (Row{"1", "50,000.00", "4,500.00", "450.10", "4,951.10"}));
  state.InputValues[1] = Currency(0);
  ASSERT_TRUE(RunPlan401K(state).completed);
  EXPECT_EQ(Plan401KGridRows(state)[1], (Row{"1", "50,000.00", "4,500.00", "450.00", "4,950.00"}));
}

// One term as a decimal, with the rows it must yield. totalsRow is a work table row, one past the
// last year written, not a grid row.
struct YearsCase {
  double years;
  Int16 resultRows;
  int totalsRow;
  const char* why;
};

const YearsCase kYears[] = {
    {12.5, 12, 13, "the half goes to the even neighbour"},
    {13.5, 14, 15, "the half goes to the even neighbour, up"},
    {0, 0, 2, "year one and its totals are written, but there is nothing to show"},
    {1, 1, 2, "one year"},
    {50, 50, 51, "the longest term"},
};

TEST_F(Plan401KTest, YearsConvertHalfToEvenAndYearOneIsAlwaysWritten) {
  for (const auto& c : kYears) {
    LoadPlan401KDefaults(state);
    state.InputValues[8] = ToCurrency(c.years);
    ASSERT_TRUE(RunPlan401K(state).completed) << c.why;
    EXPECT_EQ(state.ResultRowCount, c.resultRows) << c.why;
    // The totals count the years written, not those asked for: 0 years still gives 1 here, because
    // year 1 is written regardless.
    EXPECT_EQ(state.WorkTable(1, c.totalsRow), Cell{static_cast<Int16>(c.totalsRow - 1)}) << c.why;
    EXPECT_EQ(At(4, c.totalsRow), At(4, c.totalsRow - 1)) << c.why;
    const GridRows grid = Plan401KGridRows(state);
    EXPECT_EQ(grid[c.totalsRow + 2][0], "Total:") << c.why;  // after the balance row and an empty row
  }
}

TEST_F(Plan401KTest, FiftyOneYearsAreRefusedAndOverflowEndsTheCalculation) {
  state.InputValues[8] = Currency(51);
  CalcOutcome outcome = RunPlan401K(state);
  EXPECT_EQ(outcome.messages,
            (std::vector<Message>{{"Wrong entry, 50 Years limit.", "401(k) Investment Growth Calculations"}}));
  // The refusal comes before anything is written: neither the opening balance nor year 1 is in the
  // table.
  EXPECT_TRUE(IsEmpty(state.WorkTable(4, 0)));
  EXPECT_TRUE(IsEmpty(state.WorkTable(1, 1)));

  // A salary that leaves the currency range as it rises.
  LoadPlan401KDefaults(state);
  // Raised by 50 % a year, 500 trillion becomes 750 trillion in year 2 and 1,125 trillion in year
  // 3, so year 1 itself still fits.
  state.InputValues[2] = ToCurrency(500e12);
  state.InputValues[5] = Currency(50);
  // A leftover count, so that the zero below proves the failed run reset it.
  state.ResultRowCount = 9;
  outcome = RunPlan401K(state);
  EXPECT_EQ(outcome.messages, (std::vector<Message>{kWrongEntryMessage}));
  EXPECT_EQ(state.ResultRowCount, 0);
  EXPECT_EQ(state.WorkTable(1, 1), Cell{Int16{1}});  // year one stays
}

}  // namespace
}  // namespace zephora
