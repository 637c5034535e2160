// The 401(k) report against figures worked out independently
// (tests/tools/worked_values.py 401k ..., and year 1 by hand: 9 % of 50,000.00
// paid in, 10 % growth on the balance and the contributions).
#include "plan401k/plan401k_report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "plan401k/plan401k_calculator.hpp"
#include "printing/text_pages.hpp"
#include "support/calculator_typing.hpp"
#include "support/report_lines.hpp"
#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

using testing_support::At;
using testing_support::Lines;
using testing_support::Right;
// Builds a year line as the report should print it. The figures are right-aligned in fixed
// columns, counted from 1: the salary ends at 22, the contributions at 37, the growth at 56 and
// the value at 73.
std::string YearLine(const char* year, const char* salary, const char* paid, const char* growth, const char* value) {
  return At({{2, Right(year, 3)},
             {11, Right(salary, 12)},
             {24, Right(paid, 14)},
             {44, Right(growth, 13)},
             {61, Right(value, 13)}});
}
std::string TotalLine(const char* paid, const char* growth, const char* value) {
  return At({{2, "Total:"}, {24, Right(paid, 14)}, {44, Right(growth, 13)}, {61, Right(value, 13)}});
}

const std::string kHeadings = "  Year   Annual Salary   Contributions   Interest/Growth    Current Value";
// Two blanks and 71 strokes end at column 73, the right edge of the value column.
const std::string kUnderline = "  " + std::string(71, '_');

// The year number a line starts with (columns 2 to 4), or 0 for another line.
int YearOf(const std::string& line) {
  // The length is tested first so that the indexing stays in range, and it also drops the input
  // lines, which end by column 66. line[3] is the last digit of the year; it is blank on the
  // balance line and a letter on the heading.
  if (line.size() < 70 || line[0] != ' ' || line[3] < '0' || line[3] > '9') {
    return 0;
  }
  return std::stoi(line.substr(1, 3));
}
std::vector<int> YearsOn(const PrintedPage& page) {
  std::vector<int> years;
  for (const auto& line : page.lines) {
    if (const int year = YearOf(line); year > 0) {
      years.push_back(year);
    }
  }
  return years;
}

// The scripted user interface answers the header request and records messages, while TextPages
// keeps the printed lines page by page for comparison.
class Plan401KReportTest : public ::testing::Test {
 protected:
  Plan401KReportTest() {
    state.CurrencySymbol = "$";
    calculator.LoadDefaults(state);
  }
  // A failed ASSERT here returns from this helper only, so the calling test carries on.
  void Calculate() { ASSERT_TRUE(calculator.Calculate(state).completed); }
  TextPages Print(const std::string& header = "Retirement plan") {
    // One header per print: with the queue empty, the request counts as cancelled and nothing is
    // printed.
    ui.QueueReportHeader(header);
    TextPages printer;
    EXPECT_TRUE(calculator.PrintReport(state, ui, printer));
    return printer;
  }

  SessionState state;
  ScriptedUi ui;
  Plan401KCalculator calculator;
};

TEST_F(Plan401KReportTest, TheDefaultsPrintInputsBalanceAndYearsBreakingAfterYear24) {
  Calculate();
  const TextPages printer = Print();
  ASSERT_EQ(printer.Pages().size(), 2U);
  const Lines& first = printer.Pages()[0].lines;
  const Lines head = {
      "",
      " Retirement plan",
      "",
      At({{25, "Investment Growth - 401K Plan"}}),
      "",
      "",
      At({{2, "Current balance in your 401K account"}, {52, Right("$10,000.00", 14)}}),
      "",
      At({{2, "Your current annual salary"}, {52, Right("$50,000.00", 14)}}),
      "",
      At({{2, "Your annual 401K rate of contribution"}, {53, Right("5.00%", 14)}}),
      "",
      At({{2, "The company contribution rate"}, {53, Right("4.00%", 14)}}),
      "",
      At({{2, "Estimated rate of annual salary raises"}, {53, Right("4.00%", 14)}}),
      "",
      At({{2, "Annual rate of return on your 401K"}, {53, Right("10.00%", 14)}}),
      "",
      At({{2, "Estimated rate of annual inflation"}, {53, Right(".00%", 14)}}),
      "",
      At({{2, "The number of years to retirement"}, {52, Right("25", 14)}}),
      "",
      "",
      kHeadings,
      kUnderline,
      "",
      At({{61, Right("10,000.00", 13)}}),
      YearLine("1", "50,000.00", "4,500.00", "1,450.00", "15,950.00"),
      YearLine("2", "52,000.00", "4,680.00", "2,063.00", "22,693.00"),
  };
  ASSERT_GE(first.size(), head.size());
  EXPECT_EQ(Lines(first.begin(), first.begin() + static_cast<long>(head.size())), head);
  // Year 24 brings the line counter to 53 (29 + 24), so the page closes with two blank lines and
  // its number.
  const Lines foot = {
      YearLine("24", "123,235.78", "11,091.22", "63,602.52", "699,627.67"),
      "",
      "",
      At({{40, "Page 1"}}),
  };
  EXPECT_EQ(Lines(first.end() - 4, first.end()), foot);

  // The second page repeats the headings but not the report header or the inputs, and as the last
  // page it carries no number.
  const Lines second = {
      "",
      "",
      "",
      "",
      kHeadings,
      kUnderline,
      "",
      YearLine("25", "128,165.21", "11,534.87", "71,116.25", "782,278.79"),
      kUnderline,
      "",
      TotalLine("$197,406.58", "$584,872.21", "$782,278.79"),
  };
  EXPECT_EQ(printer.Pages()[1].lines, second);
}

// Without the balance line the counter starts at 28, so year 25 brings it to exactly 53 and the
// page still breaks. The second page then has no years, just headings, the closing rule and the
// totals.
TEST_F(Plan401KReportTest, WithoutAnOpeningBalanceTheTableEndsExactlyAtTheBreak) {
  state.InputValues[1] = Currency(0);
  Calculate();
  const TextPages printer = Print();
  ASSERT_EQ(printer.Pages().size(), 2U);
  const Lines& first = printer.Pages()[0].lines;
  EXPECT_EQ(first[26], YearLine("1", "50,000.00", "4,500.00", "450.00", "4,950.00"));  // no balance line
  EXPECT_EQ(first[50], YearLine("25", "128,165.21", "11,534.87", "61,266.52", "673,931.73"));
  EXPECT_EQ(first.back(), At({{40, "Page 1"}}));
  const Lines second = {
      "", "", "", "", kHeadings, kUnderline, "", kUnderline, "", TotalLine("$187,406.58", "$486,525.15", "$673,931.73"),
  };
  EXPECT_EQ(printer.Pages()[1].lines, second);
}

TEST_F(Plan401KReportTest, PagesBreakWhereTheLineCounterReachesThePageLength) {
  // The counter starts at 29 with the balance line, 28 without; every later
  // page starts at 6: 47 year lines a page at 53 lines, 57 at 63.
  struct Case {
    Int16 fontChoice;
    int balance;
    int years;
    std::vector<std::vector<int>> yearsByPage;  // first and last year on each page, or {} for none
  };
  // At 63 lines a page, 29 + 34 puts the break after year 34. Without a balance, 28 + 35 reaches
  // 63 and leaves a second page with no years, while 28 + 34 is 62 and stays on one page.
  const Case cases[] = {
      {0, 10000, 50, {{1, 24}, {25, 50}}}, {1, 10000, 25, {{1, 25}}}, {1, 10000, 50, {{1, 34}, {35, 50}}},
      {1, 0, 35, {{1, 35}, {}}},           {1, 0, 34, {{1, 34}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "font " << c.fontChoice << ", balance " << c.balance << ", " << c.years);
    state.PrinterFontChoice = c.fontChoice;
    state.InputValues[1] = Currency(c.balance);
    state.InputValues[8] = Currency(c.years);
    Calculate();
    const TextPages printer = Print();
    ASSERT_EQ(printer.Pages().size(), c.yearsByPage.size());
    for (std::size_t p = 0; p < c.yearsByPage.size(); ++p) {
      const std::vector<int> years = YearsOn(printer.Pages()[p]);
      // Calling front or back on an empty vector is undefined, so a page without years gives an
      // empty list instead.
      const std::vector<int> ends = years.empty() ? std::vector<int>{} : std::vector<int>{years.front(), years.back()};
      EXPECT_EQ(ends, c.yearsByPage[p]) << "page " << p + 1;
      const bool last = p + 1 == c.yearsByPage.size();
      // The totals must end the last page and no other; index 1 is column 2, where TotalLine puts
      // them.
      EXPECT_EQ(printer.Pages()[p].lines.back().find("Total:") == 1, last) << "page " << p + 1;
    }
  }
}

TEST_F(Plan401KReportTest, HalfAYearTypedPrintsTheYearsTheTableHolds) {
  testing_support::TypeInto(calculator, state, "years", "12.5");
  testing_support::TypeInto(calculator, state, "inflation", "3");
  state.CurrencySymbol = "€";
  Calculate();
  const TextPages printer = Print();
  const Lines& lines = printer.Pages()[0].lines;
  EXPECT_EQ(lines[18], At({{2, "Estimated rate of annual inflation"}, {53, Right("3.00%", 14)}}));
  EXPECT_EQ(lines[20], At({{2, "The number of years to retirement"}, {52, Right("12", 14)}}));
  // Below the last year come the underline, a blank line and the totals, so it is fourth from the
  // end.
  EXPECT_EQ(YearOf(lines[lines.size() - 4]), 12);
  // The offset counts bytes, which works because only ASCII comes before the symbol. Four blanks,
  // the symbol and nine characters make 14.
  EXPECT_EQ(lines[6].substr(51), "    €10,000.00");  // the symbol is one character of the 14
  EXPECT_EQ(lines.back().substr(0, 7), " Total:");
  EXPECT_NE(lines.back().find("€"), std::string::npos);
}

// A salary of 99,999,999,999.00 is wider than its column: every figure is
// printed whole and one blank stays between neighbours (9 % paid in, 10 % growth).
TEST_F(Plan401KReportTest, FiguresWiderThanTheirColumnsStayWholeAndApart) {
  testing_support::TypeInto(calculator, state, "balance", "0");
  testing_support::TypeInto(calculator, state, "salary", "99999999999");
  testing_support::TypeInto(calculator, state, "years", "3");
  Calculate();
  const TextPages printer = Print();
  const Lines& lines = printer.Pages()[0].lines;
  const auto year1 =
      std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return YearOf(line) == 1; });
  ASSERT_NE(year1, lines.end());
  // The salary takes 17 characters in a column of 12 and runs to column 27, so the contributions
  // start at 29 instead of 24 and the growth at 46 instead of 44; the value is back at its own
  // column 61.
  EXPECT_EQ(*year1, "   1      99,999,999,999.00 8,999,999,999.91 899,999,999.99 9,899,999,999.90");
}

TEST_F(Plan401KReportTest, NothingIsPrintedWithoutResultsOrWhenTheHeaderIsCancelled) {
  TextPages printer;
  // Without results the refusal comes before the header is asked for, hence no header request.
  EXPECT_FALSE(calculator.PrintReport(state, ui, printer));
  EXPECT_EQ(ui.messages(), (std::vector<Message>{{"No data to print. Calculate.", "Help"}}));
  EXPECT_EQ(ui.headerRequests(), 0);
  Calculate();
  EXPECT_FALSE(calculator.PrintReport(state, ui, printer));  // the empty queue answers cancel
  EXPECT_EQ(ui.headerRequests(), 1);
  EXPECT_TRUE(printer.Empty());
}

}  // namespace
}  // namespace zephora
