// The printed mortgage and loan table. Expected figures come from the
// independent model in tests/mortgage/worked_values.py (amortise, money,
// grid); the page arithmetic is worked by hand: page 1 holds 24 lines before
// the table, every later page 7 (an empty line for the printer font, an empty
// line, two headings, the rule, an empty line, counted from 1), and a page
// breaks when its count reaches the lines per page.
#include "mortgage/mortgage_report.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mortgage/additional_payments.hpp"
#include "mortgage/mortgage_calculator.hpp"
#include "mortgage_test_support.hpp"
#include "printing/report_skeleton.hpp"
#include "printing/text_pages.hpp"
#include "support/report_lines.hpp"
#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

using testing_support::At;
using testing_support::Lines;
using testing_support::MortgageScreen;
using testing_support::Right;

const std::string kRule = " " + std::string(75, '_');
const std::string kHeading1 = "  Payment    Interest   Principal     Remaining    Cumulative     Cumulative";
const std::string kAllHeading2 = " No. Year     Payment     Payment       Balance      Interest      Principal";
const std::string kAnnualHeading2 = "   Year       Payment     Payment       Balance      Interest      Principal";
const std::string kDateHeading2 = "    Date      Payment     Payment       Balance      Interest      Principal";
const std::string kFooter1 = At({{40, "Page 1"}});

// A table line: the first field as printed, then the five amounts.
std::string Row(const std::string& first, const char* interest, const char* principal, const char* balance,
                const char* cumulativeInterest, const char* cumulativePrincipal) {
  return At({{2, first},
             {13, Right(interest, 9)},
             {25, Right(principal, 9)},
             {36, Right(balance, 12)},
             {50, Right(cumulativeInterest, 12)},
             {65, Right(cumulativePrincipal, 12)}});
}
std::string AllFirst(int payment, int year) {
  return Right(std::to_string(payment), 4) + Right(std::to_string(year), 3);
}
std::string AnnualFirst(int year) { return Right(std::to_string(year), 5); }

std::string Totals(const char* interest, const char* principal) {
  return At({{2, "Total:"}, {36, Right("$.00", 12)}, {50, Right(interest, 12)}, {65, Right(principal, 12)}});
}

// Table lines are those whose first field is a payment number, a year or a date.
bool IsTableLine(const std::string& line) {
  return line.size() > 70 && line[0] == ' ' && line.find("Total:") == std::string::npos &&
         line.find_first_of("0123456789") < 12 && line.find("Page") == std::string::npos &&
         line.find("$") == std::string::npos;
}
int TableLinesOn(const PrintedPage& page) {
  int count = 0;
  for (const auto& line : page.lines) {
    count += IsTableLine(line) ? 1 : 0;
  }
  return count;
}
std::size_t IndexOf(const Lines& lines, const std::string& wanted) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == wanted) {
      return i;
    }
  }
  return lines.size();
}

// Calculates and prints the screen's table with a header.
TextPages Print(MortgageScreen& screen, ScriptedUi& ui, Int16 fontChoice) {
  screen.state.PrinterFontChoice = fontChoice;
  EXPECT_TRUE(screen.Calculate().completed);
  ui.QueueReportHeader("The Smiths");
  TextPages printer;
  EXPECT_TRUE(PrintMortgageReport(screen.state, ui, printer, screen.choices, screen.results));
  return printer;
}

// The words of a line: every figure whole and apart from its neighbours.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
    const std::size_t end = line.find(' ', at);
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

class MortgageReportTest : public ::testing::Test {
 protected:
  TextPages Print(Int16 fontChoice) { return zephora::Print(screen, ui, fontChoice); }

  MortgageScreen screen;
  ScriptedUi ui;
};

TEST_F(MortgageReportTest, TheHeadOfTheReportPrintsTheInputsAndTheFigures) {
  const TextPages printed = Print(0);
  const Lines& page = printed.Pages().front().lines;
  const Lines head(page.begin(), page.begin() + 24);
  const Lines want = {
      "",
      " The Smiths",
      "",
      At({{32, " Mortgage Table"}}),
      kRule,
      "",
      " Principal      Annual        Amortization   Interest           Frequency",
      " amount of      interest      period in      compounding        and type of",
      " mortgage.      rate(%).      years.         periods in year.   each payment",
      "",
      At({{2, "$100,000.00"}, {15, "  10.125%"}, {29, "  25"}, {40, "         Monthly"}, {61, "         Monthly"}}),
      kRule,
      "",
      " Days   Interest    No. of     No. years  Principal   Total paid    Total of",
      " in     rate        payments   to final   + Interest  over life     interest",
      " year   factor      each year  payment    payment     of mortgage   savings",
      "",
      At({{2, "Normal"},
          {9, " 0.0084375"},
          {19, "  12.00"},
          {31, " 25.00"},
          {40, "   $917.53"},
          {53, " $275,258.20"},
          {65, Right("$.00", 12)}}),
      kRule,
      "",
      kHeading1,
      kAnnualHeading2,
      kRule,
      "",
  };
  EXPECT_EQ(head, want);
}

struct PagingCase {
  const char* name;
  Int16 font;
  std::vector<int> linesPerPage;  // table lines on each page
};

TEST_F(MortgageReportTest, AllPaymentsOfTwentyFiveYearsBreakIntoPages) {
  // 300 payments: at 53 lines 29 on page 1 (24 + 29 = 53), then 46 a page
  // (7 + 46 = 53); at 63 lines 39, then 56.
  const PagingCase cases[] = {
      {"standard font, 53 lines", 0, {29, 46, 46, 46, 46, 46, 41}},
      {"Courier New 10 point, 63 lines", 1, {39, 56, 56, 56, 56, 37}},
  };
  for (const auto& c : cases) {
    MortgageScreen opened;
    opened.AllView();
    const TextPages printed = zephora::Print(opened, ui, c.font);
    const auto& pages = printed.Pages();
    ASSERT_EQ(pages.size(), c.linesPerPage.size()) << c.name;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      EXPECT_EQ(TableLinesOn(pages[p]), c.linesPerPage[p]) << c.name << " page " << p + 1;
      const bool last = p + 1 == pages.size();
      // Every full page ends with its page number; the last carries none.
      EXPECT_EQ(pages[p].lines.back() == At({{40, "Page " + std::to_string(p + 1)}}), !last) << c.name << " " << p;
    }
    const Lines& first = pages[0].lines;
    const Lines& second = pages[1].lines;
    const int onFirst = c.linesPerPage[0];
    // The last line of page 1 and the first of page 2, with the page top between.
    const Lines firstTail(first.end() - 4, first.end());
    EXPECT_EQ(firstTail[1], "") << c.name;
    EXPECT_EQ(firstTail[2], "") << c.name;
    const Lines secondHead(second.begin(), second.begin() + 7);
    EXPECT_EQ(secondHead[0], "") << c.name;
    EXPECT_EQ(secondHead[1], "") << c.name;
    EXPECT_EQ(secondHead[2], kHeading1) << c.name;
    EXPECT_EQ(secondHead[3], kAllHeading2) << c.name;
    EXPECT_EQ(secondHead[4], kRule) << c.name;
    EXPECT_EQ(secondHead[5], "") << c.name;
    if (onFirst == 29) {
      EXPECT_EQ(firstTail[0], Row(AllFirst(29, 3), "824.18", "93.35", "97,587.43", "24,195.73", "2,412.57"));
      EXPECT_EQ(secondHead[6], Row(AllFirst(30, 3), "823.39", "94.13", "97,493.30", "25,019.12", "2,506.70"));
      EXPECT_EQ(pages[2].lines[6], Row(AllFirst(76, 7), "778.98", "138.55", "92,185.05", "61,917.13", "7,814.95"));
    }
    const Lines& last = pages.back().lines;
    const std::size_t totals = IndexOf(last, Totals("$175,258.20", "$100,000.00"));
    ASSERT_LT(totals, last.size()) << c.name;
    EXPECT_EQ(last[totals - 3], Row(AllFirst(300, 25), "7.68", "909.85", ".00", "175,258.20", "100,000.00"));
    EXPECT_EQ(last[totals - 2], kRule);
    // Without additional payments nothing follows the totals.
    EXPECT_EQ(totals + 1, last.size()) << c.name;
  }
}

TEST_F(MortgageReportTest, TheAnnualViewPrintsTwentyFiveYearsOnOnePage) {
  const TextPages printed = Print(0);
  ASSERT_EQ(printed.Pages().size(), 1U);
  const Lines& page = printed.Pages().front().lines;
  EXPECT_EQ(TableLinesOn(printed.Pages().front()), 25);
  EXPECT_EQ(page[24], Row(AnnualFirst(1), "10,082.74", "927.59", "99,072.41", "10,082.74", "927.59"));
  EXPECT_EQ(page[48], Row(AnnualFirst(25), "580.80", "10,429.53", ".00", "175,258.20", "100,000.00"));
  EXPECT_EQ(page[49], kRule);
  EXPECT_EQ(page.back(), Totals("$175,258.20", "$100,000.00"));
}

TEST_F(MortgageReportTest, DatesTakeThePlaceOfTheNumbersInBothViews) {
  struct Case {
    Int16 mode;
    const std::string* heading;
    std::string row2;
  };
  const Case cases[] = {
      // The first payment on 15 January 2024: monthly payments step a month.
      {2, &kDateHeading2, Row("2/15/2024", "843.13", "74.40", "99,851.82", "1,686.88", "148.18")},
      // Year 2 begins twelve months on.
      {1, &kDateHeading2, Row("1/15/2025", "9,984.34", "1,025.99", "98,046.42", "20,067.07", "1,953.58")},
  };
  for (const auto& c : cases) {
    MortgageScreen opened;
    opened.state.ScreenMode = c.mode;
    opened.state.DateView = 1;
    const TextPages printed = zephora::Print(opened, ui, 0);
    const Lines& page = printed.Pages().front().lines;
    EXPECT_EQ(page[21], *c.heading) << c.mode;
    EXPECT_EQ(page[23 + 2], c.row2) << c.mode;
    EXPECT_EQ(page[24].substr(0, 11), " 1/15/2024 ") << c.mode;
  }
}

class LoanReportTest : public ::testing::Test {
 protected:
  TextPages Print(Int16 fontChoice) { return zephora::Print(screen, ui, fontChoice); }

  MortgageScreen screen{kLoanKind};
  ScriptedUi ui;
};

TEST_F(LoanReportTest, ALoanPrintsItsMonths) {
  screen.AllView();
  const TextPages printed = Print(0);
  const Lines& page = printed.Pages().front().lines;
  EXPECT_EQ(page[3], At({{32, " Personal Loan Table"}}));
  EXPECT_EQ(page[6], " Principal      Annual        Length of      Interest           Frequency");
  EXPECT_EQ(page[8], " the loan.      rate(%).      in months.     periods in year.   each payment");
  EXPECT_EQ(
      page[10],
      At({{2, " $20,000.00"}, {15, "  10.125%"}, {29, "  48"}, {40, "         Monthly"}, {61, "         Monthly"}}));
  EXPECT_EQ(page[13], " Days   Interest    No. of     No. months Principal   Total paid    Total of");
  EXPECT_EQ(page[15], " year   factor      each year  payment    payment     of the loan   savings");
  EXPECT_EQ(page[17], At({{2, "Normal"},
                          {9, " 0.0084375"},
                          {19, "  12.00"},
                          {31, " 48.00"},
                          {40, "   $508.45"},
                          {53, "  $24,405.75"},
                          {65, Right("$.00", 12)}}));
  // 48 payments: 29 on page 1, 19 on page 2.
  ASSERT_EQ(printed.Pages().size(), 2U);
  EXPECT_EQ(TableLinesOn(printed.Pages()[1]), 19);
  EXPECT_EQ(printed.Pages()[1].lines.back(), Totals("$4,405.75", "$20,000.00"));
}

TEST_F(LoanReportTest, TheListOfAdditionalPaymentsStaysWithTheTableWhereThePageHoldsIt) {
  struct Case {
    const char* name;
    double months;
    Int16 font;
    std::size_t pages;
    std::size_t listPage;  // from 0
  };
  // 100.00 in year 2. Under the last table line come 3 lines (rule, empty,
  // totals) and 4 of the list (empty, heading, empty, one payment); a page
  // holds its lines per page and the 3 of the footer the last page leaves out.
  const Case cases[] = {
      // 24 payments end at count 48: 48 + 7 = 55 fits 53 + 3, not 51 + 3.
      {"24 months, 53 lines", 24, 0, 1, 0},
      {"24 months, 51 lines", 24, 3, 2, 1},
      // 30 payments end at count 54 on a page of 63: 61 fits.
      {"30 months, 63 lines", 30, 1, 1, 0},
  };
  for (const auto& c : cases) {
    MortgageScreen opened(kLoanKind);
    opened.AllView();
    opened.state.InputValues[3] = ToCurrency(c.months / 12);
    AdditionalPaymentsEntry dialog(opened.state);
    ASSERT_FALSE(dialog.LeaveYearField("2"));
    bool stored = false;
    ASSERT_FALSE(dialog.LeaveAmountField("2", "100", stored));
    dialog.Ok();
    const TextPages printed = zephora::Print(opened, ui, c.font);
    const auto& pages = printed.Pages();
    ASSERT_EQ(pages.size(), c.pages) << c.name;
    const Lines& listPage = pages[c.listPage].lines;
    const std::size_t heading = IndexOf(listPage, " Additional  Payments     Applied");
    ASSERT_LT(heading, listPage.size()) << c.name;
    EXPECT_EQ(listPage[heading - 1], "") << c.name;
    EXPECT_EQ(listPage[heading + 1], "") << c.name;
    EXPECT_EQ(listPage[heading + 2], " Year     2                100.00") << c.name;
    if (c.listPage > 0) {
      // The new page starts with the table's page top, then the list.
      EXPECT_EQ(listPage[2], kHeading1) << c.name;
      EXPECT_EQ(listPage[3], kAllHeading2) << c.name;
      EXPECT_EQ(pages[0].lines.back(), kFooter1) << c.name;
      EXPECT_EQ(pages[0].lines[pages[0].lines.size() - 4], Totals("$2,167.58", "$20,000.00")) << c.name;
    }
  }
}

TEST_F(MortgageReportTest, NothingIsPrintedWithoutResultsOrWhenTheHeaderIsCancelled) {
  TextPages printer;
  EXPECT_FALSE(PrintMortgageReport(screen.state, ui, printer, screen.choices, screen.results));
  EXPECT_EQ(ui.messages().back(), (Message{" No data to Print. Calculate.", "Help"}));
  EXPECT_TRUE(printer.Empty());

  ASSERT_TRUE(screen.Calculate().completed);
  ui.QueueReportHeader(kHeaderCancelled);
  EXPECT_FALSE(PrintMortgageReport(screen.state, ui, printer, screen.choices, screen.results));
  EXPECT_TRUE(printer.Empty());
}

TEST_F(MortgageReportTest, AFigureWiderThanItsColumnStaysWholeAndApart) {
  // 900,000,000.00 at 10.125 % for 25 years: figures of 13 to 17 characters.
  screen.state.InputValues[1] = ToCurrency(900000000);
  const TextPages printed = Print(0);
  const Lines& page = printed.Pages().front().lines;
  using W = std::vector<std::string>;
  EXPECT_EQ(Words(page[10]), (W{"$900,000,000.00", "10.125%", "25", "Monthly", "Monthly"}));
  EXPECT_EQ(Words(page[17]),
            (W{"Normal", "0.0084375", "12.00", "25.00", "$8,257,745.87", "$2,477,323,761.44", "$.00"}));
  EXPECT_EQ(Words(page[24]),
            (W{"1", "90,744,637.60", "8,348,312.86", "891,651,687.14", "90,744,637.60", "8,348,312.86"}));
}

}  // namespace
}  // namespace zephora
