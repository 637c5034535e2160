// The retirement income and capital-required calculators through the one
// calculator shape: their fields by mode, the year limit of the fields, what
// the grid shows after a refusal and a reset, their layouts and help texts.
#include <gtest/gtest.h>

#include "retire/capital_calculator.hpp"
#include "retire/retirement_calculator.hpp"
#include "support/calculator_typing.hpp"

namespace zephora {
namespace {

using testing_support::Arguments;
using testing_support::ColumnWidths;
using testing_support::HasData;
using testing_support::HelpLines;
using testing_support::TypeInto;
using Names = std::vector<std::string>;

// Typing returns a list of messages, so comparing it with this one-element list also proves that
// no second message was shown.
const std::vector<Message> kFiftyYears = {{"Wrong entry, 50 year limit.", "Help"}};

// Each test starts with a fresh state in percentage mode. A test that needs the other mode
// switches the state, since the calculator reads its mode from there.
class RetirementCalculatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.CurrencySymbol = "$";
    calculator.LoadDefaults(state);
  }
  SessionState state;
  RetirementCalculator calculator;
};

TEST_F(RetirementCalculatorTest, TheFixedAmountModeHidesTheYearsAndTakesMoney) {
  EXPECT_EQ(Arguments(calculator, state), (Names{"capital", "rate", "withdraw", "years"}));
  EXPECT_EQ(calculator.Chart(state), ChartSource::RetirementPercentage);

  SetUpWithdrawalChoice(state, WithdrawalChoice::FixedAmount);
  // The fields follow the mode held in the state, so they are asked for after the switch. The list
  // stays in a local because the withdrawal reference below points into it.
  const auto fields = calculator.Fields(state);
  EXPECT_EQ(Arguments(calculator, state), (Names{"capital", "rate", "withdraw"}));
  const FieldSpec& withdrawal = fields.back();
  EXPECT_EQ(withdrawal.kind, FieldKind::Money);
  EXPECT_STREQ(withdrawal.next, "RCalc");  // Enter goes straight to Calculate
  EXPECT_EQ(withdrawal.listItems, (Names{"1000", "2000", "3000", "4000"}));
  EXPECT_EQ(calculator.Chart(state), ChartSource::RetirementFixed);
}

TEST_F(RetirementCalculatorTest, SixtyYearsAreFiftyWithTheFieldsMessage) {
  EXPECT_EQ(TypeInto(calculator, state, "years", "60").messages, kFiftyYears);
  // The field cuts the entry itself: 50 is already stored before Calculate runs, so Calculate
  // completes. The engine refuses a count above 50 when one reaches it.
  EXPECT_EQ(state.InputValues[4], Currency(50));
  ASSERT_TRUE(calculator.Calculate(state).completed);
  EXPECT_EQ(state.ResultRowCount, 50);
  const GridRows rows = calculator.GridTexts(state);
  ASSERT_EQ(rows.size(), 54U);  // 50 years, an empty row, the totals and one spare
  // Index 0 is the heading row and 1 to 50 are the years, so 51 is the empty row, 52 the totals
  // and 53 the spare.
  EXPECT_EQ(rows[52][0], "Total:");
}

TEST_F(RetirementCalculatorTest, ARefusalAndAResetLeaveTheEmptyGrid) {
  // Results have to exist first, otherwise the empty grid after ForgetResults would prove nothing.
  ASSERT_TRUE(calculator.Calculate(state).completed);
  EXPECT_TRUE(HasData(calculator.GridTexts(state)));
  calculator.ForgetResults(state);
  EXPECT_FALSE(HasData(calculator.GridTexts(state)));

  TypeInto(calculator, state, "capital", "0");  // nothing to withdraw from
  EXPECT_FALSE(calculator.Calculate(state).completed);
  const GridRows rows = calculator.GridTexts(state);
  // Without results the grid keeps 25 rows, with the headings in row 0 and no figures below.
  // HasData is false here although the headings are present, so it does not count them.
  EXPECT_EQ(rows.size(), 25U);
  EXPECT_EQ(rows[0][0], " Year Number");
  EXPECT_FALSE(HasData(rows));
}

TEST(CapitalCalculatorTest, SixtyYearsAreFiftyWithTheFieldsMessage) {
  SessionState state;
  CapitalCalculator calculator;
  calculator.LoadDefaults(state);
  EXPECT_EQ(Arguments(calculator, state), (Names{"capital", "rate", "years"}));
  EXPECT_EQ(TypeInto(calculator, state, "years", "60").messages, kFiftyYears);
  ASSERT_TRUE(calculator.Calculate(state).completed);
  EXPECT_EQ(state.ResultRowCount, 50);
  EXPECT_EQ(calculator.GridTexts(state).size(), 54U);  // n + 4 rows
  TypeInto(calculator, state, "rate", "0");            // the formula divides by zero
  EXPECT_FALSE(calculator.Calculate(state).completed);
  // The completed run above left 50 years in the state. An empty grid now shows that the failed
  // run dropped them instead of leaving old figures beside new inputs.
  EXPECT_FALSE(HasData(calculator.GridTexts(state)));
}

TEST(RetirementCalculatorsLayout, ColumnsAreTheDefaultWidthWidened) {
  SessionState state;
  const RetirementCalculator retirement;
  const CapitalCalculator capital;
  // 555 twips each, plus 300, 1350, 1410, 1450 and 365, 1400, 1400, 1450.
  EXPECT_EQ(ColumnWidths(retirement.Grid(state)), (std::vector<int>{855, 1905, 1965, 2005}));
  EXPECT_EQ(ColumnWidths(capital.Grid(state)), (std::vector<int>{920, 1955, 1955, 2005}));
  // Both calculators share the heading height and the alignment of the outer columns, so one loop
  // checks them; only the widths differ.
  for (const GridLayout& layout : {retirement.Grid(state), capital.Grid(state)}) {
    EXPECT_EQ(layout.headingRowHeightTwips, 500);
    EXPECT_EQ(layout.columns[0].data, GridAlignment::Centre);
    EXPECT_EQ(layout.columns[3].data, GridAlignment::Right);
  }
}

TEST(RetirementCalculatorsHelp, ExamplesStandLevelWithTheirFields) {
  struct Case {
    std::string text;
    std::size_t lineCount;
    std::size_t line;  // from 1
    std::string want;
  };
  const std::string end = std::string(50, ' ') + "End";
  const Case cases[] = {
      {RetirementHelpText(0, "€"), 24, 18, "          25"},
      {RetirementHelpText(0, "€"), 24, 24, end},
      {RetirementHelpText(2, "€"), 23, 13, "   1,000.00"},
      {RetirementHelpText(2, "€"), 23, 23, end},
      {CapitalHelpText("€"), 28, 26, " to €100,000.00 at 20% compounded over 25 Years."},
      {CapitalHelpText("€"), 28, 8, "           20%"},
  };
  for (const auto& c : cases) {
    const auto lines = HelpLines(c.text);
    // The count is asserted before the indexing below, so a text that has become too short ends
    // the test instead of reading past the last line.
    ASSERT_EQ(lines.size(), c.lineCount) << c.want;
    EXPECT_EQ(lines[c.line - 1], c.want);
  }
  EXPECT_EQ(HelpLines(RetirementHelpText(0, "€"))[19].rfind("Shows €100,000.00 lump sum", 0), 0U);
  EXPECT_EQ(HelpLines(RetirementHelpText(0, "$"))[1], "");
}

}  // namespace
}  // namespace zephora
