/*
 * Ties the mortgage and loan screen to its calculation: describes the entry fields, supplies their
 * opening texts, runs the calculation and hands its results to the grid, the figures and the
 * printed report. The typed inputs live in the session state, while the two list picks and the
 * last results live in form_. LoadDefaults comes first, then leaving a field stores its value, and
 * Calculate fills form_->results, which GridTexts, ResultBoxes and PrintReport then read.
 */
#include "mortgage/mortgage_calculator.hpp"

#include "base/format.hpp"
#include "base/number_text.hpp"
#include "mortgage/mortgage_choices.hpp"
#include "mortgage/mortgage_defaults.hpp"
#include "mortgage/mortgage_report.hpp"

namespace zephora {
namespace {

// Shared by the field declaration and LeaveTerm, so the term lines up the same way before and
// after it is re-shown.
constexpr int kTermWidth = 16;

// Copies the views into strings the field declaration owns. The braces reach the iterator-range
// constructor, since the iterators themselves cannot become strings.
template <std::size_t N>
std::vector<std::string> ListOf(const std::array<std::string_view, N>& texts) {
  return {texts.begin(), texts.end()};
}

std::vector<std::string> ListOf(const std::vector<std::string_view>& texts) { return {texts.begin(), texts.end()}; }

// A list that takes no typing: leaving it keeps the item picked as the choice.
std::function<FieldLeave(SessionState&, std::string_view, bool)> KeepPick(std::string* choice) {
  // The pointer is captured raw, so the returned function must not outlive the choices it writes
  // to.
  return [choice](SessionState& /*state*/, std::string_view text, bool /*edited*/) {
    *choice = std::string(text);
    return FieldLeave{std::string(text), {}};
  };
}

// An edited term is shown again from the stored value, not from the typed text: a loan's 30 is
// stored as 2.5 years and comes back as 30, right-justified to 16. An unedited one keeps the text
// LeaveTermField returned.
FieldLeave LeaveTerm(SessionState& state, std::string_view text, bool edited) {
  FieldLeave leave = LeaveTermField(state, text, edited);
  if (edited) {
    leave.text = TermFieldText(state, kTermWidth);
  }
  return leave;
}

}  // namespace

std::string MortgageCalculator::Caption(const SessionState& state) const {
  return std::string(TextsForKind(state.LoanKind).caption);
}

std::vector<FieldSpec> MortgageCalculator::Fields(const SessionState& state) const {
  const MortgageKindTexts& kind = TextsForKind(state.LoanKind);
  // Points into the object form_ owns, whose address stays the same while LoadDefaults and
  // Calculate change its contents.
  MortgageChoices* choices = &form_->choices;
  // clang-format off
  return {
    // control       element kind              mask            width       filter             minus  limit next          list                           delete reset  argument     maxLength store
    {"InPrincipal",  1,      FieldKind::Money, "####,,###.00", 16,         KeyFilter::Number, false, {},   "InRate",     {},                            false, false, "principal"},
    {"InRate",       2,      FieldKind::Rate,  "###.000",      14,         KeyFilter::Number, false, {},   "InTerm",     ListOf(kind.rateList),         false, false, "rate"},
    {"InTerm",       3,      FieldKind::Count, "###",          kTermWidth, KeyFilter::Digit,  false, {},   "Comperiod",  ListOf(kind.termList),         false, false, "term",      0,        LeaveTerm},
    {"Comperiod",    0,      FieldKind::Text,  "",             0,          KeyFilter::None,   false, {},   "FreqPmt",    ListOf(kCompoundingTexts),     false, false, nullptr,     0,        KeepPick(&choices->compounding)},
    {"FreqPmt",      0,      FieldKind::Text,  "",             0,          KeyFilter::None,   false, {},   "MCalc",      ListOf(kFrequencyTexts),       false, false, nullptr,     0,        KeepPick(&choices->frequency)},
  };
  // clang-format on
}

void MortgageCalculator::LoadDefaults(SessionState& state) {
  // A LoanKind that is neither kind is turned into a mortgage here and written back to the state.
  // The form is then overwritten in place instead of being allocated anew, so pointers held by
  // earlier field declarations stay valid.
  LoadMortgageDefaults(state, state.LoanKind == kLoanKind ? kLoanKind : kMortgageKind);
  *form_ = Form{};
}

// Chooses by the field's element number. A rate of 7 becomes 7.000, padded to 14 places for a
// mortgage or 15 for a loan, with the percent sign after it. The two lists have element 0 and open
// on their first entry.
std::string MortgageCalculator::LoadTimeText(const SessionState& state, const FieldSpec& field) const {
  const bool loan = state.LoanKind == kLoanKind;
  switch (field.element) {
    case 1:
      return "   " + state.CurrencySymbol + Format(state.InputValues[1], "###,,###.00");
    case 2:
      return RightJustify(Format(state.InputValues[2], field.mask), loan ? 15 : 14) + "%";
    case 3:
      return TermFieldText(state, 14);
    default:
      return std::string(field.listItems.empty() ? "" : field.listItems.front());
  }
}

// Drops the results only; the list choices stay for the next calculation.
void MortgageCalculator::ForgetResults(SessionState& /*state*/) { form_->results = MortgageResults{}; }

CalcOutcome MortgageCalculator::Calculate(SessionState& state) {
  // Both flags are cleared before the calculation, so they are down whatever its outcome.
  state.HelpShown = 0;
  state.EditFlag = 0;
  return CalculateMortgage(state, form_->choices, form_->results);
}

GridLayout MortgageCalculator::Grid(const SessionState& /*state*/) const {
  return WidenedGridLayout(500, {520, 550, 650, 700, 700, 700}, 1);
}

GridRows MortgageCalculator::GridTexts(const SessionState& state) const {
  return MortgageGridRows(state, form_->results);
}

std::string MortgageCalculator::HelpText(const SessionState& state) const { return MortgageHelpText(state.LoanKind); }

// Leaves the list choices as they are; LoadDefaults resets them when the screen is loaded again.
void MortgageCalculator::Release(SessionState& state) {
  Calculator::Release(state);
  state.SummaryEntryCount = 0;
  state.AdditionalPaymentCount = 0;
  form_->results = MortgageResults{};
}

Message MortgageCalculator::NothingToPrint() const { return kMortgageNothingToPrint; }

bool MortgageCalculator::PrintReport(SessionState& state, UiServices& ui, PageWriter& printer) {
  return PrintMortgageReport(state, ui, printer, form_->choices, form_->results);
}

MortgageResultBoxes MortgageCalculator::ResultBoxes(const SessionState& state) const {
  return MortgageResultTexts(state, form_->results);
}

}  // namespace zephora
