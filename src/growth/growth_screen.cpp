#include "growth/growth_screen.hpp"

namespace zephora {
namespace {

// The labels stand one above the other, 900 twips apart, each field inside
// the lower half of its label; an empty frame fills the rest of the column.
const CalculatorFormDeclaration& FinderForm() {
  // clang-format off
  static const CalculatorFormDeclaration form{
    "FindCompoundCalc", 8,
    {
      // control   label caption (its blanks make it wrap)            label place              field place                                    control
      {"InCost",   " Purchase Cost of       your Investment.",        {0,   60, 1905, 900}, { 90,  570, 1700, 315}, FieldControl::LineEdit},
      {"InValNow", " Present or Future       Value.    ",             {0,  960, 1905, 900}, { 90, 1470, 1700, 315}, FieldControl::LineEdit},
      {"InTerm",   " Term in Years.",                                 {0, 1860, 1905, 900}, {120, 2370, 1700, 315}, FieldControl::LineEdit},
      {"NamInv",   " Optional: Name of      your Investment.",        {0, 2760, 1905, 900}, { 90, 3270, 1700, 315}, FieldControl::LineEdit},
    },
    "FGrid", {1935, 60, 7530, 5835}, "FTextBox",
    {{0, 5940, 9475, 420},
     {"FExit",    "E&xit to Menu", { 270, 6000, 1545, 325}},
     {"FPrinter", "To &Printer ",  {2160, 6000, 1635, 325}},
     {"FGraphs",  "&Show Graph",   {4095, 6000, 1500, 325}},
     {"FHelp",    "Quick &Help",   {5940, 6000, 1410, 325}},
     {"FCalc",    "&Calculate",    {7650, 6000, 1590, 325}}},
    {
      {ExtraKind::CyanLabel, nullptr, "", {0, 3660, 1905, 2235}},
    },
  };
  // clang-format on
  return form;
}

}  // namespace

GrowthScreen::GrowthScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent)
    : CalculatorForm(calculator, FinderForm(), state, ui, host, parent) {}

void GrowthScreen::ResetResults() {
  const Int16 entries = state_.ResultRowCount;
  ResetStandardResults();
  state_.ResultRowCount = entries;
}

}  // namespace zephora
