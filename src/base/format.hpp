// Format turns every number and date the program shows or prints into text.
//
// Numeric masks use "#" and "0" digit positions, "," (grouping in threes,
// never scaling), "." and "%". A number is rounded on its decimal text - at
// most 15 significant digits for a double, 7 for a single, exact for currency -
// half away from zero, so 2.675 with "0.00" gives 2.68 whatever its binary
// value. Date masks are "Short Date" and patterns of d, dd, m, mm, yy, yyyy
// (yyyy always four digits: "0898"); a date mask takes a number's integer part
// as the day.
//
// A value Format cannot write raises OverflowError, the error a calculation
// ends with as "Wrong entry, try again": NaN and infinity, and under a date mask
// any day outside the years 100 to 9999.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/dates.hpp"
#include "base/values.hpp"

namespace zephora {

std::string Format(double value, std::string_view mask);
std::string Format(Single value, std::string_view mask);
std::string Format(Currency value, std::string_view mask);
std::string Format(Int16 value, std::string_view mask);
std::string Format(int value, std::string_view mask);
std::string Format(Date value, std::string_view mask);
// Format(value, "Short Date") written over `text`, in the room it already has.
void WriteShortDate(Date value, std::string& text);
// Format for a double always by way of its printed decimal text. Format takes
// a quicker road to the same digits where it can; this is the yardstick it is
// checked against.
std::string FormatThroughDecimalText(double value, std::string_view mask);
std::string FormatThroughDecimalText(Currency value, std::string_view mask);
// True for "Short Date" and the patterns of d, m and y.
bool IsDateMask(std::string_view mask);

// A mask read once, for a column of thousands of figures: each text is the
// one Format writes, without the mask being read again for every figure.
class FigureMask {
 public:
  explicit FigureMask(std::string_view mask);
  std::string Text(double value) const;
  // The same text written over `text`, in the room the string already has:
  // a grid's cell takes its figure without a copy.
  void WriteText(double value, std::string& text) const;

  // What a mask with a fixed number of decimals asks for.
  struct FixedPoint {
    std::size_t places = 0;
    std::size_t minimumIntegerDigits = 0;
    bool grouping = false;
    bool hasPoint = false;
  };

 private:
  std::string mask_;
  std::optional<FixedPoint> fixedPoint_;  // nothing: every figure takes Format's own road
};

// A number as the program prints it without a mask: up to 15 significant
// digits for a double (7 for a single), "E+16" style beyond that range.
// NumberText has no sign space ("0.5", "-5"); StrText puts a blank before a
// number that is not negative and no zero before the point (" 5", "-5", " .5").
std::string NumberText(double value);
std::string NumberText(Single value);
std::string NumberText(Currency value);
std::string StrText(double value);
std::string StrText(Currency value);
std::string StrText(Single value);  // seven significant digits: " 10", " 2.35"

}  // namespace zephora
