#include "retire/retire_calc_screen.hpp"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "retire/history_launch_qt.hpp"
#include "widgets/buttons_qt.hpp"

namespace zephora {
namespace {

constexpr const char* kPercentageLabel = " Annual Income Withdrawn  as a (%) of Current Value.";
constexpr const char* kFixedAmountLabel = " Monthly Amount of Cash     Withdrawn.";

// Each field stands inside its bordered label, one label every 930 twips down
// the left; the withdrawal options sit in their own box below.
const CalculatorFormDeclaration& RetirementForm() {
  // clang-format off
  static const CalculatorFormDeclaration form{
    "RetireCalc", 8,
    {
      // control       label caption (its blanks make it wrap)                  label place             field place
      {"InInvest",    " Current Value of your         Investment on Retirement", {0,   60, 2355, 915}, {300,  600, 1700, 315}},
      {"InRate",      " Annual Interest/Growth      Rate (%).",                  {0,  990, 2355, 915}, {300, 1530, 1700, 315}},
      {"InRateDrawn", kPercentageLabel,                                          {0, 1920, 2355, 915}, {300, 2460, 1700, 315}},
      {"InTerm",      " Time in Years.",                                         {0, 2850, 2355, 915}, {300, 3360, 1700, 315}},
    },
    "RGrid", {2385, 60, 7080, 5835}, "RTextBox",
    {{0, 5940, 9475, 420},
     {"RExit",    "E&xit to Menu", { 225, 6000, 1545, 325}},
     {"RPrinter", "To &Printer",   {2205, 6000, 1455, 325}},
     {"RGraphs",  "&Show Graph",   {4095, 6000, 1500, 325}},
     {"RHelp",    "Quick &Help",   {5985, 6000, 1455, 325}},
     {"RCalc",    "&Calculate",    {7740, 6000, 1455, 325}}},
    {
      {ExtraKind::CyanLabel, "Label5", " Withdrawal choices:", {0, 4560, 2355, 1335}},
      {ExtraKind::Option, "Option1", "Percentage", {150, 4980, 1680, 330}},
      {ExtraKind::Option, "Option2", "Fixed Amount", {150, 5370, 1860, 375}},
      {ExtraKind::Button, "RHistory", "&Test against History", {150, 3930, 2055, 375}},
    },
  };
  // clang-format on
  return form;
}

}  // namespace

RetireCalcScreen::RetireCalcScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent)
    : CalculatorForm(calculator, RetirementForm(), state, ui, host, parent) {
  // The load leaves the percentage mode chosen.
  auto& percentage = Control<QRadioButton>("Option1");
  auto& fixedAmount = Control<QRadioButton>("Option2");
  percentage.setChecked(state_.ScreenMode != 2);
  fixedAmount.setChecked(state_.ScreenMode == 2);
  ShowWithdrawalMode();
  connect(&percentage, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) {
      ChooseWithdrawal(WithdrawalChoice::Percentage);
    }
  });
  // The plan as it stands, tested against the returns of the past.
  OnButtonClick(&Control<QPushButton>("RHistory"), [this] {
    OpenHistoryScreen(*this, state_, ui_, HistoryRequestFromCaller(state_, HistoryCaller::RetirementIncome));
  });
  connect(&fixedAmount, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) {
      ChooseWithdrawal(WithdrawalChoice::FixedAmount);
    }
  });
}

void RetireCalcScreen::ChooseWithdrawal(WithdrawalChoice choice) {
  const bool fixedAmount = choice == WithdrawalChoice::FixedAmount;
  // Picked from code as well as by a click: the option shows the choice.
  {
    auto& option = Control<QRadioButton>(fixedAmount ? "Option2" : "Option1");
    const QSignalBlocker quiet(&option);
    option.setChecked(true);
  }
  const bool helpOpen = Help().IsOpen();
  ResetResults();
  SetUpWithdrawalChoice(state_, choice);
  ShowWithdrawalMode();
  if (helpOpen) {
    Help().setPlainText(QString::fromStdString(calculator.HelpText(state_)));
  }
}

void RetireCalcScreen::ShowWithdrawalMode() {
  const bool fixedAmount = state_.ScreenMode == 2;
  FollowFieldsOfMode();
  FieldLabel("InRateDrawn").setText(QString::fromLatin1(fixedAmount ? kFixedAmountLabel : kPercentageLabel));
  Field("InInvest").ShowStoredValue();
  Field("InRateDrawn").ShowStoredValue();
  if (fixedAmount) {
    Field("InTerm").ShowText(QString());
  } else {
    Field("InTerm").ShowStoredValue();
  }
  state_.EditFlag = 0;
}

}  // namespace zephora
