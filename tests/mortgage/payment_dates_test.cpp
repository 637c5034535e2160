/*
 * Checks how payment dates are derived, first as pure date arithmetic and then through a whole
 * mortgage calculation. The arithmetic test compares stepped dates with literal ones around short
 * months, leap days and a year's end. The screen tests set TodayText, which supplies the first
 * payment date, and DateView, which turns dates on, then calculate and read the work table or
 * grid. The dialog test covers the way a typed date reaches TodayText.
 */
#include "mortgage/payment_dates.hpp"

#include <gtest/gtest.h>

#include "mortgage_test_support.hpp"

namespace zephora {
namespace {

using testing_support::Frequency;
using testing_support::MortgageScreen;

// Dereferences the result unchecked, so pass only days that exist in the calendar.
Date D(int y, int m, int d) { return *DateFromCivil(y, m, d); }

TEST(PaymentDates, StepsByFrequencyCountedFromTheFirstDate) {
  struct Case {
    const char* name;
    Date first;
    PaymentFrequency frequency;
    std::vector<Date> want;  // payments 1, 2, 3, ...
  };
  const Case cases[] = {
      {"month ends come back after February",
       D(2024, 1, 31),
       PaymentFrequency::Monthly,
       {D(2024, 1, 31), D(2024, 2, 29), D(2024, 3, 31), D(2024, 4, 30), D(2024, 5, 31)}},
      {"no leap day in 2023",
       D(2023, 1, 31),
       PaymentFrequency::Monthly,
       {D(2023, 1, 31), D(2023, 2, 28), D(2023, 3, 31)}},
      {"a leap day first date", D(2024, 2, 29), PaymentFrequency::Monthly, {D(2024, 2, 29), D(2024, 3, 29)}},
      {"semimonthly: odd a month apart, even 14 days after",
       D(2024, 1, 31),
       PaymentFrequency::Semimonthly,
       {D(2024, 1, 31), D(2024, 2, 14), D(2024, 2, 29), D(2024, 3, 14), D(2024, 3, 31), D(2024, 4, 14)}},
      {"two weeks across the year's end",
       D(2024, 12, 20),
       PaymentFrequency::TwoWeeks,
       {D(2024, 12, 20), D(2025, 1, 3), D(2025, 1, 17)}},
      {"accelerated two weeks over the leap day",
       D(2024, 2, 22),
       PaymentFrequency::BiweeklyAccelerated,
       {D(2024, 2, 22), D(2024, 3, 7)}},
      {"weekly", D(2024, 2, 26), PaymentFrequency::OneWeek, {D(2024, 2, 26), D(2024, 3, 4), D(2024, 3, 11)}},
      {"accelerated weekly", D(2023, 12, 28), PaymentFrequency::WeeklyAccelerated, {D(2023, 12, 28), D(2024, 1, 4)}},
  };
  for (const auto& c : cases) {
    Date previous = c.first;
    for (std::size_t n = 1; n <= c.want.size(); ++n) {
      // The result is fed back as the previous date, while the first date stays fixed. Monthly
      // steps count from that fixed date: from January 31, payment 2 falls on February 29 and
      // payment 3 returns to March 31, which stepping from February 29 alone would lose.
      previous = PaymentDate(c.first, c.frequency, static_cast<int>(n), previous);
      EXPECT_EQ(previous, c.want[n - 1]) << c.name << ", payment " << n;
    }
  }
  // Year 1 is the first date itself, so year n lies n - 1 years on: year 2 clips to February 28,
  // and year 5 is a leap year and gets the 29th back.
  EXPECT_EQ(YearDate(D(2024, 2, 29), 1), D(2024, 2, 29));
  EXPECT_EQ(YearDate(D(2024, 2, 29), 2), D(2025, 2, 28));
  EXPECT_EQ(YearDate(D(2024, 2, 29), 5), D(2028, 2, 29));
}

TEST(PaymentDates, TheTableCarriesTheDatesFromTodayText) {
  MortgageScreen screen;
  screen.AllView();
  screen.state.DateView = 1;
  screen.state.TodayText = "1/31/2024";
  ASSERT_TRUE(screen.Calculate().completed);
  EXPECT_EQ(screen.state.WorkTable(7, 2), Cell{D(2024, 2, 29)});
  // Payment 300 lies 299 months after January 2024, which is 24 years and 11 months: December
  // 2048, on its last day.
  EXPECT_EQ(screen.state.WorkTable(7, 300), Cell{D(2048, 12, 31)});
  EXPECT_TRUE(IsEmpty(screen.state.WorkTable(0, 1)));  // no year column while dates are shown
  const GridRows grid = screen.Grid();
  EXPECT_EQ(grid[0][0], " Payment  Date");
  EXPECT_EQ(grid[2][0], "2/29/2024");
  EXPECT_EQ(grid[300][0], "12/31/2048");

  MortgageScreen annual;  // one row per year: a year's date steps 12 months
  annual.state.DateView = 1;
  annual.state.TodayText = "2/29/2024";
  ASSERT_TRUE(annual.Calculate().completed);
  // Dates head their column in this view too.
  EXPECT_EQ(annual.Grid()[0][0], " Payment  Date");
  EXPECT_EQ(annual.Grid()[2][0], "2/28/2025");
  EXPECT_EQ(annual.Grid()[5][0], "2/29/2028");
}

TEST(PaymentDates, AFirstDateThatIsNotADateEndsCalculate) {
  MortgageScreen screen;
  screen.state.DateView = 1;
  screen.state.TodayText = "someday";
  EXPECT_FALSE(screen.Calculate().completed);
  screen.state.DateView = 0;  // numbers only: the date is not read
  EXPECT_TRUE(screen.Calculate().completed);
}

TEST(FirstPaymentDateDialog, TakesADateAndRefusesAnythingElse) {
  MortgageScreen screen;
  screen.state.TodayText = "1/15/2024";
  // Set beforehand so that the check below proves a refused entry clears it.
  screen.state.EditFlag = 1;
  const auto refused = LeaveFirstPaymentDateField(screen.state, "2/31/2024");
  EXPECT_EQ(refused.messages, (std::vector<Message>{{"Not a valid date, try again. ", "Entry error"}}));
  EXPECT_EQ(refused.text, "1/15/2024");
  EXPECT_EQ(screen.state.TodayText, "1/15/2024");
  EXPECT_EQ(screen.state.EditFlag, 0);

  // The blanks and the leading zero show that the entry is stored in normalised form, not as
  // typed.
  const auto taken = LeaveFirstPaymentDateField(screen.state, " 02/29/2024 ");
  EXPECT_TRUE(taken.messages.empty());
  EXPECT_EQ(taken.text, "2/29/2024");
  EXPECT_EQ(screen.state.TodayText, "2/29/2024");
}

}  // namespace
}  // namespace zephora
