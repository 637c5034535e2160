#include "retire/capital_reqd_screen.hpp"

#include <QPushButton>

#include "retire/history_launch_qt.hpp"
#include "widgets/buttons_qt.hpp"

namespace zephora {
namespace {

// Each field stands inside its bordered label, one label every 870 twips down
// the left, with an empty panel below them.
const CalculatorFormDeclaration& CapitalForm() {
  // clang-format off
  static const CalculatorFormDeclaration form{
    "CapitalReqdCalc", 8,
    {
      // control     label caption (its blanks make it wrap)        label place             field place
      {"InLumpInv", " Amount of Capital I want  on Retirement.",    {0,   60, 2265, 855}, {270,  540, 1700, 315}},
      {"InRate",    " Annual Interest/Growth    Rate (%).",         {0,  930, 2265, 855}, {270, 1410, 1700, 315}},
      {"InTerm",    " At the end of how many    Years.",            {0, 1800, 2265, 855}, {270, 2280, 1700, 315}},
    },
    "CGrid", {2295, 60, 7170, 5835}, "CTextBox",
    {{0, 5940, 9480, 420},
     {"CExit",    "E&xit to Menu", { 270, 5985, 1545, 325}},
     {"CPrinter", "To &Printer",   {2250, 5985, 1320, 325}},
     {"CGraphs",  "&Show Graph",   {4050, 5985, 1500, 325}},
     {"CHelp",    "Quick &Help",   {5985, 5985, 1410, 325}},
     {"CCalc",    "&Calculate",    {7830, 5985, 1320, 325}}},
    {
      {ExtraKind::CyanLabel, "Label1", "", {0, 2670, 2265, 3225}},
      {ExtraKind::Button, "CHistory", "&Test against History", {150, 2880, 1965, 375}},
    },
  };
  // clang-format on
  return form;
}

}  // namespace

CapitalReqdScreen::CapitalReqdScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent)
    : CalculatorForm(calculator, CapitalForm(), state, ui, host, parent) {
  // The capital wanted, tested as the income it would have carried in the past.
  OnButtonClick(&Control<QPushButton>("CHistory"), [this] {
    OpenHistoryScreen(*this, state_, ui_, HistoryRequestFromCaller(state_, HistoryCaller::CapitalRequired));
  });
}

}  // namespace zephora
