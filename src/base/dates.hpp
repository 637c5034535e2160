// Calendar dates as serial day numbers: day 0 is 30 December 1899, so
// 1 January 1900 is day 2 and 19 February 1500 is day -146046.
//
// The short date form (order of day, month and year, and the separator) is the
// system's, taken once at start-up; it always writes a four-digit year and is
// M/d/yyyy when the system gives nothing.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zephora {

struct Date {
  std::int32_t serial = 0;
  friend constexpr auto operator<=>(Date, Date) = default;
  friend constexpr bool operator==(Date, Date) = default;
};

struct CivilDate {
  int year = 1899;
  int month = 12;
  int day = 30;
  friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Valid years are 100 to 9999; anything else is not a date.
std::optional<Date> DateFromCivil(int year, int month, int day);
CivilDate CivilFromDate(Date date);
// Both raise OverflowError when the result leaves the years 100 to 9999.
Date AddDays(Date date, int days);
// Month steps keep the day of the month, clamped to the end of a shorter month
// (31 January plus one month is 28 or 29 February).
Date AddMonths(Date date, int months);
int Weekday(Date date);  // 1 = Sunday .. 7 = Saturday

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

struct ShortDateForm {
  DateOrder order = DateOrder::MonthDayYear;
  char separator = '/';
  friend constexpr bool operator==(const ShortDateForm&, const ShortDateForm&) = default;
};

// The one place that holds the system's short date form for this run.
// Start-up sets it from the locale; tests set it explicitly.
void SetShortDateForm(ShortDateForm form);
ShortDateForm GetShortDateForm();
// Reads a pattern such as "M/d/yy", "dd.MM.yyyy" or "yyyy-MM-dd". The
// separator is the character after the first field and must be one the date
// parser reads back, an ASCII punctuation character; a pattern with any other
// (a digit, a blank, a letter, a character beyond ASCII) gives nullopt.
std::optional<ShortDateForm> ShortDateFormFromPattern(std::string_view pattern);

// The date in the short date form: day and month without leading zeros, the
// year in four digits ("1/1/0100").
std::string ShortDateText(Date date);
// The same text written over `text`, in the room the string already has.
void WriteShortDateText(Date date, std::string& text);

// Reads a date the way the user may type it: the short date form (two-digit
// years 00-29 are 2000-2029, 30-99 are 1930-1999), ISO yyyy-mm-dd, and the
// data file's #yyyy-mm-dd#. Blanks around the text are ignored; anything
// else, or a day that does not exist (30 February), is not a date.
std::optional<Date> ParseDate(std::string_view text);

// Today's date from the system clock, in local time.
Date Today();

}  // namespace zephora
