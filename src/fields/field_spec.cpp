/*
 * Turns typed keys into a field's text and, when the field is left, turns that text into a stored
 * number. TypeKeys puts keys through FilterKey; LeaveField takes the finished text and writes to
 * the session state. Both follow the FieldSpec and need no widget.
 */
#include "fields/field_spec.hpp"

#include "base/format.hpp"
#include "base/number_text.hpp"

namespace zephora {
namespace {

constexpr int kMinus = 45;
constexpr int kDoubleQuote = 34;

}  // namespace

int FilterKey(KeyFilter filter, int keyCode) {
  switch (filter) {
    case KeyFilter::Digit:
      return FilterDigitKey(keyCode);
    case KeyFilter::Number:
      return FilterNumberKey(keyCode);
    case KeyFilter::Date:
      return keyCode == '-' || keyCode == '/' ? keyCode : FilterNumberKey(keyCode);
    case KeyFilter::Any:
      return keyCode;
    case KeyFilter::NoQuote:
      return keyCode == kDoubleQuote ? 0 : keyCode;
    case KeyFilter::Title: {
      // A control character would break the line the title is saved on;
      // Backspace and 127 edit the box.
      const bool control = keyCode < 0x20 || (keyCode >= 0x7F && keyCode <= 0x9F);
      if (keyCode == kDoubleQuote || (control && keyCode != 8 && keyCode != 127)) {
        return 0;
      }
      return keyCode;
    }
    case KeyFilter::None:
      return 0;
  }
  return 0;
}

bool DropsWithoutSound(KeyFilter filter, int keyCode) { return filter == KeyFilter::Title && keyCode == kDoubleQuote; }

TypedKeys TypeKeys(const FieldSpec& field, std::string_view keys) {
  TypedKeys typed;
  for (const char key : keys) {
    const int code = static_cast<unsigned char>(key);
    if (code == kMinus && field.minusAllowed) {
      // Replaces all that was typed so far: 12-5 ends as -5. Testing before the filter lets a
      // Digit field take the sign.
      typed.text.assign(1, '-');
      continue;
    }
    if (FilterKey(field.filter, code) == 0) {
      // Typing ends at the first refused key: 12x4 in a Digit field leaves 12 and reports x.
      typed.dropped = key;
      return typed;
    }
    // Not reported as dropped: with a length of 3, 1234 gives 123.
    if (field.maxLength > 0 && CharacterCount(typed.text) >= field.maxLength &&
        (static_cast<unsigned char>(key) & 0xC0) != 0x80) {
      continue;  // a full field takes no more characters
    }
    typed.text.push_back(key);
  }
  return typed;
}

FieldLeave LeaveField(const FieldSpec& field, SessionState& state, std::string_view text, bool edited) {
  if (field.store) {
    return field.store(state, text, edited);
  }
  FieldLeave leave{std::string(text), {}};
  // Checked for an unedited field too; a number equal to the limit passes.
  if (field.limit && ReadNumber(text) > field.limit->value) {
    leave.messages.push_back(Message{field.limit->message, "Help"});
    leave.text = NumberText(field.limit->value);
  }
  if (!edited || field.element <= 0 || field.kind == FieldKind::Text) {
    return leave;
  }
  // Reads leave.text, not text, so a number over the limit is stored as the limit.
  if (const auto value = ReadCurrency(leave.text)) {
    state.InputValues[field.element] = *value;
  } else {
    // Beyond the currency range: the field keeps its earlier value.
    leave.messages.push_back(kWrongEntryMessage);
  }
  // Formats the stored element, so after a refusal the earlier value comes back.
  leave.text =
      FormatFieldValue(field.kind, state.InputValues[field.element], field.mask, field.width, state.CurrencySymbol);
  return leave;
}

// The result points into the vector and is good only while that is unchanged.
const FieldSpec* FieldByArgument(const std::vector<FieldSpec>& fields, std::string_view argument) {
  for (const auto& field : fields) {
    if (field.argument != nullptr && argument == field.argument) {
      return &field;
    }
  }
  return nullptr;
}

}  // namespace zephora
