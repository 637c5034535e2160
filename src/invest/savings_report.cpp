#include "invest/savings_report.hpp"

#include <string>

#include "base/format.hpp"
#include "base/number_text.hpp"
#include "invest/savings_engine.hpp"
#include "printing/report_skeleton.hpp"

namespace zephora {

namespace {

const std::string kPlanningHeadings = "Year        Annual Investment      Interest/Growth         Current Value";
const std::string kPlanningUnderline(72, '_');
const std::string kComparisonHeading1 = "Year Lump Sum   Annual     Interest Salary   Inflation   Total       Current";
const std::string kComparisonHeading2 = "End  Investment Investment /Growth  Increase Rate(%)     Invested    Value";
const std::string kComparisonUnderline(77, '_');

// The first page uses 25 lines before the year table.
constexpr int kPlanningStartCount = 25;

void PrintLine(PageWriter& printer, int column, const std::string& text) {
  printer.PrintAt(column, text);
  printer.EndLine();
}

// One line of the input block: its label at column 2, its value at column 52.
void PrintInput(PageWriter& printer, const std::string& label, const std::string& value) {
  printer.PrintAt(2, label);
  printer.PrintAt(52, value);
  printer.EndLine();
  printer.EndLine();
}

void PrintPlanningReport(SessionState& state, PageWriter& printer) {
  const auto& in = state.InputValues;
  const std::string& symbol = state.CurrencySymbol;
  // A money value carries the currency symbol inside its width, so that the
  // totals stand right under the year columns. A figure wider than its
  // column is printed whole rather than cut.
  const auto money = [&symbol](Currency value, const char* mask, int width) {
    return RightJustifyWhole(symbol + Format(value, mask), width);
  };
  const auto rate = [](Currency value) { return RightJustifyWhole(Format(value, "###.00"), 14) + "%"; };

  printer.EndLine();
  PrintLine(printer, 25, "Investment Growth Calculation");
  printer.EndLine();
  printer.EndLine();
  PrintInput(printer, "Amount of Lump Sum Invested at Start", money(in[kLumpSum], "##,,###.00", 14));
  PrintInput(printer, "Annual Amount Invested each Year", money(in[kYearlyAmount], "##,,###.00", 14));
  PrintInput(printer, "Increase the annual Investment Rate by", rate(in[kIncreaseRate]));
  PrintInput(printer, "Annual Interest/Growth Rate(%)", rate(in[kGrowthRate]));
  PrintInput(printer, "Time in Years", RightJustifyWhole(Format(in[kYears], "###"), 14));
  printer.PrintAt(2, "Adjust for Annual Inflation Rate(%)");
  printer.PrintAt(52, rate(in[kInflationRate]));
  printer.EndLine();
  printer.EndLine();
  printer.EndLine();
  PrintLine(printer, 2, kPlanningHeadings);
  PrintLine(printer, 2, kPlanningUnderline);
  printer.EndLine();

  const Int16 years = ToInt16(in[kYears]);
  const auto& table = state.WorkTable;
  PageBreakRule pageBreaks(kPlanningStartCount, {kPlanningHeadings, kPlanningUnderline});
  for (int year = 1; year <= years; ++year) {
    FigureLine()
        .Figure(2, Format(table(1, year), "###"), 3)
        .Figure(17, Format(table(2, year), "####,,###.00"), 14)
        .Figure(39, Format(table(3, year), "####,,###.00"), 13)
        .Figure(61, Format(table(4, year), "####,,###.00"), 13)
        .Print(printer);
    pageBreaks.AfterTableLine(state, printer);
  }

  const int totals = SavingsTotalsRow(years);
  PrintLine(printer, 2, kPlanningUnderline);
  printer.EndLine();
  FigureLine()
      .At(2, "Total:")
      .At(17, money(CellCurrency(table(2, totals)), "####,,###.00", 14))
      .At(39, money(CellCurrency(table(3, totals)), "####,,###.00", 13))
      .At(61, money(CellCurrency(table(4, totals)), "####,,###.00", 13))
      .Print(printer);
}

void PrintComparisonReport(SessionState& state, PageWriter& printer) {
  printer.EndLine();
  PrintLine(printer, 30, "Investment Growth Comparisons");
  printer.EndLine();
  printer.EndLine();
  PrintLine(printer, 2, kComparisonHeading1);
  PrintLine(printer, 2, kComparisonHeading2);
  PrintLine(printer, 2, kComparisonUnderline);
  printer.EndLine();
  // Each run's text carries its own line ends: the data line, an underline
  // and an empty line. Runs 16 to 22 go on a second page.
  PrintLine(printer, 1, state.SummaryLines[1]);
  if (!state.SummaryLines[2].empty()) {
    printer.NewPage();
    SetUpPrinterFont(state, printer);
    printer.EndLine();
    printer.EndLine();
    PrintLine(printer, 2, kComparisonUnderline);
    printer.EndLine();
    PrintLine(printer, 1, state.SummaryLines[2]);
  }
  // The summary lines stay as they are: every printout lists all the runs
  // the grid shows, so a second copy (after a paper jam) is complete too.
}

}  // namespace

bool PrintSavingsReport(SessionState& state, UiServices& ui, PageWriter& printer) {
  if (!BeginTextReport(state, ui, printer, kNoDataToPrintMessage)) {
    return false;
  }
  if (state.ScreenMode == 2) {
    PrintComparisonReport(state, printer);
  } else {
    PrintPlanningReport(state, printer);
  }
  EndReport(printer);
  return true;
}

}  // namespace zephora
