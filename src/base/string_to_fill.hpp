// Strings written in place: a grid writes thousands of figures and dates.
#pragma once

#include <cstddef>
#include <string>

namespace zephora {

// A string of `length` characters for the caller to write over. One that fits
// the string's own room (fifteen characters) is cleared with a fixed-size
// store instead of a library call.
inline std::string StringToFill(std::size_t length) {
  std::string text(15, '\0');
  text.resize(length);
  return text;
}

}  // namespace zephora
