#include "fields/field_text.hpp"

#include <gtest/gtest.h>

namespace zephora {
namespace {

struct FieldCase {
  FieldKind kind;
  double value;
  const char* mask;
  int width;
  const char* want;
};

TEST(FieldText, FormatsByKindAndPadsToTheWidth) {
  const FieldCase cases[] = {
      {FieldKind::Money, 1000, "###,,###.00", 15, "      $1,000.00"},
      {FieldKind::Money, 5, "####,,###.00", 13, "        $5.00"},
      {FieldKind::Money, 0, "####,,###.00", 13, "         $.00"},
      {FieldKind::Rate, 20, "###.00", 14, "         20.00%"},  // the percent sign stands after the width
      {FieldKind::Count, 25, "###", 17, "               25"},
      {FieldKind::Count, 0, "###", 17, "                 "},
      // Wider than the field: shown whole, never cut to another number.
      {FieldKind::Money, 10000000, "####,,###.00", 13, "$10,000,000.00"},
      {FieldKind::Rate, 123456789, "###.00", 8, "123456789.00%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFieldValue(c.kind, ToCurrency(c.value), c.mask, c.width, "$"), c.want) << c.value;
  }
}

}  // namespace
}  // namespace zephora
