/*
 * Builds the text shown for a stored value by masking it first and then padding it to the width.
 */
#include "fields/field_text.hpp"

#include "base/format.hpp"
#include "base/number_text.hpp"

namespace zephora {

std::string FormatFieldValue(FieldKind kind, Currency value, std::string_view mask, int width,
                             std::string_view currencySymbol) {
  switch (kind) {
    case FieldKind::Money:
      // The symbol is joined before padding, so it counts towards the width; the percent sign of a
      // Rate does not.
      return RightJustifyWhole(std::string(currencySymbol) + Format(value, mask), width);
    case FieldKind::Rate:
      // The percent sign stands after the padded number.
      return RightJustifyWhole(Format(value, mask), width) + "%";
    case FieldKind::Count:
      return RightJustifyWhole(Format(value, mask), width);
    case FieldKind::Text:
      break;
  }
  return {};
}

}  // namespace zephora
