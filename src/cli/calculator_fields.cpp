/*
 * Takes one name=value argument to a stored session input: the text is split, checked character by
 * character against the field's filter, clamped to the field's limit, converted and put into
 * InputValues. The store is the last step, so a refused argument leaves the state as it was.
 */
#include "cli/calculator_fields.hpp"

#include <ostream>

#include "base/number_text.hpp"
#include "cli/cli_common.hpp"

namespace zephora::cli {
namespace {

const Message kYearLimitMessage{"Wrong entry, 50 year limit.", "Help"};

// Empty text passes, since there is no character to refuse.
bool PassesFilter(const std::string& text, KeyFilter filter) {
  for (const char key : text) {
    // Without the cast, a byte above 127 could reach the filter as a negative code where char is
    // signed.
    const int code = static_cast<unsigned char>(key);
    const int passed = filter == KeyFilter::Digits ? FilterDigitKey(code) : FilterNumberKey(code);
    if (passed == 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool TypeIntoField(const std::string& argument, std::span<const FieldSpec> fields, SessionState& state,
                   std::vector<Message>& messages, std::ostream& err) {
  const auto assignment = SplitAssignment(argument);
  if (!assignment) {
    err << "not a name=value argument: " << argument << "\n";
    return false;
  }
  const auto& [name, typed] = *assignment;
  for (const auto& field : fields) {
    if (field.name != name) {
      continue;
    }
    if (!PassesFilter(typed, field.filter)) {
      err << name << ": the field takes only "
          << (field.filter == KeyFilter::Digits ? "digits" : "digits and a decimal point") << ": " << typed << "\n";
      return false;
    }
    std::string text = typed;
    // The comparison is strict: with a limit of 50, "50" is stored as typed, while "60" adds the
    // message and goes on as "50". The argument still succeeds.
    if (field.limit > 0 && ReadNumber(text) > field.limit) {
      messages.push_back(kYearLimitMessage);
      text = std::to_string(field.limit);
    }
    const auto stored = FieldValue(text);
    if (!stored) {
      err << name << ": beyond the range of an amount: " << typed << "\n";
      return false;
    }
    state.InputValues[field.element] = *stored;
    return true;
  }
  err << "unknown field: " << name << "\n";
  return false;
}

std::string FieldList(std::span<const FieldSpec> fields) {
  std::string list;
  for (const auto& field : fields) {
    if (!list.empty()) {
      list += ' ';
    }
    list += std::string(field.name) + "=N";
  }
  return list;
}

}  // namespace zephora::cli
