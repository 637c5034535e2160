// The mortgage and loan calculator through the calculator shape: the term
// field's own store, the lists taking only a pick, the load-time texts of
// each kind, a reset forgetting the results.
#include "mortgage/mortgage_calculator.hpp"

#include <gtest/gtest.h>

#include "mortgage/mortgage_choices.hpp"
#include "mortgage/mortgage_defaults.hpp"
#include "support/calculator_typing.hpp"

namespace zephora {
namespace {

using testing_support::ColumnWidths;
using testing_support::HasData;
using testing_support::HelpLines;
using testing_support::TypeInto;
using Row = std::vector<std::string>;

// Shares one session state and one calculator within a test. Open must run first, because the
// defaults and the field list depend on the kind of loan.
class MortgageCalculatorTest : public ::testing::Test {
 protected:
  void Open(Int16 kind) {
    // The date form is set outside the session state, so it is fixed here to keep the tests
    // independent of whatever form was in force before.
    SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'});
    state.CurrencySymbol = "$";
    state.TodayText = "1/15/2024";
    // Set before LoadDefaults, which picks the opening figures by kind.
    state.LoanKind = kind;
    calculator.LoadDefaults(state);
  }
  // Rebuilds the field list and returns a reference into it. The next call replaces the list, so a
  // reference from an earlier call must not be used after that.
  const FieldSpec& Field(const char* name) {
    fields = calculator.Fields(state);
    for (const auto& field : fields) {
      if (std::string(field.name) == name) return field;
    }
    // Ends the test with the missing name when no field matches, as there is no element to refer
    // to.
    throw std::out_of_range(name);
  }
  SessionState state;
  MortgageCalculator calculator;
  // Kept as a member so that the reference returned by Field outlives the call.
  std::vector<FieldSpec> fields;
};

TEST_F(MortgageCalculatorTest, TheTermFieldKeepsItsLimitAndShowsMonthsForALoan) {
  struct Case {
    Int16 kind;
    const char* typed;
    std::vector<Message> messages;
    // The text as redisplayed on leaving the field: right-aligned, and in months for a loan.
    const char* shown;
    // Years for both kinds. A loan of 500 months is cut to 480 and stored as 480 / 12 = 40.
    Currency stored;
  };
  const Case cases[] = {
      {kMortgageKind, "45", {{"Wrong entry, 40 Years limit.", "Help"}}, "              40", Currency(40)},
      {kMortgageKind, "30", {}, "              30", Currency(30)},
      {kLoanKind, "500", {{"Wrong entry, 480 Month limit.", "Help"}}, "             480", Currency(40)},
      {kLoanKind, "50", {}, "              50", Currency::FromScaled(41667)},  // 50 / 12 to four decimals
  };
  for (const auto& c : cases) {
    Open(c.kind);
    const FieldLeave leave = TypeInto(calculator, state, "term", c.typed);
    EXPECT_EQ(leave.messages, c.messages) << c.typed;
    EXPECT_EQ(leave.text, c.shown) << c.typed;
    EXPECT_EQ(state.InputValues[3], c.stored) << c.typed;
  }
}

TEST_F(MortgageCalculatorTest, TheListsTakeNoKeysOnlyAPick) {
  Open(kMortgageKind);
  // This reference is good until Field is called again for "FreqPmt", so its last use comes before
  // that call.
  const FieldSpec& compounding = Field("Comperiod");
  // The key is refused even though "Monthly" starts with that letter.
  EXPECT_EQ(TypeKeys(compounding, "M").dropped, 'M');
  EXPECT_STREQ(compounding.next, "FreqPmt");
  // The leading spaces belong to the list entry, and the choice is compared with them included.
  LeaveField(compounding, state, "   Semiannual", true);
  LeaveField(Field("FreqPmt"), state, " Biweekly(Acc)", true);
  EXPECT_EQ(calculator.Choices().compounding, "   Semiannual");
  EXPECT_EQ(calculator.Choices().frequency, " Biweekly(Acc)");
  ASSERT_TRUE(calculator.Calculate(state).completed);
  // The picked frequency has reached the calculation: biweekly payments number 26 a year, where
  // the default monthly choice gives 12.
  EXPECT_EQ(calculator.ResultBoxes(state).NumPmtsYear, "          26");

  // Called after a successful calculation, so that there are results to lose; both the boxes and
  // the grid must come back empty.
  calculator.ForgetResults(state);
  EXPECT_EQ(calculator.ResultBoxes(state).InMonthPI, "");
  EXPECT_FALSE(HasData(calculator.GridTexts(state)));
  calculator.LoadDefaults(state);  // a fresh screen has the monthly choices again
  EXPECT_EQ(calculator.Choices().compounding, "      Monthly");
}

TEST_F(MortgageCalculatorTest, EachKindOpensWithItsTexts) {
  struct Case {
    Int16 kind;
    const char* caption;
    // The loan's term reads 48 although 4 years are stored.
    Row shown;  // principal, rate, term
  };
  const Case cases[] = {
      {kMortgageKind, "Mortgage Tables", {"   $100,000.00", "        10.125%", "            25"}},
      {kLoanKind, "Personal Loan Tables", {"   $20,000.00", "         10.125%", "            48"}},
  };
  for (const auto& c : cases) {
    Open(c.kind);
    EXPECT_EQ(calculator.Caption(state), c.caption);
    const Row shown = {calculator.LoadTimeText(state, Field("InPrincipal")),
                       calculator.LoadTimeText(state, Field("InRate")),
                       calculator.LoadTimeText(state, Field("InTerm"))};
    EXPECT_EQ(shown, c.shown) << c.caption;
    EXPECT_EQ(calculator.LoadTimeText(state, Field("FreqPmt")), "      Monthly");
  }
  // The loop ends with the loan open, so these are the loan's terms in months.
  EXPECT_EQ(Field("InTerm").listItems, (Row{"24", "36", "48", "60"}));
}

TEST_F(MortgageCalculatorTest, LayoutAndHelp) {
  Open(kMortgageKind);
  EXPECT_EQ(ColumnWidths(calculator.Grid(state)), (std::vector<int>{1075, 1105, 1205, 1255, 1255, 1255}));
  auto lines = HelpLines(calculator.HelpText(state));
  ASSERT_EQ(lines.size(), 26U);
  // Indexes count from 0. The figures in the help are examples and need not match the opening
  // inputs: the rate here is 6.125 against 10.125 on the screen, and the loan's help uses
  // 10,000.00 over 60 months against 20,000.00 over 48.
  EXPECT_EQ(lines[2], "100,000.00");
  EXPECT_EQ(lines[5], "       6.125");
  EXPECT_EQ(lines[9], "           25");
  Open(kLoanKind);
  lines = HelpLines(calculator.HelpText(state));
  ASSERT_EQ(lines.size(), 29U);
  EXPECT_EQ(lines[2], "10,000.00");
  EXPECT_EQ(lines[6], "      6.125");
  EXPECT_EQ(lines[10], "          60");
}

}  // namespace
}  // namespace zephora
