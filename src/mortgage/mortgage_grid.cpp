#include "mortgage/mortgage_grid.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>

#include "base/format.hpp"
#include "base/number_text.hpp"

namespace zephora {
namespace {

constexpr int kGridColumns = 6;
constexpr const char* kMoneyMask = "####,,###.00";

// A result box is padded on the left to its width but never cut: a total of
// more than twelve characters keeps its last digits.
std::string PadToWidth(const std::string& text, int width) {
  const int length = CharacterCount(text);
  return length >= width ? text : std::string(static_cast<std::size_t>(width - length), ' ') + text;
}

// Whole cents as "####,,###.00" shows them: no digit before the point for
// less than a unit, digits grouped in threes, a minus only when not zero.
std::string CentsText(bool negative, std::uint64_t cents) {
  char buffer[32];
  char* end = buffer + sizeof buffer;
  char* at = end;
  *--at = static_cast<char>('0' + cents % 10);
  *--at = static_cast<char>('0' + cents / 10 % 10);
  *--at = '.';
  std::uint64_t whole = cents / 100;
  for (int digit = 0; whole != 0; ++digit) {
    if (digit > 0 && digit % 3 == 0) {
      *--at = ',';
    }
    *--at = static_cast<char>('0' + whole % 10);
    whole /= 10;
  }
  if (negative && cents != 0) {
    *--at = '-';
  }
  return std::string(at, end);
}

// A table cell with the grid's money mask "####,,###.00". The grid shows
// thousands of these, so doubles and currency take a short road that
// rounds exactly as Format does: a double on its 15-digit decimal text and
// a currency value on its exact decimals, a half going away from zero.
}  // namespace

std::string GridMoneyText(const Cell& cell) {
  if (const auto* number = std::get_if<Double>(&cell)) {
    const double value = *number;
    if (value == 0.0) {
      return ".00";
    }
    if (std::isfinite(value) && std::fabs(value) < 1e15) {
      char buffer[40];
      const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
      const char* text = buffer;
      const bool negative = *text == '-';
      if (negative) {
        ++text;
      }
      // text is d.dddddddddddddde[+-]xx: fifteen digits and the exponent.
      char digits[15];
      digits[0] = text[0];
      for (int i = 1; i < 15; ++i) {
        digits[i] = text[i + 1];
      }
      int exponent = 0;
      std::from_chars(text + 18, written.ptr, exponent);
      if (text[17] == '-') {
        exponent = -exponent;
      }
      const int kept = exponent + 1 + 2;  // digits up to the hundredths
      if (kept <= 17) {
        std::uint64_t cents = 0;
        for (int i = 0; i < kept; ++i) {
          cents = cents * 10 + (i < 15 ? static_cast<std::uint64_t>(digits[i] - '0') : 0);
        }
        if (kept >= 0 && kept < 15 && digits[kept] >= '5') {
          ++cents;
        }
        return CentsText(negative, cents);
      }
    }
  } else if (const auto* amount = std::get_if<Currency>(&cell)) {
    const std::int64_t scaled = amount->Scaled();
    if (scaled != INT64_MIN) {
      const auto magnitude = static_cast<std::uint64_t>(scaled < 0 ? -scaled : scaled);
      const std::uint64_t cents = magnitude / 100 + (magnitude % 100 >= 50 ? 1 : 0);
      return CentsText(scaled < 0, cents);
    }
  }
  return Format(cell, kMoneyMask);
}

namespace {

GridRows BlankRows(int rowCount) {
  return GridRows(static_cast<std::size_t>(std::max(rowCount, 1)),
                  std::vector<std::string>(static_cast<std::size_t>(kGridColumns)));
}

void SetHeadings(GridRows& rows, const std::string& firstHeading) {
  rows[0] = {firstHeading,        "Interest Payment",    "Principal Payment",
             "Remaining Balance", "Cumulative Interest", "Cumulative Principal"};
}

}  // namespace

GridRows MortgageEmptyGridRows(const SessionState& state) {
  GridRows rows = BlankRows(state.GridRowCount);
  SetHeadings(rows, state.LoanKind == 2 ? " Year Number" : "  Payment   No.  Year");
  return rows;
}

GridRows MortgageGridRows(const SessionState& state, const MortgageResults& results) {
  if (!results.calculated) {
    return MortgageEmptyGridRows(state);
  }
  const bool allView = state.ScreenMode == 2;
  const bool dated = state.DateView == 1;
  const int tableRows = state.GridRowCount;
  const int extraRows = state.AdditionalPaymentCount > 0 ? state.AdditionalPaymentCount + 4 : 0;
  GridRows rows = BlankRows(std::max(extraRows + tableRows + 4, 23));

  // Dates head their column in both views.
  if (dated) {
    SetHeadings(rows, " Payment  Date");
  } else {
    SetHeadings(rows, allView ? "  Payment   No.  Year" : " Payment  Year");
  }

  const auto& table = state.WorkTable;
  for (int i = 1; i <= tableRows; ++i) {
    auto& row = rows[static_cast<std::size_t>(i)];
    if (dated) {
      row[0] = Format(table(7, i), "Short Date");
    } else if (!allView) {
      row[0] = RightJustify(Format(table(1, i), "####"), 4);
    } else {
      row[0] = RightJustify(Format(table(1, i), "####"), 4) + RightJustify(Format(table(0, i), "###"), 8);
    }
    for (int column = 1; column <= 5; ++column) {
      row[static_cast<std::size_t>(column)] = GridMoneyText(table(column + 1, i));
    }
  }

  auto& totals = rows[static_cast<std::size_t>(tableRows + 2)];
  totals[0] = "Total:";
  for (int column = 3; column <= 5; ++column) {
    totals[static_cast<std::size_t>(column)] = state.CurrencySymbol + GridMoneyText(table(column + 1, tableRows));
  }

  if (state.AdditionalPaymentCount > 0) {
    auto& heading = rows[static_cast<std::size_t>(tableRows + 4)];
    heading[0] = "Additional ";
    heading[1] = "Payments  ";
    heading[2] = "Applied  ";
    std::size_t at = static_cast<std::size_t>(tableRows + 6);
    for (const auto& payment : results.applied) {
      if (at >= rows.size()) {
        break;
      }
      rows[at][0] = "Year  " + RightJustify(Format(payment.year, "###"), 3);
      rows[at][2] = Format(payment.amount, "###,,###.00");
      ++at;
    }
  }
  return rows;
}

MortgageResultBoxes MortgageResultTexts(const SessionState& state, const MortgageResults& results) {
  MortgageResultBoxes boxes;
  if (!results.calculated) {
    return boxes;
  }
  const std::string& symbol = state.CurrencySymbol;
  if (results.monthlyPayments) {
    boxes.InDays = "Normal";
  } else {
    boxes.InDays = Format(results.daysInYear, results.daysInYear == 365.25F ? "###.##" : "###");
  }
  boxes.PeriodicR = Format(results.periodicRate, "0.########");
  boxes.NumPmtsYear = PadToWidth(Format(results.paymentsPerYear, "###"), 12);
  boxes.EndMortYear = PadToWidth(Format(results.timeToFinalPayment, "###.00"), 12);
  boxes.InMonthPI = PadToWidth(symbol + Format(results.regularPayment, "###,,###.00"), 12);
  boxes.AllPayments = PadToWidth(symbol + Format(results.totalPaid, "###,,###.00"), 12);
  boxes.TotSavd = PadToWidth(symbol + Format(results.interestSavings, "###,,###.00"), 12);
  return boxes;
}

}  // namespace zephora
