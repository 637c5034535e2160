// The printed report of a plan tested against history. Line counts are worked
// by hand from the report's layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/report_skeleton.hpp"
#include "printing/text_pages.hpp"
#include "retire/history_test.hpp"
#include "support/report_lines.hpp"
#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

using testing_support::At;
using testing_support::Lines;

// The headings run from column 2 to column 73, and the underline covers the same 72 columns.
const std::string kHeadings = " Start Year   Years Paid        Value at the End   Value in Today's Money";
const std::string kUnderline = " " + std::string(72, '_');

// The start year a table line prints, or 0.
int StartYearOf(const std::string& line) {
  // The year is right-justified in ten columns after the margin, so a table line begins with 1 + 6
  // = 7 blanks. The title and the page footer begin with blanks too, but at 55 and 45 characters
  // they are too short to pass.
  if (line.size() < 60 || line.substr(0, 7) != "       ") return 0;
  try {
    return std::stoi(line.substr(1, 10));
  } catch (...) {
    return 0;
  }
}

// Runs the history test once per test case, for 1,000,000 of capital and 40,000 a year with the
// other settings at their defaults, and prints the result through a scripted dialog. The dialog
// object is shared by all Print calls of a test, so its messages add up.
class HistoryReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.CurrencySymbol = "$";
    request.plan.capital = 1e6;
    request.plan.yearlyAmount = 40000;
    ASSERT_TRUE(RunHistoryTest(request, BuiltInReturns(), result).completed);
  }
  // A null result stands for nothing calculated yet. The job is ended here, so callers get
  // finished pages.
  TextPages Print(const HistoryTestResult* printed, const std::string& header = "For Pat") {
    if (printed != nullptr) ui.QueueReportHeader(header);  // no result: no dialog
    TextPages printer;
    PrintHistoryReport(state, ui, printer, printed);
    printer.EndDoc();
    return printer;
  }

  SessionState state;
  ScriptedUi ui;
  HistoryRequest request;
  HistoryTestResult result;
};

TEST_F(HistoryReportTest, TheInputsTheSummaryAndEveryStartYearWithPageBreaks) {
  struct Case {
    Int16 fontChoice;
    int firstPageRows;  // lines per page less the 23 lines before the table
  };
  // The 69 start years, 1928 to 1996, fill page 1 with 30 or 40 rows. The other 39 or 29 fit on
  // page 2, which therefore begins at 1958 or 1968 and needs no further break.
  for (const Case c : {Case{0, 53 - 23}, Case{1, 63 - 23}}) {
    SCOPED_TRACE(c.fontChoice);
    state.PrinterFontChoice = c.fontChoice;
    const TextPages printer = Print(&result);
    ASSERT_EQ(printer.Pages().size(), 2U);
    const Lines& page1 = printer.Pages()[0].lines;
    ASSERT_GE(page1.size(), 23U);
    EXPECT_EQ(page1[1], " For Pat");
    EXPECT_EQ(page1[3], At({{18, "Retirement Plan Tested Against History"}}));
    EXPECT_EQ(page1[5], At({{2, "Capital at the start"}, {59, "$1,000,000.00"}}));
    EXPECT_EQ(page1[6], At({{2, "Withdrawn in the first year"}, {62, "$40,000.00"}}));
    // The text after the bracket is taken from the line itself; the comparison covers the wording
    // and the two counts before it.
    EXPECT_EQ(page1[7], At({{2, "Withdrawals rise with prices"}, {69, "Yes"}}));
    EXPECT_EQ(page1[15], " Succeeded in " + std::to_string(result.history.succeeded) + " of 69 historical periods (" +
                             std::string() + page1[15].substr(page1[15].find('(') + 1));
    EXPECT_EQ(Lines(page1.begin() + 20, page1.begin() + 23), (Lines{kHeadings, kUnderline, ""}));
    std::vector<int> years1, years2;
    for (const auto& line : page1) {
      if (int y = StartYearOf(line)) years1.push_back(y);
    }
    ASSERT_EQ(years1.size(), static_cast<std::size_t>(c.firstPageRows));
    EXPECT_EQ(years1.front(), 1928);
    // Only a page that is followed by another gets a footer. The last page closes with the
    // underline instead, as this table has no totals line.
    EXPECT_EQ(Lines(page1.end() - 3, page1.end()), (Lines{"", "", At({{40, "Page 1"}})}));
    const Lines& page2 = printer.Pages()[1].lines;
    EXPECT_EQ(Lines(page2.begin(), page2.begin() + 7), (Lines{"", "", "", "", kHeadings, kUnderline, ""}));
    for (const auto& line : page2) {
      if (int y = StartYearOf(line)) years2.push_back(y);
    }
    ASSERT_FALSE(years2.empty());
    EXPECT_EQ(years2.front(), 1928 + c.firstPageRows);
    EXPECT_EQ(years2.back(), 1996);
    EXPECT_EQ(page2.back(), kUnderline);
  }
}

// Two different ways to an empty job: without a result a message is shown and no header is asked
// for, while with a result the cancelled header stops the report before its first line.
TEST_F(HistoryReportTest, NothingToPrintOrACancelledHeaderPrintsNothing) {
  const TextPages none = Print(nullptr);
  EXPECT_TRUE(none.Empty());
  EXPECT_EQ(ui.messages().back(), (Message{"No data to print. Calculate.", "Help"}));
  const TextPages cancelled = Print(&result, kHeaderCancelled);
  EXPECT_TRUE(cancelled.Empty());
}

// Each part is printed because the request asked for it: the caller brings the capital lines, and
// a number of paths brings the Monte Carlo line. The run replaces the result made in SetUp.
TEST_F(HistoryReportTest, TheCapitalsAndMonteCarloArePrintedWhenAskedFor) {
  request.caller = HistoryCaller::CapitalRequired;
  request.paths = 1000;
  ASSERT_TRUE(RunHistoryTest(request, BuiltInReturns(), result).completed);
  const TextPages printer = Print(&result);
  const Lines& page1 = printer.Pages()[0].lines;
  // One sum holds both counts: capital lines add 1 and Monte Carlo lines add 10, so 13 means three
  // of the first and one of the second.
  int found = 0;
  for (const auto& line : page1) {
    found += line.starts_with(" Capital that would have succeeded in ") ? 1 : 0;
    found += line.starts_with(" Monte Carlo: succeeded in ") ? 10 : 0;
  }
  EXPECT_EQ(found, 13);
}

}  // namespace
}  // namespace zephora
