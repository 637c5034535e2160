// Payment dates of the amortisation table and the first-payment date the user
// types. The first payment falls on TodayText; later ones follow by the
// frequency's step, counted from the first date so that a month-end date
// comes back to the month's end after a shorter month.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/dates.hpp"
#include "base/outcome.hpp"
#include "base/session_state.hpp"
#include "fields/field_spec.hpp"
#include "mortgage/mortgage_choices.hpp"

namespace zephora {

// Date of payment n (from 1) in the one-row-per-payment view. Monthly payments
// step whole months from the first date; two-week and weekly payments 14 and 7
// days; semimonthly payments fall on the first date's day of each month (the
// odd payments) and 14 days after each of those (the even ones), for which the
// date of payment n - 1 is needed.
Date PaymentDate(Date first, PaymentFrequency frequency, int n, Date previousPayment);

// Date of year k (from 1) in the one-row-per-year view: 12 x (k - 1) months on.
Date YearDate(Date first, int k);

// The first-payment date the calculation starts from: TodayText as a date.
// A text that is not a date raises TypeMismatchError.
Date FirstPaymentDate(const SessionState& state);

// Leaving the date field of the first-payment dialog. A date becomes TodayText
// (in the short date form) and the field shows it; anything else leaves
// TodayText alone, puts it back into the field and gives the message.
inline const Message kNotAValidDateMessage{"Not a valid date, try again. ", "Entry error"};
FieldLeave LeaveFirstPaymentDateField(SessionState& state, std::string_view typed);

}  // namespace zephora
