#include "calculator/calculator.hpp"

namespace zephora {

std::string Calculator::LoadTimeText(const SessionState& state, const FieldSpec& field) const {
  if (field.element <= 0 || field.kind == FieldKind::Text) {
    return {};
  }
  return FormatFieldValue(field.kind, state.InputValues[field.element], field.mask, field.width, state.CurrencySymbol);
}

}  // namespace zephora
