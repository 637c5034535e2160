// The text rules of the entry fields: padding to a width, the key filters and
// reading the number a field holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/values.hpp"

namespace zephora {

// Exactly `width` characters: blanks on the left of a shorter text, a longer
// text cut to its first `width` characters. Characters, not bytes, so "€" counts one.
std::string RightJustify(std::string_view text, int width);
// As RightJustify, except that a text longer than the width is kept whole:
// a printed figure never loses its last digits.
std::string RightJustifyWhole(std::string_view text, int width);

// Key filters over a key's character code: the code to let through, or 0 to
// drop the key (the caller beeps).
int FilterDigitKey(int keyCode);   // Backspace, 127 and digits
int FilterNumberKey(int keyCode);  // the same and the decimal point

// The leading number of a text: blanks, tabs and line feeds anywhere are
// ignored; an optional sign, digits, one decimal point and more digits; it
// stops at the first character that cannot continue the number. No number
// reads 0. "  12.5%" reads 12.5, "1.2.3" reads 1.2, "$10,000.00" reads 0.
// A number beyond the range of a double reads as infinity; one too small
// for a double (0.000...0001 with hundreds of zeros) reads 0.
double ReadNumber(std::string_view text);

// The number as a field stores it: rounded to four decimals, ties to even.
// nullopt when it lies beyond the currency range.
std::optional<Currency> ReadCurrency(std::string_view text);

// Number of characters (UTF-8 code points) of a text.
int CharacterCount(std::string_view text);
// The first `count` characters of a text.
std::string FirstCharacters(std::string_view text, int count);

}  // namespace zephora
