#include <gtest/gtest.h>

#include "fields/field_spec.hpp"

namespace zephora {
namespace {

// Which keys each filter lets through: '1' a digit, '.' the point, '/' and
// '-' of a date, 'a' a letter, '"' the quote that ends a saved text, 8 and
// 127 the editing keys, 10 a line feed and 0x85 a C1 control.
TEST(KeyFilter, EachFilterTakesItsOwnKeys) {
  const int keys[] = {'1', '.', '/', '-', 'a', '"', 8, 127, 10, 0x85, 0xE9};
  struct Case {
    KeyFilter filter;
    const char* takes;  // one mark per key above: x taken, . dropped
  };
  const Case cases[] = {
      {KeyFilter::Digit, "x.....xx..."}, {KeyFilter::Number, "xx....xx..."},  {KeyFilter::Date, "xxxx..xx..."},
      {KeyFilter::Any, "xxxxxxxxxxx"},   {KeyFilter::NoQuote, "xxxxx.xxxxx"}, {KeyFilter::Title, "xxxxx.xx..x"},
      {KeyFilter::None, "..........."},
  };
  for (const Case& c : cases) {
    for (std::size_t k = 0; k < std::size(keys); ++k) {
      const bool taken = FilterKey(c.filter, keys[k]) != 0;
      EXPECT_EQ(taken, c.takes[k] == 'x') << "filter " << static_cast<int>(c.filter) << ", key " << keys[k];
    }
  }
}

TEST(KeyFilter, OnlyATitleDropsTheQuoteWithoutASound) {
  EXPECT_TRUE(DropsWithoutSound(KeyFilter::Title, '"'));
  EXPECT_FALSE(DropsWithoutSound(KeyFilter::Title, 10));
  EXPECT_FALSE(DropsWithoutSound(KeyFilter::NoQuote, '"'));
  EXPECT_FALSE(DropsWithoutSound(KeyFilter::Number, 'a'));
}

}  // namespace
}  // namespace zephora
