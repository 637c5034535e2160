#include "growth/growth_report.hpp"

#include <string>

#include "printing/report_skeleton.hpp"

namespace zephora {
namespace {

const std::string kHeading1 = "Term in          Cost of         Current or      Compounded at   Total Rate(%)";
const std::string kHeading2 = " Years        Investment       Future Value     Annual Rate(%)     over Period";
const std::string kRule(78, '_');

void PrintLine(PageWriter& printer, int column, const std::string& text) {
  printer.PrintAt(column, text);
  printer.EndLine();
}

}  // namespace

bool PrintGrowthReport(SessionState& state, UiServices& ui, PageWriter& printer) {
  if (!BeginTextReport(state, ui, printer, kNoGrowthDataToPrintMessage)) {
    return false;
  }
  PrintLine(printer, 27, "Annual Compounding Comparisons");
  printer.EndLine();
  printer.EndLine();
  PrintLine(printer, 2, kHeading1);
  PrintLine(printer, 2, kHeading2);
  PrintLine(printer, 2, kRule);
  // Each entry's text carries its own line ends: its name line (when it has
  // a name), its figures and a separator. Entries 13 to 22 go on a second page.
  PrintLine(printer, 1, state.SummaryLines[1]);
  if (!state.SummaryLines[2].empty()) {
    printer.NewPage();
    SetUpPrinterFont(state, printer);
    for (int i = 0; i < 3; ++i) {
      printer.EndLine();
    }
    PrintLine(printer, 1, state.SummaryLines[2]);
  }
  EndReport(printer);
  return true;
}

}  // namespace zephora
