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

// Each test gets a fresh session with the planner's defaults loaded; GoogleTest builds a new
// fixture object per test, so typed values don't carry over.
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

TEST_F(Plan401KCalculatorTest, TheYearsAreKeptAsTheWholeNumberTheProjectionRuns) {
  // The field takes a decimal point, but keeps the whole number of years the
  // projection will run (a half goes to the even neighbour) and shows that.
  struct Case {
    const char* keys;
    int years;
    const char* shown;
  };
  // Halves are the telling cases: 12.5 and 2.5 go down to the even 12 and 2, 13.5 and 49.5 go up
  // to 14 and 50, while 12.51 is past the half and rounds to 13.
  const Case cases[] = {
      {"12.5", 12, "             12"}, {"13.5", 14, "             14"}, {"12.51", 13, "             13"},
      {"2.5", 2, "              2"},   {"49.5", 50, "             50"}, {"7", 7, "              7"},
  };
  for (const auto& c : cases) {
    const FieldLeave leave = TypeInto(calculator, state, "years", c.keys);
    EXPECT_EQ(state.InputValues[8], Currency(c.years)) << c.keys;
    EXPECT_EQ(leave.text, c.shown) << c.keys;
    EXPECT_TRUE(leave.messages.empty()) << c.keys;
  }
  // The loop ended on 7 years, so 12.5 is typed again before calculating.
  TypeInto(calculator, state, "years", "12.5");
  ASSERT_TRUE(calculator.Calculate(state).completed);
  EXPECT_EQ(state.ResultRowCount, 12);
  EXPECT_EQ(calculator.GridTexts(state)[15][0], "Total:");  // balance, 12 years, an empty row
}

TEST_F(Plan401KCalculatorTest, TheYearsStopAtTheFiftyYearLimit) {
  // An entry over the limit isn't only reported: 75 is replaced by 50, and the 50 result rows
  // below prove that the stored value changed along with the text.
  const FieldLeave leave = TypeInto(calculator, state, "years", "75");
  EXPECT_EQ(leave.messages, (std::vector<Message>{{"Wrong entry, 50 year limit.", "Help"}}));
  EXPECT_EQ(leave.text, "             50");  // the years show in 15 characters
  calculator.ForgetResults(state);
  // With the results forgotten the grid must be empty, so the rows counted next come from the new
  // calculation.
  EXPECT_FALSE(HasData(calculator.GridTexts(state)));
  ASSERT_TRUE(calculator.Calculate(state).completed);
  EXPECT_EQ(state.ResultRowCount, 50);
}

TEST_F(Plan401KCalculatorTest, LayoutLoadTextsAndHelp) {
  EXPECT_EQ(ColumnWidths(calculator.Grid(state)), (std::vector<int>{705, 1305, 1305, 1555, 1555}));
  EXPECT_EQ(calculator.Grid(state).headingRowHeightTwips, 550);
  // Fields are picked by position here: 0 is the balance, 6 the inflation rate and 7 the years.
  const auto fields = calculator.Fields(state);
  EXPECT_EQ(calculator.LoadTimeText(state, fields[0]), "   $10,000.00");
  EXPECT_EQ(calculator.LoadTimeText(state, fields[6]), "           .00%");  // a zero rate has no digit before the point
  EXPECT_EQ(calculator.LoadTimeText(state, fields[7]), "             25");
  const auto lines = HelpLines(calculator.HelpText(state));
  // Checked first, and fatally, because the indexes below would read past the end of a shorter
  // list.
  ASSERT_EQ(lines.size(), 33U);
  EXPECT_EQ(lines[28], " Type in the estimated number of years to retirement.");
  EXPECT_EQ(lines[32], std::string(50, ' ') + "End");
}

}  // namespace
}  // namespace zephora
