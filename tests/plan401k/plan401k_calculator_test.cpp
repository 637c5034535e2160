// The 401(k) planner through the calculator shape.
#include "plan401k/plan401k_calculator.hpp"

#include <gtest/gtest.h>

#include "base/number_text.hpp"
#include "support/calculator_typing.hpp"

namespace zephora {
namespace {

using testing_support::Arguments;
using testing_support::ColumnWidths;
using testing_support::HasData;
using testing_support::HelpLines;
using testing_support::TypeInto;

class Plan401KCalculatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.CurrencySymbol = "$";
    calculator.LoadDefaults(state);
  }
  SessionState state;
  Plan401KCalculator calculator;
};

TEST_F(Plan401KCalculatorTest, EveryFieldTakesTheNumberFilterAndDeleteEmptiesIt) {
  EXPECT_EQ(Arguments(calculator, state), (std::vector<std::string>{"balance", "salary", "employee", "company", "raise",
                                                                    "return", "inflation", "years"}));
  for (const auto& field : calculator.Fields(state)) {
    EXPECT_EQ(field.filter, KeyFilter::Number) << field.name;
    EXPECT_TRUE(field.deleteEmpties) << field.name;
    EXPECT_TRUE(field.listItems.empty()) << field.name;
  }
}

TEST_F(Plan401KCalculatorTest, TheYearsTakeADecimalPointAndTheFiftyYearLimit) {
  TypeInto(calculator, state, "years", "12.5");
  EXPECT_EQ(state.InputValues[8], *ReadCurrency("12.5"));
  ASSERT_TRUE(calculator.Calculate(state).completed);
  EXPECT_EQ(state.ResultRowCount, 12);  // 12.5 converts to the even neighbour

  const FieldLeave leave = TypeInto(calculator, state, "years", "75");
  EXPECT_EQ(leave.messages, (std::vector<Message>{{"Wrong entry, 50 year limit.", "Help"}}));
  EXPECT_EQ(leave.text, "             50");  // the years show in 15 characters
  calculator.ForgetResults(state);
  EXPECT_FALSE(HasData(calculator.GridTexts(state)));
  ASSERT_TRUE(calculator.Calculate(state).completed);
  EXPECT_EQ(state.ResultRowCount, 50);
}

TEST_F(Plan401KCalculatorTest, LayoutLoadTextsAndHelp) {
  EXPECT_EQ(ColumnWidths(calculator.Grid(state)), (std::vector<int>{705, 1305, 1305, 1555, 1555}));
  EXPECT_EQ(calculator.Grid(state).headingRowHeightTwips, 550);
  const auto fields = calculator.Fields(state);
  EXPECT_EQ(calculator.LoadTimeText(state, fields[0]), "   $10,000.00");
  EXPECT_EQ(calculator.LoadTimeText(state, fields[6]), "           .00%");  // a zero rate has no digit before the point
  EXPECT_EQ(calculator.LoadTimeText(state, fields[7]), "             25");
  const auto lines = HelpLines(calculator.HelpText(state));
  ASSERT_EQ(lines.size(), 33U);
  EXPECT_EQ(lines[28], " Type in the estimated number of years to retirement.");
  EXPECT_EQ(lines[32], std::string(50, ' ') + "End");
}

}  // namespace
}  // namespace zephora
