/*
 * Converts screen choices to and from the short texts that a plan keeps. Additional payments are
 * read back in two passes: the first checks the form of the whole text, the second feeds the items
 * to the dialog object, which may refuse some. A malformed text thus changes nothing, while a
 * well-formed one can be taken in part.
 */
#include "mortgage/mortgage_plan.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "base/dates.hpp"
#include "base/format.hpp"
#include "base/number_text.hpp"
#include "mortgage/additional_payments.hpp"
#include "mortgage/mortgage_choices.hpp"

namespace zephora {
namespace {

// Gives true for an empty text, so callers check the length themselves. The cast matters because
// isdigit is undefined for a negative char.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
}

// Gives one part more than there are separators: an empty text gives one empty part, and "2:1000,"
// split at the comma ends with an empty part. The parts point into the caller's text and must not
// outlive it.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) {
      return parts;
    }
    start = end + 1;
  }
}

}  // namespace

std::string ListItemName(std::string_view item) {
  std::string name;
  for (const char ch : item) {
    if (std::isalnum(static_cast<unsigned char>(ch))) name.push_back(ch);
  }
  return name;
}

std::optional<Int16> DayCountChoiceOf(std::string_view caption) {
  const auto found = std::find(kDayCountCaptions.begin(), kDayCountCaptions.end(), caption);
  if (found == kDayCountCaptions.end()) {
    return std::nullopt;
  }
  return static_cast<Int16>(found - kDayCountCaptions.begin());
}

std::string DayCountCaptionOf(const SessionState& state) {
  // A stored choice out of range gives the first or last caption instead of reading outside the
  // list.
  const auto choice = static_cast<std::size_t>(std::clamp<int>(state.DayCountChoice, 0, kDayCountCaptions.size() - 1));
  return std::string(kDayCountCaptions[choice]);
}

std::string AdditionalPaymentsPlanText(const SessionState& state) {
  std::string text;
  // Every stored year, as the calculation applies every stored year.
  for (int year = 1; year <= state.AdditionalPayments.UpperRow(); ++year) {
    const Currency amount = state.AdditionalPayments(2, year);
    if (amount > Currency(0)) {
      text += (text.empty() ? "" : ",") + std::to_string(year) + ":" + NumberText(amount);
    }
  }
  return text;
}

bool TakeAdditionalPayments(SessionState& state, std::string_view text, std::vector<RefusedItem>& refused) {
  // The whole text is checked before the dialog sees any of it.
  const auto items = SplitAt(text, ',');
  for (const std::string_view item : items) {
    const auto parts = SplitAt(item, ':');
    // parts[1] may be read only after the size test. Signs, currency symbols and thousands
    // separators are refused, and so is an empty text, whose single item has no colon.
    if (parts.size() != 2 || parts[0].empty() || !AllDigits(parts[0]) || parts[0].size() > 4 ||
        parts[1].find_first_not_of("0123456789.") != std::string_view::npos || !ReadCurrency(parts[1])) {
      return false;
    }
  }
  AdditionalPaymentsEntry dialog(state);
  for (const std::string_view item : items) {
    const auto parts = SplitAt(item, ':');
    if (const auto message = dialog.LeaveYearField(parts[0])) {
      refused.push_back(RefusedItem{std::string(item), *message});
      continue;
    }
    bool stored = false;
    if (const auto message = dialog.LeaveAmountField(parts[0], parts[1], stored)) {
      refused.push_back(RefusedItem{std::string(item), *message});
    }
  }
  dialog.Ok();
  return true;
}

std::optional<std::string> FirstPaymentPlanText(const SessionState& state) {
  const auto date = ParseDate(state.TodayText);
  if (!date) {
    return std::nullopt;
  }
  const CivilDate civil = CivilFromDate(*date);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", civil.year, civil.month, civil.day);
  return std::string(text);
}

bool IsIsoDateShape(std::string_view text) {
  // The length test comes first because the fixed positions after it need ten characters.
  // "2027-13-45" passes, as only the shape is judged.
  return text.size() == 10 && text[4] == '-' && text[7] == '-' && AllDigits(text.substr(0, 4)) &&
         AllDigits(text.substr(5, 2)) && AllDigits(text.substr(8, 2));
}

}  // namespace zephora
