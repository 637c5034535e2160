// The investment planner through the calculator shape: its fields typed as
// the command line and the screen type them, what a reset forgets, the grid's
// layout by mode.
#include "invest/investment_calculator.hpp"

#include <gtest/gtest.h>

#include "base/number_text.hpp"
#include "support/calculator_typing.hpp"

namespace zephora {
namespace {

// Drives the calculator without a window: a test opens a mode, types into fields or calculates,
// then reads the stored inputs or the grid's texts. Inputs and the row count are in the session
// state, while the comparison count is asked of the calculator, so one pair of objects serves a
// whole test. Amounts are written as text and read by C, which dereferences the result unchecked
// and so needs text that parses.
Currency C(const char* text) { return *ReadCurrency(text); }

class InvestmentCalculatorTest : public ::testing::Test {
 protected:
  // The mode and currency symbol are set before LoadDefaults, which is handed the state. A test
  // may call this again to change mode on the same calculator.
  void Open(Int16 mode) {
    state.ScreenMode = mode;
    state.CurrencySymbol = "$";
    calculator.LoadDefaults(state);
  }
  FieldLeave Enter(const char* argument, const char* keys) {
    return testing_support::TypeInto(calculator, state, argument, keys);
  }
  bool GridHasData() const { return testing_support::HasData(calculator.GridTexts(state)); }

  SessionState state;
  InvestmentCalculator calculator;
};

// One typed entry: the keys as pressed, the index into InputValues they should land in, and the
// amount expected there.
struct TypedCase {
  const char* argument;
  const char* keys;
  int element;
  const char* stored;
};
const TypedCase kTyped[] = {
    {"lump", "12000.5", kLumpSum, "12000.5"},
    {"yearly", "250", kYearlyAmount, "250"},
    {"increase", "-3", kIncreaseRate, "-3"},
    {"rate", "12.5", kGrowthRate, "12.5"},
    {"inflation", "4-5", kInflationRate, "-5"},  // a minus starts a new negative number
    {"years", "30", kYears, "30"},
};

TEST_F(InvestmentCalculatorTest, EachCommandLineNameTypesIntoItsElement) {
  Open(1);
  for (const auto& c : kTyped) {
    const FieldLeave leave = Enter(c.argument, c.keys);
    EXPECT_TRUE(leave.messages.empty()) << c.argument;
    EXPECT_EQ(state.InputValues[c.element], C(c.stored)) << c.argument;
  }
}

TEST_F(InvestmentCalculatorTest, OnlyTheIncreaseAndInflationFieldsTakeAMinus) {
  Open(1);
  for (const auto& field : calculator.Fields(state)) {
    // The minus comes first in "-1", so a field that refuses it reports a dropped key, and one
    // that takes it reports none.
    const TypedKeys typed = TypeKeys(field, "-1");
    const bool takesMinus = std::string(field.argument) == "increase" || std::string(field.argument) == "inflation";
    EXPECT_EQ(typed.dropped.has_value(), !takesMinus) << field.argument;
  }
}

TEST_F(InvestmentCalculatorTest, EightyYearsGiveTheFieldsLimitAndFiftyYearsAreCalculated) {
  Open(1);
  const FieldLeave leave = Enter("years", "80");
  // The message alone does not show the correction; the next check does, with 80 replaced by 50.
  ASSERT_EQ(leave.messages, (std::vector<Message>{{"Wrong entry, 50 year limit.", "Help"}}));
  EXPECT_EQ(state.InputValues[kYears], Currency(50));
  const CalcOutcome outcome = calculator.Calculate(state);
  EXPECT_TRUE(outcome.completed);
  EXPECT_EQ(state.ResultRowCount, 50);
  const GridRows rows = calculator.GridTexts(state);
  // A year's row index equals its number here, so year 50 is at row 50, row 51 is empty and the
  // totals are at 52.
  EXPECT_EQ(rows.at(50).at(0), "50");
  EXPECT_EQ(rows.at(52).at(0), "Total:");  // one empty row between the last year and the totals
}

TEST_F(InvestmentCalculatorTest, ForgettingResultsEmptiesThePlanningGridButKeepsComparisons) {
  Open(1);
  ASSERT_TRUE(calculator.Calculate(state).completed);
  // Without data at this point, the check after forgetting would pass without proving anything.
  ASSERT_TRUE(GridHasData());
  calculator.ForgetResults(state);
  EXPECT_FALSE(GridHasData());

  Open(2);
  ASSERT_TRUE(calculator.Calculate(state).completed);
  EXPECT_EQ(calculator.ComparisonCount(), 1);
  calculator.ForgetResults(state);
  // The comparison's row is still in the grid, its first cell unchanged.
  EXPECT_EQ(calculator.GridTexts(state).at(1).at(0), "25");
}

TEST_F(InvestmentCalculatorTest, GridColumnsAreTheDefaultWidthWidenedByMode) {
  struct LayoutCase {
    Int16 mode;
    int headingHeight;
    std::vector<int> widths;
  };
  // 555 twips each, plus the planner's extra widths.
  const LayoutCase cases[] = {
      {1, 500, {855, 1955, 1955, 2065}},
      {2, 510, {475, 965, 955, 780, 780, 780, 1055, 1215}},
  };
  for (const auto& c : cases) {
    Open(c.mode);
    const GridLayout layout = calculator.Grid(state);
    EXPECT_EQ(layout.headingRowHeightTwips, c.headingHeight) << c.mode;
    // Stops the test on a wrong column count, since the loop indexes the layout by the expected
    // widths.
    ASSERT_EQ(layout.columns.size(), c.widths.size()) << c.mode;
    for (std::size_t i = 0; i < c.widths.size(); ++i) {
      EXPECT_EQ(layout.columns[i].widthTwips, c.widths[i]) << c.mode << " column " << i;
      EXPECT_EQ(layout.columns[i].data, i == 0 ? GridAlignment::Centre : GridAlignment::Right);
      EXPECT_EQ(layout.columns[i].heading, GridAlignment::Centre);
    }
  }
}

}  // namespace
}  // namespace zephora
