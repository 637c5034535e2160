#include "plan401k/plan401k_calculator.hpp"

#include "plan401k/plan401k_report.hpp"

namespace zephora {

namespace {

// The years are a whole number: a typed "12.5" is kept as the 12 years the
// projection runs (the even neighbour of a half), so that the field, the grid
// and the report all show the same number of years.
FieldLeave StoreWholeYears(const FieldSpec& years, SessionState& state, std::string_view text, bool edited) {
  FieldSpec standard = years;
  standard.store = {};
  FieldLeave leave = LeaveField(standard, state, text, edited);
  if (!edited) {
    return leave;
  }
  Currency& stored = state.InputValues[years.element];
  stored = Currency(ToInt16(stored));
  leave.text = FormatFieldValue(years.kind, stored, years.mask, years.width, state.CurrencySymbol);
  return leave;
}

}  // namespace

std::vector<FieldSpec> Plan401KCalculator::Fields(const SessionState& /*state*/) const {
  // Text boxes without lists; every field, the years too, takes the number filter.
  std::vector<FieldSpec> fields = {
      // clang-format off
    // control         element kind              mask            width filter             minus  limit               next             list delete reset  argument
    {"InCurrBal",      1,      FieldKind::Money, "####,,###.00", 13,   KeyFilter::Number, false, {},                 "InCurrSal",     {},  true,  false, "balance"},
    {"InCurrSal",      2,      FieldKind::Money, "####,,###.00", 13,   KeyFilter::Number, false, {},                 "InCntrbRate",   {},  true,  false, "salary"},
    {"InCntrbRate",    3,      FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, {},                 "InCompRate",    {},  true,  false, "employee"},
    {"InCompRate",     4,      FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, {},                 "InAnnSalRaise", {},  true,  false, "company"},
    {"InAnnSalRaise",  5,      FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, {},                 "InRetnRate",    {},  true,  false, "raise"},
    {"InRetnRate",     6,      FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, {},                 "InInflRate",    {},  true,  false, "return"},
    {"InInflRate",     7,      FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, {},                 "InNumYears",    {},  true,  false, "inflation"},
    {"InNumYears",     8,      FieldKind::Count, "###",          15,   KeyFilter::Number, false, kPlan401KYearLimit, "KCalc",         {},  true,  false, "years"},
      // clang-format on
  };
  FieldSpec& years = fields.back();
  years.store = [spec = years](SessionState& state, std::string_view text, bool edited) {
    return StoreWholeYears(spec, state, text, edited);
  };
  return fields;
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

bool Plan401KCalculator::PrintReport(SessionState& state, UiServices& ui, PageWriter& printer) {
  return PrintPlan401KReport(state, ui, printer);
}

std::string Plan401KCalculator::HelpText(const SessionState& /*state*/) const { return Plan401KHelpText(); }

}  // namespace zephora
