#include "base/format.hpp"
#include "base/cell.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/outcome.hpp"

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

TEST(Format, DateMasksWriteEveryYearInFourDigits) {
  SetShortDateForm(ShortDateForm{DateOrder::YearMonthDay, '-'});
  // 1 January 100 is day -657434, 31 December 9999 day 2958465, 21 December 898 day -365616.
  const struct {
    double serial;
    const char* mask;
    const char* want;
  } cases[] = {
      {-365616, "yyyy-mm-dd", "0898-12-21"},    {-657434, "yyyy-mm-dd", "0100-01-01"},
      {-657434, "d/m/yyyy", "1/1/0100"},        {2958465, "yyyy-mm-dd", "9999-12-31"},
      {2958465.75, "yyyy-mm-dd", "9999-12-31"},  // the integer part is the day
      {-365616, "d-m-yy", "21-12-98"},
  };
  for (const auto& c : cases) {
    const std::string text = Format(c.serial, c.mask);
    EXPECT_EQ(text, c.want) << c.serial << " " << c.mask;
    if (std::string(c.mask) == "yyyy-mm-dd") {
      EXPECT_EQ(ParseDate(text), (Date{static_cast<std::int32_t>(c.serial)})) << text << " reads back";
    }
  }
  SetShortDateForm(ShortDateForm{});
}

TEST(Format, AValueItCannotWriteIsAnOverflow) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  // Under a date mask: anything that is no day of the years 100 to 9999.
  for (const double value :
       {1e300, -1e300, kInf, -kInf, kNaN, 2147483647.0, 2000000000.0, -2147483649.0, -657434.5, 2958466.0}) {
    for (const char* mask : {"y", "yyyy-mm-dd", "d-m-yy", "Short Date"}) {
      EXPECT_THROW(Format(value, mask), OverflowError) << value << " " << mask;
    }
  }
  EXPECT_THROW(Format(Date{2958466}, "yyyy-mm-dd"), OverflowError);
  EXPECT_THROW(Format(Date{-657435}, "Short Date"), OverflowError);
  // Under a numeric mask and without one: NaN and infinity.
  for (const double value : {kInf, -kInf, kNaN}) {
    EXPECT_THROW(Format(value, "####,,##0.00"), OverflowError) << value;
    EXPECT_THROW(FigureMask("####,,##0.00").Text(value), OverflowError) << value;
    EXPECT_THROW(Format(static_cast<Single>(value), "###.00"), OverflowError) << value;
    EXPECT_THROW(NumberText(value), OverflowError) << value;
    EXPECT_THROW(StrText(value), OverflowError) << value;
  }
  // A text cell holding a number beyond the double range.
  EXPECT_THROW(Format(Cell{std::string(400, '9')}, "####"), OverflowError);
}

TEST(Format, ACalculationThatMeetsAnUnwritableValueEndsAsAWrongEntry) {
  const std::string huge = "1" + std::string(400, '0');
  for (const Cell& cell : {Cell{huge}, Cell{1e300}}) {
    const CalcOutcome outcome = RunGuarded([&] {
      Format(cell, "yyyy-mm-dd");
      Format(cell, "####,,##0.00");
      return CalcOutcome::Done();
    });
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(outcome.messages, std::vector<Message>{kWrongEntryMessage});
  }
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

// The quick road for fixed decimals must give exactly what the decimal text
// gives, for every mask the program formats with and every kind of value:
// ties in binary (0.125), halves that are not ties in binary (2.675), figures
// at powers of ten, the largest and smallest the quick road takes and beyond.
const char* const kEveryMask[] = {"####,,###.00", "###,,###.00",   "##,,###.00", "#,,###.00", "###,###.00",
                                  "####,,##0.00", "#####,,##0.00", "###",        "####",      "##",
                                  "##.00",        "###.00",        "0.00",       "0",         "000.000",
                                  "#,##0.0000",   "0.000000",      "",           ".",         "0.########",
                                  "#.########",   "###.00%",       "#,,###.00%", "%"};

std::vector<double> QuickRoadValues() {
  std::vector<double> values = {0.0,
                                -0.0,
                                0.125,
                                2.675,
                                0.005,
                                0.0049999999999999,
                                0.015,
                                1.005,
                                999.995,
                                99999.995,
                                999999999999999.4,
                                999999999999999.5,
                                999999999999999.9,
                                1e15,
                                1e15 - 1,
                                1e-8,
                                0.99999999e-8,
                                1e-9,
                                1e14 + 0.5,
                                1e14 + 1.5,
                                1e14 + 2.5,
                                2814.404097833185,  // the product a half, the exact value above it
                                312.9770176222915,
                                250424.28111545549,
                                595.48319075384552,
                                43.149428603482647,
                                123456789012.345,
                                0.1,
                                0.7,
                                1e17,
                                9.2e18,
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::max()};
  for (int k = -20; k <= 20; ++k) {
    const double power = std::pow(10.0, k);
    values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, HUGE_VAL)});
  }
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> exponent(-10.0, 17.0);
  std::uniform_int_distribution<std::int64_t> cents(0, 10'000'000'000'000);
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 4000; ++i) {
    values.push_back(std::pow(10.0, exponent(random)));
    values.push_back(static_cast<double>(cents(random)) / 100.0);
    values.push_back(static_cast<double>(cents(random)) / 1000.0 + 0.0005);
    values.push_back(static_cast<double>(cents(random) % 100000) / 8.0);
    // Fifteen digits and a half exactly, and the doubles beside it: the
    // product of the quick road lands on a half.
    const double half = static_cast<double>(cents(random) * 10 + 100'000'000'000'000) + 0.5;
    const double scale = std::pow(10.0, static_cast<double>(i % 23 - 14));
    values.insert(values.end(), {half, half / 1024.0, std::nextafter(half, 0.0) * scale, half * scale,
                                 std::nextafter(half, HUGE_VAL) * scale});
    // A half of the last decimal kept, for every number of decimals, and
    // values a few units of the fifteenth digit either side of it: the
    // fifteen digits may round them onto the half or off it.
    const double places = static_cast<double>(i % 7);
    const double halfUnit = (static_cast<double>(cents(random) % 1'000'000'000) + 0.5) / std::pow(10.0, places);
    for (const double nudge : {0.0, 1e-15, -1e-15, 4e-15, -4e-15, 6e-15, -6e-15, 1.2e-14, -1.2e-14, 3e-14, -3e-14}) {
      values.push_back(halfUnit * (1 + nudge));
    }
    values.insert(values.end(), {std::nextafter(halfUnit, 0.0), std::nextafter(std::nextafter(halfUnit, 0.0), 0.0),
                                 std::nextafter(halfUnit, HUGE_VAL)});
    const double anyBits = std::bit_cast<double>(bits(random));
    if (std::isfinite(anyBits)) {
      values.push_back(anyBits);
    }
  }
  const std::size_t count = values.size();
  for (std::size_t i = 0; i < count; ++i) {
    values.push_back(-values[i]);
  }
  return values;
}

// Format and a FigureMask read once give, for every value, the text the
// decimal-text road gives.
TEST(Format, TheQuickRoadGivesWhatTheDecimalTextGives) {
  const std::vector<double> values = QuickRoadValues();
  for (const char* mask : kEveryMask) {
    const FigureMask figureMask(mask);
    int differences = 0;
    for (const double value : values) {
      const std::string slow = FormatThroughDecimalText(value, mask);
      for (const std::string& quick : {Format(value, mask), figureMask.Text(value)}) {
        if (quick != slow && ++differences <= 5) {
          ADD_FAILURE() << "mask \"" << mask << "\" value " << std::hexfloat << value << std::defaultfloat << " ("
                        << value << "): quick \"" << quick << "\", decimal text \"" << slow << "\"";
        }
      }
    }
  }
}

// A grid's cell is written in place: whatever the string held before (nothing,
// a longer text, one beyond its own room), only the new text is left.
TEST(Format, WritingOverAStringLeavesOnlyTheNewText) {
  const std::vector<std::string> before = {"", "x", "1,234,567.89", "a text longer than the string's own room"};
  const FigureMask money("####,,###.00");
  // 1e20 and 1e-300 leave the quick road; 0.125 is a half cent.
  for (const double value : {0.0, 0.125, -0.5, 5.0, 1234.567, -98765432.1, 1e20, 1e-300}) {
    for (const std::string& previous : before) {
      std::string text = previous;
      money.WriteText(value, text);
      EXPECT_EQ(text, Format(value, "####,,###.00")) << value << " over \"" << previous << "\"";
    }
  }
  for (const Date date : {Date{1}, Date{45000}, Date{-657434}, Date{2958465}}) {
    for (const std::string& previous : before) {
      std::string text = previous;
      WriteShortDate(date, text);
      EXPECT_EQ(text, Format(date, "Short Date")) << date.serial << " over \"" << previous << "\"";
    }
  }
  std::string text = "kept";
  EXPECT_THROW(WriteShortDate(Date{2958466}, text), OverflowError);
  EXPECT_THROW(money.WriteText(std::numeric_limits<double>::quiet_NaN(), text), OverflowError);
}

TEST(Format, CurrencyOnTheQuickRoadGivesWhatItsDecimalsGive) {
  std::vector<std::int64_t> scaled = {0,    1,     49,  50,    51,    4999,      5000,      5001,
                                      9999, 10000, -50, -5000, -5001, INT64_MAX, INT64_MIN, INT64_MIN + 1};
  std::mt19937_64 random(1213);
  std::uniform_int_distribution<std::int64_t> any(INT64_MIN, INT64_MAX);
  std::uniform_int_distribution<std::int64_t> amounts(-100'000'000'000'000, 100'000'000'000'000);
  for (int i = 0; i < 3000; ++i) {
    scaled.push_back(any(random));
    scaled.push_back(amounts(random));
  }
  for (const char* mask : kEveryMask) {
    for (const std::int64_t s : scaled) {
      const Currency value = Currency::FromScaled(s);
      ASSERT_EQ(Format(value, mask), FormatThroughDecimalText(value, mask)) << "mask \"" << mask << "\" scaled " << s;
    }
  }
}

}  // namespace
}  // namespace zephora
