// Feeds arbitrary text to the date parser and to the reader of a locale's
// short date pattern. The first byte picks the short date form the text is
// read in. A date the parser accepts must lie in the years 100 to 9999 and
// read back to itself from its short date text and from yyyy-mm-dd; a form
// taken from a pattern must write plain ASCII that reads back to the same
// dates, the first and last writable days included.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/dates.hpp"
#include "base/format.hpp"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckReadsBack(zephora::Date date) {
  using namespace zephora;
  const std::string text = ShortDateText(date);
  for (const char ch : text) Check(static_cast<unsigned char>(ch) < 0x80);
  Check(ParseDate(text) == date);
  Check(ParseDate(Format(date, "yyyy-mm-dd")) == date);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephora;
  if (size == 0) return 0;
  // Forms the start-up can take: M/d/yyyy, d.M.yyyy, yyyy-M-d and three more separators.
  static const ShortDateForm kForms[] = {
      {DateOrder::MonthDayYear, '/'}, {DateOrder::DayMonthYear, '.'}, {DateOrder::YearMonthDay, '-'},
      {DateOrder::MonthDayYear, '-'}, {DateOrder::DayMonthYear, '/'}, {DateOrder::YearMonthDay, '.'},
  };
  const ShortDateForm form = kForms[data[0] % (sizeof kForms / sizeof kForms[0])];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  SetShortDateForm(form);
  if (const auto date = ParseDate(text)) {
    const CivilDate civil = CivilFromDate(*date);
    Check(civil.year >= 100 && civil.year <= 9999);
    Check(DateFromCivil(civil.year, civil.month, civil.day) == date);
    CheckReadsBack(*date);
  }

  if (const auto fromPattern = ShortDateFormFromPattern(text)) {
    SetShortDateForm(*fromPattern);
    CheckReadsBack(*DateFromCivil(100, 1, 1));
    CheckReadsBack(*DateFromCivil(9999, 12, 31));
    CheckReadsBack(*DateFromCivil(2029, 12, 31));
    CheckReadsBack(*DateFromCivil(1930, 1, 2));
  }
  SetShortDateForm(ShortDateForm{});
  return 0;
}
