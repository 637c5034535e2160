// The mortgage and loan screen's Quick Help texts. The empty lines place the
// three example figures level with the principal, rate and term boxes.
#include "mortgage/mortgage_calculator.hpp"
#include "mortgage/mortgage_defaults.hpp"

namespace zephora {

// Any kind other than kLoanKind gets the mortgage text. The example term differs in unit as well
// as value: 60 months for a loan, 25 years for a mortgage.
std::string MortgageHelpText(Int16 loanKind) {
  if (loanKind == kLoanKind) {
    return HelpTextOfLines({
        {1, "                          How to use for Car, Consumer or Personal loans."},
        {3, "10,000.00"},
        {7, "      6.125"},
        {11, "          60"},
        {15, "Monthly.   Almost all Loans are based on monthly compounding."},
        {18, "Monthly.   Normally all Loans are based on one payment each month during the"},
        {19, "               payback period."},
        {21, "Click 'View Payment Dates' to show dates, toggles to 'View Payment No.' for"},
        {22, "        numbers."},
        {24, "Normally financial institutions do not allow Additional Payments. Use if allowed."},
        {26, "When using accelerated payments, change the Days in Year. Use if allowed."},
        {28, "Show Payments. Click option to show All payments or just the Annual totals."},
        {29, ""},
    });
  }
  return HelpTextOfLines({
      {1,
       "To change any pre-programmed number, click on yellow box, type in your own, then 'Calculate'. Results shown in "
       "white cells.  Read 'How to Use Programs' for details."},
      {3, "100,000.00"},
      {6, "       6.125"},
      {10, "           25"},
      {13, "Click down arrow to select different compound interest periods."},
      {14, "American = Monthly.  Canadian = Semi-Annual."},
      {16, "Click down arrow to select different payment frequencies."},
      {17,
       "Accelerated payments. 26 instead of 12 annual payments at half the monthly principal + Interest. Mortgage "
       "retired earlier."},
      {19, "Click 'View Payment Date' to show dates, toggles to 'View Payment No.' for numbers."},
      {21,
       "Click 'Additional Payments'. Type year number, amount of payment. 'OK' accepts all changes, 'Erase all' sets "
       "all cells to 0. Effects all calculations unless Amortization changed or 'Erase all'. Amounts added at start of "
       "that year to Principal Payment."},
      {23,
       "Click 'Days in Year' to change the way interest is computed. Does not apply to Monthly payments. Read 'How to "
       "use Program' for explanation."},
      {25, "Show payments. Click option to show All payments or just the Annual totals."},
      {26, ""},
  });
}

}  // namespace zephora
