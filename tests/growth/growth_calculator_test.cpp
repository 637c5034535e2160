// The compound growth finder through the calculator shape: the name field
// names the next entry, entries survive a reset, the load-time texts.
// Rates worked by hand: 2^(1/5) = 1.1486984, 2^(1/50) = 1.0139595.
#include "growth/growth_calculator.hpp"

#include <gtest/gtest.h>

#include "support/calculator_typing.hpp"

namespace zephora {
namespace {

using testing_support::Arguments;
using testing_support::ColumnWidths;
using testing_support::HelpLines;
using testing_support::TypeInto;
using Row = std::vector<std::string>;

class GrowthCalculatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.CurrencySymbol = "$";
    calculator.LoadDefaults(state);
  }
  SessionState state;
  GrowthCalculator calculator;
};

TEST_F(GrowthCalculatorTest, TheNameFieldNamesTheNextEntryAndKeepsTwentyFiveCharacters) {
  EXPECT_EQ(Arguments(calculator, state), (Row{"cost", "value", "years", "name"}));
  ASSERT_TRUE(calculator.Calculate(state).completed);
  const FieldLeave leave = TypeInto(calculator, state, "name", "A name of more than twenty-five characters");
  EXPECT_EQ(leave.text, "A name of more than twent");
  EXPECT_EQ(calculator.InvestmentName(), "A name of more than twent");
  calculator.ForgetResults(state);  // the entries stay
  ASSERT_TRUE(calculator.Calculate(state).completed);
  const GridRows rows = calculator.GridTexts(state);
  EXPECT_EQ(rows[1], (Row{"XYZ mutual fund.", "5", "$10,000.00", "$20,000.00", "14.870%", "100.00%"}));
  EXPECT_EQ(rows[2][0], "A name of more than twent");
  EXPECT_EQ(state.ChartLabels(0, 2), "A name of more than twent");
}

TEST_F(GrowthCalculatorTest, EightyYearsAreFiftyWithTheFieldsMessage) {
  const FieldLeave leave = TypeInto(calculator, state, "years", "80");
  EXPECT_EQ(leave.messages, (std::vector<Message>{{"Wrong entry, 50 year limit.", "Help"}}));
  EXPECT_EQ(leave.text, std::string(17, ' ') + "50");
  ASSERT_TRUE(calculator.Calculate(state).completed);
  EXPECT_EQ(calculator.GridTexts(state)[1][4], "1.396%");
}

TEST_F(GrowthCalculatorTest, LoadTextsShowTheCurrencySymbolOfTheSettings) {
  const auto fields = calculator.Fields(state);
  const auto shown = [&] {
    return Row{calculator.LoadTimeText(state, fields[0]), calculator.LoadTimeText(state, fields[1]),
               calculator.LoadTimeText(state, fields[2]), calculator.LoadTimeText(state, fields[3])};
  };
  state.CurrencySymbol = "$";
  EXPECT_EQ(shown(), (Row{"      $10,000.00", "      $20,000.00", "               5", "XYZ mutual fund."}));
  state.CurrencySymbol = "€";  // one character of the 16
  EXPECT_EQ(shown(), (Row{"      €10,000.00", "      €20,000.00", "               5", "XYZ mutual fund."}));
}

TEST_F(GrowthCalculatorTest, LayoutAndHelp) {
  const GridLayout layout = calculator.Grid(state);
  EXPECT_EQ(ColumnWidths(layout), (std::vector<int>{2125, 755, 1305, 1305, 955, 955}));
  EXPECT_EQ(layout.columns[1].data, GridAlignment::Centre);  // the term is centred too
  EXPECT_EQ(layout.columns[2].data, GridAlignment::Right);
  const auto lines = HelpLines(FindCompoundHelpText("€"));
  ASSERT_EQ(lines.size(), 30U);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[13], " Example 3. Stripped Bond with a redemption value of €1,000.00 in 6 years");
  EXPECT_EQ(lines[29], std::string(50, ' ') + "End");
}

}  // namespace
}  // namespace zephora
