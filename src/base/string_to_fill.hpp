// Strings written in place: a grid writes thousands of figures and dates.
#pragma once

#include <cstddef>
#include <string>

namespace zephora {

// Makes `text` `length` characters long for the caller to write over and
// returns where they start.
inline char* ResizeToFill(std::string& text, std::size_t length) {
  text.resize(length);
  return text.data();
}

}  // namespace zephora
