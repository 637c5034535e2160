#include "base/format.hpp"
#include "base/cell.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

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

}  // namespace
}  // namespace zephora
