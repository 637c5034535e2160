// The texts the mortgage and loan screen shows: its defaults, its term field,
// its grid and its result boxes.
#include <gtest/gtest.h>

#include <cmath>

#include "mortgage_test_support.hpp"

namespace zephora {
namespace {

using testing_support::Compounding;
using testing_support::Frequency;
using testing_support::MortgageScreen;

using Row = std::vector<std::string>;

// Inputs sit at index 1 for the principal, 2 for the rate and 3 for the term in years, whichever
// kind is open.
TEST(MortgageScreenDefaults, EachKindOpensWithItsInputs) {
  MortgageScreen mortgage;
  EXPECT_EQ(mortgage.state.InputValues[1], Currency(100000));
  EXPECT_EQ(mortgage.state.InputValues[2], ToCurrency(10.125));
  EXPECT_EQ(mortgage.state.InputValues[3], Currency(25));
  EXPECT_EQ(mortgage.state.ScreenMode, 1);
  EXPECT_EQ(mortgage.state.DateView, 0);
  EXPECT_EQ(mortgage.state.GridRowCount, 26);
  EXPECT_EQ(mortgage.state.DayCountChoice, 1);
  EXPECT_EQ(mortgage.state.DaysInYear, 365.0F);
  // 365 / 14 and, below, 365 / 7, both to eight decimals. They belong to day count choice 1 and
  // change with it.
  EXPECT_EQ(mortgage.state.BiweeklyFactor, 26.07142857);
  EXPECT_EQ(mortgage.state.WeeklyFactor, 52.14285714);
  // Enough for the longest weekly schedule: 40 years of 52 payments take 2,080 rows.
  EXPECT_EQ(mortgage.state.WorkTable.UpperRow(), 2100);
  EXPECT_EQ(mortgage.state.AdditionalPayments.UpperRow(), 45);
  EXPECT_EQ(TextsForKind(kMortgageKind).caption, "Mortgage Tables");

  MortgageScreen loan(kLoanKind);
  EXPECT_EQ(loan.state.InputValues[1], Currency(20000));
  EXPECT_EQ(loan.state.InputValues[3], Currency(4));
  EXPECT_EQ(TextsForKind(kLoanKind).caption, "Personal Loan Tables");
  EXPECT_EQ(TextsForKind(kLoanKind).termList.size(), 4u);
  // Before any calculation both kinds open in the yearly view, but the heading of the first column
  // differs by kind.
  EXPECT_EQ(MortgageEmptyGridRows(loan.state)[0][0], " Year Number");
  EXPECT_EQ(MortgageEmptyGridRows(mortgage.state)[0][0], "  Payment   No.  Year");
  EXPECT_EQ(MortgageEmptyGridRows(mortgage.state).size(), 26u);
}

// The limit itself is accepted without a message; a larger entry is replaced by the limit and
// reported. For a loan the months are divided by 12 and rounded to the four decimals of Currency,
// so 1 month is stored as 0.0833 years.
TEST(MortgageScreenDefaults, TheTermFieldKeepsItsLimitAndStoresYears) {
  struct Case {
    Int16 kind;
    const char* typed;
    // Without the padding that the calculator adds when it redisplays the field.
    const char* fieldText;
    bool limited;
    Currency stored;
  };
  const Case cases[] = {
      {kMortgageKind, "45", "40", true, Currency(40)},
      {kMortgageKind, "40", "40", false, Currency(40)},
      {kMortgageKind, "30", "30", false, Currency(30)},
      {kLoanKind, "500", "480", true, Currency(40)},
      {kLoanKind, "50", "50", false, Currency::FromScaled(41667)},  // 4.1667 years
      {kLoanKind, "30", "30", false, Currency::FromScaled(25000)},
      {kLoanKind, "1", "1", false, Currency::FromScaled(833)},
  };
  for (const auto& c : cases) {
    MortgageScreen screen(c.kind);
    const FieldLeave entry = LeaveTermField(screen.state, c.typed);
    EXPECT_EQ(entry.text, c.fieldText) << c.typed;
    EXPECT_EQ(screen.state.InputValues[3], c.stored) << c.typed;
    if (c.limited) {
      const char* text = c.kind == kLoanKind ? "Wrong entry, 480 Month limit." : "Wrong entry, 40 Years limit.";
      EXPECT_EQ(entry.messages, (std::vector<Message>{{text, "Help"}})) << c.typed;
    } else {
      EXPECT_TRUE(entry.messages.empty()) << c.typed;
    }
  }
}

// Goes through the seven choices, 0 to 6, and checks that the factors, the days and the caption of
// a choice agree.
TEST(DayCount, FactorsAreTheDaysOverFourteenAndSevenToEightDecimals) {
  for (Int16 choice = 0; choice < 7; ++choice) {
    SessionState state;
    SetDayCount(state, choice);
    const double days = static_cast<double>(state.DaysInYear);
    EXPECT_EQ(state.BiweeklyFactor, RoundTo8Decimals(days / 14)) << days;
    EXPECT_EQ(state.WeeklyFactor, RoundTo8Decimals(days / 7)) << days;
    // The picture "###.##" leaves a bare point on a whole number, so 365 becomes "365." and is
    // formatted again without decimals, while 365.25 is taken as it is.
    EXPECT_EQ(std::string(kDayCountCaptions[static_cast<std::size_t>(choice)]),
              Format(state.DaysInYear, "###.##").back() == '.' ? Format(state.DaysInYear, "###")
                                                               : Format(state.DaysInYear, "###.##"));
  }
  SessionState state;
  // One past the last choice must throw rather than set a day count.
  EXPECT_THROW(SetDayCount(state, 7), IndexError);
}

TEST(DayCount, With364DaysTwoWeekPaymentsUse26PeriodsAndMonthlyOnesIgnoreIt) {
  MortgageScreen screen;
  screen.choices.frequency = Frequency(PaymentFrequency::TwoWeeks);
  // Choice 2 is 364 days, and 364 / 14 is exactly 26 periods, which allows the closed formula
  // below.
  SetDayCount(screen.state, 2);
  ASSERT_TRUE(screen.Calculate().completed);
  // The engine takes the yearly rate as a Single and goes on in double, so the expected value has
  // to pass through the same narrowing.
  const double r = static_cast<double>(static_cast<Single>(0.10125));
  // A month's growth raised to 12 / 26 is the growth over one of 26 equal periods.
  EXPECT_DOUBLE_EQ(screen.results.periodicRate, std::pow(1 + r / 12, 12.0 / 26.0) - 1);
  EXPECT_EQ(screen.Boxes().InDays, "364");

  MortgageScreen monthly;
  // Choice 6 would be 360 days, but the monthly rate stays 0.10125 / 12.
  SetDayCount(monthly.state, 6);
  ASSERT_TRUE(monthly.Calculate().completed);
  EXPECT_EQ(monthly.Boxes().InDays, "Normal");
  EXPECT_EQ(monthly.Boxes().PeriodicR, "0.0084375");

  MortgageScreen semimonthly;  // shows the day count without using it
  semimonthly.choices.frequency = Frequency(PaymentFrequency::Semimonthly);
  // With 365.25 days the rate is the same 0.00420989 that the engine's table expects with 365,
  // which shows that the day count does not enter it.
  SetDayCount(semimonthly.state, 0);
  ASSERT_TRUE(semimonthly.Calculate().completed);
  EXPECT_EQ(semimonthly.Boxes().InDays, "365.25");
  EXPECT_EQ(semimonthly.Boxes().PeriodicR, "0.00420989");
}

TEST(MortgageGrid, FirstColumnFormsAndTheTotalsRow) {
  MortgageScreen all;
  all.AllView();
  ASSERT_TRUE(all.Calculate().completed);
  const GridRows grid = all.Grid();
  // One heading row, 300 payments, an empty row, the totals and a closing empty row.
  ASSERT_EQ(grid.size(), 304u);
  EXPECT_EQ(grid[0], (Row{"  Payment   No.  Year", "Interest Payment", "Principal Payment", "Remaining Balance",
                          "Cumulative Interest", "Cumulative Principal"}));
  EXPECT_EQ(grid[1], (Row{"   1       1", "843.75", "73.78", "99,926.22", "843.75", "73.78"}));
  // The number and the year share the first column; the year steps from 1 to 2 between payments 12
  // and 13.
  EXPECT_EQ(grid[12][0], "  12       1");
  EXPECT_EQ(grid[13][0], "  13       2");
  EXPECT_EQ(grid[300], (Row{" 300      25", "7.68", "909.85", ".00", "175,258.20", "100,000.00"}));
  // Row(6) is six empty strings, an empty line across the six columns.
  EXPECT_EQ(grid[301], Row(6));
  EXPECT_EQ(grid[302], (Row{"Total:", "", "", "$.00", "$175,258.20", "$100,000.00"}));
  EXPECT_EQ(grid[303], Row(6));

  MortgageScreen annual(kLoanKind);
  // A symbol of two characters shows that the padding shrinks to make room: the payment box stays
  // twelve characters wide.
  annual.state.CurrencySymbol = "DM";
  ASSERT_TRUE(annual.Calculate().completed);
  const GridRows loanGrid = annual.Grid();
  // Heading, four years and the three closing rows make 8, and empty rows fill the rest.
  ASSERT_EQ(loanGrid.size(), 23u);  // never fewer than 23 rows
  EXPECT_EQ(loanGrid[0][0], " Payment  Year");
  EXPECT_EQ(loanGrid[1][0], "   1");
  EXPECT_EQ(loanGrid[4], (Row{"   4", "321.86", "5,779.58", ".00", "4,405.75", "20,000.00"}));
  // Two rows below the last year, after the empty row at index 5.
  EXPECT_EQ(loanGrid[6], (Row{"Total:", "", "", "DM.00", "DM4,405.75", "DM20,000.00"}));
  const auto boxes = annual.Boxes();
  EXPECT_EQ(boxes.NumPmtsYear, "          12");
  EXPECT_EQ(boxes.InMonthPI, "    DM508.45");
  EXPECT_EQ(boxes.AllPayments, " DM24,405.75");
}

TEST(MortgageGrid, ResultBoxesKeepEveryDigitOfALargeTotal) {
  MortgageScreen screen;
  screen.Inputs(1000000, 10, 30);
  screen.AllView();
  ASSERT_TRUE(screen.Calculate().completed);
  const auto boxes = screen.Boxes();
  EXPECT_EQ(boxes.AllPayments, "$3,159,250.78");  // thirteen characters in a box of twelve
  // The shorter amount is still padded to the width of the box: nine characters after three
  // spaces.
  EXPECT_EQ(boxes.InMonthPI, "   $8,775.72");
}

TEST(MortgageGrid, NothingIsShownWithoutResults) {
  MortgageScreen screen;
  // A rate of 0 makes the calculation fail, which leaves the screen without results.
  screen.state.InputValues[2] = Currency(0);
  EXPECT_FALSE(screen.Calculate().completed);
  const auto boxes = screen.Boxes();
  // The joined text is empty only when each of the seven boxes is.
  EXPECT_EQ(boxes.InDays + boxes.PeriodicR + boxes.NumPmtsYear + boxes.EndMortYear + boxes.InMonthPI +
                boxes.AllPayments + boxes.TotSavd,
            "");
  // Starts at 1 because row 0 holds the headings, which stay.
  for (std::size_t r = 1; r < screen.Grid().size(); ++r) {
    EXPECT_EQ(screen.Grid()[r], Row(6)) << r;
  }
}

}  // namespace
}  // namespace zephora

namespace zephora {
namespace {

// GridMoneyText has to give the same text as Format with the money picture, character for
// character. Hand-picked edge values come first, then 400,000 generated ones.
TEST(MortgageGrid, TheGridsMoneyTextIsFormatsText) {
  // Covers both zeros, values at and just under half a cent, magnitudes around 1e15, a denormal,
  // the ends of the Currency range, an integer and an empty cell. A scaled Currency counts
  // ten-thousandths, so 50 is half a cent and 49 falls just short of it.
  std::vector<Cell> cells = {0.0,
                             -0.0,
                             0.005,
                             -0.005,
                             0.0049999,
                             0.125,
                             2.675,
                             1234567.891,
                             -1500.0,
                             999.995,
                             0.001,
                             1e14,
                             9.99999999999999e14,
                             1e15,
                             5e-320,
                             123456.785,
                             Currency::FromScaled(50),
                             Currency::FromScaled(-50),
                             Currency::FromScaled(49),
                             Currency::FromScaled(123456789),
                             Currency::FromScaled(-1),
                             Currency::Max(),
                             Currency::Min(),
                             Int16{5},
                             Cell{}};
  // A deterministic spread of magnitudes and fractions, halves included.
  std::uint64_t seed = 12345;
  for (int k = 0; k < 200000; ++k) {
    // A linear congruential step; unsigned arithmetic wraps modulo 2^64, so the sequence is the
    // same in every run.
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 53 bits divided by 2^53 give a double from 0 up to but not including 1.
    const double unit = static_cast<double>(seed >> 11) / 9007199254740992.0;
    // A power of ten from -4 to 12.
    const int scale = static_cast<int>((seed >> 3) % 17) - 4;
    double value = unit * std::pow(10.0, scale);
    if (k % 3 == 0) {
      // Rounding to thousandths first lets some values land on a tie: 2.370 becomes 2.375.
      value = std::round(value * 1000) / 1000 + 0.005;  // near a half cent
    }
    // Odd rounds are negative. As 2 and 3 share no factor, the values near half a cent occur with
    // both signs.
    if (k % 2 == 1) {
      value = -value;
    }
    cells.emplace_back(value);
    // The shift leaves 44 bits, and taking off 2^43 centres them on zero: amounts up to about
    // 879.6 million either way.
    cells.emplace_back(Currency::FromScaled(static_cast<std::int64_t>(seed >> 20) - (1LL << 43)));
  }
  for (const auto& cell : cells) {
    // ASSERT stops at the first difference and names the cell, where EXPECT could report hundreds
    // of thousands.
    ASSERT_EQ(GridMoneyText(cell), Format(cell, "####,,###.00")) << CellText(cell);
  }
}

}  // namespace
}  // namespace zephora

namespace zephora {
namespace {

TEST(MortgageChoices, ListEntriesAreRecognisedByTheirExactTexts) {
  const std::pair<const char*, Int16> compounding[] = {
      {"      Monthly", 12}, {"    Bimonthly", 6}, {"    Quarterly", 3}, {"   Semiannual", 2}, {"       Annual", 1}};
  for (const auto& [text, periods] : compounding) {
    EXPECT_EQ(CompoundingPeriods(text), periods) << text;
  }
  // The leading spaces are part of the entry, so the bare word gives an empty result.
  EXPECT_FALSE(CompoundingPeriods("Monthly"));
  EXPECT_EQ(FrequencyFromText(" Biweekly(Acc)"), PaymentFrequency::BiweeklyAccelerated);
  EXPECT_EQ(FrequencyFromText("      1 Week"), PaymentFrequency::OneWeek);
  EXPECT_FALSE(FrequencyFromText("1 Week"));

  SessionState state;
  SetDayCount(state, 0);
  const FrequencyTerms twoWeeks = TermsOf(PaymentFrequency::TwoWeeks, state);
  // Payments are counted as 26 a year while the rate is spread over 365.25 / 14 = 26.08928571
  // periods; the two figures must not be swapped.
  EXPECT_EQ(twoWeeks.paymentsPerYear, 26);
  EXPECT_EQ(twoWeeks.ratePeriods, 26.08928571);
  EXPECT_EQ(twoWeeks.share, 12.0 / 26.0);
  const FrequencyTerms semimonthly = TermsOf(PaymentFrequency::Semimonthly, state);
  EXPECT_EQ(semimonthly.paymentsPerYear, 24);
  EXPECT_EQ(semimonthly.rowBoundFactor, 26);
  // A quarter of the monthly amount each week: 52 weeks pay 13 monthly amounts instead of 12,
  // which is what shortens the loan.
  EXPECT_EQ(TermsOf(PaymentFrequency::WeeklyAccelerated, state).share, 0.25);
}

}  // namespace
}  // namespace zephora
