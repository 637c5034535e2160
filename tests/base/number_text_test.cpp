/*
 * Checks the helpers that lay out, filter and read numbers as text. The justifying functions count
 * characters, not bytes, and differ only in whether a text that is too long is cut. The key
 * filters return the key's code to let it through, or 0 to drop it. ReadNumber takes what number
 * it finds at the start of a text, and ReadCurrency rounds such a number to four decimals or gives
 * no value when it does not fit.
 */
#include "base/number_text.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace zephora {
namespace {

TEST(RightJustify, PadsOnTheLeftOrCutsToTheWidth) {
  EXPECT_EQ(RightJustify("abc", 5), "  abc");
  EXPECT_EQ(RightJustify("abc", 3), "abc");
  EXPECT_EQ(RightJustify("abcdef", 3), "abc");  // a longer text keeps its first characters
  EXPECT_EQ(RightJustify("", 2), "  ");
  EXPECT_EQ(RightJustify("$", 2), " $");
  EXPECT_EQ(RightJustify("€5", 3), " €5");  // characters, not bytes
  EXPECT_EQ(RightJustify("€€€", 2), "€€");
  EXPECT_EQ(RightJustify("abc", 0), "");
}

TEST(RightJustifyWhole, PadsOnTheLeftButNeverCuts) {
  EXPECT_EQ(RightJustifyWhole("abc", 5), "  abc");
  EXPECT_EQ(RightJustifyWhole("abc", 3), "abc");
  // The amount has 14 characters, one more than the width; cutting it would show a wrong figure.
  EXPECT_EQ(RightJustifyWhole("$21,937,571.97", 13), "$21,937,571.97");
  EXPECT_EQ(RightJustifyWhole("€5", 3), " €5");
}

TEST(KeyFilters, LetThroughDigitsAndEditingKeys) {
  struct Case {
    int code;
    int digit;
    int number;
  };
  // '/' and ':' are the neighbours of '0' and '9' in ASCII, so they catch a digit range that is
  // one too wide. Only the point tells the two filters apart.
  const Case cases[] = {
      {8, 8, 8},   {127, 127, 127}, {'0', '0', '0'}, {'9', '9', '9'}, {'.', 0, '.'}, {'-', 0, 0}, {',', 0, 0},
      {'a', 0, 0}, {' ', 0, 0},     {13, 0, 0},      {'/', 0, 0},     {':', 0, 0},   {0, 0, 0},   {'"', 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilterDigitKey(c.code), c.digit) << c.code;
    EXPECT_EQ(FilterNumberKey(c.code), c.number) << c.code;
  }
}

TEST(ReadNumber, TakesTheLeadingNumber) {
  struct Case {
    const char* text;
    double want;
  };
  // Blanks, tabs and line breaks are skipped even inside the number, so "1 000" is 1000. Reading
  // stops at the first other character that cannot continue it: "1e5" gives 1, and "$10,000.00"
  // gives 0 because the symbol comes first.
  const Case cases[] = {
      {"  12.5%", 12.5},
      {"1.2.3", 1.2},
      {"-5", -5},
      {"- 5", -5},
      {"$10,000.00", 0},
      {"", 0},
      {"   ", 0},
      {"1 000", 1000},
      {"\t3\n4", 34},
      {".5", 0.5},
      {".", 0},
      {"-", 0},
      {"+7", 7},
      {"--5", 0},
      {"5-", 5},
      {"1e5", 1},
      {"12.34567", 12.34567},
      {"abc", 0},
      {"007", 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadNumber(c.text), c.want) << '"' << c.text << '"';
  }
}

TEST(ReadNumber, BeyondTheDoubleRangeIsInfinityAndBelowItIsZero) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // This is 1e-331, below the smallest double above zero, about 4.9e-324.
  const std::string tiny = "0." + std::string(330, '0') + "1";
  struct Case {
    std::string text;
    double want;
  };
  const Case cases[] = {
      {tiny, 0},
      {"-" + tiny, 0},
      {"  " + tiny + "%", 0},
      {std::string(400, '9'), kInf},
      {"-" + std::string(400, '9'), -kInf},
      {std::string(400, '9') + "." + std::string(330, '0') + "1", kInf},
      {"0" + std::string(400, '0') + "12.5", 12.5},  // leading zeros are no size
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadNumber(c.text), c.want) << c.text.substr(0, 40) << "... (" << c.text.size() << " characters)";
  }
  // A tiny amount is an amount of 0, not one beyond the range.
  EXPECT_EQ(ReadCurrency(tiny), Currency{});
}

TEST(ReadCurrency, RoundsToFourDecimalsAndRefusesTheOutOfRange) {
  EXPECT_EQ(ReadCurrency("12.34567"), Currency::FromScaled(123457));
  EXPECT_EQ(ReadCurrency("1.2.3"), Currency::FromScaled(12000));
  EXPECT_EQ(ReadCurrency(""), Currency{});
  // The double product is exact only to a multiple of 1024 here, hence 9223372036854769664 and not
  // ...770000. One whole unit more would pass the largest 64-bit integer, 9223372036854775807, so
  // it is refused.
  EXPECT_EQ(ReadCurrency("922337203685477"), Currency::FromScaled(9223372036854769664));
  EXPECT_FALSE(ReadCurrency("922337203685478"));
  EXPECT_FALSE(ReadCurrency("99999999999999999999"));
  EXPECT_FALSE(ReadCurrency(std::string(400, '9')));
  EXPECT_FALSE(ReadCurrency("-" + std::string(400, '9')));
}

}  // namespace
}  // namespace zephora
