#include "base/dates.hpp"

#include <cctype>
#include <chrono>
#include <ctime>
#include <vector>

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

int WindowedYear(const std::string& digits) {
  const int value = std::stoi(digits);
  if (digits.size() <= 2) {
    return value < 30 ? 2000 + value : 1900 + value;
  }
  return value;
}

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

CivilDate CivilFromDate(Date date) {
  const year_month_day ymd{ToSysDays(date)};
  return CivilDate{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                   static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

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

std::string ShortDateText(Date date) {
  const CivilDate civil = CivilFromDate(date);
  const ShortDateForm form = CurrentForm();
  const std::string sep(1, form.separator);
  std::string y = std::to_string(civil.year);
  y.insert(0, y.size() < 4 ? 4 - y.size() : 0, '0');
  const std::string m = std::to_string(civil.month);
  const std::string d = std::to_string(civil.day);
  switch (form.order) {
    case DateOrder::DayMonthYear:
      return d + sep + m + sep + y;
    case DateOrder::YearMonthDay:
      return y + sep + m + sep + d;
    case DateOrder::MonthDayYear:
      break;
  }
  return m + sep + d + sep + y;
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

Date Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return *DateFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace zephora
