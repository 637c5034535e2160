/*
 * Holds the texts and opening values of the two kinds of screen, and converts the term between
 * what the field shows and what is stored. InputValues 3 is in years for both kinds:
 * LeaveTermField divides a loan's months by 12 and TermFieldText multiplies them back, so a change
 * to one needs the matching change in the other.
 */
#include "mortgage/mortgage_defaults.hpp"

#include "base/format.hpp"
#include "base/number_text.hpp"
#include "mortgage/mortgage_choices.hpp"

namespace zephora {

// Any kind but a loan gets the mortgage texts. Both tables are built on the first call and last
// for the whole run, so the returned reference and the views in it may be kept.
const MortgageKindTexts& TextsForKind(Int16 loanKind) {
  static const MortgageKindTexts kMortgage{
      "Mortgage Tables",
      " Principal amount of    mortgage.",
      " Annual interest          rate %",
      " Amortization period    in years.",
      " Total paid over   life of mortgage",
      " No. of years to  final payment.",
      "  Payment   No.  Year",
      Currency(100000),
      Currency::FromScaled(101250),
      Currency(25),
      {"6 ", "7 ", "8 ", "9 ", "10 "},
      {"25", "30", "40"},
  };
  static const MortgageKindTexts kLoan{
      "Personal Loan Tables",
      " Principal amount of    the loan.",
      " Annual interest          rate %.",
      " Payback period of     the loan in months.",
      " Total paid over   life of the loan.",
      " No. months to   final payment.",
      " Year Number",
      Currency(20000),
      Currency::FromScaled(101250),
      Currency(4),
      {"6 ", "7 ", "8 ", "9 ", "10 "},
      {"24", "36", "48", "60"},
  };
  return loanKind == kLoanKind ? kLoan : kMortgage;
}

void LoadMortgageDefaults(SessionState& state, Int16 loanKind) {
  state.LoanKind = loanKind;
  DimensionTablesFor(state, ScreenId::MortgageCalc);
  state.HelpShown = 0;
  state.EditFlag = 0;
  state.GridRowCount = 26;
  state.ScreenMode = 1;  // "Annual"
  state.ResultRowCount = 0;
  state.DateView = 0;
  // The additional payments start afresh with their table, and so do their counts.
  state.AdditionalPaymentCount = 0;
  state.SummaryEntryCount = 0;
  // Also sets the two-week and weekly factors, here 26.07142857 and 52.14285714, that the payment
  // frequencies read.
  SetDayCount(state, kDefaultDayCountChoice);
  const MortgageKindTexts& texts = TextsForKind(loanKind);
  state.InputValues[1] = texts.defaultPrincipal;
  state.InputValues[2] = texts.defaultRate;
  state.InputValues[3] = texts.defaultTerm;
}

// A loan of 500 months gives the message, becomes 480 and, if edited, is stored as 40 years. The
// limit itself is accepted.
FieldLeave LeaveTermField(SessionState& state, std::string_view typed, bool edited) {
  FieldLeave leave{std::string(typed), {}};
  const bool loan = state.LoanKind == kLoanKind;
  const double limit = loan ? 480 : 40;
  if (ReadNumber(leave.text) > limit) {
    leave.messages.push_back(loan ? Message{"Wrong entry, 480 Month limit.", "Help"}
                                  : Message{"Wrong entry, 40 Years limit.", "Help"});
    leave.text = loan ? "480" : "40";
  }
  // Without an edit the stored term is left alone, so a value rounded to four decimals is not
  // converted again each time the field is left.
  if (!edited) {
    return leave;
  }
  if (loan) {
    state.InputValues[3] = ToCurrency(ReadNumber(leave.text) / 12.0);
  } else {
    state.InputValues[3] = ToCurrency(ReadNumber(leave.text));
  }
  return leave;
}

// The mask hides the rounding of the stored years: 50 months are kept as 4.1667, twelve times that
// is 50.0004, and the field shows 50.
std::string TermFieldText(const SessionState& state, int width) {
  const Currency years = state.InputValues[3];
  const Currency shown = state.LoanKind == kLoanKind ? Int16{12} * years : years;
  return RightJustify(Format(shown, "###"), width);
}

}  // namespace zephora
