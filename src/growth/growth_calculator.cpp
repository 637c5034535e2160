/*
 * Adapts the compound growth finder to the calculator interface: it declares the input fields,
 * fills them at load and hands each Calculate to the growth engine. The three figures live in the
 * session's InputValues, while the name and the comparison table live in the form kept here.
 * LoadDefaults must run before the first Calculate, since it dimensions the tables that an entry
 * is stored in. Grid texts, report and help text come from the engine and the other growth
 * functions.
 */
#include "growth/growth_calculator.hpp"

#include "base/format.hpp"
#include "base/number_text.hpp"
#include "growth/growth_report.hpp"

namespace zephora {

std::vector<FieldSpec> GrowthCalculator::Fields(const SessionState& /*state*/) const {
  // The lambda holds this bare pointer, so a field list must not be used once the calculator is
  // gone.
  Form* form = form_.get();
  auto keepName = [form](SessionState& /*state*/, std::string_view text, bool /*edited*/) {
    form->investmentName = std::string(text);
    return FieldLeave{std::string(text), {}};
  };
  // Text boxes without lists. Every key typed into the name resets the results.
  // clang-format off
  return {
    // control    element kind              mask            width filter             minus  limit                   next        list delete reset  argument maxLength store
    {"InCost",    1,      FieldKind::Money, "####,,###.00", 16,   KeyFilter::Number, false, {},                     "InValNow", {},  false, false, "cost"},
    {"InValNow",  2,      FieldKind::Money, "####,,###.00", 16,   KeyFilter::Number, false, {},                     "InTerm",   {},  false, false, "value"},
    {"InTerm",    3,      FieldKind::Count, "#,,###",       19,   KeyFilter::Digit,  false, kFindCompoundYearLimit, "NamInv",   {},  false, false, "years"},
    {"NamInv",    0,      FieldKind::Text,  "",             0,    KeyFilter::Any,    false, {},                     "FCalc",    {},  false, true,  "name",  kNameLength, keepName},
  };
  // clang-format on
}

void GrowthCalculator::LoadDefaults(SessionState& state) {
  LoadFindCompoundDefaults(state, form_->table);
  form_->investmentName = kDefaultInvestmentName;
}

std::string GrowthCalculator::LoadTimeText(const SessionState& state, const FieldSpec& field) const {
  // The symbol is joined on before the padding, so it counts towards the 16 characters. The term
  // is a plain count and takes no symbol; element 0, the name, is shown as it stands.
  switch (field.element) {
    case 1:
    case 2:
      return RightJustify(state.CurrencySymbol + Format(state.InputValues[field.element], field.mask), 16);
    case 3:
      return RightJustify(Format(state.InputValues[field.element], field.mask), 16);
    default:
      return form_->investmentName;
  }
}

void GrowthCalculator::ForgetResults(SessionState& /*state*/) {
  if (form_->table.GrowthRowCount <= 0) {
    ClearGridData(form_->table.Grid);
  }
}

CalcOutcome GrowthCalculator::Calculate(SessionState& state) {
  state.HelpShown = 0;
  state.EditFlag = 0;
  const CalcOutcome outcome = RunFindCompound(state, form_->table, form_->investmentName);
  // The test is on the count and not on the outcome: a refused Calculate after earlier entries
  // still sets the title, as those entries can be charted.
  if (state.ResultRowCount > 0) {
    state.ChartTitle = kFindCompoundChartTitle;  // the title "Show Graph" opens the bar chart with
  }
  return outcome;
}

GridLayout GrowthCalculator::Grid(const SessionState& /*state*/) const {
  // One extra width for each of the table's six columns, the widest for the name.
  return WidenedGridLayout(500, {1570, 200, 750, 750, 400, 400}, 2);
}

GridRows GrowthCalculator::GridTexts(const SessionState& /*state*/) const { return FindCompoundGridRows(form_->table); }

Message GrowthCalculator::NothingToPrint() const { return kNoGrowthDataToPrintMessage; }

bool GrowthCalculator::PrintReport(SessionState& state, UiServices& ui, PageWriter& printer) {
  return PrintGrowthReport(state, ui, printer);
}

std::string GrowthCalculator::HelpText(const SessionState& state) const {
  return FindCompoundHelpText(state.CurrencySymbol);
}

}  // namespace zephora
