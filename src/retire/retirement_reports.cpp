#include "retire/retirement_reports.hpp"

#include <string>

#include "base/cell.hpp"
#include "base/format.hpp"
#include "base/number_text.hpp"
#include "printing/report_skeleton.hpp"

namespace zephora {
namespace {

const std::string kRetirementHeadings = "Year         Interest/Growth         Annual Income         Current Value";
const std::string kCapitalHeadings = "Year        Annual Investment      Interest/Growth         Current Value";
const std::string kUnderline(72, '_');
constexpr const char* kAmountMask = "####,,###.00";

// Lines the first page uses before the year table.
constexpr int kPercentageStartCount = 20;
constexpr int kFixedAmountStartCount = 18;
constexpr int kCapitalStartCount = 18;

void PrintLine(PageWriter& printer, int column, const std::string& text) {
  printer.PrintAt(column, text);
  printer.EndLine();
}

// One input: its label at column 2 and its value at `column`, then a blank line.
void PrintInput(PageWriter& printer, const char* label, int column, const std::string& value) {
  FigureLine().At(2, label).At(column, value).Print(printer);
  printer.EndLine();
}

// The currency symbol before the formatted amount, the two right-justified together.
std::string Money(const SessionState& state, Currency value, const char* mask, int width) {
  return RightJustifyWhole(state.CurrencySymbol + Format(value, mask), width);
}

// A stored percentage printed as a rate: 10 prints "10.00%", 0 ".00%".
std::string Rate(Currency percent) { return RightJustifyWhole(Format(percent.ToDouble() / 100, "###.00%"), 14); }

// The column heading, its underline and a blank line; the first page's
// heading and the one every new page repeats.
void PrintTableHead(PageWriter& printer, const std::string& headings) {
  PrintLine(printer, 2, headings);
  PrintLine(printer, 2, kUnderline);
  printer.EndLine();
}

// Widths of the three amount columns, at columns 17, 39 and 61.
struct AmountWidths {
  int first;
  int second;
  int third;
};

// The year rows 1 to `rows` of WorkTable, the page-break rule after each,
// then the underline, a blank line and the totals of row `rows` + 1.
void PrintYearTable(SessionState& state, PageWriter& printer, int rows, int startCount, const std::string& headings,
                    AmountWidths widths) {
  const auto& table = state.WorkTable;
  PageBreakRule pageBreaks(startCount, {headings, kUnderline});
  for (int row = 1; row <= rows; ++row) {
    FigureLine()
        .Figure(2, Format(table(1, row), "###"), 3)
        .Figure(17, Format(table(2, row), kAmountMask), widths.first)
        .Figure(39, Format(table(3, row), kAmountMask), widths.second)
        .Figure(61, Format(table(4, row), kAmountMask), widths.third)
        .Print(printer);
    pageBreaks.AfterTableLine(state, printer);
  }
  const int totals = rows + 1;
  PrintLine(printer, 2, kUnderline);
  printer.EndLine();
  FigureLine()
      .At(2, "Total:")
      .At(17, Money(state, CellCurrency(table(2, totals)), kAmountMask, widths.first))
      .At(39, Money(state, CellCurrency(table(3, totals)), kAmountMask, widths.second))
      .At(61, Money(state, CellCurrency(table(4, totals)), kAmountMask, widths.third))
      .Print(printer);
}

}  // namespace

bool PrintRetirementReport(SessionState& state, UiServices& ui, PageWriter& printer) {
  if (!BeginTextReport(state, ui, printer, kNoDataToPrintMessage)) {
    return false;
  }
  const auto& in = state.InputValues;
  PrintLine(printer, 27, "Retirement Income Calculation");
  printer.EndLine();
  printer.EndLine();
  PrintInput(printer, "Current Value of your Investments on Retirement", 51, Money(state, in[1], kAmountMask, 14));
  PrintInput(printer, "Annual Interest/Growth Rate (%)", 52, Rate(in[2]));
  int rows = 0;
  int startCount = 0;
  if (state.ScreenMode != 2) {
    PrintInput(printer, "Annual Income Withdrawn as a (%) of Current Value", 52, Rate(in[3]));
    PrintInput(printer, "Time in Years", 51, RightJustifyWhole(Format(in[4], "###"), 14));
    rows = ToInt16(in[4]);
    startCount = kPercentageStartCount;
  } else {
    PrintInput(printer, "Monthly Amount of Cash Withdrawn", 51, Money(state, in[3], kAmountMask, 14));
    // As many rows as the calculation made before the capital was gone.
    rows = static_cast<int>(ReadNumber(state.RetirementYearsText));
    startCount = kFixedAmountStartCount;
  }
  printer.EndLine();
  PrintTableHead(printer, kRetirementHeadings);
  PrintYearTable(state, printer, rows, startCount, kRetirementHeadings, {13, 14, 13});
  EndReport(printer);
  return true;
}

bool PrintCapitalReport(SessionState& state, UiServices& ui, PageWriter& printer) {
  if (!BeginTextReport(state, ui, printer, kNoDataToPrintMessage)) {
    return false;
  }
  const auto& in = state.InputValues;
  PrintLine(printer, 22, "Amount of Annual Investment Required");
  printer.EndLine();
  printer.EndLine();
  PrintInput(printer, "Amount of Capital I want on Retirement.", 52, Money(state, in[1], "##,,###.00", 14));
  PrintInput(printer, "Annual Interest/Growth Rate(%).", 53, Rate(in[2]));
  PrintInput(printer, "At the end of how many Years.", 52, RightJustifyWhole(Format(in[3], "###"), 14));
  printer.EndLine();
  PrintTableHead(printer, kCapitalHeadings);
  PrintYearTable(state, printer, ToInt16(in[3]), kCapitalStartCount, kCapitalHeadings, {14, 13, 13});
  EndReport(printer);
  return true;
}

}  // namespace zephora
