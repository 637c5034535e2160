/*
 * Exercises the entry of additional yearly payments and their effect on a mortgage or loan
 * calculation. The dialog object works directly on the session state: leaving its fields stores
 * amounts by year, and closing or erasing settles their count. The engine later reads the same
 * amounts, applies those that fit and lists them below the schedule. Because the state is shared,
 * the dialog tests reopen it to see what was kept, while the engine tests write amounts and count
 * into it themselves.
 */
#include "mortgage/additional_payments.hpp"

#include <gtest/gtest.h>

#include "mortgage_test_support.hpp"

namespace zephora {
namespace {

using testing_support::MortgageScreen;

// Types a year and an amount into the dialog as the user does.
void Enter(AdditionalPaymentsEntry& dialog, std::vector<Message>& messages, const char* year, const char* amount) {
  // Both Leave functions return a message when they refuse and nothing when they accept, so a true
  // result here means refusal.
  if (auto refused = dialog.LeaveYearField(year)) {
    messages.push_back(*refused);
    return;  // the focus stays in the year field
  }
  bool stored = false;
  if (auto refused = dialog.LeaveAmountField(year, amount, stored)) {
    messages.push_back(*refused);
  }
}

TEST(AdditionalPaymentsDialog, OffersTheYearsOfTheTerm) {
  struct Case {
    double termYears;
    Int16 offered;
    std::size_t gridRows;
  };
  // A half year rounds to the even neighbour: 2.5 offers 2 years and 3.5 offers 4. The grid needs
  // a heading and one row a year, 26 for 25 years, but never has fewer than 20 rows here.
  const Case cases[] = {{25, 25, 26}, {10, 10, 20}, {40, 40, 41}, {2.5, 2, 20}, {3.5, 4, 20}};
  for (const auto& c : cases) {
    MortgageScreen screen;
    // Input 3 is the term in years. It has to be set before the dialog is created, which reads it
    // to decide the years on offer.
    screen.state.InputValues[3] = ToCurrency(c.termYears);
    AdditionalPaymentsEntry dialog(screen.state);
    EXPECT_EQ(screen.state.PrePayYears, c.offered) << c.termYears;
    const GridRows rows = dialog.Rows();
    EXPECT_EQ(rows.size(), c.gridRows) << c.termYears;
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Year Number", "Amount of Payment"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"1", ".00"}));
    EXPECT_EQ(rows[static_cast<std::size_t>(c.offered)][0], std::to_string(c.offered));
  }
}

TEST(AdditionalPaymentsDialog, AcceptsAndRefusesEntries) {
  MortgageScreen screen;  // 25 years
  AdditionalPaymentsEntry dialog(screen.state);
  std::vector<Message> messages;
  Enter(dialog, messages, "26", "1000");
  Enter(dialog, messages, "3", "500");
  Enter(dialog, messages, "0", "700");
  Enter(dialog, messages, "25", "1234.5");
  Enter(dialog, messages, "7", "");  // no amount: nothing happens
  // Two messages for five entries: year 26 lies past the term and year 0 is not valid. The empty
  // amount for year 7 passes silently.
  EXPECT_EQ(messages, (std::vector<Message>{{" Year number does not exist.", "Help"},
                                            {" Must have a valid year number.", "Help"}}));
  EXPECT_EQ(screen.state.AdditionalPayments(2, 3), Currency(500));
  // Scaled values count ten-thousandths, so 12345000 is 1,234.50.
  EXPECT_EQ(screen.state.AdditionalPayments(2, 25), Currency::FromScaled(12345000));
  EXPECT_EQ(screen.state.AdditionalPayments(2, 0), Currency(0));
  EXPECT_EQ(dialog.Rows()[3][1], "500.00");
  EXPECT_EQ(dialog.Rows()[25][1], "1,234.50");
  // Year 7 was accepted as the selection even though no amount followed it.
  EXPECT_FLOAT_EQ(dialog.SelectedYear(), 7.0F);

  dialog.Ok();
  // Ok sets the count from the amounts stored, here those for years 3 and 25.
  EXPECT_EQ(screen.state.AdditionalPaymentCount, 2);

  // Reopening shows the amounts again with their year numbers.
  AdditionalPaymentsEntry reopened(screen.state);
  EXPECT_EQ(reopened.Rows()[3], (std::vector<std::string>{"3", "500.00"}));
  reopened.EraseAll();
  // Erasing resets the count at once, without waiting for Ok.
  EXPECT_EQ(screen.state.AdditionalPaymentCount, 0);
  EXPECT_EQ(screen.state.AdditionalPayments(2, 3), Currency(0));
  EXPECT_EQ(reopened.Rows()[25][1], ".00");
}

// Escape leaves the amounts and their count as the dialog found them: those
// typed and stored while it was open are gone, earlier ones are kept.
TEST(AdditionalPaymentsDialog, CancelPutsBackTheAmountsItFound) {
  MortgageScreen screen;
  std::vector<Message> messages;
  AdditionalPaymentsEntry first(screen.state);
  Enter(first, messages, "3", "500");
  first.Ok();
  AdditionalPaymentsEntry second(screen.state);
  Enter(second, messages, "3", "900");
  Enter(second, messages, "5", "250");
  // Erasing in the middle shows that Cancel returns to the state at opening and does not merely
  // undo the last entry.
  second.EraseAll();
  Enter(second, messages, "7", "100");
  second.Cancel();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(screen.state.AdditionalPayments(2, 3), Currency(500));
  EXPECT_EQ(screen.state.AdditionalPayments(2, 5), Currency(0));
  EXPECT_EQ(screen.state.AdditionalPayments(2, 7), Currency(0));
  // The count has to come back too, since EraseAll had set it to 0.
  EXPECT_EQ(screen.state.AdditionalPaymentCount, 1);
}

TEST(AdditionalPaymentsDialog, ALongerTermTypedLaterStillNumbersEveryYear) {
  MortgageScreen screen;
  screen.state.InputValues[3] = Currency(10);
  std::vector<Message> messages;
  AdditionalPaymentsEntry first(screen.state);
  Enter(first, messages, "2", "100");
  first.Ok();
  screen.state.InputValues[3] = Currency(25);
  AdditionalPaymentsEntry second(screen.state);
  // With 10 years the grid stopped at row 19. Row 20 exists only for the longer term and must get
  // its number even though amounts were stored under the shorter one.
  EXPECT_EQ(second.Rows()[20][0], "20");
  EXPECT_EQ(second.Rows()[2], (std::vector<std::string>{"2", "100.00"}));
}

TEST(AdditionalPaymentsDialog, YearsATermNoLongerOffersAreCountedAndErasedToo) {
  // 700.00 in year 20 of a 25-year term; the term is then shortened to 10 years.
  MortgageScreen screen;
  std::vector<Message> messages;
  AdditionalPaymentsEntry first(screen.state);
  Enter(first, messages, "20", "700");
  Enter(first, messages, "2", "100");
  first.Ok();
  EXPECT_EQ(screen.state.AdditionalPaymentCount, 2);

  screen.state.InputValues[3] = Currency(10);
  AdditionalPaymentsEntry shorter(screen.state);
  // Ok counts again over the stored amounts, including those beyond the 10 years now offered.
  shorter.Ok();
  // Year 20 is not offered but still stored: it still counts.
  EXPECT_EQ(screen.state.AdditionalPaymentCount, 2);
  // Must reach past the offered years; otherwise the 700.00 in year 20 would return once the term
  // is lengthened.
  shorter.EraseAll();
  EXPECT_EQ(screen.state.AdditionalPayments(2, 20), Currency(0));

  // Lengthened again, nothing unseen is applied.
  screen.state.InputValues[3] = Currency(25);
  screen.AllView();
  ASSERT_TRUE(screen.Calculate().completed);
  EXPECT_TRUE(screen.results.applied.empty());
  // 25 years of 12 payments. An amount still being applied would end the schedule earlier.
  EXPECT_EQ(screen.state.GridRowCount, 300);
}

TEST(AdditionalPaymentsDialog, AnAmountUnderARefusedYearWaitsForAValidYear) {
  MortgageScreen screen;  // 25 years
  AdditionalPaymentsEntry dialog(screen.state);
  // An empty result means the year was accepted.
  ASSERT_FALSE(dialog.LeaveYearField("3"));
  bool stored = false;
  ASSERT_FALSE(dialog.LeaveAmountField("3", "500", stored));
  ASSERT_TRUE(stored);
  // 26 is refused; the amount typed after it is not stored against year 3.
  EXPECT_EQ(dialog.LeaveYearField("26"), kYearDoesNotExistMessage);
  // The amount field repeats the year's own message and leaves the stored flag false.
  EXPECT_EQ(dialog.LeaveAmountField("26", "900", stored), kYearDoesNotExistMessage);
  EXPECT_FALSE(stored);
  EXPECT_EQ(screen.state.AdditionalPayments(2, 3), Currency(500));
  // Corrected to 4, the amount goes to year 4.
  ASSERT_FALSE(dialog.LeaveYearField("4"));
  ASSERT_FALSE(dialog.LeaveAmountField("4", "900", stored));
  EXPECT_EQ(screen.state.AdditionalPayments(2, 4), Currency(900));
  EXPECT_EQ(screen.state.AdditionalPayments(2, 3), Currency(500));
}

// What goes in are the amounts by year; rows, applied and total are what the engine must give
// back.
struct Applied {
  const char* name;
  std::vector<std::pair<Int16, double>> amounts;  // year, amount
  int rows;
  std::vector<AppliedAdditionalPayment> applied;
  const char* total;
};

TEST(AdditionalPayments, TheEngineAppliesAnAmountOnlyWhileItDoesNotPayOffMore) {
  // The default loan: 20,000.00 at 10.125 % over 48 months. Before the first
  // payment of year 2 the balance less the previous principal part is 15,356.37126...
  const Applied cases[] = {
      {"an amount below that is applied and pays the loan off",
       {{2, 15356.3712}},
       13,
       {{2, Currency::FromScaled(153563712)}},
       "21,963.12"},
      {"an amount of that much is not applied", {{2, 15356.3713}}, 48, {}, "24,405.75"},
      {"nor a larger one", {{2, 20000}}, 48, {}, "24,405.75"},
      {"an amount for a year the loan does not reach is not listed",
       {{3, 100}, {9, 50}},
       48,
       {{3, Currency(100)}},
       "24,384.43"},
  };
  // The first two cases lie one ten-thousandth apart, on either side of 15,356.37126. The lower
  // one is applied and ends the loan with payment 13, the first of year 2; the higher one leaves
  // all 48 payments in place. In the last case year 9 lies beyond the four years of the loan, so
  // only year 3 is listed.
  for (const auto& c : cases) {
    MortgageScreen screen(kLoanKind);
    screen.AllView();
    for (const auto& [year, amount] : c.amounts) {
      screen.state.AdditionalPayments(2, year) = ToCurrency(amount);
    }
    // The amounts bypass the dialog here, so the count that its Ok would set is filled in by hand.
    screen.state.AdditionalPaymentCount = static_cast<Int16>(c.amounts.size());
    ASSERT_TRUE(screen.Calculate().completed) << c.name;
    EXPECT_EQ(screen.state.GridRowCount, c.rows) << c.name;
    EXPECT_EQ(screen.results.applied, c.applied) << c.name;
    // Counts the amounts applied, not those entered: 1 in the last case, where 2 were given.
    EXPECT_EQ(screen.state.SummaryEntryCount, static_cast<Int16>(c.applied.size())) << c.name;
    EXPECT_EQ(Format(screen.results.totalPaid, "####,,###.00"), c.total) << c.name;
    // Whichever way the loan ends, the balance in its last row is zero.
    EXPECT_EQ(screen.Money(4, c.rows), ".00") << c.name;
  }
}

TEST(AdditionalPayments, AppliedAmountsJoinTheFirstPrincipalPartAndAreListed) {
  MortgageScreen screen;
  screen.AllView();
  screen.state.AdditionalPayments(2, 3) = Currency(5000);
  screen.state.AdditionalPayments(2, 5) = ToCurrency(250.5);
  screen.state.AdditionalPaymentCount = 2;
  ASSERT_TRUE(screen.Calculate().completed);
  // Row 25 is the first payment of year 3, after two years of 12 payments.
  EXPECT_EQ(screen.Money(3, 25), "5,090.26");  // 90.26 of the regular payment + 5,000.00
  EXPECT_EQ(screen.Money(4, 25), "92,956.16");
  // The two amounts shorten the 300 payments of the full term to 254.
  EXPECT_EQ(screen.state.GridRowCount, 254);
  EXPECT_EQ(screen.state.SummaryLines[1],
            "Additional  Payments     Applied\r\n\r\n"
            " Year     3              5,000.00\r\n"
            " Year     5                250.50\r\n");
  EXPECT_EQ(screen.state.SummaryEntryCount, 2);

  const GridRows grid = screen.Grid();
  // The totals are two rows below the last payment, and the list of applied amounts follows from
  // row 258.
  ASSERT_EQ(grid.size(), 254u + 2 + 4 + 4);
  EXPECT_EQ(grid[256][0], "Total:");
  EXPECT_EQ(grid[258], (std::vector<std::string>{"Additional ", "Payments  ", "Applied  ", "", "", ""}));
  EXPECT_EQ(grid[260], (std::vector<std::string>{"Year    3", "", "5,000.00", "", "", ""}));
  EXPECT_EQ(grid[261], (std::vector<std::string>{"Year    5", "", "250.50", "", "", ""}));
}

TEST(AdditionalPayments, NothingIsListedWithoutACount) {
  MortgageScreen screen;
  // Stored, but not counted by the dialog's OK: the engine still applies it,
  // only the list of applied amounts is left out.
  screen.state.AdditionalPayments(2, 3) = Currency(5000);
  ASSERT_TRUE(screen.Calculate().completed);
  // Without AllView a row stands for a year, and 255 payments reach into the 22nd. That is one
  // payment more than in the test above, where 250.50 was applied as well.
  EXPECT_EQ(screen.state.GridRowCount, 22);  // 255 payments
  EXPECT_EQ(screen.state.SummaryLines[1], "");
  EXPECT_EQ(screen.state.SummaryEntryCount, 0);
  EXPECT_EQ(screen.Grid().size(), 26u);  // 22 years + 4
}

}  // namespace
}  // namespace zephora
