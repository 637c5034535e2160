// Printed report lines built from their pieces, for the report tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zephora::testing_support {

using Lines = std::vector<std::string>;

// A printed line from its pieces: each text starts at its column.
inline std::string At(const std::vector<std::pair<int, std::string>>& pieces) {
  std::string line;
  for (const auto& [column, text] : pieces) {
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

// A text right-justified to a width; a wider text stays whole.
inline std::string Right(const std::string& text, int width) {
  return text.size() >= static_cast<std::size_t>(width)
             ? text
             : std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

}  // namespace zephora::testing_support
