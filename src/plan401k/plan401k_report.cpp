#include "plan401k/plan401k_report.hpp"

#include <string>

#include "base/cell.hpp"
#include "base/format.hpp"
#include "base/number_text.hpp"
#include "printing/report_skeleton.hpp"

namespace zephora {
namespace {

const std::string kHeadings = " Year   Annual Salary   Contributions   Interest/Growth    Current Value";
const std::string kUnderline = " " + std::string(71, '_');

// The lines the first page uses before the year table, with and without the
// opening balance's line.
constexpr int kStartCount = 28;
constexpr int kStartCountWithBalance = 29;

void PrintLine(PageWriter& printer, int column, const std::string& text) {
  printer.PrintAt(column, text);
  printer.EndLine();
}

// One line of the input block and the empty line after it.
void PrintInput(PageWriter& printer, const std::string& label, int column, const std::string& value) {
  printer.PrintAt(2, label);
  printer.PrintAt(column, value);
  printer.EndLine();
  printer.EndLine();
}

}  // namespace

bool PrintPlan401KReport(SessionState& state, UiServices& ui, PageWriter& printer) {
  if (!BeginTextReport(state, ui, printer, kNoDataToPrintMessage)) {
    return false;
  }
  const auto& in = state.InputValues;
  const auto& table = state.WorkTable;
  const std::string& symbol = state.CurrencySymbol;
  // A figure wider than its column is printed whole rather than cut.
  const auto figure = [](const Cell& cell, int width) {
    return RightJustifyWhole(Format(cell, "####,,###.00"), width);
  };
  const auto money = [&symbol](Currency value) { return RightJustifyWhole(symbol + Format(value, "##,,###.00"), 14); };
  // The percent sign goes inside the width: a rate ends one column further
  // right than an amount, its digits under the amount's.
  const auto rate = [](Currency value) { return RightJustifyWhole(Format(value, "###.00") + "%", 14); };

  PrintLine(printer, 25, "Investment Growth - 401K Plan");
  printer.EndLine();
  printer.EndLine();
  PrintInput(printer, "Current balance in your 401K account", 52, money(in[1]));
  PrintInput(printer, "Your current annual salary", 52, money(in[2]));
  PrintInput(printer, "Your annual 401K rate of contribution", 53, rate(in[3]));
  PrintInput(printer, "The company contribution rate", 53, rate(in[4]));
  PrintInput(printer, "Estimated rate of annual salary raises", 53, rate(in[5]));
  PrintInput(printer, "Annual rate of return on your 401K", 53, rate(in[6]));
  PrintInput(printer, "Estimated rate of annual inflation", 53, rate(in[7]));
  PrintInput(printer, "The number of years to retirement", 52, RightJustifyWhole(Format(in[8], "###"), 14));
  printer.EndLine();
  PrintLine(printer, 2, kHeadings);
  PrintLine(printer, 2, kUnderline);
  printer.EndLine();

  int startCount = kStartCount;
  if (CellNumber(table(4, 0)) > 1) {
    PrintLine(printer, 61, figure(table(4, 0), 13));
    startCount = kStartCountWithBalance;
  }
  PageBreakRule pageBreaks(startCount, {kHeadings, kUnderline});
  const Int16 years = ToInt16(in[8]);
  for (int year = 1; year <= years; ++year) {
    // A figure that runs past its column keeps a blank before the next one.
    FigureLine()
        .Figure(2, Format(table(1, year), "###"), 3)
        .Figure(11, Format(table(0, year), "####,,###.00"), 12)
        .Figure(24, Format(table(2, year), "####,,###.00"), 14)
        .Figure(44, Format(table(3, year), "####,,###.00"), 13)
        .Figure(61, Format(table(4, year), "####,,###.00"), 13)
        .Print(printer);
    pageBreaks.AfterTableLine(state, printer);
  }

  const int totals = years + 1;
  PrintLine(printer, 2, kUnderline);
  printer.EndLine();
  FigureLine()
      .At(2, "Total:")
      .Figure(24, symbol + Format(table(2, totals), "####,,###.00"), 14)
      .Figure(44, symbol + Format(table(3, totals), "####,,###.00"), 13)
      .Figure(61, symbol + Format(table(4, totals), "####,,###.00"), 13)
      .Print(printer);
  EndReport(printer);
  return true;
}

}  // namespace zephora
