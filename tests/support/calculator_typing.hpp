// Typing into a calculator's fields as the screen and the command line do:
// the keys through the field's filter, then leaving the field.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator.hpp"

namespace zephora::testing_support {

// Types `keys` into the field the command line knows by `argument` and leaves
// it, edited. A key the field drops fails the test.
inline FieldLeave TypeInto(const Calculator& calculator, SessionState& state, const char* argument,
                           std::string_view keys) {
  const std::vector<FieldSpec> fields = calculator.Fields(state);
  const FieldSpec* field = FieldByArgument(fields, argument);
  if (field == nullptr) {
    ADD_FAILURE() << "no field " << argument;
    return {};
  }
  const TypedKeys typed = TypeKeys(*field, keys);
  EXPECT_FALSE(typed.dropped) << argument << " dropped '" << typed.dropped.value_or(' ') << "'";
  return LeaveField(*field, state, typed.text, true);
}

// The command-line names of the fields, in the order Enter moves through them.
inline std::vector<std::string> Arguments(const Calculator& calculator, const SessionState& state) {
  std::vector<std::string> names;
  for (const auto& field : calculator.Fields(state)) {
    names.emplace_back(field.argument != nullptr ? field.argument : field.name);
  }
  return names;
}

// The Quick Help text's lines (they end with CR LF).
inline std::vector<std::string> HelpLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, text.size()) << "the last line has no line end";
  return lines;
}

// The widths of the grid's columns, in twips.
inline std::vector<int> ColumnWidths(const GridLayout& layout) {
  std::vector<int> widths;
  for (const auto& column : layout.columns) {
    widths.push_back(column.widthTwips);
  }
  return widths;
}

inline bool HasData(const GridRows& rows) {
  for (std::size_t r = 1; r < rows.size(); ++r) {
    for (const auto& cell : rows[r]) {
      if (!cell.empty()) return true;
    }
  }
  return false;
}

}  // namespace zephora::testing_support
