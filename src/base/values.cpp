/*
 * Converts between doubles, singles, integers and the scaled 64-bit Currency, and does the
 * arithmetic between them. Conversions to Currency and to the integer types test the range before
 * the narrowing cast, because casting an out-of-range double to an integer is undefined in C++.
 * Mixed operators convert their operands first, to Currency for sums and most products and to
 * double for quotients and products with a double, and then share one checked path. The functions
 * keep no state between calls, and a result they refuse leaves as an exception.
 */
#include "base/values.hpp"

#include <cfloat>
#include <cmath>
#include <limits>

namespace zephora {

void ThrowIndexError() { throw IndexError(); }

namespace {

// 2^63 is exactly representable; every double strictly below it in magnitude
// (after rounding) fits an int64.
constexpr double kTwoTo63 = 9223372036854775808.0;

std::int64_t RoundHalfEvenToInt64(double value) {
  if (!std::isfinite(value)) {
    throw OverflowError();
  }
  // nearbyint rounds in the current mode, which the program never changes
  // from round-to-nearest-even.
  const double rounded = std::nearbyint(value);
  // The two bounds differ on purpose. INT64_MAX has no double of its own and would round up to
  // 2^63, so the upper test refuses 2^63 itself, while -2^63 is a valid int64 and passes.
  if (rounded >= kTwoTo63 || rounded < -kTwoTo63) {
    throw OverflowError();
  }
  return static_cast<std::int64_t>(rounded);
}

std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    throw OverflowError();
  }
  return sum;
}

std::int64_t CheckedSub(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) {
    throw OverflowError();
  }
  return difference;
}

// 128-bit integers hold the product of two scaled values exactly.
__extension__ typedef __int128 Int128;

// Product of two scaled values, scaled back by 10 000 with ties to even.
Currency ScaledProduct(std::int64_t a, std::int64_t b) {
  const Int128 product = static_cast<Int128>(a) * b;
  Int128 quotient = product / Currency::kScale;
  const Int128 remainder = product % Currency::kScale;  // same sign as product
  const Int128 twice = remainder < 0 ? -2 * remainder : 2 * remainder;
  // A tie moves only an odd quotient. 0.0003 * 0.5 is 3 * 5000 = 15000: quotient 1, remainder
  // 5000, a tie on an odd quotient, so 2 (0.0002). 0.0001 * 0.5 leaves quotient 0, which is even
  // and stays.
  if (twice > Currency::kScale || (twice == Currency::kScale && (quotient % 2) != 0)) {
    // The direction comes from the product, since the quotient may be 0 and carry no sign: -6000
    // gives quotient 0 and must become -1.
    quotient += product < 0 ? -1 : 1;
  }
  if (quotient > INT64_MAX || quotient < INT64_MIN) {
    throw OverflowError();
  }
  return Currency::FromScaled(static_cast<std::int64_t>(quotient));
}

}  // namespace

Currency ToCurrency(double value) {
  // A product too large for a double becomes infinite here and is refused by the finite test in
  // RoundHalfEvenToInt64.
  return Currency::FromScaled(RoundHalfEvenToInt64(value * static_cast<double>(Currency::kScale)));
}

Currency ToCurrency(Single value) { return ToCurrency(static_cast<double>(value)); }

Currency ToCurrency(Int16 value) { return Currency::FromScaled(std::int64_t{value} * Currency::kScale); }

// Widened before multiplying; even the largest Int32 times 10000 is about 2.1e13, so no overflow
// check is needed.
Currency ToCurrency(Int32 value) { return Currency::FromScaled(std::int64_t{value} * Currency::kScale); }

Int16 ToInt16(double value) {
  if (!std::isfinite(value)) {
    throw OverflowError();
  }
  const double rounded = std::nearbyint(value);
  // Tested after rounding, so 32767.4 is accepted as 32767, while 32767.5 rounds to 32768 and
  // overflows.
  if (rounded > INT16_MAX || rounded < INT16_MIN) {
    throw OverflowError();
  }
  return static_cast<Int16>(rounded);
}

Int16 ToInt16(Currency value) {
  // Rounds the exact value, ties to even, without passing through a double.
  std::int64_t whole = value.Scaled() / Currency::kScale;
  const std::int64_t remainder = value.Scaled() % Currency::kScale;
  const std::int64_t twice = remainder < 0 ? -2 * remainder : 2 * remainder;
  if (twice > Currency::kScale || (twice == Currency::kScale && whole % 2 != 0)) {
    // The sign is read from the scaled value because whole may be 0: -0.75 is -7500, giving whole
    // 0 and twice 15000, and so -1.
    whole += value.Scaled() < 0 ? -1 : 1;
  }
  if (whole > INT16_MAX || whole < INT16_MIN) {
    throw OverflowError();
  }
  return static_cast<Int16>(whole);
}

Int32 ToInt32(double value) {
  if (!std::isfinite(value)) {
    throw OverflowError();
  }
  const double rounded = std::nearbyint(value);
  if (rounded > INT32_MAX || rounded < INT32_MIN) {
    throw OverflowError();
  }
  return static_cast<Int32>(rounded);
}

Single ToSingle(double value) {
  if (std::isnan(value)) {
    throw OverflowError();
  }
  const auto single = static_cast<Single>(value);
  // A finite double beyond the single range turns infinite in the cast, so this one test covers it
  // and an infinite argument; NaN needed its own test above.
  if (std::isinf(single)) {
    throw OverflowError();
  }
  return single;
}

Single ToSingle(Currency value) { return static_cast<Single>(value.ToDouble()); }

double IntPart(double value) { return std::floor(CheckedDouble(value)); }

Currency IntPart(Currency value) {
  std::int64_t whole = value.Scaled() / Currency::kScale;
  // Integer division truncates towards zero, so a negative value with a fraction needs one more
  // step down: -25000 gives -2, remainder -5000, and then -3. An exact -20000 has no remainder and
  // stays -2.
  if (value.Scaled() % Currency::kScale < 0) {
    whole -= 1;
  }
  return Currency::FromScaled(whole * Currency::kScale);
}

double FixPart(double value) { return std::trunc(CheckedDouble(value)); }

Currency operator+(Currency a, Currency b) { return Currency::FromScaled(CheckedAdd(a.Scaled(), b.Scaled())); }
Currency operator-(Currency a, Currency b) { return Currency::FromScaled(CheckedSub(a.Scaled(), b.Scaled())); }
// Goes through the checked subtraction because the minimum value has no positive counterpart;
// negating it raises OverflowError.
Currency operator-(Currency a) { return Currency::FromScaled(CheckedSub(0, a.Scaled())); }
Currency operator+(Currency a, double b) { return a + ToCurrency(b); }
Currency operator+(double a, Currency b) { return ToCurrency(a) + b; }
Currency operator-(Currency a, double b) { return a - ToCurrency(b); }
Currency operator-(double a, Currency b) { return ToCurrency(a) - b; }

Currency operator*(Currency a, Currency b) { return ScaledProduct(a.Scaled(), b.Scaled()); }
// The single is rounded to four decimals before the product, so a factor of 0.00004F counts as
// zero; the overload taking a double keeps such a factor.
Currency operator*(Currency a, Single b) { return a * ToCurrency(b); }
Currency operator*(Single a, Currency b) { return ToCurrency(a) * b; }
Currency operator*(Currency a, Int16 b) { return a * ToCurrency(b); }
Currency operator*(Int16 a, Currency b) { return ToCurrency(a) * b; }
Currency operator*(Currency a, Int32 b) { return a * ToCurrency(b); }
Currency operator*(Int32 a, Currency b) { return ToCurrency(a) * b; }
double operator*(Currency a, double b) { return CheckedDouble(a.ToDouble() * b); }
double operator*(double a, Currency b) { return CheckedDouble(a * b.ToDouble()); }

double operator/(Currency a, Currency b) { return Divide(a.ToDouble(), b.ToDouble()); }
double operator/(Currency a, double b) { return Divide(a.ToDouble(), b); }
double operator/(double a, Currency b) { return Divide(a, b.ToDouble()); }

// The sum is complete before the assignment, so an overflow leaves a unchanged.
Currency& operator+=(Currency& a, Currency b) { return a = a + b; }
Currency& operator-=(Currency& a, Currency b) { return a = a - b; }

double Divide(double a, double b) {
  // Negative zero compares equal and is refused too. A NaN divisor passes this test, but its
  // quotient is NaN and CheckedDouble raises OverflowError.
  if (b == 0.0) {
    throw DivisionByZeroError();
  }
  return CheckedDouble(a / b);
}

Single DivideSingle(Single a, Single b) {
  if (b == 0.0F) {
    throw DivisionByZeroError();
  }
  return ToSingle(static_cast<double>(a) / static_cast<double>(b));
}

double CheckedDouble(double value) {
  if (!std::isfinite(value)) {
    throw OverflowError();
  }
  return value;
}

std::string DecimalText(Currency value) {
  const std::int64_t scaled = value.Scaled();
  // Work on the magnitude as unsigned so that the minimum value has one too.
  const bool negative = scaled < 0;
  const std::uint64_t magnitude =
      negative ? (~static_cast<std::uint64_t>(scaled) + 1) : static_cast<std::uint64_t>(scaled);
  const std::uint64_t whole = magnitude / Currency::kScale;
  std::uint64_t fraction = magnitude % Currency::kScale;
  std::string text = negative ? "-" : "";
  text += std::to_string(whole);
  if (fraction != 0) {
    std::string digits = std::to_string(fraction);
    // Restores the leading zeros that to_string drops: 10005 has fraction 5, which must read
    // "0005" to give "1.0005" and not "1.5".
    digits.insert(0, 4 - digits.size(), '0');
    while (!digits.empty() && digits.back() == '0') {
      digits.pop_back();
    }
    text += "." + digits;
  }
  return text;
}

}  // namespace zephora
