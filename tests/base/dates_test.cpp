/*
 * Checks the date functions from serial day numbers up to text: conversion to and from year, month
 * and day, steps by days and months, the short date's text, the form taken from a locale pattern,
 * and parsing. Writing and parsing both follow one short date form set by SetShortDateForm, so a
 * test sets the form before it compares texts. The fixture starts each test at month/day/year with
 * a slash and restores the default afterwards. Invalid dates come back as an empty optional, while
 * steps out of the years 100 to 9999 throw OverflowError.
 */
#include "base/dates.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "base/values.hpp"

namespace zephora {
namespace {

class DatesTest : public ::testing::Test {
 protected:
  void SetUp() override { SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'}); }
  void TearDown() override { SetShortDateForm(ShortDateForm{}); }
  // Dereferences without a check, so it may be given only dates that exist; impossible ones are
  // tested through DateFromCivil itself.
  static Date D(int y, int m, int d) { return *DateFromCivil(y, m, d); }
};

TEST_F(DatesTest, SerialDayNumbers) {
  EXPECT_EQ(D(1899, 12, 30).serial, 0);
  EXPECT_EQ(D(1900, 1, 1).serial, 2);
  // The Gregorian rules are carried back before their introduction: 400 years are 146097 days, so
  // 30 December 1499 is -146097, and 19 February 1500, 51 days later, is -146046.
  EXPECT_EQ(D(1500, 2, 19).serial, -146046);
  EXPECT_EQ(D(2000, 1, 1).serial, 36526);
  EXPECT_EQ(CivilFromDate(Date{36526}), (CivilDate{2000, 1, 1}));
  EXPECT_FALSE(DateFromCivil(1999, 2, 29));
  EXPECT_FALSE(DateFromCivil(2000, 13, 1));
  EXPECT_FALSE(DateFromCivil(2000, 0, 1));
  EXPECT_TRUE(DateFromCivil(2000, 2, 29));
  EXPECT_EQ(Weekday(D(2026, 12, 13)), 1);  // a Sunday
}

// Every day the program can write, years 100 to 9999, against the standard
// library's calendar; the short date's text against one put together from
// the numbers, in each order.
TEST_F(DatesTest, EveryWritableDayHasTheCalendarsDateAndText) {
  using namespace std::chrono;
  const sys_days epoch = year{1899} / December / 30;
  const int first = D(100, 1, 1).serial;
  const int last = D(9999, 12, 31).serial;
  struct Form {
    ShortDateForm form;
    int order[3];  // positions of month, day, year
  };
  const Form forms[] = {{{DateOrder::MonthDayYear, '/'}, {0, 1, 2}},
                        {{DateOrder::DayMonthYear, '.'}, {1, 0, 2}},
                        {{DateOrder::YearMonthDay, '-'}, {1, 2, 0}}};
  int wrong = 0;
  // Stops after about five faults, so that one systematic error does not print millions of lines.
  for (int serial = first; serial <= last && wrong < 5; ++serial) {
    const year_month_day want{epoch + days{serial}};
    const CivilDate got = CivilFromDate(Date{serial});
    const CivilDate expected{static_cast<int>(want.year()), static_cast<int>(unsigned{want.month()}),
                             static_cast<int>(unsigned{want.day()})};
    if (got != expected) {
      ADD_FAILURE() << "serial " << serial << ": " << got.year << "-" << got.month << "-" << got.day;
      ++wrong;
    }
    // The date is compared for every day, the slower text only for every thirteenth; the remainder
    // is 0 for negative multiples too, so early years are covered.
    if (serial % 13 != 0) {
      continue;
    }
    std::string year = std::to_string(expected.year);
    // Pads to four digits, 898 giving "0898". The range ends at 9999, so the subtraction cannot
    // wrap round.
    year.insert(0, 4 - year.size(), '0');
    const std::string parts[3] = {std::to_string(expected.month), std::to_string(expected.day), year};
    for (const Form& form : forms) {
      SetShortDateForm(form.form);
      std::string text[3];
      for (int i = 0; i < 3; ++i) {
        // For year-month-day the order is {1, 2, 0}: the month goes to place 1, the day to place 2
        // and the year to place 0, giving "1997-3-5".
        text[form.order[i]] = parts[i];
      }
      const std::string sep(1, form.form.separator);
      const std::string expectedText = text[0] + sep + text[1] + sep + text[2];
      if (ShortDateText(Date{serial}) != expectedText) {
        ADD_FAILURE() << "serial " << serial << ": " << ShortDateText(Date{serial}) << ", not " << expectedText;
        ++wrong;
      }
    }
  }
}

TEST_F(DatesTest, MonthStepsClampToTheMonthsEnd) {
  struct Case {
    Date from;
    int months;
    Date want;
  };
  // The day is cut to the length of the month reached, not of those passed: 31 January plus 3
  // months is 30 April, where single steps through February would end on the 29th.
  const Case cases[] = {
      {D(2000, 1, 31), 1, D(2000, 2, 29)},  {D(1999, 1, 31), 1, D(1999, 2, 28)}, {D(2000, 3, 31), -1, D(2000, 2, 29)},
      {D(2000, 12, 15), 1, D(2001, 1, 15)}, {D(2000, 1, 31), 3, D(2000, 4, 30)}, {D(2000, 1, 31), 12, D(2001, 1, 31)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AddMonths(c.from, c.months), c.want) << c.from.serial << " + " << c.months;
  }
  EXPECT_EQ(AddDays(D(1999, 12, 25), 14), D(2000, 1, 8));
}

// Both ends of the range are tested from each side: the last day can be reached, and one step past
// it throws, as does the day before 1 January 100.
TEST_F(DatesTest, StepsBeyondTheYear9999Overflow) {
  EXPECT_EQ(AddDays(D(9999, 12, 24), 7), D(9999, 12, 31));
  EXPECT_THROW(AddDays(D(9999, 12, 31), 1), OverflowError);
  EXPECT_THROW(AddMonths(D(9999, 12, 15), 1), OverflowError);
  EXPECT_THROW(AddDays(D(100, 1, 1), -1), OverflowError);
  EXPECT_EQ(AddMonths(D(9999, 11, 30), 1), D(9999, 12, 30));
}

TEST_F(DatesTest, ShortDateTextFollowsTheForm) {
  EXPECT_EQ(ShortDateText(D(1997, 3, 5)), "3/5/1997");
  SetShortDateForm(ShortDateForm{DateOrder::DayMonthYear, '/'});
  EXPECT_EQ(ShortDateText(D(1997, 3, 5)), "5/3/1997");
  SetShortDateForm(ShortDateForm{DateOrder::YearMonthDay, '-'});
  // Only the year is padded; month and day stay as short as they are, even in year-month-day
  // order.
  EXPECT_EQ(ShortDateText(D(1997, 3, 5)), "1997-3-5");
  EXPECT_EQ(ShortDateText(D(898, 12, 21)), "0898-12-21");
}

TEST_F(DatesTest, ShortDateFormFromALocalePattern) {
  // The form holds just the order and the separator, so "yy" and "yyyy" make no difference to it.
  EXPECT_EQ(ShortDateFormFromPattern("M/d/yy"), (ShortDateForm{DateOrder::MonthDayYear, '/'}));
  EXPECT_EQ(ShortDateFormFromPattern("dd.MM.yyyy"), (ShortDateForm{DateOrder::DayMonthYear, '.'}));
  EXPECT_EQ(ShortDateFormFromPattern("yyyy-MM-dd"), (ShortDateForm{DateOrder::YearMonthDay, '-'}));
  // Names of days and months have no place in the numeric form, so a long date pattern is refused.
  EXPECT_FALSE(ShortDateFormFromPattern("dddd, MMMM d, yyyy"));
  EXPECT_FALSE(ShortDateFormFromPattern(""));
}

// Only a separator the parser reads back is taken; with any other the program
// falls back to M/d/yyyy.
TEST_F(DatesTest, ALocalePatternsSeparatorMustReadBack) {
  // Digits, letters, blanks, control characters and separators of several bytes are all refused.
  // The last pattern is split into two literals because "d" is a hex digit and would be read as
  // part of the escape before it.
  for (const char* pattern : {"yy0-12M-dd", "d0M0yyyy", "d\xE2\x80\x93M\xE2\x80\x93yyyy", "d M yyyy", "dxMxyyyy",
                              "d\tM\tyyyy", "d\x01M\x01yyyy",
                              "yyyy\xE5\xB9\xB4M\xE6\x9C\x88"
                              "d"}) {
    EXPECT_FALSE(ShortDateFormFromPattern(pattern)) << pattern;
  }
  // The years 100 and 898 are here because they read back properly only if their leading zero
  // keeps them from being taken for another year.
  const Date dates[] = {D(1997, 3, 5), D(2029, 12, 31), D(100, 1, 1), D(898, 12, 21), D(9999, 12, 31)};
  for (const char* pattern : {"d#M#yyyy", "yyyy+M+d", "M'd'yy", "d,M,yyyy", "M-d-yyyy", "d_M_yy"}) {
    const auto form = ShortDateFormFromPattern(pattern);
    ASSERT_TRUE(form) << pattern;
    SetShortDateForm(*form);
    for (const Date date : dates) {
      EXPECT_EQ(ParseDate(ShortDateText(date)), date) << pattern << " " << ShortDateText(date);
    }
  }
}

struct ParseCase {
  const char* text;
  int y, m, d;  // 0 = not a date
};

TEST_F(DatesTest, ParsesTheShortFormIsoAndTwoDigitYears) {
  // Two-digit years split at 30: 29 is read as 2029 and 30 as 1930. Year-month-day with dashes is
  // read whatever the form, also between # signs. "13/1/2000" is refused, not retried with the day
  // first.
  const ParseCase cases[] = {
      {"3/5/1997", 1997, 3, 5},
      {" 3/5/1997 ", 1997, 3, 5},
      {"03/05/1997", 1997, 3, 5},
      {"2/29/2000", 2000, 2, 29},
      {"1/5/97", 1997, 1, 5},
      {"1/5/29", 2029, 1, 5},
      {"1/5/30", 1930, 1, 5},
      {"1/5/00", 2000, 1, 5},
      {"1998-02-28", 1998, 2, 28},
      {"#1998-02-28#", 1998, 2, 28},
      {"2/30/2000", 0, 0, 0},
      {"#1998-02-30#", 0, 0, 0},
      {"13/1/2000", 0, 0, 0},
      {"1/5", 0, 0, 0},
      {"", 0, 0, 0},
      {"abc", 0, 0, 0},
      {"1/5/2000x", 0, 0, 0},
      {"1.5.2000", 0, 0, 0},
      {"-1/5/2000", 0, 0, 0},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseDate(c.text);
    if (c.y == 0) {
      EXPECT_FALSE(parsed) << c.text;
    } else {
      // Must be an ASSERT: the next line dereferences the result.
      ASSERT_TRUE(parsed) << c.text;
      EXPECT_EQ(*parsed, D(c.y, c.m, c.d)) << c.text;
    }
  }
}

TEST_F(DatesTest, DayFirstFormParsesDayFirst) {
  SetShortDateForm(ShortDateForm{DateOrder::DayMonthYear, '.'});
  EXPECT_EQ(ParseDate("5.3.1997"), D(1997, 3, 5));
  EXPECT_EQ(ParseDate("31.12.99"), D(1999, 12, 31));
  // The slash is refused because the form's separator is now a dot; only the dashed year-first
  // date is read besides the form in force.
  EXPECT_FALSE(ParseDate("3/5/1997"));
  EXPECT_EQ(ParseDate("1997-03-05"), D(1997, 3, 5));
}

}  // namespace
}  // namespace zephora
