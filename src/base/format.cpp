#include "base/format.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "base/number_text.hpp"
#include "base/string_to_fill.hpp"

namespace zephora {
namespace {

// A number as decimal text: sign, integer digits (no leading zeros, may be
// empty) and fraction digits (no trailing zeros).
struct DecimalNumber {
  bool negative = false;
  std::string integer;
  std::string fraction;
};

void Trim(DecimalNumber& n) {
  const auto first = n.integer.find_first_not_of('0');
  n.integer = first == std::string::npos ? "" : n.integer.substr(first);
  const auto last = n.fraction.find_last_not_of('0');
  n.fraction = last == std::string::npos ? "" : n.fraction.substr(0, last + 1);
}

// From the shortest-road or printf-style scientific text of `value` with
// `significantDigits` digits: "d.ddddde[+-]xx".
DecimalNumber FromScientificText(double value, int significantDigits) {
  DecimalNumber n;
  if (value == 0.0 || !std::isfinite(value)) {
    return n;
  }
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1);
  std::string text(buffer, result.ptr);
  if (text.front() == '-') {
    n.negative = true;
    text.erase(0, 1);
  }
  const auto e = text.find('e');
  const int exponent = std::atoi(text.c_str() + e + 1);
  std::string digits;
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') {
      digits.push_back(text[i]);
    }
  }
  // value = 0.digits * 10^(exponent + 1)
  const int pointAt = exponent + 1;
  if (pointAt <= 0) {
    n.fraction = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
  } else if (pointAt >= static_cast<int>(digits.size())) {
    n.integer = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
  } else {
    n.integer = digits.substr(0, static_cast<std::size_t>(pointAt));
    n.fraction = digits.substr(static_cast<std::size_t>(pointAt));
  }
  Trim(n);
  return n;
}

// Powers of ten up to 10^22, each exact as a double.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kFifteenDigitsLow = 100000000000000ULL;  // 10^14

// A number of at most fifteen significant digits: value = digits x 10^(exponent - 14),
// 10^14 <= digits < 10^15.
struct FifteenDigits {
  std::uint64_t digits = 0;
  int exponent = 0;
};

// The fifteen significant digits of |value| as printf's correctly rounded
// "%.14e" gives them, worked out with one multiplication. Only where that is
// sure to give the same digits: 1e-8 <= |value| < 1e15 (the scale is an exact
// power of ten) and the product not within one unit of its last place of a
// half. Everything else takes the road through the decimal text.
std::optional<FifteenDigits> QuickFifteenDigits(double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 1e-8 && magnitude < 1e15)) {
    return std::nullopt;
  }
  // The decimal exponent: 10^exponent <= magnitude < 10^(exponent + 1).
  int exponent = 14;
  if (magnitude >= 1.0) {
    while (exponent > 0 && magnitude < kExactPowersOfTen[exponent]) {
      --exponent;
    }
  } else {
    exponent = -1;
    while (magnitude < 1.0 / kExactPowersOfTen[-exponent]) {
      --exponent;
    }
  }
  const int shift = 14 - exponent;  // 0 to 22
  // Exact for shift <= 22 apart from the one rounding of the product.
  const double product = magnitude * kExactPowersOfTen[shift];
  const double whole = std::floor(product);
  const double part = product - whole;
  // The product is at most half a unit in its last place off the exact one,
  // and a half lies on the units' grid: only a product at exactly a half can
  // round either way. There the product's exact error (one fused
  // multiply-add: magnitude times an exact power of ten, less the product)
  // says on which side of the half the exact value lies; on the half itself
  // the digits round to even, as the decimal text does.
  bool up = part > 0.5;
  if (part == 0.5) {
    const double error = std::fma(magnitude, kExactPowersOfTen[shift], -product);
    up = error > 0 || (error == 0 && static_cast<std::uint64_t>(whole) % 2 == 1);
  }
  auto digits = static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
  if (digits == 10 * kFifteenDigitsLow) {
    digits = kFifteenDigitsLow;
    ++exponent;
  }
  if (digits < kFifteenDigitsLow || digits >= 10 * kFifteenDigitsLow) {
    return std::nullopt;  // the exponent guess was off at a power of ten
  }
  return FifteenDigits{digits, exponent};
}

DecimalNumber FromFifteenDigits(bool negative, const FifteenDigits& quick) {
  DecimalNumber n;
  n.negative = negative;
  char buffer[16];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, quick.digits);
  const std::string digits(buffer, written.ptr);  // fifteen digits
  const int pointAt = quick.exponent + 1;
  if (pointAt <= 0) {
    n.fraction = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
  } else if (pointAt >= 15) {
    n.integer = digits + std::string(static_cast<std::size_t>(pointAt - 15), '0');
  } else {
    n.integer = digits.substr(0, static_cast<std::size_t>(pointAt));
    n.fraction = digits.substr(static_cast<std::size_t>(pointAt));
  }
  Trim(n);
  return n;
}

DecimalNumber FromScientific(double value, int significantDigits) {
  if (significantDigits == 15) {
    if (const auto quick = QuickFifteenDigits(value)) {
      return FromFifteenDigits(value < 0, *quick);
    }
  }
  return FromScientificText(value, significantDigits);
}

DecimalNumber FromCurrency(Currency value) {
  DecimalNumber n;
  std::string text = DecimalText(value);
  if (text.front() == '-') {
    n.negative = true;
    text.erase(0, 1);
  }
  const auto point = text.find('.');
  n.integer = text.substr(0, point);
  if (point != std::string::npos) {
    n.fraction = text.substr(point + 1);
  }
  Trim(n);
  return n;
}

DecimalNumber FromDouble(double value) { return FromScientific(value, 15); }
DecimalNumber FromSingle(Single value) { return FromScientific(static_cast<double>(value), 7); }

// Multiplies by 100 by moving the decimal point.
void TimesHundred(DecimalNumber& n) {
  std::string fraction = n.fraction + "00";
  n.integer += fraction.substr(0, 2);
  n.fraction = fraction.substr(2);
  Trim(n);
}

// Rounds to `places` decimals, a half going away from zero.
void RoundHalfAwayFromZero(DecimalNumber& n, std::size_t places) {
  if (n.fraction.size() <= places) {
    return;
  }
  const bool roundUp = n.fraction[places] >= '5';
  n.fraction.resize(places);
  if (roundUp) {
    std::string digits = n.integer + n.fraction;
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
      digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      digits[static_cast<std::size_t>(i)] += 1;
    } else {
      digits.insert(digits.begin(), '1');
    }
    n.integer = digits.substr(0, digits.size() - places);
    n.fraction = digits.substr(digits.size() - places);
  }
  Trim(n);
}

struct NumericMask {
  bool percent = false;
  bool grouping = false;
  bool hasPoint = false;
  std::size_t minimumIntegerDigits = 0;
  std::string fractionPositions;  // "#" and "0", in order
};

NumericMask ParseMask(std::string_view mask) {
  NumericMask m;
  std::string integerPositions;
  for (char ch : mask) {
    switch (ch) {
      case '%':
        m.percent = true;
        break;
      case '.':
        m.hasPoint = true;
        break;
      case ',':
        if (!m.hasPoint) {
          m.grouping = true;
        }
        break;
      case '#':
      case '0':
        (m.hasPoint ? m.fractionPositions : integerPositions).push_back(ch);
        break;
      default:
        break;
    }
  }
  const auto firstZero = integerPositions.find('0');
  m.minimumIntegerDigits = firstZero == std::string::npos ? 0 : integerPositions.size() - firstZero;
  // A grouping comma only counts among the integer positions.
  if (m.grouping) {
    const auto comma = mask.find(',');
    const auto firstDigit = mask.find_first_of("#0");
    const auto point = mask.find('.');
    m.grouping = firstDigit != std::string_view::npos && comma > firstDigit &&
                 (point == std::string_view::npos || comma < point);
  }
  return m;
}

std::string Group(const std::string& digits) {
  std::string grouped;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) {
      grouped.push_back(',');
    }
    grouped.push_back(digits[i]);
  }
  return grouped;
}

std::string FormatDecimal(DecimalNumber n, std::string_view mask) {
  const NumericMask m = ParseMask(mask);
  if (m.percent) {
    TimesHundred(n);
  }
  const std::size_t places = m.fractionPositions.size();
  RoundHalfAwayFromZero(n, places);

  std::string integer = n.integer;
  if (integer.size() < m.minimumIntegerDigits) {
    integer.insert(0, m.minimumIntegerDigits - integer.size(), '0');
  }
  if (m.grouping) {
    integer = Group(integer);
  }

  std::string fraction = n.fraction;
  fraction.append(places - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0' && m.fractionPositions[fraction.size() - 1] == '#') {
    fraction.pop_back();
  }

  std::string text;
  if (n.negative && !(n.integer.empty() && n.fraction.empty())) {
    text.assign(1, '-');
  }
  text += integer;
  if (m.hasPoint) {
    text += "." + fraction;
  }
  if (m.percent) {
    text += "%";
  }
  return text;
}

constexpr std::uint64_t kPowersOfTen[] = {1ULL,
                                          10ULL,
                                          100ULL,
                                          1000ULL,
                                          10000ULL,
                                          100000ULL,
                                          1000000ULL,
                                          10000000ULL,
                                          100000000ULL,
                                          1000000000ULL,
                                          10000000000ULL,
                                          100000000000ULL,
                                          1000000000000ULL,
                                          10000000000000ULL,
                                          100000000000000ULL,
                                          1000000000000000ULL,
                                          10000000000000000ULL,
                                          100000000000000000ULL,
                                          1000000000000000000ULL,
                                          10000000000000000000ULL};

// The grids' and reports' masks with a fixed number of decimals
// ("####,,###.00", "###", "0.00") take a quick road: the figure in whole units
// of its last decimal, rounded exactly as the decimal-text road rounds, is
// written straight into its string. Nothing for date masks, masks with "#"
// decimals or a percent.
std::optional<FigureMask::FixedPoint> QuickFixedPoint(std::string_view mask) {
  if (IsDateMask(mask)) {
    return std::nullopt;
  }
  const NumericMask numeric = ParseMask(mask);
  if (numeric.percent || numeric.fractionPositions.size() > 6 ||
      numeric.fractionPositions.find('#') != std::string::npos || numeric.minimumIntegerDigits > 18) {
    return std::nullopt;
  }
  return FigureMask::FixedPoint{numeric.fractionPositions.size(), numeric.minimumIntegerDigits, numeric.grouping,
                                numeric.hasPoint};
}

// value / 10^n for n from 0 to 14, each a division by a constant, which the
// compiler turns into a multiplication.
std::uint64_t DivideByPowerOfTen(std::uint64_t value, int n) {
  switch (n) {
    case 1:
      return value / 10ULL;
    case 2:
      return value / 100ULL;
    case 3:
      return value / 1000ULL;
    case 4:
      return value / 10000ULL;
    case 5:
      return value / 100000ULL;
    case 6:
      return value / 1000000ULL;
    case 7:
      return value / 10000000ULL;
    case 8:
      return value / 100000000ULL;
    case 9:
      return value / 1000000000ULL;
    case 10:
      return value / 10000000000ULL;
    case 11:
      return value / 100000000000ULL;
    case 12:
      return value / 1000000000000ULL;
    case 13:
      return value / 10000000000000ULL;
    case 14:
      return value / 100000000000000ULL;
    default:
      return value;
  }
}

// What the quick units give where they cannot be sure. No count of units is
// this large: a double's count stays below 10^19, and a currency's count of
// units is either below 2^63 or a multiple of ten.
constexpr std::uint64_t kNoUnits = UINT64_MAX;

// |value| in units of 10^-places from its fifteen digits; kNoUnits where the
// quick digits cannot be sure.
std::uint64_t UnitsFromFifteenDigits(double value, std::size_t places) {
  if (value == 0.0) {
    return 0;
  }
  const auto quick = QuickFifteenDigits(value);
  if (!quick) {
    return kNoUnits;
  }
  const int kept = quick->exponent + 1 + static_cast<int>(places);  // leading digits kept
  if (kept > 18) {
    return kNoUnits;
  }
  if (kept >= 15) {
    return quick->digits * kPowersOfTen[kept - 15];
  }
  if (kept < 0) {
    return 0;
  }
  // The digits kept and the one after them; a half goes away from zero.
  const std::uint64_t withNext = DivideByPowerOfTen(quick->digits, 14 - kept);
  return withNext / 10 + (withNext % 10 >= 5 ? 1 : 0);
}

// |value| in units of 10^-places; kNoUnits where the quick digits cannot be
// sure. The answer is a plain integer rather than an optional one: the
// optional's flag is stored a byte at a time and read back as a whole word,
// which stalls the processor on every figure.
std::uint64_t QuickUnits(double value, std::size_t places) {
  // Most figures lie well away from a half unit: there the fifteen digits
  // (which move the value by less than 0.5e-14 of itself) and the rounding of
  // one product (2^-53 of itself) cannot change which whole unit is nearest,
  // and the unit is the product's nearest. Below 10^13 units the product's
  // fraction is exact and both moves stay far under half a unit.
  const double units = std::fabs(value) * kExactPowersOfTen[places];
  if (units < 1e13) {
    // The nearest whole unit: added to 2^52, where a double's step is one,
    // the sum is rounded to a whole number, exactly so below 2^52.
    const double nearest = (units + 0x1p52) - 0x1p52;
    const double part = units - nearest;  // -0.5 to 0.5, exact
    if (0.5 - std::fabs(part) > units * 1e-14) {
      return static_cast<std::uint64_t>(nearest);
    }
  }
  return UnitsFromFifteenDigits(value, places);
}

// |value| in units of 10^-places from its exact four decimals.
std::uint64_t QuickUnits(Currency value, std::size_t places) {
  const std::int64_t scaled = value.Scaled();
  if (scaled == INT64_MIN) {
    return kNoUnits;
  }
  const auto magnitude = static_cast<std::uint64_t>(scaled < 0 ? -scaled : scaled);
  if (places >= 4) {
    const std::uint64_t factor = kPowersOfTen[places - 4];
    if (magnitude > UINT64_MAX / factor) {
      return kNoUnits;
    }
    return magnitude * factor;
  }
  const std::uint64_t divisor = kPowersOfTen[4 - places];
  return magnitude / divisor + (magnitude % divisor >= divisor / 2 ? 1 : 0);
}

// The three digits of every number below 1000, for writing a figure three
// digits at a time.
constexpr auto kDigitTriples = [] {
  std::array<std::array<char, 3>, 1000> triples{};
  for (int n = 0; n < 1000; ++n) {
    triples[static_cast<std::size_t>(n)] = {static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10),
                                            static_cast<char>('0' + n % 10)};
  }
  return triples;
}();

// The number of decimal digits of `value`; none for 0. The bit length gives
// the count or one less (1233 / 4096 is just above log10(2)).
std::size_t DigitCount(std::uint64_t value) {
  const auto guess = static_cast<std::size_t>((std::bit_width(value) * 1233) >> 12);
  return guess + (value >= kPowersOfTen[guess] ? 1 : 0);
}

// Writes the three digits of n (below 1000) before `at`.
char* PutTriple(char* at, std::uint64_t n) {
  const auto& triple = kDigitTriples[n];
  at -= 3;
  at[0] = triple[0];
  at[1] = triple[1];
  at[2] = triple[2];
  return at;
}

// Writes n (below 1000) without leading zeros before `at`.
char* PutLeadingGroup(char* at, std::uint64_t n) {
  const auto& triple = kDigitTriples[n];
  *--at = triple[2];
  if (n >= 10) {
    *--at = triple[1];
  }
  if (n >= 100) {
    *--at = triple[0];
  }
  return at;
}

// The text is written in place in the string, from its end: a figure built
// in a buffer of its own and then copied is read back before its last digits
// have left the processor's store queue, which costs more than the writing.
// The number of decimals is a constant of each instance: the divisions by
// powers of ten become multiplications and the decimals' loops unroll.
template <std::size_t places, typename Mask>
void WriteFixedPointWith(bool negative, std::uint64_t units, const Mask& mask, std::string& text) {
  constexpr std::uint64_t kScale = kPowersOfTen[places];
  std::uint64_t whole = units / kScale;
  std::uint64_t fraction = units - whole * kScale;
  const std::size_t significant = DigitCount(whole);
  const std::size_t digits = std::max(significant, mask.minimumIntegerDigits);
  const std::size_t commas = mask.grouping && digits > 0 ? (digits - 1) / 3 : 0;
  const bool sign = negative && units != 0;
  const std::size_t length = (sign ? 1 : 0) + digits + commas + (mask.hasPoint ? 1 : 0) + places;

  char* at = ResizeToFill(text, length) + length;
  std::size_t place = 0;
  for (; place + 3 <= places; place += 3) {
    at = PutTriple(at, fraction % 1000);
    fraction /= 1000;
  }
  for (; place < places; ++place) {
    *--at = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  if (mask.hasPoint) {
    *--at = '.';
  }
  // Whole groups of three while more digits follow, then the first group.
  for (; whole >= 1000; whole /= 1000) {
    at = PutTriple(at, whole % 1000);
    if (mask.grouping) {
      *--at = ',';
    }
  }
  if (whole != 0) {
    at = PutLeadingGroup(at, whole);
  }
  for (std::size_t digit = significant; digit < digits; ++digit) {
    if (mask.grouping && digit > 0 && digit % 3 == 0) {
      *--at = ',';
    }
    *--at = '0';
  }
  if (sign) {
    *--at = '-';
  }
}

// The grids' money masks ("####,,###.00" and the like: grouped, two decimals,
// no leading zero) as constants, so that their writer reads no mask at all.
struct MoneyFigures {
  static constexpr std::size_t minimumIntegerDigits = 0;
  static constexpr bool grouping = true;
  static constexpr bool hasPoint = true;
};
constexpr MoneyFigures kMoneyFigures;

void WriteFixedPoint(bool negative, std::uint64_t units, const FigureMask::FixedPoint& mask, std::string& text) {
  switch (mask.places) {
    case 0:
      return WriteFixedPointWith<0>(negative, units, mask, text);
    case 1:
      return WriteFixedPointWith<1>(negative, units, mask, text);
    case 2:
      if (mask.grouping && mask.hasPoint && mask.minimumIntegerDigits == 0) {
        return WriteFixedPointWith<2>(negative, units, kMoneyFigures, text);
      }
      return WriteFixedPointWith<2>(negative, units, mask, text);
    case 3:
      return WriteFixedPointWith<3>(negative, units, mask, text);
    case 4:
      return WriteFixedPointWith<4>(negative, units, mask, text);
    case 5:
      return WriteFixedPointWith<5>(negative, units, mask, text);
    default:
      return WriteFixedPointWith<6>(negative, units, mask, text);  // the quick road takes at most six
  }
}

// The mask last read: a grid formats thousands of figures under one mask.
struct MaskReading {
  bool date = false;
  std::optional<FigureMask::FixedPoint> quick;  // nothing: the road through the decimal text
};

const MaskReading& ReadMask(std::string_view mask) {
  thread_local std::string lastMask;
  thread_local MaskReading last{false, QuickFixedPoint("")};
  if (mask != lastMask) {
    lastMask = mask;
    last.date = IsDateMask(mask);
    last.quick = QuickFixedPoint(mask);
  }
  return last;
}

// The value in at least `width` digits, zeros in front.
std::string ZeroPadded(int value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) {
    text.insert(0, width - text.size(), '0');
  }
  return text;
}

std::string Pad2(int value) { return ZeroPadded(value, 2); }

// The first and last days a date mask can write: 1 January 100 and
// 31 December 9999, the dates the parser reads back.
constexpr std::int32_t kFirstWritableSerial = -657434;
constexpr std::int32_t kLastWritableSerial = 2958465;

bool IsWritable(Date date) { return date.serial >= kFirstWritableSerial && date.serial <= kLastWritableSerial; }

// The day a number stands for under a date mask: its integer part. A number
// that is no day between the years 100 and 9999 (NaN and infinity included)
// cannot be written as a date.
Date WritableDate(double value) {
  const double day = std::floor(value);
  if (!(day >= kFirstWritableSerial && day <= kLastWritableSerial)) {
    throw OverflowError();
  }
  return Date{static_cast<std::int32_t>(day)};
}

std::string FormatDatePattern(Date date, std::string_view mask) {
  const CivilDate civil = CivilFromDate(date);
  std::string text;
  std::size_t i = 0;
  while (i < mask.size()) {
    const char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(mask[i])));
    std::size_t run = 1;
    while (i + run < mask.size() && std::tolower(static_cast<unsigned char>(mask[i + run])) == ch) {
      ++run;
    }
    if (ch == 'd') {
      text += run >= 2 ? Pad2(civil.day) : std::to_string(civil.day);
    } else if (ch == 'm') {
      text += run >= 2 ? Pad2(civil.month) : std::to_string(civil.month);
    } else if (ch == 'y') {
      text += run >= 3 ? ZeroPadded(civil.year, 4) : Pad2(civil.year % 100);
    } else {
      text.append(mask.substr(i, run));
    }
    i += run;
  }
  return text;
}

// The unmasked print form of a decimal number.
std::string PlainText(const DecimalNumber& n, bool signSpace) {
  std::string text = n.negative ? "-" : (signSpace ? " " : "");
  if (n.integer.empty() && n.fraction.empty()) {
    return text + "0";
  }
  // The program's plain print form keeps a zero before the point; the
  // sign-space form, like a report column, leaves it out (" .5").
  text += (n.integer.empty() && !signSpace) ? "0" : n.integer;
  if (!n.fraction.empty()) {
    text += "." + n.fraction;
  }
  return text;
}

std::string PlainDouble(double value, int significantDigits, bool signSpace) {
  if (!std::isfinite(value)) {
    throw OverflowError();
  }
  if (value == 0.0) {
    return signSpace ? " 0" : "0";
  }
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  if (exponent >= significantDigits || exponent < -significantDigits) {
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1);
    std::string text(buffer, written.ptr);
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    if (mantissa.find('.') != std::string::npos) {
      while (mantissa.back() == '0') mantissa.pop_back();
      if (mantissa.back() == '.') mantissa.pop_back();
    }
    std::string exponentText = text.substr(e + 1);  // "+16" or "-06"
    const char sign = exponentText[0];
    std::string digits = exponentText.substr(1);
    while (digits.size() > 2 && digits[0] == '0') digits.erase(0, 1);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    std::string result = mantissa + "E" + sign + digits;
    if (signSpace && value > 0) result.insert(0, 1, ' ');
    return result;
  }
  return PlainText(FromScientific(value, significantDigits), signSpace);
}

}  // namespace

bool IsDateMask(std::string_view mask) {
  if (mask == "Short Date") {
    return true;
  }
  return mask.find_first_of("dmyDMY") != std::string_view::npos && mask.find_first_of("#0") == std::string_view::npos;
}

std::string Format(double value, std::string_view mask) {
  const MaskReading& reading = ReadMask(mask);
  if (reading.date) {
    return Format(WritableDate(value), mask);
  }
  if (!std::isfinite(value)) {
    throw OverflowError();
  }
  if (reading.quick) {
    if (const std::uint64_t units = QuickUnits(value, reading.quick->places); units != kNoUnits) {
      std::string text;
      WriteFixedPoint(value < 0, units, *reading.quick, text);
      return text;
    }
  }
  return FormatDecimal(FromDouble(value), mask);
}

FigureMask::FigureMask(std::string_view mask) : mask_(mask), fixedPoint_(QuickFixedPoint(mask)) {}

std::string FigureMask::Text(double value) const {
  std::string text;
  WriteText(value, text);
  return text;
}

void FigureMask::WriteText(double value, std::string& text) const {
  if (fixedPoint_ && std::isfinite(value)) {
    if (const std::uint64_t units = QuickUnits(value, fixedPoint_->places); units != kNoUnits) {
      WriteFixedPoint(value < 0, units, *fixedPoint_, text);
      return;
    }
  }
  text = Format(value, mask_);
}

std::string FormatThroughDecimalText(double value, std::string_view mask) {
  if (IsDateMask(mask) || !std::isfinite(value)) {
    return Format(value, mask);
  }
  return FormatDecimal(FromScientificText(value, 15), mask);
}

std::string Format(Single value, std::string_view mask) {
  if (!std::isfinite(value)) {
    throw OverflowError();
  }
  return FormatDecimal(FromSingle(value), mask);
}
std::string Format(Currency value, std::string_view mask) {
  const MaskReading& reading = ReadMask(mask);
  if (reading.quick) {
    if (const std::uint64_t units = QuickUnits(value, reading.quick->places); units != kNoUnits) {
      std::string text;
      WriteFixedPoint(value.Scaled() < 0, units, *reading.quick, text);
      return text;
    }
  }
  return FormatDecimal(FromCurrency(value), mask);
}

std::string FormatThroughDecimalText(Currency value, std::string_view mask) {
  return FormatDecimal(FromCurrency(value), mask);
}
std::string Format(Int16 value, std::string_view mask) { return Format(static_cast<double>(value), mask); }
std::string Format(int value, std::string_view mask) { return Format(static_cast<double>(value), mask); }

std::string Format(Date value, std::string_view mask) {
  if ((mask.empty() || IsDateMask(mask)) && !IsWritable(value)) {
    throw OverflowError();
  }
  if (mask == "Short Date" || mask.empty()) {
    return ShortDateText(value);
  }
  if (IsDateMask(mask)) {
    return FormatDatePattern(value, mask);
  }
  return Format(static_cast<double>(value.serial), mask);
}

void WriteShortDate(Date value, std::string& text) {
  if (!IsWritable(value)) {
    throw OverflowError();
  }
  WriteShortDateText(value, text);
}

std::string NumberText(double value) { return PlainDouble(value, 15, false); }
std::string NumberText(Single value) { return PlainDouble(static_cast<double>(value), 7, false); }
std::string NumberText(Currency value) { return PlainText(FromCurrency(value), false); }
std::string StrText(double value) { return PlainDouble(value, 15, true); }
std::string StrText(Currency value) { return PlainText(FromCurrency(value), true); }
std::string StrText(Single value) { return PlainDouble(static_cast<double>(value), 7, true); }

}  // namespace zephora
