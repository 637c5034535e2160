// A mortgage screen as it opens, for the engine tests.
#pragma once

#include <string>

#include "base/dates.hpp"
#include "base/format.hpp"
#include "base/session_state.hpp"
#include "mortgage/amortisation_engine.hpp"
#include "mortgage/mortgage_choices.hpp"
#include "mortgage/mortgage_defaults.hpp"
#include "mortgage/mortgage_grid.hpp"

namespace zephora::testing_support {

// Wraps one session with its choices and results, so a test changes the state directly and then
// calls Calculate before it reads Boxes, Grid or Money.
struct MortgageScreen {
  explicit MortgageScreen(Int16 kind = kMortgageKind) {
    SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'});
    state.CurrencySymbol.assign(1, '$');
    state.TodayText = "1/15/2024";
    LoadMortgageDefaults(state, kind);
  }
  // Replaces just the first three input slots; whatever else the defaults loaded stays in force.
  void Inputs(double principal, double rate, double termYears) {
    state.InputValues[1] = ToCurrency(principal);
    state.InputValues[2] = ToCurrency(rate);
    state.InputValues[3] = ToCurrency(termYears);
  }
  void AllView() { state.ScreenMode = 2; }
  CalcOutcome Calculate() { return CalculateMortgage(state, choices, results); }
  MortgageResultBoxes Boxes() const { return MortgageResultTexts(state, results); }
  GridRows Grid() const { return MortgageGridRows(state, results); }
  // Formats one work table cell with grouped thousands and two decimals, so a test can compare
  // text.
  std::string Money(int column, int row) const { return Format(state.WorkTable(column, row), "####,,###.00"); }

  SessionState state;
  MortgageChoices choices;
  MortgageResults results;
};

inline std::string Compounding(int index) { return std::string(kCompoundingTexts[static_cast<std::size_t>(index)]); }
// The enumerator's value is the index, so kFrequencyTexts has to keep the order of
// PaymentFrequency.
inline std::string Frequency(PaymentFrequency f) { return std::string(kFrequencyTexts[static_cast<std::size_t>(f)]); }

}  // namespace zephora::testing_support
