// The planner's screen and its calculator declare the same fields and grid:
// what the command line types into is what the screen types into.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "invest/investment_calculator.hpp"
#include "invest/savings_calc_screen.hpp"
#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

// Builds the planner's screen in both modes and holds each field and grid column against what the
// calculator declares for the same state. The screen needs a host to be constructed, but the test
// never navigates, so the requests do nothing.
class NoHost : public ScreenHost {
 public:
  void ExitToMenu() override {}
  void OpenChart() override {}
  void CloseChart() override {}
  void ShowTrendScreen(ScreenId /*id*/) override {}
};

TEST(InvestmentCalculatorScreenTest, TheScreenShowsTheCalculatorsFieldsAndGrid) {
  for (const Int16 mode : {Int16{1}, Int16{2}}) {
    SessionState state;
    // The mode is set before the screen is built and before the calculator is asked, so both
    // describe the same one.
    state.ScreenMode = mode;
    state.CurrencySymbol = "$";
    ScriptedUi ui;
    NoHost host;
    SavingsCalcScreen screen(state, ui, host);
    const InvestmentCalculator calculator;
    for (const FieldSpec& want : calculator.Fields(state)) {
      const FieldSpec& shown = screen.Field(want.name).Spec();
      EXPECT_EQ(shown.element, want.element) << want.name;
      EXPECT_EQ(shown.kind, want.kind) << want.name;
      // The masks are C strings, so their characters are compared, not their addresses.
      EXPECT_STREQ(shown.mask, want.mask) << want.name;
      EXPECT_EQ(shown.width, want.width) << want.name;
      EXPECT_EQ(shown.filter, want.filter) << want.name;
      EXPECT_EQ(shown.minusAllowed, want.minusAllowed) << want.name;
      // A limit on one side only fails here; the values are read only when both sides have one.
      EXPECT_EQ(shown.limit.has_value(), want.limit.has_value()) << want.name;
      if (shown.limit && want.limit) {
        EXPECT_EQ(shown.limit->value, want.limit->value) << want.name;
        EXPECT_EQ(shown.limit->message, want.limit->message) << want.name;
      }
      EXPECT_STREQ(shown.next, want.next) << want.name;
      EXPECT_EQ(shown.listItems, want.listItems) << want.name;
    }
    const GridLayout layout = calculator.Grid(state);
    EXPECT_EQ(screen.Grid().RowHeightTwips(0), layout.headingRowHeightTwips) << mode;
    // Must stop the test on a difference, because the loop below uses the screen's column numbers
    // to index the layout.
    ASSERT_EQ(screen.Grid().Columns(), static_cast<int>(layout.columns.size())) << mode;
    for (int c = 0; c < screen.Grid().Columns(); ++c) {
      EXPECT_EQ(screen.Grid().ColumnWidthTwips(c), layout.columns[static_cast<std::size_t>(c)].widthTwips)
          << mode << " column " << c;
    }
  }
}

}  // namespace
}  // namespace zephora
