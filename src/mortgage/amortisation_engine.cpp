#include "mortgage/amortisation_engine.hpp"

#include <cmath>

#include "base/format.hpp"
#include "base/number_text.hpp"
#include "mortgage/mortgage_choices.hpp"
#include "mortgage/payment_dates.hpp"

namespace zephora {
namespace {

// a^x for the rate arithmetic; an infinite or undefined power is an overflow.
double Power(double base, double exponent) { return CheckedDouble(std::pow(base, exponent)); }

// The list of applied additional payments that the report prints under the table.
std::string AppliedPaymentsText(const std::vector<AppliedAdditionalPayment>& applied) {
  std::string text = "Additional  Payments     Applied\r\n\r\n";
  for (const auto& payment : applied) {
    text += " Year   " + RightJustify(Format(payment.year, "###"), 3) + std::string(10, ' ') +
            RightJustifyWhole(Format(payment.amount, "###,,###.00"), 12) + "\r\n";
  }
  return text;
}

CalcOutcome Calculate(SessionState& state, const MortgageChoices& choices, MortgageResults& results) {
  // Prepare: fresh yearly sums, no results until the table is complete.
  state.YearlyTotals.Dimension(7, 45);
  state.HelpShown = 0;
  state.EditFlag = 0;
  state.ResultRowCount = 0;
  state.SummaryEntryCount = 0;
  state.SummaryLines[1] = "";

  const double P = ToDouble(state.InputValues[1]);
  const Currency ratePercent = state.InputValues[2];
  const Currency T = state.InputValues[3];  // years; a loan's months / 12

  const auto frequency = FrequencyFromText(choices.frequency);
  const auto compounding = CompoundingPeriods(choices.compounding);
  if (!frequency || !compounding) {
    throw TypeMismatchError();
  }
  const FrequencyTerms terms = TermsOf(*frequency, state);
  const Int16 ppy = terms.paymentsPerYear;
  state.PaymentsPerYear = ppy;
  // Any mode but "All " is the one-row-per-year view, whose dates step a year.
  const bool allView = state.ScreenMode == 2;
  const Int16 CP = *compounding;

  // Rates: the annual rate is a single; a = 1 + r / CP is formed in double
  // precision from it, so 10.125 % monthly gives exactly 0.0084375 a month.
  const Single r = ToSingle(ratePercent / 100.0);
  const double a = 1.0 + static_cast<double>(r) / CP;
  const double monthlyRate = Power(a, CP / 12.0) - 1.0;                // i_m
  const double periodicRate = Power(a, CP / terms.ratePeriods) - 1.0;  // i_p
  const double i = RoundTo8Decimals(periodicRate);                     // the rate the table uses
  const double V = RoundTo8Decimals(Divide(1.0, Power(a, ToDouble(CP * T))));

  // What 12 x T monthly payments would pay, and the regular payment.
  const double Z = Divide((Int16{12} * T) * P * monthlyRate, 1.0 - V);
  const double A = Divide(P * terms.share * monthlyRate, 1.0 - V);
  const Int16 N = ToInt16(terms.rowBoundFactor * T);

  const bool dated = state.DateView == 1;
  const Date firstDate = dated ? FirstPaymentDate(state) : Date{};
  Date paymentDate = firstDate;

  auto& table = state.WorkTable;
  double balance = P;               // B(n-1): the balance before payment n
  double previousPrincipal = 0.0;   // Q(n-1)
  double interest = i * P;          // I(n)
  double principal = A - interest;  // Q(n)
  double cumulativeInterest = 0.0;
  double cumulativePrincipal = 0.0;
  Single paymentYear = 0;
  std::vector<AppliedAdditionalPayment> applied;
  Int16 L = 0;
  bool overshot = false;

  for (Int16 n = 1; n <= N; ++n) {
    const bool yearStart = (n - 1) % ppy == 0;
    if (yearStart) {
      // The year's additional amount joins its first payment's principal,
      // unless it would pay more than is left.
      const Int16 year = static_cast<Int16>((n - 1) / ppy + 1);
      const Currency extra = state.AdditionalPayments(2, year);
      if (!(ToDouble(extra) >= balance - previousPrincipal)) {
        principal = ToDouble(ToCurrency(principal) + extra);
        if (extra > Currency(0)) {
          applied.push_back({year, extra});
        }
      }
    }
    if (interest < 0) {  // the previous payment overshot the debt
      overshot = true;
      break;
    }
    balance = balance - principal;
    cumulativeInterest += interest;
    cumulativePrincipal += principal;

    table(1, n) = n;
    table(2, n) = interest;
    table(3, n) = principal;
    table(4, n) = balance;
    table(5, n) = cumulativeInterest;
    table(6, n) = cumulativePrincipal;
    if (allView) {
      if (dated) {
        paymentDate = PaymentDate(firstDate, *frequency, n, paymentDate);
        table(7, n) = paymentDate;
      } else {
        if (yearStart) {
          paymentYear = DivideSingle(static_cast<Single>(n), static_cast<Single>(ppy)) + Single{1};
        }
        table(0, n) = paymentYear;
      }
    }
    L = n;
    previousPrincipal = principal;
    interest = i * balance;
    principal = A - interest;
  }
  if (L == 0) {
    throw IndexError();
  }

  // The last payment pays exactly what is left, unless a short day count
  // leaves a real balance after the last row.
  if (overshot || CellNumber(table(4, L)) < 2) {
    const Cell before = L > 1 ? table(4, L - 1) : Cell{P};
    const Cell oldBalance = table(4, L);
    table(3, L) = before;
    table(5, L) = table(5, L - 1) + table(2, L);
    table(6, L) = table(6, L) + oldBalance;
    table(4, L) = before - table(3, L);
  }

  state.YearsToFinalPayment = DivideSingle(static_cast<Single>(L), static_cast<Single>(ppy));
  const Single timeToFinalPayment =
      state.LoanKind == 2 ? state.YearsToFinalPayment * Single{12} : state.YearsToFinalPayment;

  Int16 gridRows = L;
  if (!allView) {
    const Int16 Y = ToInt16(static_cast<double>(state.YearsToFinalPayment) + 0.49);
    auto& yearly = state.YearlyTotals;
    bool paidOff = false;
    for (Int16 k = 1; k <= Y && !paidOff; ++k) {
      for (int j = (k - 1) * ppy + 1; j <= k * ppy && j <= L; ++j) {
        yearly(1, k) = ToCurrency(k);
        yearly(2, k) = yearly(2, k) + CellNumber(table(2, j));
        yearly(3, k) = yearly(3, k) + CellNumber(table(3, j));
        yearly(4, k) = CellCurrency(table(4, j));
        yearly(5, k) = CellCurrency(table(5, j));
        yearly(6, k) = CellCurrency(table(6, j));
        if (CellNumber(table(4, j)) <= 0) {
          paidOff = true;
          break;
        }
      }
    }
    for (Int16 k = 1; k <= Y; ++k) {
      if (dated) {
        table(7, k) = YearDate(firstDate, k);
      } else {
        table(1, k) = k;
      }
      for (int column = 2; column <= 6; ++column) {
        table(column, k) = yearly(column, k);
      }
    }
    gridRows = Y;
  }
  state.GridRowCount = gridRows;
  state.ResultRowCount = gridRows;

  const Cell totalPaid = table(5, gridRows) + table(6, gridRows);
  Cell savings = Cell{Z} - totalPaid;
  if (CellNumber(savings) < 10) {
    savings = Currency(0);
  }

  state.ChartTitle = state.LoanKind == 2 ? kLoanChartTitle : kMortgageChartTitle;

  if (state.AdditionalPaymentCount > 0) {
    state.SummaryLines[1] = AppliedPaymentsText(applied);
    state.SummaryEntryCount = static_cast<Int16>(applied.size());
  }

  results.calculated = true;
  results.monthlyPayments = *frequency == PaymentFrequency::Monthly;
  results.daysInYear = state.DaysInYear;
  results.periodicRate = periodicRate;
  results.paymentsPerYear = ppy;
  results.timeToFinalPayment = timeToFinalPayment;
  results.regularPayment = A;
  results.totalPaid = totalPaid;
  results.interestSavings = savings;
  results.applied = std::move(applied);
  return CalcOutcome::Done();
}

}  // namespace

double RoundTo8Decimals(double value) { return ReadNumber(Format(value, "#.########")); }

CalcOutcome CalculateMortgage(SessionState& state, const MortgageChoices& choices, MortgageResults& results) {
  results = MortgageResults{};
  MortgageResults calculated;
  CalcOutcome outcome = RunGuarded([&] { return Calculate(state, choices, calculated); });
  if (outcome.completed) {
    results = std::move(calculated);
  } else {
    state.ResultRowCount = 0;
  }
  return outcome;
}

}  // namespace zephora
