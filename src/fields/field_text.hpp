// The text an entry field shows for its stored value, by the field's kind.
#pragma once

#include <string>
#include <string_view>

#include "base/values.hpp"

namespace zephora {

enum class FieldKind {
  Money,  // currency symbol, then the masked value, the whole padded on the left to the width
  Rate,   // the masked value right-justified to the width, then "%"
  Count,  // the masked value right-justified to the width
  Text,   // not a number: the field keeps what was typed
};

// A value wider than the field's width is shown whole: cutting it to the
// width would show another number ("$10,000,000.0" for ten million).
std::string FormatFieldValue(FieldKind kind, Currency value, std::string_view mask, int width,
                             std::string_view currencySymbol);

}  // namespace zephora
