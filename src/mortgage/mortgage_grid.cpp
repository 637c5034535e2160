/*
 * Turns the work table and the results of a calculation into display text. Without results the
 * grid falls back to headings over blank cells and the result boxes stay empty. With results,
 * table row i fills grid row i, the last table row supplies the totals, and the applied additional
 * payments follow. The grid gets its full size before a heading or figure is written into it.
 */
#include "mortgage/mortgage_grid.hpp"

#include <algorithm>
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
  // The comparison comes before the subtraction because a negative width - length would turn into
  // a huge size_t. With width 12, "$1,234.50" has nine characters and gets three spaces in front.
  const int length = CharacterCount(text);
  return length >= width ? text : std::string(static_cast<std::size_t>(width - length), ' ') + text;
}

// Built on the first call and kept for the whole run, so callers may hold the reference while they
// fill many cells.
const FigureMask& MoneyFigures() {
  static const FigureMask kMoney(kMoneyMask);
  return kMoney;
}

// The grid's figures are written under a mask read once, straight into their
// cells; a cell holding anything but a double takes Format's own way.
void WriteGridMoneyText(const FigureMask& money, const Cell& cell, std::string& text) {
  if (const double* value = std::get_if<double>(&cell)) {
    money.WriteText(*value, text);
  } else {
    text = Format(cell, kMoneyMask);
  }
}

void WriteGridDateText(const Cell& cell, std::string& text) {
  if (const Date* date = std::get_if<Date>(&cell)) {
    WriteShortDate(*date, text);
  } else {
    text = Format(cell, "Short Date");
  }
}

GridRows BlankRows(int rowCount) {
  // Row 0 holds the headings, so at least one row is made even when the count is zero or negative.
  return GridRows(static_cast<std::size_t>(std::max(rowCount, 1)), static_cast<std::size_t>(kGridColumns));
}

void SetHeadings(GridRows& rows, const std::string& firstHeading) {
  rows[0] = {firstHeading,        "Interest Payment",    "Principal Payment",
             "Remaining Balance", "Cumulative Interest", "Cumulative Principal"};
}

}  // namespace

std::string GridMoneyText(const Cell& cell) {
  std::string text;
  WriteGridMoneyText(MoneyFigures(), cell, text);
  return text;
}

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
  // The list starts at row tableRows + 6, and the four rows beyond the payment count keep it
  // inside the grid. For 25 table rows and 2 payments the grid has 6 + 25 + 4 = 35 rows and the
  // list takes rows 31 and 32; a short table still gets 23 rows.
  const int extraRows = state.AdditionalPaymentCount > 0 ? state.AdditionalPaymentCount + 4 : 0;
  GridRows rows = BlankRows(std::max(extraRows + tableRows + 4, 23));

  // Dates head their column in both views.
  if (dated) {
    SetHeadings(rows, " Payment  Date");
  } else {
    SetHeadings(rows, allView ? "  Payment   No.  Year" : " Payment  Year");
  }

  const auto& table = state.WorkTable;
  const FigureMask& money = MoneyFigures();
  for (int i = 1; i <= tableRows; ++i) {
    auto row = rows[static_cast<std::size_t>(i)];
    if (dated) {
      WriteGridDateText(table(7, i), row[0]);
    } else if (!allView) {
      row[0] = RightJustify(Format(table(1, i), "####"), 4);
    } else {
      row[0] = RightJustify(Format(table(1, i), "####"), 4) + RightJustify(Format(table(0, i), "###"), 8);
    }
    // Grid columns 1 to 5 come from table columns 2 to 6, hence the + 1.
    for (int column = 1; column <= 5; ++column) {
      WriteGridMoneyText(money, table(column + 1, i), row[static_cast<std::size_t>(column)]);
    }
  }

  auto totals = rows[static_cast<std::size_t>(tableRows + 2)];
  totals[0] = "Total:";
  // The interest and principal columns hold amounts of single rows, so only the balance and the
  // two cumulative columns of the last row are carried down.
  for (int column = 3; column <= 5; ++column) {
    totals[static_cast<std::size_t>(column)] = state.CurrencySymbol + GridMoneyText(table(column + 1, tableRows));
  }

  if (state.AdditionalPaymentCount > 0) {
    auto heading = rows[static_cast<std::size_t>(tableRows + 4)];
    heading[0] = "Additional ";
    heading[1] = "Payments  ";
    heading[2] = "Applied  ";
    std::size_t at = static_cast<std::size_t>(tableRows + 6);
    for (const auto& payment : results.applied) {
      // Ends the list at the grid's last row, should results.applied hold more entries than
      // AdditionalPaymentCount made room for.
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
    // 365.25 has an exact float value, so the equality test is reliable; other day counts use the
    // mask without decimals.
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
