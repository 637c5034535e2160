/*
 * Checks whether text is well-formed UTF-8, looks for control characters in it, and converts
 * Windows-1252 bytes to UTF-8. The conversion takes bytes 0x80 to 0x9F from a table and uses the
 * others as code points directly. The functions keep no state and do not call one another, so a
 * caller chooses the order.
 */
#include "base/plain_text.hpp"

#include <array>
#include <cstdint>

namespace zephora {
namespace {

// The characters of Windows-1252's bytes 0x80 to 0x9F; 0 where it has none.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Three bytes are the longest form written, enough for the conversion because its largest
// character is U+2122. U+00E9 becomes C3 A9 and U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& text, char32_t ch) {
  if (ch < 0x80) {
    text.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    text.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    text.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    text.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    text.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t ch = 0;
    if (byte < 0x80) {
      ++i;
      continue;
    }
    // 0xC0 and 0xC1 could only begin a needlessly long form of an ASCII character. Leaving them
    // out here is why the later length check covers just three and four bytes.
    if (byte >= 0xC2 && byte <= 0xDF) {
      length = 2;
      ch = byte & 0x1F;
    } else if ((byte & 0xF0) == 0xE0) {
      length = 3;
      ch = byte & 0x0F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4;
      ch = byte & 0x07;
    } else {
      return false;
    }
    // Must come before the loop below, which reads text[i + k] without a bounds check of its own.
    if (i + length > text.size()) {
      return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        return false;
      }
      ch = (ch << 6) | (next & 0x3F);
    }
    // No longer form than needed, no surrogate halves, nothing past U+10FFFF.
    if ((length == 3 && ch < 0x800) || (length == 4 && ch < 0x10000) || ch > 0x10FFFF ||
        (ch >= 0xD800 && ch <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

// Expects valid UTF-8, where 0xC2 is only ever a first byte. A byte from 0x80 to 0x9F after
// another first byte is part of an ordinary character, as 0x82 is in "€" (E2 82 AC), and is passed
// over.
bool HasControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) {
      return true;
    }
    // U+0080 to U+009F are written 0xC2 0x80 to 0xC2 0x9F.
    if (byte == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) {
        return true;
      }
    }
  }
  return false;
}

std::optional<std::string> Windows1252ToUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    char32_t ch = code;
    if (code >= 0x80 && code <= 0x9F) {
      ch = kHighControls[code - 0x80];
      // Zero can only mean a gap in the table, since a real zero byte never enters this branch.
      if (ch == 0) {
        return std::nullopt;
      }
    }
    AppendUtf8(text, ch);
  }
  return text;
}

}  // namespace zephora
