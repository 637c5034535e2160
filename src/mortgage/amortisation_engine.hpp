// The amortisation behind the mortgage and loan screen's Calculate: from the
// principal, rate and term in InputValues, the compounding and frequency
// chosen, the day count, the additional payments and the view, it writes one
// row per payment (All view) or per year (Annual view) into WorkTable and
// hands back the figures shown above the grid.
#pragma once

#include <string>
#include <vector>

#include "base/cell.hpp"
#include "base/outcome.hpp"
#include "base/session_state.hpp"
#include "base/values.hpp"

namespace zephora {

// The two list choices, as the screen's boxes read (leading blanks included).
struct MortgageChoices {
  std::string compounding = "      Monthly";
  std::string frequency = "      Monthly";
};

struct AppliedAdditionalPayment {
  Int16 year = 0;
  Currency amount;
  friend bool operator==(const AppliedAdditionalPayment&, const AppliedAdditionalPayment&) = default;
};

// What a completed Calculate hands the screen (and the report).
struct MortgageResults {
  bool calculated = false;       // false until a Calculate completes
  bool monthlyPayments = false;  // the days box then reads "Normal"
  Single daysInYear = 0;         // the day count in force
  double periodicRate = 0;       // i_p, before rounding to 8 decimals
  Int16 paymentsPerYear = 0;
  Single timeToFinalPayment = 0;                  // years, or months for a loan
  double regularPayment = 0;                      // A
  Cell totalPaid;                                 // cumulative interest + principal of the last row
  Cell interestSavings;                           // 0 when below 10
  std::vector<AppliedAdditionalPayment> applied;  // in year order
};

inline const std::string kMortgageChartTitle = "Mortgage balance at start of each Year";
inline const std::string kLoanChartTitle = "Personal Loan balance at start of each Year";

// Calculate. Any overflow, division by zero (a rate or a term of 0) or table
// bound ends it with "Wrong entry, try again": the rows already written stay
// in WorkTable, ResultRowCount stays 0 and `results` stays empty.
CalcOutcome CalculateMortgage(SessionState& state, const MortgageChoices& choices, MortgageResults& results);

// A double rounded to 8 decimal places, half away from zero, on its decimal
// text: the value formatted with "#.########" and read back.
double RoundTo8Decimals(double value);

}  // namespace zephora
