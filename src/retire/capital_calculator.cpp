#include "retire/capital_calculator.hpp"

#include "retire/retirement_reports.hpp"

namespace zephora {

std::vector<FieldSpec> CapitalCalculator::Fields(const SessionState& /*state*/) const {
  // clang-format off
  return {
    // control      element kind              mask            width filter             minus  limit              next      list                                                          delete reset  argument
    {"InLumpInv",   1,      FieldKind::Money, "####,,###.00", 13,   KeyFilter::Number, false, {},                "InRate", {"100000", "200000", "300000", "400000", "500000", "600000"}, false, false, "capital"},
    {"InRate",      2,      FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, {},                "InTerm", {"10", "12.5", "15", "17.5", "20"},                           false, false, "rate"},
    {"InTerm",      3,      FieldKind::Count, "###",          17,   KeyFilter::Digit,  false, kCapitalYearLimit, "CCalc",  {"5", "10", "15", "20", "25", "30"},                          false, false, "years"},
  };
  // clang-format on
}

void CapitalCalculator::LoadDefaults(SessionState& state) {
  LoadCapitalDefaults(state);
  grid_ = CapitalBlankGrid(state);
}

CalcOutcome CapitalCalculator::Calculate(SessionState& state) {
  // The empty grid is sized from the stored years, as before anything is computed.
  return CalculateAndShow(state, RunCapitalRequired, CapitalGridRows, CapitalBlankGrid);
}

GridLayout CapitalCalculator::Grid(const SessionState& /*state*/) const {
  return WidenedGridLayout(500, {365, 1400, 1400, 1450}, 1);
}

std::string CapitalCalculator::HelpText(const SessionState& state) const {
  return CapitalHelpText(state.CurrencySymbol);
}

bool CapitalCalculator::PrintReport(SessionState& state, UiServices& ui, PageWriter& printer) {
  return PrintCapitalReport(state, ui, printer);
}

}  // namespace zephora
