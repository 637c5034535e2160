/*
 * Prints the last calculation as paged text: inputs, result figures, table, totals and applied
 * additional payments, in that order. BeginTextReport must succeed before the rest is printed, and
 * EndReport comes last. From the table on, one page-break rule counts lines; it needs the right
 * starting count for page 1 and the heading lines to repeat on later pages. Column numbers are
 * fixed, so headings and figures have to be moved together.
 */
#include "mortgage/mortgage_report.hpp"

#include "base/format.hpp"
#include "base/number_text.hpp"
#include "mortgage/mortgage_defaults.hpp"
#include "mortgage/mortgage_grid.hpp"
#include "printing/report_skeleton.hpp"

namespace zephora {
namespace {

// Printed from column 2, the 75 characters reach column 76, where the table's last field also ends
// (65 + 12 - 1).
const std::string kRule(75, '_');
const std::string kTableHeading1 = " Payment    Interest   Principal     Remaining    Cumulative     Cumulative";
const std::string kAnnualHeading2 = "  Year       Payment     Payment       Balance      Interest      Principal";
const std::string kAllHeading2 = "No. Year     Payment     Payment       Balance      Interest      Principal";
const std::string kDateHeading2 = "   Date      Payment     Payment       Balance      Interest      Principal";
// Serves the totals line. It is the same mask text as the grid's, which the table rows use through
// GridMoneyText, so both group their digits alike.
constexpr const char* kTableMask = "####,,###.00";

// Lines page 1 holds before the first table line.
constexpr int kFirstPageCount = 24;

// Both kinds have three lines in each heading block, so these blocks are equally long for either
// and one kFirstPageCount serves both.
struct KindTexts {
  const char* title;
  const char* inputHeadings[3];
  const char* resultHeadings[3];
};

// The texts are function-local statics, so the returned reference stays valid. Any kind but
// kLoanKind gets the mortgage wording.
const KindTexts& KindTextsFor(Int16 loanKind) {
  static const KindTexts kMortgage{" Mortgage Table",
                                   {"Principal      Annual        Amortization   Interest           Frequency",
                                    "amount of      interest      period in      compounding        and type of",
                                    "mortgage.      rate(%).      years.         periods in year.   each payment"},
                                   {"Days   Interest    No. of     No. years  Principal   Total paid    Total of",
                                    "in     rate        payments   to final   + Interest  over life     interest",
                                    "year   factor      each year  payment    payment     of mortgage   savings"}};
  static const KindTexts kLoan{" Personal Loan Table",
                               {"Principal      Annual        Length of      Interest           Frequency",
                                "amount of      interest      the loan       compounding        and type of",
                                "the loan.      rate(%).      in months.     periods in year.   each payment"},
                               {"Days   Interest    No. of     No. months Principal   Total paid    Total of",
                                "in     rate        payments   to final   + Interest  over life     interest",
                                "year   factor      each year  payment    payment     of the loan   savings"}};
  return loanKind == kLoanKind ? kLoan : kMortgage;
}

void PrintLine(PageWriter& printer, int column, const std::string& text) {
  printer.PrintAt(column, text);
  printer.EndLine();
}

std::string Money(const SessionState& state, const Cell& value, const char* mask) {
  return state.CurrencySymbol + Format(value, mask);
}

// The line of one table row: its first field, then the five amounts.
void PrintTableRow(const SessionState& state, PageWriter& printer, int row) {
  const auto& table = state.WorkTable;
  FigureLine line;
  // The order of these tests must match MortgageTableHeading2: dates win over the view. In the
  // all-payments view the payment number takes columns 2 to 5 and the year 6 to 8, so they touch
  // without overlapping.
  if (state.DateView == 1) {
    line.At(2, Format(table(7, row), "Short Date"));
  } else if (state.ScreenMode != 2) {
    line.Figure(2, Format(table(1, row), "####"), 5);
  } else {
    line.Figure(2, Format(table(1, row), "####"), 4).Figure(6, Format(table(0, row), "###"), 3);
  }
  line.Figure(13, GridMoneyText(table(2, row)), 9)
      .Figure(25, GridMoneyText(table(3, row)), 9)
      .Figure(36, GridMoneyText(table(4, row)), 12)
      .Figure(50, GridMoneyText(table(5, row)), 12)
      .Figure(65, GridMoneyText(table(6, row)), 12)
      .Print(printer);
}

}  // namespace

std::string MortgageTableHeading2(const SessionState& state) {
  // Dates head their column in both views.
  if (state.DateView == 1) {
    return kDateHeading2;
  }
  return state.ScreenMode == 2 ? kAllHeading2 : kAnnualHeading2;
}

bool PrintMortgageReport(SessionState& state, UiServices& ui, PageWriter& printer, const MortgageChoices& choices,
                         const MortgageResults& results) {
  if (!BeginTextReport(state, ui, printer, kMortgageNothingToPrint)) {
    return false;
  }
  // Created after BeginTextReport, so it starts once the header dialog has been answered and lasts
  // until the function returns.
  BusyPointer busy(ui);
  const KindTexts& texts = KindTextsFor(state.LoanKind);
  // Taken once, so page 1 and the top of later pages carry the same heading.
  const std::string heading2 = MortgageTableHeading2(state);

  PrintLine(printer, 32, texts.title);
  PrintLine(printer, 2, kRule);
  printer.EndLine();
  for (const char* heading : texts.inputHeadings) {
    PrintLine(printer, 2, heading);
  }
  printer.EndLine();
  FigureLine()
      .Figure(2, Money(state, state.InputValues[1], "###,,###.00"), 11)
      .Figure(15, Format(state.InputValues[2], "###.000"), 8)
      .Then("%")
      .Figure(29, TermFieldText(state, 4), 4)
      .Figure(40, choices.compounding, 16)
      .Figure(61, choices.frequency, 16)
      .Print(printer);

  PrintLine(printer, 2, kRule);
  printer.EndLine();
  for (const char* heading : texts.resultHeadings) {
    PrintLine(printer, 2, heading);
  }
  printer.EndLine();
  // Only InDays is taken from the boxes. The amounts there are padded to 12 characters, too wide
  // for a field such as the regular payment's 10, so the figures are formatted again from results
  // with masks of the report's own.
  const MortgageResultBoxes boxes = MortgageResultTexts(state, results);
  FigureLine()
      .At(2, boxes.InDays)
      .Figure(9, Format(results.periodicRate, "0.########"), 10)
      .Figure(19, Format(results.paymentsPerYear, "###.00"), 7)
      .Figure(31, Format(results.timeToFinalPayment, "###.00"), 6)
      .Figure(40, state.CurrencySymbol + Format(results.regularPayment, "##,,###.00"), 10)
      .Figure(53, Money(state, results.totalPaid, "###,,###.00"), 12)
      .Figure(65, Money(state, results.interestSavings, "####,,###.00"), 12)
      .Print(printer);

  PrintLine(printer, 2, kRule);
  printer.EndLine();
  PrintLine(printer, 2, kTableHeading1);
  PrintLine(printer, 2, heading2);
  PrintLine(printer, 2, kRule);
  printer.EndLine();

  // A new page of the table: an empty line, the two headings and the rule,
  // an empty line; its counter restarts at 7.
  PageTop top{{{}, {2, kTableHeading1}, {2, heading2}, {2, kRule}, {}}, 7};
  // kFirstPageCount stands for lines already printed, so a line added to or taken from the blocks
  // above must change it too, or page 1 breaks at the wrong place.
  PageBreakRule pageBreaks(kFirstPageCount, top);
  const int rows = state.GridRowCount;
  for (int row = 1; row <= rows; ++row) {
    PrintTableRow(state, printer, row);
    pageBreaks.AfterTableLine(state, printer);
  }

  PrintLine(printer, 2, kRule);
  printer.EndLine();
  const auto& table = state.WorkTable;
  // The last row's balance and cumulative amounts serve as totals and stand in the same columns as
  // in the rows.
  FigureLine()
      .At(2, "Total:")
      .Figure(36, Money(state, table(4, rows), kTableMask), 12)
      .Figure(50, Money(state, table(5, rows), kTableMask), 12)
      .Figure(65, Money(state, table(6, rows), kTableMask), 12)
      .Print(printer);

  if (!state.SummaryLines[1].empty()) {
    // The list stays with the table when it fits: under the last table line
    // come the rule, an empty line and the totals, then an empty line, the
    // list's heading, an empty line and one line per payment. A page holds
    // LinesPerPage lines and the three of its footer, which the last page
    // does not print.
    const int linesPerPage = state.LinesPerPage > 0 ? state.LinesPerPage : 53;
    // With 53 lines a page and 4 payments, 3 + 3 + 4 = 10 lines follow and the limit is 56: a line
    // count of 46 still fits, 47 starts a new page.
    const int linesAfterTable = 3 + 3 + state.SummaryEntryCount;
    if (pageBreaks.LineCount() + linesAfterTable > linesPerPage + 3) {
      pageBreaks.BreakPage(state, printer);
    }
    printer.EndLine();
    printer.PrintAt(2, state.SummaryLines[1]);
    printer.EndLine();
  }
  EndReport(printer);
  return true;
}

}  // namespace zephora
