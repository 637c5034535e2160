// The program's value types and the arithmetic rules between them.
//
// Every money amount, every rate in percent and every count typed into a field
// is held as Currency: a 64-bit integer counting ten-thousandths. Conversions to
// Currency and to Int16 round to nearest with ties to even; taking the integer
// part rounds down. Results that leave a type's range raise OverflowError and a
// division by zero raises DivisionByZeroError, so inf and NaN never flow on: a
// calculation catches these at its boundary and reports its own message.
#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace zephora {

using Single = float;
using Double = double;
using Int16 = std::int16_t;
using Int32 = std::int32_t;

struct OverflowError : std::runtime_error {
  OverflowError() : std::runtime_error("Overflow") {}
};
struct DivisionByZeroError : std::runtime_error {
  DivisionByZeroError() : std::runtime_error("Division by zero") {}
};
struct IndexError : std::runtime_error {
  IndexError() : std::runtime_error("Subscript out of range") {}
};
// Throws IndexError from out of line: a table's checked accessor then stays
// small enough to be written into the loops that call it.
[[noreturn]] void ThrowIndexError();
struct TypeMismatchError : std::runtime_error {
  TypeMismatchError() : std::runtime_error("Type mismatch") {}
};

class Currency {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Currency() = default;
  // A whole number of units, exact: Currency(50) is fifty.
  constexpr explicit Currency(int units) : scaled_(std::int64_t{units} * kScale) {}

  static constexpr Currency FromScaled(std::int64_t scaled) {
    Currency c;
    c.scaled_ = scaled;
    return c;
  }
  constexpr std::int64_t Scaled() const { return scaled_; }
  double ToDouble() const { return static_cast<double>(scaled_) / kScale; }

  static Currency Max() { return FromScaled(INT64_MAX); }
  static Currency Min() { return FromScaled(INT64_MIN); }

  friend constexpr auto operator<=>(Currency, Currency) = default;
  friend constexpr bool operator==(Currency, Currency) = default;

 private:
  std::int64_t scaled_ = 0;
};

// Conversions. Each rounds to nearest, ties to even, and raises OverflowError
// outside the target's range (NaN included).
Currency ToCurrency(double value);  // value * 10000 in double precision, then rounded
Currency ToCurrency(Single value);  // the single widened exactly to double first
Currency ToCurrency(Int16 value);
Currency ToCurrency(Int32 value);
Int16 ToInt16(double value);
Int16 ToInt16(Currency value);
Int32 ToInt32(double value);
Single ToSingle(double value);  // nearest single; beyond the single range: OverflowError
Single ToSingle(Currency value);
inline double ToDouble(Currency value) { return value.ToDouble(); }

// Integer part: rounds down, towards minus infinity (IntPart(-2.5) is -3).
double IntPart(double value);
Currency IntPart(Currency value);
// Fix: the integer part towards zero.
double FixPart(double value);

// Currency arithmetic. Sums are exact; products with a single, an integer or a
// currency convert the other operand to currency first and round the product to
// four decimal places; a product with a double is a double; a quotient is a double.
Currency operator+(Currency a, Currency b);
Currency operator-(Currency a, Currency b);
Currency operator-(Currency a);
Currency operator+(Currency a, double b);  // b converted to currency, then added
Currency operator+(double a, Currency b);
Currency operator-(Currency a, double b);
Currency operator-(double a, Currency b);
Currency operator*(Currency a, Currency b);
Currency operator*(Currency a, Single b);
Currency operator*(Single a, Currency b);
Currency operator*(Currency a, Int16 b);
Currency operator*(Int16 a, Currency b);
Currency operator*(Currency a, Int32 b);
Currency operator*(Int32 a, Currency b);
double operator*(Currency a, double b);
double operator*(double a, Currency b);
double operator/(Currency a, Currency b);
double operator/(Currency a, double b);
double operator/(double a, Currency b);
Currency& operator+=(Currency& a, Currency b);
Currency& operator-=(Currency& a, Currency b);

// Checked division of plain numbers: a zero divisor raises DivisionByZeroError
// and a quotient beyond the double range raises OverflowError.
double Divide(double a, double b);
// The quotient of two singles (or 16-bit integers) is a single.
Single DivideSingle(Single a, Single b);
// A double result that must stay finite.
double CheckedDouble(double value);

// The exact decimal text of a currency value, without trailing zeros:
// "1234.5", "-0.0001", "0".
std::string DecimalText(Currency value);

}  // namespace zephora
