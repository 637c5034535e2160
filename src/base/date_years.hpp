// The years of typed dates: how the date parser reads a year written with
// one or two digits, shared by every reader of date texts.
#pragma once

#include <cstddef>

namespace zephora {

// The year a date text means by its digits: one or two digits are 2000-2029
// (00-29) or 1930-1999 (30-99), more digits are the year itself.
int YearFromDigits(int value, std::size_t digitCount);

}  // namespace zephora
