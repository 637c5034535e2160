// Expected rates are worked by hand: 2^(1/5) = 1.1486984, 8^(1/20) = 1.1095695,
// 2^(1/6) = 1.1224620, 0.8^(1/3) = 0.9283178.
#include "growth/growth_engine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zephora {
namespace {

using Row = std::vector<std::string>;

const std::string kRule = " " + std::string(78, '_') + " ";

class FindCompoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.CurrencySymbol = "$";
    LoadFindCompoundDefaults(state, table);
  }
  CalcOutcome Entry(double cost, double value, int years, const std::string& name) {
    state.InputValues[1] = ToCurrency(cost);
    state.InputValues[2] = ToCurrency(value);
    state.InputValues[3] = Currency(years);
    return RunFindCompound(state, table, name);
  }

  SessionState state;
  FindCompoundTable table;
};

TEST_F(FindCompoundTest, DefaultsDoubleInFiveYears) {
  EXPECT_EQ(state.InputValues[1], Currency(10000));
  EXPECT_EQ(state.InputValues[2], Currency(20000));
  EXPECT_EQ(state.InputValues[3], Currency(5));
  ASSERT_TRUE(RunFindCompound(state, table, kDefaultInvestmentName).completed);
  EXPECT_EQ(state.ResultRowCount, 1);
  const GridRows grid = FindCompoundGridRows(table);
  ASSERT_EQ(grid.size(), 24U);
  EXPECT_EQ(grid[0], (Row{"     Name of      Investment", "Term in Years", "   Cost of     Investment",
                          "  Current or    Future Value", "Annual Compound", "Total Gain/Loss"}));
  EXPECT_EQ(grid[1], (Row{"XYZ mutual fund.", "5", "$10,000.00", "$20,000.00", "14.870%", "100.00%"}));
  EXPECT_EQ(state.ChartLabels(0, 1), "XYZ mutual fund.");
  EXPECT_EQ(state.ChartValues(5, 1), ToCurrency(14.8698));
  EXPECT_EQ(state.SummaryLines[1], "\r\n XYZ mutual fund.\r\n    5          $10,000.00         $20,000.00" +
                                       std::string(7, ' ') + "    14.8698%" + std::string(4, ' ') + "   100.0000%\r\n" +
                                       kRule + "\r\n");
}

struct RateCase {
  double cost;
  double value;
  int years;
  const char* gridRate;
  const char* gridGain;
  const char* reportRate;
};

const RateCase kRates[] = {
    {25000, 200000, 20, "10.957%", "700.00%", "10.9569%"},
    {500, 1000, 6, "12.246%", "100.00%", "12.2462%"},
    {500, 400, 3, "-7.168%", "-20.00%", "-7.1682%"},  // a loss: both figures negative
    {1000, 1000, 10, ".000%", ".00%", ".0000%"},
};

TEST_F(FindCompoundTest, RatesAndGainsOfEachEntry) {
  Int16 entry = 0;
  for (const auto& c : kRates) {
    ASSERT_TRUE(Entry(c.cost, c.value, c.years, "").completed) << c.reportRate;
    ++entry;
    const Row row = FindCompoundGridRows(table)[entry];
    EXPECT_EQ(row[4], c.gridRate);
    EXPECT_EQ(row[5], c.gridGain);
    EXPECT_NE(state.SummaryLines[1].find(std::string(" ") + c.reportRate), std::string::npos) << c.reportRate;
  }
  EXPECT_EQ(state.ResultRowCount, entry);
  // An entry without a name has no name line and an empty chart label.
  EXPECT_EQ(state.SummaryLines[1].substr(0, 8), "\r\n   20 ");
  EXPECT_EQ(state.ChartLabels(0, 1), "");
}

TEST_F(FindCompoundTest, ThirteenthEntryStartsTheSecondReportBlockAndTheTwentyThirdIsRefused) {
  for (int i = 1; i <= 12; ++i) {
    ASSERT_TRUE(Entry(1000, 1000 + i, i, "Fund " + std::to_string(i)).completed);
  }
  EXPECT_TRUE(state.SummaryLines[2].empty());
  ASSERT_TRUE(Entry(1000, 2000, 13, "Fund 13").completed);
  EXPECT_EQ(state.SummaryLines[2].substr(0, 12), "\r\n Fund 13\r\n");
  EXPECT_EQ(state.SummaryLines[1].find("Fund 13"), std::string::npos);
  for (int i = 14; i <= 22; ++i) {
    ASSERT_TRUE(Entry(1000, 2000, 5, "Fund " + std::to_string(i)).completed);
  }
  EXPECT_EQ(FindCompoundGridRows(table)[22][0], "Fund 22");

  const GridRows before = FindCompoundGridRows(table);
  const std::string secondBlock = state.SummaryLines[2];
  const CalcOutcome outcome = Entry(1000, 3000, 5, "Fund 23");
  EXPECT_EQ(outcome.messages, (std::vector<Message>{{"Limit of 22 entries", "Help"}}));
  EXPECT_EQ(state.ResultRowCount, 22);
  EXPECT_EQ(FindCompoundGridRows(table), before);
  EXPECT_EQ(state.SummaryLines[2], secondBlock);
}

TEST_F(FindCompoundTest, AZeroInputOrARuntimeErrorAddsNothing) {
  for (int input = 1; input <= 3; ++input) {
    LoadFindCompoundDefaults(state, table);
    state.InputValues[input] = Currency(0);
    const CalcOutcome outcome = RunFindCompound(state, table, "x");
    EXPECT_EQ(outcome.messages, (std::vector<Message>{{"All three boxes must contain figures", "Help"}})) << input;
    EXPECT_EQ(state.ResultRowCount, 0);
  }
  // A rate beyond the currency range of the chart value.
  LoadFindCompoundDefaults(state, table);
  ASSERT_TRUE(Entry(1000, 2000, 5, "first").completed);
  const CalcOutcome outcome = Entry(0.0001, 900e12, 1, "too much");
  EXPECT_EQ(outcome.messages, (std::vector<Message>{kWrongEntryMessage}));
  EXPECT_EQ(state.ResultRowCount, 1);
  EXPECT_EQ(table.GrowthRowCount, 1);
  EXPECT_EQ(FindCompoundGridRows(table)[2][0], "");
  EXPECT_EQ(state.SummaryLines[1].find("too much"), std::string::npos);
}

}  // namespace
}  // namespace zephora
