#include "base/format.hpp"
#include "base/cell.hpp"

#include <gtest/gtest.h>

namespace zephora {
namespace {

struct FormatCase {
  double value;
  const char* mask;
  const char* want;
};

// The masks the program uses, with the texts they must give.
const FormatCase kMasks[] = {
    {1234567.891, "####,,###.00", "1,234,567.89"},
    {0, "####,,###.00", ".00"},
    {-1500, "####,,###.00", "-1,500.00"},
    {10000, "####,,###.00", "10,000.00"},  // commas group, never scale
    {1000, "###,,###.00", "1,000.00"},
    {0, "###,,###.00", ".00"},
    {10000, "##,,###.00", "10,000.00"},
    {1234.5, "#,,###.00", "1,234.50"},
    {1234, "###,###.00", "1,234.00"},
    {0, "####,,##0.00", "0.00"},
    {1234.5, "####,,##0.00", "1,234.50"},
    {123456.785, "#####,,##0.00", "123,456.79"},  // decimal text, not binary
    {20, "###.00", "20.00"},
    {12.5, "###.00", "12.50"},
    {0, "###.00", ".00"},
    {1234.5, "###.00", "1234.50"},  // no grouping without a comma
    {5, "##.00", "5.00"},
    {7.25, "###.000", "7.250"},
    {25, "###", "25"},
    {0, "###", ""},
    {1997, "####", "1997"},
    {0, "####", ""},
    {7, "##", "7"},
    {12345.6, "#,,###", "12,346"},
    {0.05, "###.00%", "5.00%"},
    {0.0005, "###.00%", ".05%"},
    {0, "###.00%", ".00%"},
    {0.125, "####.00%", "12.50%"},
    {12.345, "#,,###.00%", "1,234.50%"},
    {1.5, "###,,###.00%", "150.00%"},
    {0.1234567, "#,,###.000%", "12.346%"},
    {0.1234567, "#,,###.0000%", "12.3457%"},
    {0.000012, "0.########", "0.000012"},
    {0.5, "0.########", "0.5"},
    {1, "0.########", "1."},
    {0.5, "#.########", ".5"},
    {1, "#.########", "1."},
    {1.5, "###.##", "1.5"},
    {2, "###.##", "2."},
    {0.25, "###.##", ".25"},
};

TEST(Format, NumericMasks) {
  for (const auto& c : kMasks) {
    EXPECT_EQ(Format(c.value, c.mask), c.want) << c.mask << " " << c.value;
  }
}

const FormatCase kRounding[] = {
    {0.125, "###.00", ".13"},    // halfway rounds away from zero
    {-0.125, "###.00", "-.13"},  // on both sides
    {2.675, "0.00", "2.68"},     // 2.67499999... in binary, 2.675 as printed
    {1.005, "###.00", "1.01"},
    {-0.004, "###.00", ".00"},  // rounds to zero: no minus sign
    {-0.005, "###.00", "-.01"},
    {999.995, "###.00", "1000.00"},  // the carry reaches a new digit
    {0.99999, "###", "1"},
    {1234567, "###.00", "1234567.00"},  // more digits than positions: all shown
    {1e20, "####,,###.00", "100,000,000,000,000,000,000.00"},
    {0.1 + 0.2, "0.################", "0.3"},  // 15 significant digits: 0.300000000000000
    {12.345678901234567, "0.##############", "12.3456789012346"},
    {0.00000001, "0.########", "0.00000001"},
    {0.000000005, "0.########", "0.00000001"},
    {0.000000004, "0.########", "0."},
};

TEST(Format, RoundsTheDecimalTextHalfAwayFromZero) {
  for (const auto& c : kRounding) {
    EXPECT_EQ(Format(c.value, c.mask), c.want) << c.mask << " " << c.value;
  }
}

TEST(Format, CurrencyValuesFormatFromTheirExactDigits) {
  EXPECT_EQ(Format(Currency::FromScaled(1234567850), "#####,,##0.00"), "123,456.79");
  EXPECT_EQ(Format(Currency::FromScaled(50), "###.00"), ".01");  // 0.005 rounds away from zero
  EXPECT_EQ(Format(Currency::FromScaled(-50), "###.00"), "-.01");
  EXPECT_EQ(Format(Currency::Max(), "####,,###.00"), "922,337,203,685,477.58");
  EXPECT_EQ(Format(Currency::Min(), "####,,###.00"), "-922,337,203,685,477.58");
  EXPECT_EQ(Format(Currency(50), "###"), "50");
}

TEST(Format, SinglesFormatFromTheirSevenDigitText) {
  // 0.08f is 0.0799999982...: as a single it prints as 0.08.
  EXPECT_EQ(Format(0.08F, "0.########"), "0.08");
  EXPECT_EQ(Format(static_cast<double>(0.08F), "0.########"), "0.08");
  EXPECT_EQ(Format(0.08F, "0.################"), "0.08");
  EXPECT_EQ(Format(static_cast<double>(0.08F), "0.################"), "0.0799999982118607");
}

TEST(Format, CellsFormatByTheirType) {
  EXPECT_EQ(Format(Cell{}, "####,,##0.00"), "0.00");
  EXPECT_EQ(Format(Cell{Int16{7}}, "##"), "7");
  EXPECT_EQ(Format(Cell{std::string("12.5")}, "###.00"), "12.50");
  EXPECT_EQ(Format(Cell{std::string("Total:")}, "###.00"), "Total:");
}

struct DateCase {
  int year, month, day;
  const char* mask;
  const char* want;
};

TEST(Format, DateMasks) {
  SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'});
  const DateCase cases[] = {
      {1997, 3, 5, "d-m-yy", "5-3-97"},
      {2001, 12, 25, "d-m-yy", "25-12-01"},
      {1997, 3, 5, "Short Date", "3/5/1997"},
      {2026, 12, 13, "Short Date", "12/13/2026"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format(*DateFromCivil(c.year, c.month, c.day), c.mask), c.want) << c.mask;
  }
  SetShortDateForm(ShortDateForm{DateOrder::DayMonthYear, '.'});
  EXPECT_EQ(Format(*DateFromCivil(1997, 3, 5), "Short Date"), "5.3.1997");
  SetShortDateForm(ShortDateForm{});
}

struct TextCase {
  double value;
  const char* number;
  const char* str;
};

TEST(NumberText, PrintsAsTheProgramPrintsNumbers) {
  const TextCase cases[] = {
      {5, "5", " 5"},
      {-5, "-5", "-5"},
      {0.5, "0.5", " .5"},
      {-0.5, "-0.5", "-.5"},
      {0, "0", " 0"},
      {1000, "1000", " 1000"},
      {0.1 + 0.2, "0.3", " .3"},
      {1e16, "1E+16", " 1E+16"},
      {1.5e-20, "1.5E-20", " 1.5E-20"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText(c.value), c.number) << c.value;
    EXPECT_EQ(StrText(c.value), c.str) << c.value;
  }
  EXPECT_EQ(NumberText(Currency::FromScaled(12345)), "1.2345");
  EXPECT_EQ(NumberText(0.1F), "0.1");
}

}  // namespace
}  // namespace zephora
