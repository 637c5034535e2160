// Texts the program keeps in its files (a title, an owner's name): which
// are readable, and reading the older files that hold Windows-1252 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zephora {

// True when `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// True when the UTF-8 `text` holds a control character: U+0000 to U+001F,
// U+007F or U+0080 to U+009F. A line break or a tab is one.
bool HasControlCharacter(std::string_view text);

// The Windows-1252 `bytes` as UTF-8 ("Soci\xE9t\xE9" gives "Société"); nullopt
// when a byte has no character there (0x81, 0x8D, 0x8F, 0x90, 0x9D).
std::optional<std::string> Windows1252ToUtf8(std::string_view bytes);

}  // namespace zephora
