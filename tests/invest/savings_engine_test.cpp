// Expected figures are worked out by tests/invest/worked_values.py, which
// follows the stated arithmetic on its own (integer ten-thousandths, a single
// growth rate emulated with struct).
#include "invest/savings_engine.hpp"

#include <gtest/gtest.h>

#include "base/number_text.hpp"

namespace zephora {
namespace {

// Dereferences the parsed value without testing it, so each literal passed in must be text that
// ReadCurrency accepts.
Currency C(const char* text) { return *ReadCurrency(text); }

// Filled by position, and inflation comes before increase. "0", "5" at the end means a 5% yearly
// increase, while "-5", "0" means an inflation rate of -5%.
struct Inputs {
  const char* lump;
  const char* yearly;
  const char* rate;
  const char* years;
  const char* inflation;
  const char* increase;
};

// The state carries the inputs and the calculated figures, the planner carries the display grid.
// Both live for a whole test, so a second Run meets what the first one left behind.
class SavingsEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.ScreenMode = 1;
    state.CurrencySymbol = "$";
    // Loaded last because it works from the state, whose mode and currency symbol must already be
    // set.
    LoadSavingsPlanner(state, planner);
  }
  // Overwrites all six inputs, so no default put there by LoadSavingsPlanner can leak into an
  // expected figure.
  void Enter(const Inputs& in) {
    state.InputValues[kLumpSum] = C(in.lump);
    state.InputValues[kYearlyAmount] = C(in.yearly);
    state.InputValues[kGrowthRate] = C(in.rate);
    state.InputValues[kYears] = C(in.years);
    state.InputValues[kInflationRate] = C(in.inflation);
    state.InputValues[kIncreaseRate] = C(in.increase);
  }
  CalcOutcome Run(const Inputs& in) {
    Enter(in);
    return CalculateSavings(state, planner);
  }
  // WorkTable takes the column first: 2 is the amount invested, 3 the interest, 4 the value at
  // year end. Column 1 holds the year number.
  Currency At(int column, int row) const { return CellCurrency(state.WorkTable(column, row)); }

  SessionState state;
  SavingsPlanner planner;
};

struct YearCase {
  int row;
  const char* invested;
  const char* interest;
  const char* value;
};

// The row of the last entry also tells the test the term: a totals row of 26 means 25 years were
// calculated.
struct PlanCase {
  const char* name;
  Inputs inputs;
  std::vector<YearCase> years;  // the last entry is the totals row
};

// Deposits go in at the start of a year, growth is taken on the sum, then inflation reduces the
// result. In the last plan year 1 is 11,500 + 17.5% = 13,512.50, times 0.96 = 12,972. Year 2 adds
// 1,500 * 1.03 = 1,545 and earns 17.5% of 14,517 = 2,540.475. Inflation is not part of a year's
// interest, but the totals row shows value less invested, which is why example 4 has zero interest
// each year and -21,678.3126 in total.
const PlanCase kPlans[] = {
    {"example 1: yearly amount only",
     {"0", "1000", "20", "25", "0", "0"},
     {{1, "1000", "200", "1200"},
      {2, "1000", "440", "2640"},
      {25, "1000", "94396.2168", "566377.3010"},
      {26, "25000", "541377.3010", "566377.3010"}}},
    {"example 2: lump sum only",
     {"1000", "0", "20", "25", "0", "0"},
     {{1, "1000", "200", "1200"},
      {2, "0", "240", "1440"},
      {25, "0", "15899.3697", "95396.2180"},
      {26, "1000", "94396.2180", "95396.2180"}}},
    {"example 3: yearly amount raised 5%",
     {"0", "1000", "20", "25", "0", "5"},
     {{1, "1000", "200", "1200"},
      {2, "1050", "450", "2700"},
      {25, "3225.0999", "122679.8138", "736078.8828"},
      {26, "47727.0983", "688351.7845", "736078.8828"}}},
    {"example 4: inflation 5%",
     {"30000", "0", "0", "25", "5", "0"},
     {{1, "30000", "0", "28500"},
      {2, "0", "0", "27075"},
      {25, "0", "0", "8321.6874"},
      {26, "30000", "-21678.3126", "8321.6874"}}},
    {"example 5: inflation -5%",
     {"30000", "0", "0", "25", "-5", "0"},
     {{1, "30000", "0", "31500"},
      {2, "0", "0", "33075"},
      {25, "0", "0", "101590.6482"},
      {26, "30000", "71590.6482", "101590.6482"}}},
    {"single rate 17.5 with increase and inflation",
     {"10000", "1500", "17.5", "30", "4", "3"},
     {{1, "11500", "2012.5", "12972"},
      {2, "1545", "2540.475", "16375.176"},
      {30, "3534.848", "150394.5634", "969400.3859"},
      {31, "81363.1207", "888037.2652", "969400.3859"}}},
};

TEST_F(SavingsEngineTest, PlansMatchTheWorkedFigures) {
  for (const auto& plan : kPlans) {
    // GoogleTest calls SetUp once for the whole test, so it is repeated here to reload the planner
    // before each plan.
    SetUp();
    const auto outcome = Run(plan.inputs);
    ASSERT_TRUE(outcome.completed) << plan.name;
    for (const auto& year : plan.years) {
      EXPECT_EQ(At(2, year.row), C(year.invested)) << plan.name << " row " << year.row;
      EXPECT_EQ(At(3, year.row), C(year.interest)) << plan.name << " row " << year.row;
      EXPECT_EQ(At(4, year.row), C(year.value)) << plan.name << " row " << year.row;
    }
    const int totals = plan.years.back().row;
    // The totals row sits directly below the last year and repeats that year's number in column 1,
    // as a 16-bit integer cell and not as a Currency.
    EXPECT_EQ(state.WorkTable(1, totals), Cell{static_cast<Int16>(totals - 1)}) << plan.name;
    // The totals row is not counted: 25 for a plan whose totals are in row 26.
    EXPECT_EQ(state.ResultRowCount, totals - 1) << plan.name;
    EXPECT_EQ(state.ChartTitle, "Investment value at end of each Year");
  }
}

TEST_F(SavingsEngineTest, PlanningGridShowsYearsAnEmptyRowAndTheTotals) {
  ASSERT_TRUE(Run({"0", "1000", "20", "25", "0", "0"}).completed);
  // The grid has the term plus four rows: heading, 25 years, an empty row, the totals and one
  // more.
  ASSERT_EQ(planner.Grid.size(), 29u);
  EXPECT_EQ(planner.Grid[0][0], " Year Number");
  EXPECT_EQ(planner.Grid[1], (std::vector<std::string>{"1", "1,000.00", "200.00", "1,200.00"}));
  EXPECT_EQ(planner.Grid[2], (std::vector<std::string>{"2", "1,000.00", "440.00", "2,640.00"}));
  // The grid rounds to cents what the work table keeps to four decimals: 94396.2168 becomes
  // 94,396.22.
  EXPECT_EQ(planner.Grid[25], (std::vector<std::string>{"25", "1,000.00", "94,396.22", "566,377.30"}));
  EXPECT_EQ(planner.Grid[26], (std::vector<std::string>{"", "", "", ""}));
  // The empty row puts the totals at grid row 27, one below their work table row 26. Unlike the
  // year rows, they carry the currency symbol.
  EXPECT_EQ(planner.Grid[27], (std::vector<std::string>{"Total:", "$25,000.00", "$541,377.30", "$566,377.30"}));

  // A shorter plan shrinks the grid back to 25 rows, totals in row 12.
  state.CurrencySymbol = "£";
  ASSERT_TRUE(Run({"30000", "0", "0", "10", "5", "0"}).completed);
  // Ten years would need 14 rows, but the grid does not go below 25.
  ASSERT_EQ(planner.Grid.size(), 25u);
  EXPECT_EQ(planner.Grid[11], (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(planner.Grid[12][0], "Total:");
  EXPECT_EQ(planner.Grid[12][1], "£30,000.00");
  // Row 13 showed year 13 after the first run, so this fails if the shorter plan leaves old rows
  // standing.
  EXPECT_EQ(planner.Grid[13][0], "");
}

TEST_F(SavingsEngineTest, TermZeroStillComputesYearOneButLeavesNothingToChart) {
  // Year 1 is worked out even for a term of 0: (10,000 + 1,000) * 1.2 = 13,200. The totals then
  // follow in row 2 as if the term were 1, while the row count stays at the 0 entered.
  ASSERT_TRUE(Run({"10000", "1000", "20", "0", "0", "0"}).completed);
  EXPECT_EQ(At(4, 1), C("13200"));
  EXPECT_EQ(state.WorkTable(1, 2), Cell{Int16{1}});
  EXPECT_EQ(At(2, 2), C("11000"));
  EXPECT_EQ(At(3, 2), C("2200"));
  EXPECT_EQ(At(4, 2), C("13200"));
  EXPECT_EQ(state.ResultRowCount, 0);
  EXPECT_EQ(planner.Grid[1][3], "13,200.00");
  EXPECT_EQ(planner.Grid[3][0], "Total:");
}

TEST_F(SavingsEngineTest, TermOverFiftyIsRefusedWithTheCaptionAsTitle) {
  // 51 is the first whole number of years past the limit.
  const auto outcome = Run({"0", "1000", "20", "51", "0", "0"});
  EXPECT_FALSE(outcome.completed);
  EXPECT_EQ(outcome.messages,
            (std::vector<Message>{{"Wrong entry, 50 Years limit.", "Investment Growth Calculations"}}));
  EXPECT_EQ(state.ResultRowCount, 0);
  // The refusal comes before any year is written, so the table is still empty.
  EXPECT_TRUE(IsEmpty(state.WorkTable(4, 1)));
}

TEST_F(SavingsEngineTest, OverflowKeepsTheRowsWrittenAndShowsWrongEntry) {
  ASSERT_TRUE(Run({"0", "1000", "20", "25", "0", "0"}).completed);  // a grid full of results first
  // Year 8 ends at about 664.46 trillion. Adding 0.9 trillion and multiplying by 1.99 would take
  // year 9 to about 1,324 trillion.
  const auto outcome = Run({"900000000000", "900000000000", "99", "50", "0", "0"});
  EXPECT_FALSE(outcome.completed);
  EXPECT_EQ(outcome.messages, (std::vector<Message>{kWrongEntryMessage}));
  // Zero although eight years are in the table: rows left by a failed run are not offered as
  // results.
  EXPECT_EQ(state.ResultRowCount, 0);
  // Year 9 passes the currency range; years 1 to 8 stay in the table.
  EXPECT_EQ(At(4, 8), Currency::FromScaled(6644577355298448032));  // 664,457,735,529,844.8032
  // The grid was sized for the plan and emptied; no rows were shown.
  EXPECT_EQ(planner.Grid.size(), 54u);
  // Starts at 1 because row 0 holds the headings, which stay.
  for (std::size_t r = 1; r < planner.Grid.size(); ++r) {
    for (const auto& cell : planner.Grid[r]) {
      EXPECT_EQ(cell, "") << "row " << r;
    }
  }
}

TEST_F(SavingsEngineTest, AYearCountBeyondSixteenBitsIsAWrongEntry) {
  // 40000 is above 32,767, the largest 16-bit value, and gets the general message instead of the
  // one naming the 50 year limit.
  const auto outcome = Run({"0", "1000", "20", "40000", "0", "0"});
  EXPECT_EQ(outcome.messages, (std::vector<Message>{kWrongEntryMessage}));
}

// Inherits the helpers but replaces SetUp without calling the base version, so the planner is
// loaded once, in mode 2.
class ComparisonTest : public SavingsEngineTest {
 protected:
  void SetUp() override {
    state.ScreenMode = 2;
    state.CurrencySymbol = "$";
    LoadSavingsPlanner(state, planner);
  }
};

// Example 1's run: 25 years, no lump sum, 1,000.00 a year at 20%.
const char* const kExampleOneLine =
    " 25"
    "         .00"
    "    1,000.00"
    "  20.00%"
    "    .00%"
    "    .00%"
    "    25,000.00"
    "    566,377.30";
// Follows each run in the summary text: the first line break ends the run's own line, the last two
// leave an empty line below the underline.
const char* const kUnderlineBlock =
    "\r\n _____________________________________________________________________________\r\n\r\n";

TEST_F(ComparisonTest, EachRunAddsARowALabelAValueAndASummaryLine) {
  // One heading row and 22 rows for runs, the most a comparison takes.
  ASSERT_EQ(planner.Grid.size(), 23u);
  ASSERT_EQ(planner.Grid[0].size(), 8u);
  ASSERT_TRUE(Run({"0", "1000", "20", "25", "0", "0"}).completed);
  ASSERT_TRUE(Run({"30000", "0", "0", "25", "-5", "0"}).completed);
  ASSERT_TRUE(Run({"0", "1000", "20", "25", "0", "5"}).completed);

  EXPECT_EQ(planner.ComparisonCount, 3);
  EXPECT_EQ(state.ResultRowCount, 3);
  EXPECT_EQ(state.ChartTitle, "Savings Comparisons");
  EXPECT_EQ(state.ChartLabels(0, 1), "Row  1");
  EXPECT_EQ(state.ChartLabels(0, 3), "Row  3");
  // The chart gets the full four decimals, while the grid shows the same figure as 101,590.65.
  EXPECT_EQ(state.ChartValues(5, 2), C("101590.6482"));
  EXPECT_EQ(state.ChartValues(5, 3), C("736078.8828"));

  EXPECT_EQ(planner.Grid[1],
            (std::vector<std::string>{"25", ".00", "1,000.00", "20.00%", ".00%", ".00%", "25,000.00", "566,377.30"}));
  // The grid puts the increase rate before the inflation rate, the reverse of Inputs, so -5.00%
  // belongs in column 5 and the next run's 5.00% in column 4.
  EXPECT_EQ(planner.Grid[2],
            (std::vector<std::string>{"25", "30,000.00", ".00", ".00%", ".00%", "-5.00%", "30,000.00", "101,590.65"}));
  EXPECT_EQ(planner.Grid[3][4], "5.00%");

  const std::string second =
      " 25"
      "   30,000.00"
      "         .00"
      "    .00%"
      "    .00%"
      "  -5.00%"
      "    30,000.00"
      "    101,590.65";
  const std::string third =
      " 25"
      "         .00"
      "    1,000.00"
      "  20.00%"
      "   5.00%"
      "    .00%"
      "    47,727.10"
      "    736,078.88";
  // The pieces are 3 + 12 + 12 + 8 + 8 + 8 + 13 + 14 characters wide.
  EXPECT_EQ(std::string(kExampleOneLine).size(), 78u);
  EXPECT_EQ(state.SummaryLines[1],
            kExampleOneLine + std::string(kUnderlineBlock) + second + kUnderlineBlock + third + kUnderlineBlock);
  EXPECT_EQ(state.SummaryLines[2], "");
}

TEST_F(ComparisonTest, AFigureWiderThanItsPieceIsKeptWhole) {
  // Ten million is one character wider than the lump sum's piece: kept whole,
  // one blank after the year; the total invested fills its piece and stands
  // one blank after the inflation rate.
  ASSERT_TRUE(Run({"10000000", "0", "10", "5", "0", "0"}).completed);
  // The value is 10,000,000 * 1.1 to the fifth power = 16,105,100. Its 13 characters fit the last
  // piece of 14, so that one needs no widening.
  EXPECT_EQ(state.SummaryLines[1],
            "  5"
            " 10,000,000.00"
            "         .00"
            "  10.00%"
            "    .00%"
            "    .00%"
            " 10,000,000.00"
            " 16,105,100.00" +
                std::string(kUnderlineBlock));
}

TEST_F(ComparisonTest, SixteenthRunGoesToTheSecondLineAndTheTwentyThirdIsRefused) {
  for (int run = 1; run <= 22; ++run) {
    ASSERT_TRUE(Run({"0", "1000", "20", "25", "0", "0"}).completed) << run;
    // Fifteen runs fit in the first summary string. The second must still be empty here and
    // receives its first line with the next run.
    if (run == 15) {
      EXPECT_EQ(state.SummaryLines[2], "");
    }
    if (run == 16) {
      EXPECT_EQ(state.SummaryLines[2], kExampleOneLine + std::string(kUnderlineBlock));
    }
  }
  EXPECT_EQ(state.ChartLabels(0, 22), "Row  22");
  EXPECT_EQ(planner.Grid[22][7], "566,377.30");

  const std::string firstLines = state.SummaryLines[1];
  // The lump sum differs from the earlier runs, so a refused run that still wrote to row 22 would
  // show up there as 5,000.00.
  const auto outcome = Run({"5000", "1000", "20", "25", "0", "0"});
  EXPECT_FALSE(outcome.completed);
  EXPECT_EQ(outcome.messages, (std::vector<Message>{{"Limit is 22 entries", "Help"}}));
  // Reaching the limit keeps the count at 22, unlike a wrong entry, which sets it to 0.
  EXPECT_EQ(state.ResultRowCount, 22);
  EXPECT_EQ(planner.ComparisonCount, 22);
  EXPECT_EQ(state.SummaryLines[1], firstLines);
  EXPECT_EQ(planner.Grid[22][1], ".00");
}

TEST_F(ComparisonTest, AFailedRunAddsNoRowAndKeepsEarlierOnes) {
  ASSERT_TRUE(Run({"0", "1000", "20", "25", "0", "0"}).completed);
  const auto outcome = Run({"0", "1000", "20", "60", "0", "0"});
  EXPECT_EQ(outcome.messages,
            (std::vector<Message>{{"Wrong entry, 50 Years limit.", "Investment Growth Comparisons"}}));
  EXPECT_EQ(planner.ComparisonCount, 1);
  // The count of results drops to 0 after a wrong entry, while ComparisonCount and the grid still
  // hold the first run.
  EXPECT_EQ(state.ResultRowCount, 0);
  EXPECT_EQ(planner.Grid[1][7], "566,377.30");
  EXPECT_EQ(planner.Grid[2][7], "");
}

TEST(SavingsDefaults, FieldsShowTheDefaultsFormatted) {
  SessionState state;
  state.ScreenMode = 1;
  state.CurrencySymbol = "$";
  SavingsPlanner planner;
  LoadSavingsPlanner(state, planner);
  EXPECT_EQ(SavingsFieldText(state, kLumpSum, true), "           $.00");
  // The last argument changes the padding: the same zero amount has fewer leading blanks when it
  // is false.
  EXPECT_EQ(SavingsFieldText(state, kLumpSum, false), "         $.00");
  EXPECT_EQ(SavingsFieldText(state, kYearlyAmount, true), "    $1,000.00");
  EXPECT_EQ(SavingsFieldText(state, kIncreaseRate, true), "           .00%");
  EXPECT_EQ(SavingsFieldText(state, kGrowthRate, true), "         20.00%");
  EXPECT_EQ(SavingsFieldText(state, kInflationRate, true), "           .00%");
  EXPECT_EQ(SavingsFieldText(state, kYears, true), "               25");
  EXPECT_EQ(state.GridRowCount, 25);
  // A freshly loaded planner already has its minimum of 25 rows, before anything is calculated.
  EXPECT_EQ(planner.Grid.size(), 25u);
  EXPECT_EQ(planner.Grid[0].size(), 4u);
}

struct YearEndCase {
  const char* deposit;
  const char* rate;
  Int16 periods;
  const char* want;
};

// Each deposit earns simple interest for the periods left. 100 at 12% over 12 periods is 1% a
// period on 12 + 11 + ... + 1 = 78 deposit-periods: 1,200 + 78 = 1,278. The 333.33 case gives
// 702.9096 and checks the rounding to 702.91.
TEST(YearEndAmount, SumsSimpleInterestWithinTheYearToTheCent) {
  const YearEndCase cases[] = {
      {"100", "12", 12, "1278"},           {"250", "8", 4, "1050"},
      {"100", "10", 12, "1265"},           {"333.33", "7.25", 2, "702.91"},
      {"1234.56", "9.99", 12, "15616.38"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(YearEndAmount(C(c.deposit), C(c.rate), c.periods), C(c.want)) << c.deposit << " at " << c.rate;
  }
  // A rate of zero yields no value at all, not the plain sum of 1,200.
  EXPECT_EQ(YearEndAmount(C("100"), C("0"), 12), std::nullopt);
}

TEST(SavingsHelp, CarriesTheSymbolAndTheModeText) {
  const std::string planning = SavingsHelpText(1, "€");
  // rfind with position 0 matches only at the start of the text, so this is a prefix test. The
  // strings are compared character for character, spelling and blanks included.
  EXPECT_EQ(planning.rfind(" Always PgDn to End to read all text.          For results click Calculate.\r\n", 0), 0u);
  EXPECT_NE(planning.find("Shows the future value of €1,000.00 invested each year for 25 years"), std::string::npos);
  EXPECT_NE(planning.find("Shows you the future value of €30,000.00 at a 5% annnual inflation Rate"),
            std::string::npos);
  EXPECT_NE(planning.find("For more complex calculations use several steps."), std::string::npos);
  EXPECT_NE(planning.find(std::string(50, ' ') + "End"), std::string::npos);

  const std::string comparisons = SavingsHelpText(2, "$");
  EXPECT_EQ(comparisons.rfind(" Change entries in any Input Box and click Calculate for comparisions.\r\n", 0), 0u);
  // The advice on complex calculations belongs to the planning help, so mode 2 must not contain
  // it.
  EXPECT_EQ(comparisons.find("For more complex calculations"), std::string::npos);
  EXPECT_NE(comparisons.find("Shows the future value of $1,000.00"), std::string::npos);
}

}  // namespace
}  // namespace zephora
