#include "plan401k/plan401k_screen.hpp"

namespace zephora {
namespace {

// Each text box stands inside the lower part of its label, 550 twips from the
// left edge; the labels are stacked without gaps down the left side.
const CalculatorFormDeclaration& PlannerForm() {
  // clang-format off
  static const CalculatorFormDeclaration form{
    "Plan401KCalc", 8,
    {
      // control         label caption (its blanks make it wrap)              label place              text box place                                 control
      {"InCurrBal",     " Current balance in the 401(k)  account.",          {0,   30, 2625, 735}, {550,  450, 1380, 285}, FieldControl::LineEdit},
      {"InCurrSal",     " Your current annual salary.",                      {0,  780, 2625, 705}, {550, 1170, 1380, 285}, FieldControl::LineEdit},
      {"InCntrbRate",   " Your annual 401(k) rate(%) of  contribution.",     {0, 1500, 2625, 735}, {550, 1920, 1380, 285}, FieldControl::LineEdit},
      {"InCompRate",    " The Company contribution      rate(%).",           {0, 2250, 2625, 765}, {550, 2700, 1380, 285}, FieldControl::LineEdit},
      {"InAnnSalRaise", " Estimated rate(%) of annual    salary raise.",     {0, 3030, 2625, 735}, {550, 3450, 1380, 285}, FieldControl::LineEdit},
      {"InRetnRate",    " Annual rate(%)  of return on    your 401(k).",     {0, 3780, 2625, 765}, {550, 4230, 1380, 285}, FieldControl::LineEdit},
      {"InInflRate",    " Estimated rate(%) of annual    inflation.",        {0, 4560, 2625, 735}, {550, 4980, 1380, 285}, FieldControl::LineEdit},
      {"InNumYears",    " No. of years to retirement.",                      {0, 5310, 2625, 585}, {550, 5580, 1380, 285}, FieldControl::LineEdit},
    },
    "KGrid", {2655, 30, 6810, 5865}, "KTextBox",
    {{0, 5940, 9480, 420},
     {"KExit",    "E&xit to Menu", { 150, 6000, 1445, 325}},
     {"KPrinter", "To &Printer",   {2250, 6000, 1320, 325}},
     {"KGraphs",  "&Show Graph",   {4230, 6000, 1410, 325}},
     {"KHelp",    "Quick &Help",   {6075, 6000, 1365, 325}},
     {"KCalc",    "&Calculate",    {8100, 6000, 1230, 325}}},
    {},
  };
  // clang-format on
  return form;
}

}  // namespace

Plan401KScreen::Plan401KScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent)
    : CalculatorForm(calculator, PlannerForm(), state, ui, host, parent) {}

}  // namespace zephora
