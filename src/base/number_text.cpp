/*
 * Measures, cuts and pads text by UTF-8 character, filters typed keys and turns field text into
 * numbers. The width functions share one test for bytes that begin a character, so a cut never
 * splits one. ReadNumber gathers the usable leading characters into a clean string before
 * converting it, and ReadCurrency rounds that result into a stored amount. Nothing is kept between
 * calls.
 */
#include "base/number_text.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace zephora {
namespace {

bool IsContinuationByte(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

}  // namespace

int CharacterCount(std::string_view text) {
  int count = 0;
  for (char ch : text) {
    if (!IsContinuationByte(ch)) {
      ++count;
    }
  }
  return count;
}

// Stops at the byte that begins character count + 1, so the last kept character retains its
// continuation bytes: "€5" cut to 1 gives the three bytes of "€". The count must not be negative,
// which RightJustify ensures by returning early.
std::string FirstCharacters(std::string_view text, int count) {
  std::size_t end = 0;
  int seen = 0;
  while (end < text.size()) {
    if (!IsContinuationByte(text[end])) {
      if (seen == count) {
        break;
      }
      ++seen;
    }
    ++end;
  }
  return std::string(text.substr(0, end));
}

std::string RightJustify(std::string_view text, int width) {
  if (width <= 0) {
    return "";
  }
  const int length = CharacterCount(text);
  if (length >= width) {
    return FirstCharacters(text, width);
  }
  return std::string(static_cast<std::size_t>(width - length), ' ') + std::string(text);
}

std::string RightJustifyWhole(std::string_view text, int width) {
  if (CharacterCount(text) >= width) {
    return std::string(text);
  }
  return RightJustify(text, width);
}

int FilterDigitKey(int keyCode) {
  if (keyCode == 8 || keyCode == 127 || (keyCode >= '0' && keyCode <= '9')) {
    return keyCode;
  }
  return 0;
}

int FilterNumberKey(int keyCode) {
  if (keyCode == '.') {
    return keyCode;
  }
  return FilterDigitKey(keyCode);
}

// The sign counts only before anything else: "- 1 2.5x" gathers "-12.5", while "12-3" stops at the
// minus and reads 12.
double ReadNumber(std::string_view text) {
  std::string number;
  bool point = false;
  bool started = false;
  for (char ch : text) {
    if (ch == ' ' || ch == '\t' || ch == '\n') {
      continue;
    }
    if (!started && (ch == '-' || ch == '+')) {
      number.push_back(ch);
      started = true;
      continue;
    }
    started = true;
    if (std::isdigit(static_cast<unsigned char>(ch)) != 0) {
      number.push_back(ch);
    } else if (ch == '.' && !point) {
      point = true;
      number.push_back(ch);
    } else {
      break;
    }
  }
  // A lone sign or point has no digit to convert.
  if (number.find_first_of("0123456789") == std::string::npos) {
    return 0.0;
  }
  // from_chars ignores the locale, so a system with a decimal comma reads the same.
  const char* first = number.c_str();
  const char* last = first + number.size();
  // from_chars rejects a leading plus, so the sign is taken off here and a minus is put back on
  // the result.
  const bool negative = *first == '-';
  if (*first == '-' || *first == '+') {
    ++first;
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error == std::errc::result_out_of_range) {
    // Without an exponent a number is out of range either way: a non-zero
    // digit before the point makes it too large, otherwise it is too small.
    const std::string_view digits(first, static_cast<std::size_t>(last - first));
    const bool large = digits.substr(0, digits.find('.')).find_first_not_of('0') != std::string_view::npos;
    value = large ? std::numeric_limits<double>::infinity() : 0.0;
  }
  (void)end;
  return negative ? -value : value;
}

// Only OverflowError becomes nullopt; another exception would reach the caller.
std::optional<Currency> ReadCurrency(std::string_view text) {
  try {
    return ToCurrency(ReadNumber(text));
  } catch (const OverflowError&) {
    return std::nullopt;
  }
}

}  // namespace zephora
