// Strings written in place: a grid writes thousands of figures and dates.
#pragma once

#include <cstddef>
#include <string>

namespace zephora {

// Makes `text` `length` characters long for the caller to write over and
// returns where they start. A short text (every figure and date of a grid)
// is grown from empty by a constant count, which the compiler writes as two
// stores instead of a call to the library's memory fill; cutting it back to
// `length` then only moves its end.
inline char* ResizeToFill(std::string& text, std::size_t length) {
  constexpr std::size_t kShortText = 15;  // what a string holds without a block of its own
  if (length <= kShortText) {
    text.clear();
    text.resize(kShortText);
  }
  text.resize(length);
  return text.data();
}

}  // namespace zephora
