#include "invest/savings_calc_screen.hpp"

#include <QPushButton>

#include "invest/year_save_dialog.hpp"
#include "widgets/buttons_qt.hpp"

namespace zephora {
namespace {

// Each field's label stands above it, one field every 800 twips from the top;
// the buttons sit 1830 twips apart in the strip.
const CalculatorFormDeclaration& PlannerForm() {
  // clang-format off
  static const CalculatorFormDeclaration form{
    "SavingsCalc", 8,
    {
      // control        label caption (its blanks make it wrap)                   label place              field place
      {"InLumpInv",    " Amount of  Lump Sum      Invested at Start.",           {0,   60, 2265, 480}, {282,  540, 1700, 315}},
      {"InInvest",     " Annual Amount Invested   each Year.",                   {0,  860, 2265, 480}, {282, 1340, 1700, 315}},
      {"InIncrRate",   " Increase the annual         Investment rate(%) by",     {0, 1660, 2265, 480}, {282, 2140, 1700, 315}},
      {"InRate",       " Annual Interest/Growth     Rate (%).",                  {0, 2460, 2265, 480}, {282, 2940, 1700, 315}},
      {"inInflatRate", " Adjust for Annual             Inflation Rate (%).     ", {0, 3260, 2265, 480}, {282, 3740, 1700, 315}},
      {"InTerm",       " Time in Years.",                                        {0, 4060, 2265, 480}, {282, 4540, 1700, 315}},
    },
    "SGrid", {2280, 60, 7170, 5835}, "STextBox",
    {{0, 5940, 9480, 420},
     {"SExit",    "E&xit to Menu", { 180, 5985, 1740, 330}},
     {"SPrinter", "To &Printer",   {2010, 5985, 1740, 330}},
     {"SGraphs",  "&Show Graph",   {3840, 5985, 1740, 330}},
     {"SHelp",    "Quick &Help",   {5670, 5985, 1740, 330}},
     {"SCalc",    "&Calculate",    {7500, 5985, 1740, 330}}},
    {
      {ExtraKind::CyanLabel, nullptr, " Calculate for Amounts      Invested throughout         each:", {0, 4860, 2265, 690}},
      {ExtraKind::Button, "YearSavings", "&Year", {282, 5580, 850, 330}},
    },
  };
  // clang-format on
  return form;
}

}  // namespace

SavingsCalcScreen::SavingsCalcScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent)
    : CalculatorForm(calculator, PlannerForm(), state, ui, host, parent) {
  OnButtonClick(&Control<QPushButton>("YearSavings"), [this] { OpenYearDialog(); });
}

// The dialog may put its year-end amount into the yearly amount; closing it
// forgets the results either way.
void SavingsCalcScreen::OpenYearDialog() {
  YearSaveDialog dialog(this, state_, ui_, [this] { Field("InInvest").ShowStoredValue(); });
  dialog.exec();
  // Back to the planner's window for the keyboard, also where no window
  // manager hands the focus back after a dialog.
  activateWindow();
  ResetResults();
  state_.EditFlag = 0;
}

}  // namespace zephora
