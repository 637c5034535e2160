// The rules of the additional-payments dialog: which years it offers, when a
// typed year or amount is refused, and what OK and Erase all leave for the
// calculation in AdditionalPayments and AdditionalPaymentCount.
#pragma once

#include <optional>
#include <string_view>

#include "base/outcome.hpp"
#include "base/session_state.hpp"
#include "base/values.hpp"

namespace zephora {

inline const Message kYearDoesNotExistMessage{" Year number does not exist.", "Help"};
inline const Message kNeedsValidYearMessage{" Must have a valid year number.", "Help"};

class AdditionalPaymentsEntry {
 public:
  // Opening the dialog: PrePayYears is the term in whole years (half to even),
  // the dialog's grid gets PrePayYears + 1 rows, and every offered year carries
  // its year number.
  explicit AdditionalPaymentsEntry(SessionState& state);

  // Leaving the year field: a year above the term or below 0 is refused (the
  // focus goes back to the year field); otherwise it becomes the selected year.
  std::optional<Message> LeaveYearField(std::string_view yearText);

  // Leaving the amount field: nothing for an empty text; refused while the
  // year field holds 0 or less; otherwise the amount is stored for the
  // selected year and both fields are emptied (true in `stored`).
  std::optional<Message> LeaveAmountField(std::string_view yearText, std::string_view amountText, bool& stored);

  // "&OK": counts the offered years that carry an amount above 0.
  void Ok();
  // "&Erase all": every offered year's amount becomes 0.
  void EraseAll();
  // Escape: the amounts and their count as they were when the dialog opened,
  // whatever was typed since.
  void Cancel();

  Single SelectedYear() const { return selectedYear_; }

  // The dialog's grid: headings, then one row per offered year with its
  // number and its amount; at least 20 rows.
  GridRows Rows() const;

 private:
  SessionState& state_;
  Single selectedYear_ = 0;
  Table2D<Currency> openedWith_;
  Int16 openedCount_ = 0;
};

}  // namespace zephora
