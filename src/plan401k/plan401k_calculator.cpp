#include "plan401k/plan401k_calculator.hpp"

namespace zephora {

std::vector<FieldSpec> Plan401KCalculator::Fields(const SessionState& /*state*/) const {
  // Text boxes without lists; every field, the years too, takes the number filter.
  // clang-format off
  return {
    // control         element kind              mask            width filter             minus  limit               next             list delete reset  argument
    {"InCurrBal",      1,      FieldKind::Money, "####,,###.00", 13,   KeyFilter::Number, false, {},                 "InCurrSal",     {},  true,  false, "balance"},
    {"InCurrSal",      2,      FieldKind::Money, "####,,###.00", 13,   KeyFilter::Number, false, {},                 "InCntrbRate",   {},  true,  false, "salary"},
    {"InCntrbRate",    3,      FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, {},                 "InCompRate",    {},  true,  false, "employee"},
    {"InCompRate",     4,      FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, {},                 "InAnnSalRaise", {},  true,  false, "company"},
    {"InAnnSalRaise",  5,      FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, {},                 "InRetnRate",    {},  true,  false, "raise"},
    {"InRetnRate",     6,      FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, {},                 "InInflRate",    {},  true,  false, "return"},
    {"InInflRate",     7,      FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, {},                 "InNumYears",    {},  true,  false, "inflation"},
    {"InNumYears",     8,      FieldKind::Count, "###",          15,   KeyFilter::Number, false, kPlan401KYearLimit, "KCalc",         {},  true,  false, "years"},
  };
  // clang-format on
}

void Plan401KCalculator::LoadDefaults(SessionState& state) {
  LoadPlan401KDefaults(state);
  grid_ = Plan401KBlankGrid(state);
}

std::string Plan401KCalculator::LoadTimeText(const SessionState& state, const FieldSpec& field) const {
  if (field.kind == FieldKind::Money) {
    return FormatFieldValue(field.kind, state.InputValues[field.element], "###,,###.00", field.width,
                            state.CurrencySymbol);
  }
  return Calculator::LoadTimeText(state, field);
}

CalcOutcome Plan401KCalculator::Calculate(SessionState& state) {
  // The empty grid is sized from the stored years, as before the engine's own check.
  return CalculateAndShow(state, RunPlan401K, Plan401KGridRows, Plan401KBlankGrid);
}

GridLayout Plan401KCalculator::Grid(const SessionState& /*state*/) const {
  return WidenedGridLayout(550, {150, 750, 750, 1000, 1000}, 1);
}

std::string Plan401KCalculator::HelpText(const SessionState& /*state*/) const { return Plan401KHelpText(); }

}  // namespace zephora
