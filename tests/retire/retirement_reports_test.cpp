// The printed reports of the retirement income and capital-required
// calculators. Expected figures are worked independently: by hand, or with the
// stated arithmetic in Python (the capital-required payment is
// 100,000 / (((1.2^25 - 1) / 0.2) x 1.2) = 176.5607...).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "printing/report_skeleton.hpp"
#include "printing/text_pages.hpp"
#include "retire/capital_calculator.hpp"
#include "retire/retirement_calculator.hpp"
#include "support/report_lines.hpp"
#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

using testing_support::At;
using testing_support::Lines;
using testing_support::Right;

const std::string kRetirementHeadings = " Year         Interest/Growth         Annual Income         Current Value";
const std::string kCapitalHeadings = " Year        Annual Investment      Interest/Growth         Current Value";
// One blank and 72 strokes make 73 characters, which is where the last column of a year line ends:
// it starts at column 61 and is 13 wide.
const std::string kUnderline = " " + std::string(72, '_');

// A year line of the retirement report: year, then widths 13, 14 and 13.
std::string RetirementRow(const std::string& year, const std::string& a, const std::string& b, const std::string& c) {
  // Columns count from 1, so the year fills the characters at index 1 to 3 and leaves index 4
  // blank. YearOf relies on exactly this layout.
  return At({{2, Right(year, 3)}, {17, Right(a, 13)}, {39, Right(b, 14)}, {61, Right(c, 13)}});
}
// A year line of the capital report: widths 14, 13 and 13.
std::string CapitalRow(const std::string& year, const std::string& a, const std::string& b, const std::string& c) {
  // The wider field of 14 belongs to the first figure here and to the second one in the retirement
  // report, so the two row builders cannot be swapped.
  return At({{2, Right(year, 3)}, {17, Right(a, 14)}, {39, Right(b, 13)}, {61, Right(c, 13)}});
}

// The number of the year a line prints, or 0 for any other line.
int YearOf(const std::string& line) {
  // The length is tested first, which keeps the later index reads inside the line. Headings and
  // underlines fail on index 4, where they have a letter or a stroke, and centred titles are too
  // short.
  if (line.size() < 70 || line[0] != ' ' || line.compare(1, 6, "Total:") == 0 || line[4] != ' ') {
    return 0;
  }
  try {
    // Leading blanks are skipped, so "  7" reads as 7. Text without digits throws, and the handler
    // turns that into 0, meaning no year.
    return std::stoi(line.substr(1, 3));
  } catch (const std::exception&) {
    return 0;
  }
}
// The years are kept in printed order, so a missing, repeated or misplaced line shows up when the
// list is compared.
std::vector<int> YearsOn(const PrintedPage& page) {
  std::vector<int> years;
  for (const auto& line : page.lines) {
    if (const int year = YearOf(line); year > 0) {
      years.push_back(year);
    }
  }
  return years;
}

class RetirementReportTest : public ::testing::Test {
 protected:
  RetirementReportTest() { state.CurrencySymbol = "$"; }

  void LoadRetirement(WithdrawalChoice choice = WithdrawalChoice::Percentage) {
    retirement.LoadDefaults(state);
    // The choice comes after the defaults because it replaces the withdrawal, and the capital too
    // for a fixed amount. Tests set their own inputs only after this helper has run.
    SetUpWithdrawalChoice(state, choice);
    state.ScreenMode = choice == WithdrawalChoice::FixedAmount ? 2 : 0;
  }
  TextPages Print(Calculator& calculator, const std::string& header = "For Pat") {
    // The header answer must be queued before PrintReport, which asks for it through the scripted
    // user interface while it runs.
    ui.QueueReportHeader(header);
    TextPages printer;
    calculator.PrintReport(state, ui, printer);
    return printer;
  }

  // Both calculators work on this one state, so loading or calculating with one replaces the
  // inputs and results of the other.
  SessionState state;
  ScriptedUi ui;
  RetirementCalculator retirement;
  CapitalCalculator capital;
};

TEST_F(RetirementReportTest, PercentageDefaultsPrintInputsYearsAndTotalsOnOnePage) {
  LoadRetirement();
  ASSERT_TRUE(retirement.Calculate(state).completed);
  const TextPages printer = Print(retirement);
  ASSERT_EQ(printer.Pages().size(), 1u);
  const Lines& lines = printer.Pages()[0].lines;
  // Amounts end at column 64 and percentages at 65. The percent sign thus hangs one place to the
  // right, and the digits of all the inputs line up.
  const Lines head = {
      "",
      " For Pat",
      "",
      At({{27, "Retirement Income Calculation"}}),
      "",
      "",
      At({{2, "Current Value of your Investments on Retirement"}, {51, Right("$500,000.00", 14)}}),
      "",
      At({{2, "Annual Interest/Growth Rate (%)"}, {52, Right("10.00%", 14)}}),
      "",
      At({{2, "Annual Income Withdrawn as a (%) of Current Value"}, {52, Right("8.00%", 14)}}),
      "",
      At({{2, "Time in Years"}, {51, Right("20", 14)}}),
      "",
      "",
      kRetirementHeadings,
      kUnderline,
      "",
      // 10 % of the capital grows, 8 % is taken out: the value rises by 2 %.
      RetirementRow("1", "50,000.00", "40,000.00", "510,000.00"),
      RetirementRow("2", "51,000.00", "40,800.00", "520,200.00"),
  };
  // Asserted before the iterator arithmetic below, which would run past the end of a shorter page.
  ASSERT_GE(lines.size(), head.size());
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(head.size())), head);
  const Lines tail = {
      RetirementRow("20", "72,840.55", "58,272.44", "742,973.62"),
      kUnderline,
      "",
      At({{2, "Total:"},
          {17, Right("$1,214,868.43", 13)},
          {39, Right("$971,894.68", 14)},
          {61, Right("$742,973.62", 13)}}),
  };
  EXPECT_EQ(Lines(lines.end() - 4, lines.end()), tail);
  // The 18 lines above the first year, 20 years, and then the underline, a blank line and the
  // totals: nothing is printed between or after them.
  EXPECT_EQ(lines.size(), 18u + 20u + 3u);
}

TEST_F(RetirementReportTest, FixedAmountPrintsTheMonthlyAmountAndEveryYearTheCapitalLasted) {
  LoadRetirement(WithdrawalChoice::FixedAmount);
  ASSERT_TRUE(retirement.Calculate(state).completed);
  const TextPages printer = Print(retirement);
  ASSERT_EQ(printer.Pages().size(), 1u);
  const Lines& lines = printer.Pages()[0].lines;
  ASSERT_GE(lines.size(), 18u);
  EXPECT_EQ(lines[6], At({{2, "Current Value of your Investments on Retirement"}, {51, Right("$100,000.00", 14)}}));
  EXPECT_EQ(lines[10], At({{2, "Monthly Amount of Cash Withdrawn"}, {51, Right("$1,000.00", 14)}}));
  // The headings stand two lines higher than in the percentage report, at index 13 instead of 15,
  // because the years line and the blank after it are left out: the years are not typed in this
  // mode.
  EXPECT_EQ(lines[13], kRetirementHeadings);
  EXPECT_EQ(lines[16], RetirementRow("1", "9,491.53", "12,000.00", "97,491.53"));
  std::vector<int> years;
  for (int year = 1; year <= 17; ++year) {
    years.push_back(year);
  }
  // All 17 years are expected, including the last one, in which the money runs out before twelve
  // full withdrawals.
  EXPECT_EQ(YearsOn(printer.Pages()[0]), years);
  // The report totals mask has no digit before the point: nothing left prints "$.00".
  EXPECT_EQ(
      lines.back(),
      At({{2, "Total:"}, {17, Right("$101,975.65", 13)}, {39, Right("$201,975.65", 14)}, {61, Right("$.00", 13)}}));
}

TEST_F(RetirementReportTest, CapitalDefaultsReachTheCapitalWanted) {
  capital.LoadDefaults(state);
  ASSERT_TRUE(capital.Calculate(state).completed);
  const TextPages printer = Print(capital);
  ASSERT_EQ(printer.Pages().size(), 1u);
  const Lines& lines = printer.Pages()[0].lines;
  // Each payment is made at the start of its year and earns the full rate. Year one: 176.56 grows
  // by 35.31 to 211.87. Year two: 211.87 + 176.56 earns 77.69 and makes 466.12. Paying at the end
  // of the year would leave year one without growth.
  const Lines head = {
      "",
      " For Pat",
      "",
      At({{22, "Amount of Annual Investment Required"}}),
      "",
      "",
      At({{2, "Amount of Capital I want on Retirement."}, {52, Right("$100,000.00", 14)}}),
      "",
      At({{2, "Annual Interest/Growth Rate(%)."}, {53, Right("20.00%", 14)}}),
      "",
      At({{2, "At the end of how many Years."}, {52, Right("25", 14)}}),
      "",
      "",
      kCapitalHeadings,
      kUnderline,
      "",
      CapitalRow("1", "176.56", "35.31", "211.87"),
      CapitalRow("2", "176.56", "77.69", "466.12"),
  };
  ASSERT_GE(lines.size(), head.size());
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(head.size())), head);
  // 25 payments of 176.5607 make 4,414.0175; the rest of the capital is growth.
  const Lines tail = {
      CapitalRow("25", "176.56", "16,666.67", "100,000.00"),
      kUnderline,
      "",
      At({{2, "Total:"}, {17, Right("$4,414.02", 14)}, {39, Right("$95,585.98", 13)}, {61, Right("$100,000.00", 13)}}),
  };
  // The totals check each other: 4,414.02 paid in and 95,585.98 of growth make the 100,000.00
  // wanted, and the last figure is the final value, not a sum.
  EXPECT_EQ(Lines(lines.end() - 4, lines.end()), tail);
}

// Where the pages break: the first page holds the lines per page less the
// report's start count, every later one the lines per page less 6.
TEST_F(RetirementReportTest, PagesBreakAt53And63LinesPerPage) {
  // firstPageYears is the number of the last year before the break as well as a count, since years
  // start at 1 and have no gaps.
  struct Case {
    const char* why;
    int report;  // 0 percentage, 1 fixed amount, 2 capital required
    Int16 fontChoice;
    int firstPageYears;
    int years;
  };
  const Case cases[] = {
      {"50 percentage years, standard font: 53 - 20", 0, 0, 33, 50},
      {"50 percentage years, Courier New 10: 63 - 20", 0, 1, 43, 50},
      {"50 fixed amount years, standard font: 53 - 18", 1, 0, 35, 50},
      {"50 fixed amount years, Courier New 10: 63 - 18", 1, 1, 45, 50},
      {"50 capital years, standard font: 53 - 18", 2, 0, 35, 50},
      {"50 capital years, Courier New 10: 63 - 18", 2, 1, 45, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The font decides the page length: choice 0 gives 53 lines and choice 1 gives 63, so the same
    // table breaks ten years later with the second.
    state.PrinterFontChoice = c.fontChoice;
    Calculator* calculator = &retirement;
    if (c.report == 2) {
      capital.LoadDefaults(state);
      // The years are the third input of this calculator but the fourth of the retirement one,
      // which is why the index differs from the percentage branch below.
      state.InputValues[3] = Currency(50);
      calculator = &capital;
    } else if (c.report == 1) {
      // A million at 10 % lasts past the fifty years the table runs to.
      LoadRetirement(WithdrawalChoice::FixedAmount);
      // Set after LoadRetirement, which would put the capital back to 100,000.
      state.InputValues[1] = Currency(1000000);
    } else {
      LoadRetirement();
      state.InputValues[4] = Currency(50);
    }
    ASSERT_TRUE(calculator->Calculate(state).completed);
    const TextPages printer = Print(*calculator);
    // Two pages are enough in every case. With 53 lines, the first page of the percentage report
    // takes 33 years, and the 17 left fit easily into the 53 - 6 = 47 lines of the second.
    ASSERT_EQ(printer.Pages().size(), 2u);
    const std::vector<int> first = YearsOn(printer.Pages()[0]);
    const std::vector<int> second = YearsOn(printer.Pages()[1]);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(first.size(), static_cast<std::size_t>(c.firstPageYears));
    EXPECT_EQ(first.back(), c.firstPageYears);
    // Together with the count and the last year of page one, this shows that no year is lost or
    // printed twice at the break.
    EXPECT_EQ(second.front(), c.firstPageYears + 1);
    EXPECT_EQ(second.back(), c.years);
    const Lines& page1 = printer.Pages()[0].lines;
    // A page that is followed by another ends with two blank lines and its number, and has no
    // totals.
    EXPECT_EQ(Lines(page1.end() - 3, page1.end()), (Lines{"", "", At({{40, "Page 1"}})}));
    const std::string& headings = c.report == 2 ? kCapitalHeadings : kRetirementHeadings;
    const Lines& page2 = printer.Pages()[1].lines;
    // A later page repeats the column headings but neither the report header nor the inputs, so
    // its years begin at the eighth line.
    EXPECT_EQ(Lines(page2.begin(), page2.begin() + 7), (Lines{"", "", "", "", headings, kUnderline, ""}));
    EXPECT_EQ(page2[page2.size() - 1].substr(0, 7), " Total:");
    EXPECT_EQ(printer.Pages()[1].font, PrinterFontFor(c.fontChoice));
  }
}

TEST_F(RetirementReportTest, FiguresWiderThanTheirColumnsArePrintedWholeAndApart) {
  // The fixed amount table of a million at 10 % ends above a hundred million.
  LoadRetirement(WithdrawalChoice::FixedAmount);
  state.InputValues[1] = Currency(1000000);
  ASSERT_TRUE(retirement.Calculate(state).completed);
  const TextPages printer = Print(retirement);
  const Lines& last = printer.Pages().back().lines;
  ASSERT_GE(last.size(), 4u);
  // The value has 14 characters for a width of 13. It is the last column, so it can run on to the
  // right without touching another figure.
  EXPECT_EQ(last[last.size() - 4], RetirementRow("50", "9,523,946.00", "12,000.00", "104,435,329.85"));
  // The first total has 15 characters and fills columns 17 to 31, which still leaves a gap before
  // the second at 39. These two are given without padding because they are wider than their
  // fields.
  EXPECT_EQ(last.back(),
            At({{2, "Total:"}, {17, "$104,035,329.85"}, {39, Right("$600,000.00", 14)}, {61, "$104,435,329.85"}}));
}

TEST_F(RetirementReportTest, AZeroRatePrintsAsPointZeroZeroPercent) {
  LoadRetirement();
  state.InputValues[2] = Currency(0);
  state.InputValues[3] = Currency(0);
  // A withdrawal of 0 % is allowed: it is nowhere near the capital, so the run completes and the
  // report can print both zero rates.
  ASSERT_TRUE(retirement.Calculate(state).completed);
  const TextPages printer = Print(retirement);
  const Lines& lines = printer.Pages()[0].lines;
  ASSERT_GE(lines.size(), 11u);
  EXPECT_EQ(lines[8], At({{2, "Annual Interest/Growth Rate (%)"}, {52, Right(".00%", 14)}}));
  EXPECT_EQ(lines[10], At({{2, "Annual Income Withdrawn as a (%) of Current Value"}, {52, Right(".00%", 14)}}));
}

TEST_F(RetirementReportTest, NothingCalculatedOrACancelledHeaderPrintsNothing) {
  for (Calculator* calculator : std::vector<Calculator*>{&retirement, &capital}) {
    calculator->LoadDefaults(state);
    TextPages nothing;
    // On the second pass the state still comes from the finished retirement run. LoadDefaults has
    // to drop those results, or the capital report would find rows to print.
    EXPECT_FALSE(calculator->PrintReport(state, ui, nothing));
    EXPECT_TRUE(nothing.Empty());
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back(), (Message{"No data to print. Calculate.", "Help"}));

    ASSERT_TRUE(calculator->Calculate(state).completed);
    // An answer of "1" counts as cancelling the header. Results exist at this point, so the false
    // return and the empty printer come from the cancellation alone.
    ui.QueueReportHeader("1");
    TextPages cancelled;
    EXPECT_FALSE(calculator->PrintReport(state, ui, cancelled));
    EXPECT_TRUE(cancelled.Empty());
  }
}

}  // namespace
}  // namespace zephora
