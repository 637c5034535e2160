#include "base/dates.hpp"

#include <cctype>
#include <chrono>
#include <ctime>
#include <vector>

#include "base/date_years.hpp"
#include "base/string_to_fill.hpp"
#include "base/values.hpp"

namespace zephora {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;
using std::chrono::year_month_day_last;

// Day 0 of the serial numbers.
constexpr sys_days kEpoch = sys_days{std::chrono::year{1899} / std::chrono::December / 30};

Date FromSysDays(sys_days d) { return Date{static_cast<std::int32_t>((d - kEpoch).count())}; }
sys_days ToSysDays(Date date) { return kEpoch + days{date.serial}; }

ShortDateForm& CurrentForm() {
  static ShortDateForm form;
  return form;
}

// Splits "12/31/1999" into its numbers; nullopt unless it is exactly three
// groups of digits joined by one separator character.
std::optional<std::vector<std::string>> SplitThree(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (char ch : text) {
    if (ch == separator) {
      parts.emplace_back();
    } else if (std::isdigit(static_cast<unsigned char>(ch)) != 0) {
      parts.back().push_back(ch);
    } else {
      return std::nullopt;
    }
  }
  if (parts.size() != 3) {
    return std::nullopt;
  }
  for (const auto& part : parts) {
    if (part.empty() || part.size() > 4) {
      return std::nullopt;
    }
  }
  return parts;
}

int WindowedYear(const std::string& digits) { return YearFromDigits(std::stoi(digits), digits.size()); }

// Date arithmetic stays within the years 100 to 9999, the dates that can be
// written and read back; a step beyond them is an overflow.
Date InDateRange(Date date) {
  const int year = static_cast<int>(year_month_day{ToSysDays(date)}.year());
  if (year < 100 || year > 9999) {
    throw OverflowError();
  }
  return date;
}

}  // namespace

std::optional<Date> DateFromCivil(int year, int month, int day) {
  if (year < 100 || year > 9999) {
    return std::nullopt;
  }
  const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                           std::chrono::day{static_cast<unsigned>(day)}};
  if (month < 1 || month > 12 || day < 1 || day > 31 || !ymd.ok()) {
    return std::nullopt;
  }
  return FromSysDays(sys_days{ymd});
}

// Days to year, month and day in integer arithmetic, counting from 1 March
// of a year divisible by 400 in eras of 400 years (146,097 days), so that the
// leap day ends a year; a grid turns thousands of serials into dates. The
// count starts early enough that every serial gives a positive day number,
// and the arithmetic is unsigned. Written into its callers: returned from a
// call, the date's three numbers go through memory in a way that stalls the
// processor longer than the arithmetic takes.
namespace {
[[gnu::always_inline]] inline CivilDate CivilOf(Date date) {
  constexpr std::int64_t kErasBefore = 14700;  // 5,880,000 years
  constexpr std::int64_t kFromMarchFirst =
      (kEpoch - sys_days{std::chrono::year{0} / std::chrono::March / 1}).count() + kErasBefore * 146097;
  const auto days = static_cast<std::uint64_t>(std::int64_t{date.serial} + kFromMarchFirst);
  const auto era = static_cast<std::uint32_t>(days / 146097);
  const auto dayOfEra = static_cast<std::uint32_t>(days - std::uint64_t{era} * 146097);  // 0 to 146096
  const std::uint32_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;                   // 0 to 399
  const std::uint32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // 0 to 365
  const std::uint32_t monthFromMarch = (5 * dayOfYear + 2) / 153;                                  // 0 to 11
  const auto day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const auto month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  const auto year =
      static_cast<int>(std::int64_t{yearOfEra} + (std::int64_t{era} - kErasBefore) * 400 + (month <= 2 ? 1 : 0));
  return CivilDate{year, month, day};
}
}  // namespace

CivilDate CivilFromDate(Date date) { return CivilOf(date); }

Date AddDays(Date date, int days_to_add) { return InDateRange(Date{date.serial + days_to_add}); }

Date AddMonths(Date date, int months) {
  const year_month_day ymd{ToSysDays(date)};
  const year_month_day moved = ymd + std::chrono::months{months};
  if (moved.ok()) {
    return InDateRange(FromSysDays(sys_days{moved}));
  }
  const year_month_day_last last{moved.year(), std::chrono::month_day_last{moved.month()}};
  return InDateRange(FromSysDays(sys_days{last}));
}

int Weekday(Date date) { return static_cast<int>(std::chrono::weekday{ToSysDays(date)}.c_encoding()) + 1; }

void SetShortDateForm(ShortDateForm form) { CurrentForm() = form; }
ShortDateForm GetShortDateForm() { return CurrentForm(); }

namespace {

// A separator the date parser reads back: one ASCII punctuation character.
// A digit would run into the numbers, a blank is trimmed away, and a byte of
// a longer UTF-8 character is no character at all.
bool IsDateSeparator(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  return byte < 0x80 && std::ispunct(byte) != 0;
}

}  // namespace

std::optional<ShortDateForm> ShortDateFormFromPattern(std::string_view pattern) {
  std::string letters;
  std::optional<char> separator;
  for (char ch : pattern) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (lower == 'd' || lower == 'm' || lower == 'y') {
      if (letters.empty() || letters.back() != lower) {
        letters.push_back(lower);
      }
    } else if (!separator && !letters.empty()) {
      separator = ch;  // the first character after the first field
    }
  }
  if (!separator || !IsDateSeparator(*separator)) {
    return std::nullopt;
  }
  if (letters == "mdy") {
    return ShortDateForm{DateOrder::MonthDayYear, *separator};
  }
  if (letters == "dmy") {
    return ShortDateForm{DateOrder::DayMonthYear, *separator};
  }
  if (letters == "ymd") {
    return ShortDateForm{DateOrder::YearMonthDay, *separator};
  }
  return std::nullopt;
}

namespace {

// A date of a year outside 0 to 9999 (never written by the program itself).
void WriteUnusualShortDateText(const CivilDate& civil, const ShortDateForm& form, std::string& text) {
  const std::string sep(1, form.separator);
  std::string y = std::to_string(civil.year);
  y.insert(0, y.size() < 4 ? 4 - y.size() : 0, '0');
  const std::string m = std::to_string(civil.month);
  const std::string d = std::to_string(civil.day);
  switch (form.order) {
    case DateOrder::DayMonthYear:
      text = d + sep + m + sep + y;
      return;
    case DateOrder::YearMonthDay:
      text = y + sep + m + sep + d;
      return;
    case DateOrder::MonthDayYear:
      break;
  }
  text = m + sep + d + sep + y;
}

// A date of the years 0 to 9999, written in place: a grid writes thousands.
void WriteUsualShortDateText(const CivilDate& civil, const ShortDateForm& form, std::string& text) {
  const auto width = [](int number) -> std::size_t { return number >= 10 ? 2 : 1; };
  char* at = ResizeToFill(text, width(civil.month) + width(civil.day) + 6);
  const auto put = [&at, &width](int number) {
    if (width(number) == 2) {
      *at++ = static_cast<char>('0' + number / 10);
    }
    *at++ = static_cast<char>('0' + number % 10);
  };
  const auto putYear = [&at](int year) {
    at[0] = static_cast<char>('0' + year / 1000);
    at[1] = static_cast<char>('0' + year / 100 % 10);
    at[2] = static_cast<char>('0' + year / 10 % 10);
    at[3] = static_cast<char>('0' + year % 10);
    at += 4;
  };
  switch (form.order) {
    case DateOrder::DayMonthYear:
      put(civil.day), *at++ = form.separator, put(civil.month), *at++ = form.separator, putYear(civil.year);
      break;
    case DateOrder::YearMonthDay:
      putYear(civil.year), *at++ = form.separator, put(civil.month), *at++ = form.separator, put(civil.day);
      break;
    case DateOrder::MonthDayYear:
      put(civil.month), *at++ = form.separator, put(civil.day), *at++ = form.separator, putYear(civil.year);
      break;
  }
}

}  // namespace

std::string ShortDateText(Date date) {
  std::string text;
  WriteShortDateText(date, text);
  return text;
}

void WriteShortDateText(Date date, std::string& text) {
  const CivilDate civil = CivilOf(date);
  const ShortDateForm form = CurrentForm();
  if (civil.year < 0 || civil.year > 9999) {
    WriteUnusualShortDateText(civil, form, text);
  } else {
    WriteUsualShortDateText(civil, form, text);
  }
}

std::optional<Date> ParseDate(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
    text.remove_suffix(1);
  }
  if (text.size() >= 2 && text.front() == '#' && text.back() == '#') {
    text = text.substr(1, text.size() - 2);
  }
  if (text.empty()) {
    return std::nullopt;
  }
  // ISO: four-digit year first, joined by "-".
  if (const auto iso = SplitThree(text, '-'); iso && (*iso)[0].size() == 4) {
    return DateFromCivil(std::stoi((*iso)[0]), std::stoi((*iso)[1]), std::stoi((*iso)[2]));
  }
  const ShortDateForm form = CurrentForm();
  const auto parts = SplitThree(text, form.separator);
  if (!parts) {
    return std::nullopt;
  }
  const auto& p = *parts;
  switch (form.order) {
    case DateOrder::MonthDayYear:
      if (p[0].size() > 2 || p[1].size() > 2) return std::nullopt;
      return DateFromCivil(WindowedYear(p[2]), std::stoi(p[0]), std::stoi(p[1]));
    case DateOrder::DayMonthYear:
      if (p[0].size() > 2 || p[1].size() > 2) return std::nullopt;
      return DateFromCivil(WindowedYear(p[2]), std::stoi(p[1]), std::stoi(p[0]));
    case DateOrder::YearMonthDay:
      if (p[1].size() > 2 || p[2].size() > 2) return std::nullopt;
      return DateFromCivil(WindowedYear(p[0]), std::stoi(p[1]), std::stoi(p[2]));
  }
  return std::nullopt;
}

int YearFromDigits(int value, std::size_t digitCount) {
  if (digitCount <= 2) {
    return value < 30 ? 2000 + value : 1900 + value;
  }
  return value;
}

Date Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return *DateFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace zephora
