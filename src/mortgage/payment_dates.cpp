/*
 * Works out payment dates from the first payment's date, which is kept as text in TodayText, read
 * for the calculation by FirstPaymentDate and replaced by LeaveFirstPaymentDateField only when the
 * typed text is a date.
 */
#include "mortgage/payment_dates.hpp"

namespace zephora {

Date PaymentDate(Date first, PaymentFrequency frequency, int n, Date previousPayment) {
  switch (frequency) {
    case PaymentFrequency::Monthly:
      return AddMonths(first, n - 1);
    case PaymentFrequency::Semimonthly:
      // Payment 3 falls (3 - 1) / 2 = 1 month after the first and payment 4 fourteen days after
      // payment 3; the other frequencies ignore previousPayment.
      if (n % 2 == 1) {
        return AddMonths(first, (n - 1) / 2);
      }
      return AddDays(previousPayment, 14);
    case PaymentFrequency::TwoWeeks:
    case PaymentFrequency::BiweeklyAccelerated:
      return AddDays(first, 14 * (n - 1));
    case PaymentFrequency::OneWeek:
    case PaymentFrequency::WeeklyAccelerated:
      return AddDays(first, 7 * (n - 1));
  }
  throw IndexError();
}

Date YearDate(Date first, int k) { return AddMonths(first, 12 * (k - 1)); }

Date FirstPaymentDate(const SessionState& state) {
  const auto date = ParseDate(state.TodayText);
  if (!date) {
    throw TypeMismatchError();
  }
  return *date;
}

FieldLeave LeaveFirstPaymentDateField(SessionState& state, std::string_view typed) {
  FieldLeave leave;
  state.EditFlag = 0;
  if (const auto date = ParseDate(typed)) {
    state.TodayText = ShortDateText(*date);
    leave.text = state.TodayText;
    return leave;
  }
  const auto current = ParseDate(state.TodayText);
  // A TodayText that is itself no date goes back into the field unchanged.
  leave.text = current ? ShortDateText(*current) : state.TodayText;
  leave.messages.push_back(kNotAValidDateMessage);
  return leave;
}

}  // namespace zephora
