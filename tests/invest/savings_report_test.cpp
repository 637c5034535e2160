/*
 * Runs a savings calculation, prints it into pages held in memory and compares the printed lines
 * character by character. Calculate fills the shared state through the engine; Print then queues a
 * header answer in the scripted user interface and hands the state to the report, so a test has to
 * calculate before it prints. Year plans are checked for column positions, page breaks, repeated
 * headings and totals, and comparison runs for their fixed-width lines. The remaining cases cover
 * a cancelled header, an empty one and a state without results.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "invest/savings_engine.hpp"
#include "invest/savings_report.hpp"
#include "printing/text_pages.hpp"
#include "support/report_lines.hpp"
#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

using testing_support::At;
using testing_support::Lines;
using testing_support::Right;

// Printed above the first year and again at the top of a continuation page.
const std::string kHeadings = " Year        Annual Investment      Interest/Growth         Current Value";
const std::string kUnderline = " " + std::string(72, '_');

class SavingsReportTest : public ::testing::Test {
 protected:
  SavingsReportTest() { state.CurrencySymbol = "$"; }

  // The planner opened in a mode with its defaults (nothing saved yet, 1,000.00
  // a year at 20% for 25 years), the years changed, and calculated `runs` times.
  void Calculate(Int16 screenMode, int years, int runs = 1) {
    // Set before loading, since the mode decides whether the runs below make one plan or add rows
    // to a comparison.
    state.ScreenMode = screenMode;
    LoadSavingsPlanner(state, planner);
    state.InputValues[kYears] = Currency(years);
    for (int run = 0; run < runs; ++run) {
      // A failed ASSERT returns from this helper alone, and the macro needs a function returning
      // void.
      ASSERT_TRUE(CalculateSavings(state, planner).completed);
    }
  }
  TextPages Print(const std::string& header = "My plan") {
    // The answer must be queued before printing, because the report asks for its header while it
    // runs.
    ui.QueueReportHeader(header);
    TextPages printer;
    PrintSavingsReport(state, ui, printer);
    return printer;
  }
  int YearLinesOn(const PrintedPage& page) {
    int count = 0;
    // Index 3 is column 4, the last digit of the year: "  1" and " 28" both have a digit there.
    // The headings, underlines, the totals and the page number do not. The length test comes first
    // so that the indexing stays within the line.
    for (const auto& line : page.lines) {
      // A year line: the year right-justified at columns 2-4, an amount from column 17.
      count += line.size() > 20 && line[0] == ' ' && line[3] >= '0' && line[3] <= '9' && line.find('.') != 0 ? 1 : 0;
    }
    return count;
  }

  SessionState state;
  ScriptedUi ui;
  SavingsPlanner planner;
};

TEST_F(SavingsReportTest, APlanOf25YearsPrintsItsInputsYearsAndTotalsOnOnePage) {
  Calculate(1, 25);
  const TextPages printer = Print();
  ASSERT_EQ(printer.Pages().size(), 1u);
  const Lines& lines = printer.Pages()[0].lines;
  // 23 lines come before the first year: the header, the title, six inputs set apart by empty
  // lines, and the column headings. Amounts show the currency symbol, and the percent sign of a
  // rate stands just outside its 14 characters.
  const Lines head = {
      "",
      " My plan",
      "",
      "",
      At({{25, "Investment Growth Calculation"}}),
      "",
      "",
      At({{2, "Amount of Lump Sum Invested at Start"}, {52, Right("$.00", 14)}}),
      "",
      At({{2, "Annual Amount Invested each Year"}, {52, Right("$1,000.00", 14)}}),
      "",
      At({{2, "Increase the annual Investment Rate by"}, {52, Right(".00", 14) + "%"}}),
      "",
      At({{2, "Annual Interest/Growth Rate(%)"}, {52, Right("20.00", 14) + "%"}}),
      "",
      At({{2, "Time in Years"}, {52, Right("25", 14)}}),
      "",
      At({{2, "Adjust for Annual Inflation Rate(%)"}, {52, Right(".00", 14) + "%"}}),
      "",
      "",
      kHeadings,
      kUnderline,
      "",
      At({{2, "  1"}, {17, Right("1,000.00", 14)}, {39, Right("200.00", 13)}, {61, Right("1,200.00", 13)}}),
      At({{2, "  2"}, {17, Right("1,000.00", 14)}, {39, Right("440.00", 13)}, {61, Right("2,640.00", 13)}}),
  };
  // Without this check a short page would make the iterator range below run past the end.
  ASSERT_GE(lines.size(), head.size());
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(head.size())), head);
  const Lines tail = {
      At({{2, " 25"}, {17, Right("1,000.00", 14)}, {39, Right("94,396.22", 13)}, {61, Right("566,377.30", 13)}}),
      kUnderline,
      "",
      At({{2, "Total:"},
          {17, Right("$25,000.00", 14)},
          {39, Right("$541,377.30", 13)},
          {61, Right("$566,377.30", 13)}}),
  };
  EXPECT_EQ(Lines(lines.end() - 4, lines.end()), tail);
  // The closing 3 are the underline, an empty line and the totals.
  EXPECT_EQ(lines.size(), 23u + 25u + 3u);
}

TEST_F(SavingsReportTest, AFigureWiderThanItsColumnIsPrintedWhole) {
  // Forty-five years of the defaults pass ten million: "$21,937,571.97" is
  // one character wider than its column and must not lose its last cent.
  Calculate(1, 45);
  const TextPages plan = Print();
  const Lines& lines = plan.Pages().back().lines;
  EXPECT_EQ(lines.back(),
            At({{2, "Total:"}, {17, Right("$45,000.00", 14)}, {39, "$21,892,571.97"}, {61, "$21,937,571.97"}}));
  // A million at 10% for 50 years ends above a hundred million.
  LoadSavingsPlanner(state, planner);
  // Reloading restored the defaults, so the four inputs that differ are set again. 1,000,000 * 1.1
  // to the 50th power is 117,390,852.88, which takes 14 characters in a column of 13.
  state.InputValues[kLumpSum] = Currency(1000000);
  state.InputValues[kYearlyAmount] = Currency(0);
  state.InputValues[kGrowthRate] = Currency(10);
  state.InputValues[kYears] = Currency(50);
  ASSERT_TRUE(CalculateSavings(state, planner).completed);
  const TextPages big = Print();
  const Lines& last = big.Pages().back().lines;
  ASSERT_GE(last.size(), 4u);
  // The last year is the fourth line from the end, above the underline, the empty line and the
  // totals. Its interest fills the 13 characters exactly.
  EXPECT_EQ(last[last.size() - 4],
            At({{2, " 50"}, {17, Right(".00", 14)}, {39, Right("10,671,895.72", 13)}, {61, "117,390,852.88"}}));
}

TEST_F(SavingsReportTest, FortyYearsWithTheStandardFontPutYears1To28OnPage1) {
  Calculate(1, 40);
  const TextPages printer = Print();
  ASSERT_EQ(printer.Pages().size(), 2u);
  const Lines& first = printer.Pages()[0].lines;
  // 23 lines and 28 years make 51; two empty lines and the page number then close the page.
  EXPECT_EQ(YearLinesOn(printer.Pages()[0]), 28);
  EXPECT_EQ(
      first[first.size() - 4],
      At({{2, " 28"}, {17, Right("1,000.00", 14)}, {39, Right("163,844.66", 13)}, {61, Right("983,067.98", 13)}}));
  EXPECT_EQ(Lines(first.end() - 3, first.end()), (Lines{"", "", At({{40, "Page 1"}})}));

  const Lines& second = printer.Pages()[1].lines;
  const Lines top = {
      "",
      "",
      "",
      "",
      kHeadings,
      kUnderline,
      "",
      At({{2, " 29"}, {17, Right("1,000.00", 14)}, {39, Right("196,813.60", 13)}, {61, Right("1,180,881.57", 13)}})};
  // A continuation page has four empty lines and the headings, but neither the header nor the
  // inputs, so year 29 is its eighth line.
  EXPECT_EQ(Lines(second.begin(), second.begin() + 8), top);
  EXPECT_EQ(YearLinesOn(printer.Pages()[1]), 12);
  EXPECT_EQ(second.back(), At({{2, "Total:"},
                               {17, Right("$40,000.00", 14)},
                               {39, Right("$8,772,629.42", 13)},
                               {61, Right("$8,812,629.42", 13)}}));
}

TEST_F(SavingsReportTest, CourierNew10PointFitsA25YearPlanOnOnePageInItsFont) {
  // Chosen before printing, as the font decides how many lines a page holds.
  state.PrinterFontChoice = 1;
  Calculate(1, 25);
  const TextPages printer = Print();
  ASSERT_EQ(printer.Pages().size(), 1u);
  EXPECT_EQ(printer.Pages()[0].font, (PrinterFont{"Courier New", 10, true}));
  EXPECT_EQ(state.LinesPerPage, 63);
  // 38 years fill the first page exactly: the totals go to page 2.
  Calculate(1, 38);
  // 23 lines plus 38 years make 61, leaving no room for the totals, just as 23 + 28 = 51 does with
  // the standard font.
  EXPECT_EQ(Print().Pages().size(), 2u);
}

TEST_F(SavingsReportTest, ATableEndingOnTheBreakPrintsItsTotalsAfterTheRepeatedHeadings) {
  Calculate(1, 28);
  const TextPages printer = Print();
  ASSERT_EQ(printer.Pages().size(), 2u);
  EXPECT_EQ(YearLinesOn(printer.Pages()[0]), 28);
  EXPECT_EQ(printer.Pages()[0].lines.back(), At({{40, "Page 1"}}));
  // The two underlines close to each other are intended: the first belongs to the headings, the
  // second opens the totals. No year is repeated between them.
  const Lines second = {"",
                        "",
                        "",
                        "",
                        kHeadings,
                        kUnderline,
                        "",
                        kUnderline,
                        "",
                        At({{2, "Total:"},
                            {17, Right("$28,000.00", 14)},
                            {39, Right("$955,067.98", 13)},
                            {61, Right("$983,067.98", 13)}})};
  EXPECT_EQ(printer.Pages()[1].lines, second);
}

TEST_F(SavingsReportTest, CancellingTheHeaderPrintsNothingAndAnEmptyHeaderPrints) {
  Calculate(1, 25);
  // The text "1" is the answer that stands for cancelling, and it stays in the state as the header
  // name.
  const TextPages cancelled = Print("1");
  EXPECT_TRUE(cancelled.Empty());
  EXPECT_EQ(state.ReportHeaderName, "1");

  const TextPages empty = Print("");
  ASSERT_EQ(empty.Pages().size(), 1u);
  // An empty header still takes up its line, so the title stays at index 4.
  EXPECT_EQ(empty.Pages()[0].lines[1], "");
  EXPECT_EQ(empty.Pages()[0].lines[4], At({{25, "Investment Growth Calculation"}}));
  // Both prints asked for a header, the cancelled one included.
  EXPECT_EQ(ui.headerRequests(), 2);
}

TEST_F(SavingsReportTest, WithoutResultsItSaysThereIsNothingToPrint) {
  state.ScreenMode = 1;
  LoadSavingsPlanner(state, planner);
  TextPages printer;
  EXPECT_FALSE(PrintSavingsReport(state, ui, printer));
  EXPECT_EQ(ui.messages(), (std::vector<Message>{{"No data to print. Calculate.", "Help"}}));
  // The missing results are noticed before the header is asked for, so the user is not prompted
  // for nothing.
  EXPECT_EQ(ui.headerRequests(), 0);
  EXPECT_TRUE(printer.Empty());
}

const std::string kComparisonUnderline = " " + std::string(77, '_');
// The same widths as the engine's summary line, 78 characters in all. Each percent sign follows
// its 7 characters, making those pieces 8 wide.
const std::string kRunOneLine = Right("25", 3) + Right(".00", 12) + Right("1,000.00", 12) + Right("20.00", 7) + "%" +
                                Right(".00", 7) + "%" + Right(".00", 7) + "%" + Right("25,000.00", 13) +
                                Right("566,377.30", 14);

TEST_F(SavingsReportTest, TheComparisonReportListsRuns1To15OnPage1And16OnPage2) {
  Calculate(2, 25, 16);
  const TextPages printer = Print();
  ASSERT_EQ(printer.Pages().size(), 2u);
  const Lines& first = printer.Pages()[0].lines;
  const Lines head = {"",
                      " My plan",
                      "",
                      "",
                      At({{30, "Investment Growth Comparisons"}}),
                      "",
                      "",
                      " Year Lump Sum   Annual     Interest Salary   Inflation   Total       Current",
                      " End  Investment Investment /Growth  Increase Rate(%)     Invested    Value",
                      kComparisonUnderline,
                      "",
                      kRunOneLine,
                      kComparisonUnderline,
                      ""};
  EXPECT_EQ(Lines(first.begin(), first.begin() + static_cast<long>(head.size())), head);
  // 11 lines stand before the first run. The 16th run starts a new page because the engine puts it
  // in the second summary string.
  EXPECT_EQ(first.size(), 11u + 15u * 3u + 1u);  // each run: its line, an underline, an empty line
  const Lines& second = printer.Pages()[1].lines;
  // The second page of a comparison opens with an underline in place of the title and headings.
  const Lines top = {"", "", "", kComparisonUnderline, "", kRunOneLine, kComparisonUnderline, "", ""};
  EXPECT_EQ(second, top);
}

TEST_F(SavingsReportTest, AReprintListsEveryRunAgain) {
  Calculate(2, 25, 3);
  const TextPages first = Print();
  const TextPages second = Print();
  ASSERT_EQ(second.Pages().size(), 1u);
  // Printing must leave the stored summary lines untouched, or the second copy would differ from
  // the first.
  EXPECT_EQ(second.Pages(), first.Pages());
  int runs = 0;
  for (const auto& line : second.Pages()[0].lines) {
    // Counted separately, because two equal copies could still both lack a run.
    runs += line == kRunOneLine ? 1 : 0;
  }
  EXPECT_EQ(runs, 3);
}

TEST_F(SavingsReportTest, HugeComparisonFiguresStayWholeAndApart) {
  // A hundred thousand million put in at no growth for a year: every figure
  // but the yearly amount and the rates is wider than its piece of the line.
  state.ScreenMode = 2;
  LoadSavingsPlanner(state, planner);
  // Converted from a double because the number is too large for a 32-bit integer; a double holds
  // it exactly.
  state.InputValues[kLumpSum] = ToCurrency(100000000000.0);
  state.InputValues[kYearlyAmount] = Currency(1000);
  state.InputValues[kGrowthRate] = Currency(0);
  state.InputValues[kYears] = Currency(1);
  ASSERT_TRUE(CalculateSavings(state, planner).completed);
  const TextPages printer = Print();
  const Lines& lines = printer.Pages()[0].lines;
  ASSERT_GE(lines.size(), 12u);
  // Index 11 is the first run, after the 11 heading lines. Each figure too wide for its piece is
  // set off by a single blank, while the yearly 1,000.00 keeps its padding to 12.
  EXPECT_EQ(lines[11],
            "  1 100,000,000,000.00    1,000.00    .00%    .00%    .00% 100,000,001,000.00 100,000,001,000.00");
}

}  // namespace
}  // namespace zephora
