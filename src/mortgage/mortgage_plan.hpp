// The mortgage and loan screen's choices as a plan keeps them, by the command
// line's names and values: the two lists by their items' letters and digits
// ("compounding": "Semiannual", "frequency": "2Weeks"), the days in the year
// by the dialog's caption ("days": "360"), the additional payments as
// YEAR:AMOUNT items ("extra": "2:1000,5:2500.5") and the first payment's date
// as YYYY-MM-DD ("first-payment": "2027-01-31", while the payment dates show).
// Reading one goes through the rules of the list or dialog it belongs to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.hpp"
#include "base/session_state.hpp"

namespace zephora {

// A list item by the letters and digits of its text: "2Weeks" for "      2 Weeks".
std::string ListItemName(std::string_view item);

// The days-in-year choice of a caption ("365.25" ... "360"), nullopt for any other text.
std::optional<Int16> DayCountChoiceOf(std::string_view caption);
std::string DayCountCaptionOf(const SessionState& state);

// Every year that carries an additional payment, as YEAR:AMOUNT items in year
// order; empty when there is none.
std::string AdditionalPaymentsPlanText(const SessionState& state);

// Types YEAR:AMOUNT items into the additional-payments dialog, each year then
// its amount, and closes it with OK. A text not made of such items enters
// nothing and gives false; an item the dialog refuses is left out with the
// dialog's message after the item.
struct RefusedItem {
  std::string item;
  Message message;
};
bool TakeAdditionalPayments(SessionState& state, std::string_view text, std::vector<RefusedItem>& refused);

// The first payment's date as YYYY-MM-DD, nullopt while it is no date.
std::optional<std::string> FirstPaymentPlanText(const SessionState& state);
// Whether a text has the shape YYYY-MM-DD (the dialog's rule then says
// whether it is a date).
bool IsIsoDateShape(std::string_view text);

}  // namespace zephora
