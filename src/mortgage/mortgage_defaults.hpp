// What the mortgage and loan screen starts with, by LoanKind, and how its
// three entry fields store what was typed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.hpp"
#include "base/session_state.hpp"
#include "base/values.hpp"
#include "fields/field_spec.hpp"

namespace zephora {

inline constexpr Int16 kMortgageKind = 1;
inline constexpr Int16 kLoanKind = 2;

// Captions, default inputs and lists of one kind of the screen. Field texts
// are without the currency symbol, which the screen puts in.
struct MortgageKindTexts {
  std::string_view caption;
  std::string_view principalLabel;     // Label1
  std::string_view rateLabel;          // Label2
  std::string_view termLabel;          // Label3
  std::string_view totalPaidLabel;     // Label8
  std::string_view finalPaymentLabel;  // Label11
  std::string_view firstGridHeading;   // heading of the grid's first column on load
  Currency defaultPrincipal;
  Currency defaultRate;
  Currency defaultTerm;  // in years; a loan's 48 months are 4
  std::vector<std::string_view> rateList;
  std::vector<std::string_view> termList;
};
const MortgageKindTexts& TextsForKind(Int16 loanKind);

// The screen's load, without its controls: the tables dimensioned, the
// Annual view with payment numbers, 365 days, and the kind's default inputs
// in InputValues 1 to 3.
void LoadMortgageDefaults(SessionState& state, Int16 loanKind);

// Leaving the term field: first the limit (40 years, or 480 months for a
// loan), which puts the limit into the field and gives its message whether or
// not the field was edited; then, when it was, the term is stored in years (a
// loan's months / 12, to four decimals). The text is the field's after the limit.
FieldLeave LeaveTermField(SessionState& state, std::string_view typed, bool edited = true);

// The term as its field shows it: the years, or a loan's months, with the
// mask "###" right-justified to the width.
std::string TermFieldText(const SessionState& state, int width);

}  // namespace zephora
