/*
 * Builds a field's display text by its kind: the value is formatted with the mask and
 * right-justified, a currency symbol counting towards the width.
 */
#include "shell/field_text.hpp"

#include "shell/entry_text.hpp"
#include "shell/format.hpp"

namespace zephora {

std::string FormatFieldValue(FieldKind kind, Currency value, std::string_view mask, int width,
                             std::string_view currencySymbol) {
  switch (kind) {
    case FieldKind::Money:
      return RightJustify(std::string(currencySymbol) + Format(value, mask), width);
    case FieldKind::Rate:
      // The percent sign stands after the padded number.
      return RightJustify(Format(value, mask), width) + "%";
    case FieldKind::Count:
      return RightJustify(Format(value, mask), width);
    case FieldKind::Text:
      // A text field has no number to format and gets the empty string.
      break;
  }
  return {};
}

}  // namespace zephora
