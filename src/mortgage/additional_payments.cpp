#include "mortgage/additional_payments.hpp"

#include <algorithm>

#include "base/format.hpp"
#include "base/number_text.hpp"

namespace zephora {

AdditionalPaymentsEntry::AdditionalPaymentsEntry(SessionState& state) : state_(state) {
  state_.PrePayYears = ToInt16(state_.InputValues[3]);
  state_.GridRowCount = static_cast<Int16>(state_.PrePayYears + 1);
  // Every offered year shows its own number, also years that a longer term
  // typed after amounts were entered has added.
  for (int year = 1; year <= state_.PrePayYears; ++year) {
    state_.AdditionalPayments(1, year) = ToCurrency(static_cast<Int16>(year));
  }
  openedWith_ = state_.AdditionalPayments;
  openedCount_ = state_.AdditionalPaymentCount;
}

std::optional<Message> AdditionalPaymentsEntry::LeaveYearField(std::string_view yearText) {
  const double year = ReadNumber(yearText);
  if (year > state_.PrePayYears || year < 0) {
    return kYearDoesNotExistMessage;
  }
  selectedYear_ = ToSingle(year);
  return std::nullopt;
}

std::optional<Message> AdditionalPaymentsEntry::LeaveAmountField(std::string_view yearText, std::string_view amountText,
                                                                 bool& stored) {
  stored = false;
  if (amountText.empty()) {
    return std::nullopt;
  }
  if (ReadNumber(yearText) <= 0) {
    return kNeedsValidYearMessage;
  }
  // A year the dialog refused does not hand its amount to the year accepted
  // before it: the amount waits for a year that exists.
  if (LeaveYearField(yearText)) {
    return kYearDoesNotExistMessage;
  }
  const auto amount = ReadCurrency(amountText);
  if (!amount) {
    return std::nullopt;
  }
  state_.AdditionalPayments(2, ToInt16(static_cast<double>(selectedYear_))) = *amount;
  stored = true;
  return std::nullopt;
}

// Every stored year counts and every stored year is erased, also years a
// shorter term no longer offers: the calculation applies whatever is stored,
// so what it applies is always counted and listed.
void AdditionalPaymentsEntry::Ok() {
  Int16 count = 0;
  for (int year = 1; year <= state_.AdditionalPayments.UpperRow(); ++year) {
    if (state_.AdditionalPayments(2, year) > Currency(0)) {
      ++count;
    }
  }
  state_.AdditionalPaymentCount = count;
}

void AdditionalPaymentsEntry::EraseAll() {
  for (int year = 1; year <= state_.AdditionalPayments.UpperRow(); ++year) {
    state_.AdditionalPayments(2, year) = Currency(0);
  }
  state_.AdditionalPaymentCount = 0;
}

void AdditionalPaymentsEntry::Cancel() {
  state_.AdditionalPayments = openedWith_;
  state_.AdditionalPaymentCount = openedCount_;
}

GridRows AdditionalPaymentsEntry::Rows() const {
  const int rowCount = std::max(state_.PrePayYears + 1, 20);
  GridRows rows(static_cast<std::size_t>(rowCount), 2);
  rows[0] = {"Year Number", "Amount of Payment"};
  for (int year = 1; year <= state_.PrePayYears; ++year) {
    auto row = rows[static_cast<std::size_t>(year)];
    row[0] = NumberText(state_.AdditionalPayments(1, year));
    row[1] = Format(state_.AdditionalPayments(2, year), "###,###.00");
  }
  return rows;
}

}  // namespace zephora
