// Format over (value, mask): the first eight bytes are a double, the next
// eight a currency amount, the rest the mask (up to a zero byte) and a text
// cell. Format either writes the value or raises OverflowError, the error a
// calculation ends with as "Wrong entry, try again"; any other end is a
// fault. A date mask that writes a day must write the day the value holds.
// Format's quick road for fixed-decimal masks writes what the road through
// the decimal text writes, and so does a mask read once, written over the
// text of the cell.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "base/cell.hpp"
#include "base/dates.hpp"
#include "base/format.hpp"
#include "base/values.hpp"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

template <typename Write>
void FormatOrOverflow(Write write) {
  try {
    write();
  } catch (const zephora::OverflowError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephora;
  if (size < 16) return 0;
  double value = 0;
  std::int64_t scaled = 0;
  std::memcpy(&value, data, 8);
  std::memcpy(&scaled, data + 8, 8);
  const std::string_view rest(reinterpret_cast<const char*>(data) + 16, size - 16);
  const auto zero = rest.find('\0');
  const std::string_view mask = rest.substr(0, zero);
  const std::string text(zero == std::string_view::npos ? std::string_view{} : rest.substr(zero + 1));

  FormatOrOverflow([&] { Format(value, mask); });
  FormatOrOverflow([&] { Format(static_cast<Single>(value), mask); });
  FormatOrOverflow([&] { Format(Currency::FromScaled(scaled), mask); });
  FormatOrOverflow([&] { Format(Date{static_cast<std::int32_t>(scaled)}, mask); });
  FormatOrOverflow([&] { Format(Cell{text}, mask); });
  FormatOrOverflow([&] { NumberText(value); });
  FormatOrOverflow([&] { StrText(value); });

  // The quick road for fixed-decimal masks writes what the road through the
  // decimal text writes, or both overflow.
  const auto written = [&](auto format, auto number) -> std::string {
    try {
      return format(number, mask);
    } catch (const OverflowError&) {
      return "(overflow)";
    }
  };
  const auto quick = [](auto number, std::string_view m) { return Format(number, m); };
  const auto throughText = [](auto number, std::string_view m) { return FormatThroughDecimalText(number, m); };
  Check(written(quick, value) == written(throughText, value));
  const Currency amount = Currency::FromScaled(scaled);
  Check(written(quick, amount) == written(throughText, amount));

  // A mask read once writes what Format writes, over whatever the string held.
  const auto overText = [&text](auto write) -> std::string {
    std::string over = text;
    try {
      write(over);
      return over;
    } catch (const OverflowError&) {
      return "(overflow)";
    }
  };
  const FigureMask figureMask(mask);
  Check(overText([&](std::string& over) { figureMask.WriteText(value, over); }) == written(quick, value));
  const Date day{static_cast<std::int32_t>(scaled)};
  Check(overText([&](std::string& over) { WriteShortDate(day, over); }) ==
        written([](Date d, std::string_view) { return Format(d, "Short Date"); }, day));

  // Under yyyy-mm-dd a number that writes is the day of its integer part.
  try {
    const std::string iso = Format(value, "yyyy-mm-dd");
    const auto date = ParseDate(iso);
    Check(date.has_value());
    Check(static_cast<double>(date->serial) == std::floor(value));
  } catch (const OverflowError&) {
    Check(!(std::floor(value) >= -657434 && std::floor(value) <= 2958465));
  }
  return 0;
}
