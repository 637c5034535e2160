// A dynamically typed value: empty, 16-bit integer, single, currency, double,
// date or text. WorkTable is made of cells.
//
// Mixed arithmetic follows one ranking per operation:
//   + and -: Int16 < Single < Double < Currency   (currency + double is currency)
//   *:       Int16 < Single < Currency < Double   (currency * double is double)
//   /:       a double, except that Int16 or Single by Int16 or Single is a single.
// An empty cell counts as the 16-bit integer 0; a date counts as its serial
// number (a double); a text cell takes part only when it reads fully as a
// number, otherwise the operation raises TypeMismatchError.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "base/dates.hpp"
#include "base/values.hpp"

namespace zephora {

using Cell = std::variant<std::monostate, Int16, Single, Currency, Double, Date, std::string>;

inline bool IsEmpty(const Cell& cell) { return std::holds_alternative<std::monostate>(cell); }

Cell operator+(const Cell& a, const Cell& b);
Cell operator-(const Cell& a, const Cell& b);
Cell operator*(const Cell& a, const Cell& b);
Cell operator/(const Cell& a, const Cell& b);

// The cell's number: empty is 0, text must read fully as a number.
double CellNumber(const Cell& cell);
// The cell's value as currency (rounded ties to even).
Currency CellCurrency(const Cell& cell);

// The cell as text, the way the value prints: "" for empty, "12.5" for a
// number, the short date form for a date, the text itself.
std::string CellText(const Cell& cell);

// A cell through a Format mask: an empty cell formats as 0; a text cell that
// reads as a number formats as that number, any other text is returned as it is.
// A value Format cannot write, a text holding a number beyond the range of a
// double included, raises OverflowError.
std::string Format(const Cell& value, std::string_view mask);

}  // namespace zephora
