// Expected figures are worked independently by tests/mortgage/worked_values.py,
// which follows the stated arithmetic with single precision emulated.
#include "mortgage/amortisation_engine.hpp"

#include <gtest/gtest.h>

#include "mortgage_test_support.hpp"

namespace zephora {
namespace {

using testing_support::Compounding;
using testing_support::Frequency;
using testing_support::MortgageScreen;

// Positions passed to Compounding(), counted from 0 in the order Monthly, Bimonthly, Quarterly,
// Semiannual, Annual.
constexpr int kMonthly = 0, kSemiannual = 3;

// One set of inputs with the texts and row figures it must give. The box texts are compared whole,
// so their leading spaces are part of the expectation.
struct AmortisationCase {
  const char* name;
  Int16 kind;
  double principal, rate, termYears;
  int compounding;
  PaymentFrequency frequency;
  // Index for SetDayCount: 1 stands for 365 days and 6 for 360. A monthly frequency ignores it and
  // shows "Normal".
  Int16 dayCount;
  // As the result boxes show them.
  const char* InDays;
  const char* PeriodicR;
  // Payments made divided by payments per year, so 488 / 26 gives 18.77. For a loan the box counts
  // months instead: a term of 4 years shows 48.00.
  const char* EndMortYear;
  const char* InMonthPI;
  const char* AllPayments;
  // What the schedule saves against paying monthly over the full term. In the semimonthly case
  // 272,666.48 + 2,591.72 = 275,258.20, the total of the monthly case.
  const char* TotSavd;
  // Also the index of the last row, because payment rows are numbered from 1.
  int paymentRows;          // rows of the All view
  // The text ".00" additionally switches on the check of the cumulative principal.
  const char* lastBalance;  // column 4 of the last row
  const char* lastPrincipal;
};

// Payments are the monthly amount times the frequency's share: 917.53 x 12 / 26 gives 423.47 for
// two weeks. With 360 days that case charges interest for 360 / 14 = 25.71 periods a year but
// makes 26 payments, so 650 payments leave 8,153.17 owing. In the one-month loan the term is held
// as 0.0833 years, which makes the computed payment 20,176.79, while the total paid is just the
// principal plus one month's interest, 20,000.00 + 168.75.
const AmortisationCase kCases[] = {
    {"10.125% monthly, 25 years", kMortgageKind, 100000, 10.125, 25, kMonthly, PaymentFrequency::Monthly, 1, "Normal",
     "0.0084375", "       25.00", "     $917.53", " $275,258.20", "        $.00", 300, ".00", "909.85"},
    {"semiannual compounding", kMortgageKind, 100000, 10.125, 25, kSemiannual, PaymentFrequency::Monthly, 1, "Normal",
     "0.00826484", "       25.00", "     $902.91", " $270,874.15", "        $.00", 300, ".00", "895.77"},
    {"biweekly accelerated, 10% semiannual", kMortgageKind, 100000, 10, 25, kSemiannual,
     PaymentFrequency::BiweeklyAccelerated, 1, "365", "0.00374982", "       18.77", "     $447.24", " $217,815.23",
     "  $50,530.94", 488, ".00", "7.56"},
    {"two weeks over 360 days ends with a balance", kMortgageKind, 100000, 10.125, 25, kMonthly,
     PaymentFrequency::TwoWeeks, 6, "360", "0.00392868", "       25.00", "     $423.47", " $275,258.20", "        $.00",
     650, "8,153.17", "389.91"},
    {"semimonthly ends a few payments early", kMortgageKind, 100000, 10.125, 25, kMonthly,
     PaymentFrequency::Semimonthly, 1, "365", "0.00420989", "       24.79", "     $458.76", " $272,666.48",
     "   $2,591.72", 595, ".00", "160.19"},
    {"weekly over 40 years", kMortgageKind, 100000, 10.125, 40, kMonthly, PaymentFrequency::OneWeek, 1, "365",
     "0.00193551", "       37.29", "     $198.22", " $384,174.01", "  $28,132.44", 1939, ".00", "15.37"},
    {"the loan's defaults", kLoanKind, 20000, 10.125, 4, kMonthly, PaymentFrequency::Monthly, 1, "Normal", "0.0084375",
     "       48.00", "     $508.45", "  $24,405.75", "        $.00", 48, ".00", "504.20"},
    {"a loan of one month pays the whole principal at once", kLoanKind, 20000, 10.125, 1.0 / 12, kMonthly,
     PaymentFrequency::Monthly, 1, "Normal", "0.0084375", "        1.00", "  $20,176.79", "  $20,168.75",
     "        $.00", 1, ".00", "20,000.00"},
};

// Runs the table in the All view, where a row is one payment, so the row counts can be compared
// with the number of payments.
TEST(AmortisationEngine, ResultFiguresAndTheLastPayment) {
  for (const auto& c : kCases) {
    MortgageScreen screen(c.kind);
    screen.Inputs(c.principal, c.rate, c.termYears);
    screen.choices.compounding = Compounding(c.compounding);
    screen.choices.frequency = Frequency(c.frequency);
    SetDayCount(screen.state, c.dayCount);
    screen.AllView();
    // ASSERT leaves the whole test at the first calculation that fails, since the boxes and rows
    // read below would hold no results. The EXPECT lines let the remaining figures and cases be
    // checked.
    ASSERT_TRUE(screen.Calculate().completed) << c.name;
    const auto boxes = screen.Boxes();
    EXPECT_EQ(boxes.InDays, c.InDays) << c.name;
    EXPECT_EQ(boxes.PeriodicR, c.PeriodicR) << c.name;
    EXPECT_EQ(boxes.EndMortYear, c.EndMortYear) << c.name;
    EXPECT_EQ(boxes.InMonthPI, c.InMonthPI) << c.name;
    EXPECT_EQ(boxes.AllPayments, c.AllPayments) << c.name;
    EXPECT_EQ(boxes.TotSavd, c.TotSavd) << c.name;
    EXPECT_EQ(screen.state.GridRowCount, c.paymentRows) << c.name;
    EXPECT_EQ(screen.state.ResultRowCount, c.paymentRows) << c.name;
    EXPECT_EQ(screen.Money(4, c.paymentRows), c.lastBalance) << c.name;
    EXPECT_EQ(screen.Money(3, c.paymentRows), c.lastPrincipal) << c.name;
    // The cumulative principal of the last row is the whole principal once the debt is paid.
    if (std::string(c.lastBalance) == ".00") {
      EXPECT_EQ(screen.Money(6, c.paymentRows), Format(c.principal, "####,,###.00")) << c.name;
    }
  }
}

TEST(AmortisationEngine, TheRateIsFormedInDoublePrecisionFromTheSingleRate) {
  MortgageScreen screen;
  screen.AllView();
  ASSERT_TRUE(screen.Calculate().completed);
  // 0.10125 held as a single is 0.101250000298..., so the monthly rate is
  // 0.0084375000248...; a held as a single would have given 0.00843751.
  EXPECT_NEAR(screen.results.periodicRate, 0.0084375000248, 1e-12);
  EXPECT_EQ(RoundTo8Decimals(screen.results.periodicRate), 0.0084375);
  // An unrounded rate would give about 843.75000248, far outside the few units in the last place
  // that EXPECT_DOUBLE_EQ accepts, so this tells the two apart.
  EXPECT_DOUBLE_EQ(CellNumber(screen.state.WorkTable(2, 1)), 843.75);  // i x P with i rounded
}

// With twelve payments a year, rows 1, 13 and 289 open years 1, 2 and 25 (24 x 12 + 1 = 289). Rows
// 2 and 14 come directly after such a row and keep their further decimals.
TEST(AmortisationEngine, EachYearsFirstPrincipalPartIsHeldToFourDecimals) {
  MortgageScreen screen;
  screen.AllView();
  ASSERT_TRUE(screen.Calculate().completed);
  // Currency holds four decimals, so a value survives the trip through it unchanged only if it had
  // no more than four to begin with.
  auto fourDecimals = [&](int row) {
    const double principal = CellNumber(screen.state.WorkTable(3, row));
    return ToDouble(ToCurrency(principal)) == principal;
  };
  EXPECT_TRUE(fourDecimals(1));
  EXPECT_TRUE(fourDecimals(13));
  EXPECT_TRUE(fourDecimals(289));
  EXPECT_FALSE(fourDecimals(2));
  EXPECT_FALSE(fourDecimals(14));
}

TEST(AmortisationEngine, RoundingToEightDecimalsGoesHalfAwayFromZero) {
  EXPECT_EQ(RoundTo8Decimals(0.123456785), 0.12345679);
  EXPECT_EQ(RoundTo8Decimals(0.123456784999), 0.12345678);
  // The periodic rate of the semiannual case, before and after the rounding that its result box
  // shows.
  EXPECT_EQ(RoundTo8Decimals(0.00826483763288621), 0.00826484);
  EXPECT_EQ(RoundTo8Decimals(1.0), 1.0);
}

// A row is now a year, so 25 years give 25 rows where the All view gives 300.
TEST(AmortisationEngine, AnnualViewSumsTheYears) {
  MortgageScreen screen;  // opens in the Annual view
  ASSERT_TRUE(screen.Calculate().completed);
  EXPECT_EQ(screen.state.GridRowCount, 25);
  EXPECT_EQ(screen.state.ResultRowCount, 25);
  // Year 1: twelve interest parts summed in currency, the balance after payment 12.
  EXPECT_EQ(screen.Money(2, 1), "10,082.74");
  // Interest and principal of the year add up to twelve payments: 10,082.74 + 927.59 = 11,010.33.
  // The balance below is 100,000.00 less this principal.
  EXPECT_EQ(screen.Money(3, 1), "927.59");
  EXPECT_EQ(screen.Money(4, 1), "99,072.41");
  EXPECT_EQ(screen.Money(4, 25), ".00");
  EXPECT_EQ(screen.Money(5, 25), "175,258.20");
  EXPECT_EQ(screen.Money(6, 25), "100,000.00");
  // The yearly sum is stored as Currency, not as a double, so the cell must hold that alternative
  // of the variant.
  EXPECT_TRUE(std::holds_alternative<Currency>(screen.state.WorkTable(2, 1)));
  EXPECT_EQ(screen.state.YearlyTotals(1, 25), Currency(25));
  EXPECT_EQ(screen.state.ChartTitle, "Mortgage balance at start of each Year");

  MortgageScreen loan(kLoanKind);
  ASSERT_TRUE(loan.Calculate().completed);
  EXPECT_EQ(loan.state.GridRowCount, 4);
  // The grid has four yearly rows, yet the box still counts the loan's term in months.
  EXPECT_EQ(loan.Boxes().EndMortYear, "       48.00");
  EXPECT_EQ(loan.state.ChartTitle, "Personal Loan balance at start of each Year");
}

// Same inputs as the accelerated biweekly case of the table, which ends after 488 payments.
TEST(AmortisationEngine, TheAllViewCarriesEachPaymentsYear) {
  MortgageScreen screen;
  screen.AllView();
  screen.Inputs(100000, 10, 25);
  screen.choices.compounding = Compounding(kSemiannual);
  screen.choices.frequency = Frequency(PaymentFrequency::BiweeklyAccelerated);
  ASSERT_TRUE(screen.Calculate().completed);
  EXPECT_EQ(screen.state.PaymentsPerYear, 26);
  EXPECT_FLOAT_EQ(screen.state.YearsToFinalPayment, 18.7692308F);  // 488 / 26
  // Year k + 1 + 1/26 for the payments of year k + 1, shown as k + 1.
  EXPECT_EQ(screen.state.WorkTable(0, 1), Cell{Single{1} + Single{1} / Single{26}});
  // The picture "###" drops the fraction that the stored year carries. Payment 26 is the last of
  // year 1 and payment 27 the first of year 2; payment 488 = 18 x 26 + 20 falls in year 19.
  EXPECT_EQ(Format(screen.state.WorkTable(0, 26), "###"), "1");
  EXPECT_EQ(Format(screen.state.WorkTable(0, 27), "###"), "2");
  EXPECT_EQ(Format(screen.state.WorkTable(0, 488), "###"), "19");
  EXPECT_TRUE(IsEmpty(screen.state.WorkTable(7, 1)));  // no dates while numbers are shown
}

struct FailureCase {
  const char* name;
  double principal, rate, termYears;
  // The raw list text, not a PaymentFrequency, so that a text outside the list can be tried.
  const char* frequency;
};

TEST(AmortisationEngine, ARuntimeErrorEndsCalculateWithWrongEntry) {
  const FailureCase cases[] = {
      {"rate 0", 100000, 0, 25, "      Monthly"},
      {"term 0", 100000, 10, 0, "      Monthly"},
      {"not a list entry", 100000, 10, 25, "Monthly"},
  };
  for (const auto& c : cases) {
    // A fresh screen per case keeps one case's state out of the next.
    MortgageScreen screen;
    screen.Inputs(c.principal, c.rate, c.termYears);
    screen.choices.frequency = c.frequency;
    const CalcOutcome outcome = screen.Calculate();
    EXPECT_FALSE(outcome.completed) << c.name;
    EXPECT_EQ(outcome.messages, (std::vector<Message>{{"Wrong entry, try again", "Help"}})) << c.name;
    EXPECT_EQ(screen.state.ResultRowCount, 0) << c.name;
    EXPECT_FALSE(screen.results.calculated) << c.name;
    EXPECT_EQ(screen.Boxes().InMonthPI, "") << c.name;
  }
}

TEST(AmortisationEngine, RowsWrittenBeforeAnErrorStay) {
  MortgageScreen screen;
  screen.AllView();
  // Rows 1 to 10 fit and row 11 is out of range, so the error comes in the middle of writing the
  // schedule.
  screen.state.WorkTable.Dimension(7, 10);  // too small for 300 payments
  ASSERT_TRUE(screen.state.WorkTable.IsDimensioned());
  const CalcOutcome outcome = screen.Calculate();
  EXPECT_FALSE(outcome.completed);
  // The count is what says whether there are results; the cells of the first ten payments still
  // hold their figures.
  EXPECT_EQ(screen.state.ResultRowCount, 0);
  EXPECT_EQ(screen.Money(4, 10), "99,233.57");
}

TEST(AmortisationEngine, AResultsFromBeforeAreForgottenWhenCalculateFails) {
  MortgageScreen screen;
  ASSERT_TRUE(screen.Calculate().completed);
  // Index 2 is the rate. Setting it to 0 makes the second calculation fail after a good one, so
  // old results would show if they were kept.
  screen.state.InputValues[2] = Currency(0);
  EXPECT_FALSE(screen.Calculate().completed);
  EXPECT_FALSE(screen.results.calculated);
  EXPECT_EQ(screen.state.ResultRowCount, 0);
}

}  // namespace
}  // namespace zephora
