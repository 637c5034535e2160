// The personal settings file "Personal.zpp": one line of three items,
//   "<currency symbol>",<printer font choice>,"<owner name>"
// ended by CR LF.
#pragma once

#include <filesystem>

#include "base/session_state.hpp"
#include "storage/atomic_file.hpp"

namespace zephora {

inline constexpr const char* kSettingsFileName = "Personal.zpp";

// Reads CurrencySymbol, PrinterFontChoice and OwnerName in that order. If the
// file is missing or an item cannot be read, reading stops there: items
// already read keep their new values, the rest keep theirs, and LinesPerPage
// becomes 53. A font choice other than 0 to 3 is an item that cannot be read.
// Texts are cut to their field's length (2 and 97 characters). A text that is
// not UTF-8 or holds a control character is an item that cannot be read. An empty
// symbol becomes "$" in every case. Returns true when all three were read.
bool ReadSettingsFile(SessionState& state, const std::filesystem::path& file = kSettingsFileName);

// Replaces the file with the three settings; the old file stays whole when
// the new one cannot be written. Returns false on failure (the caller shows
// nothing: the settings then hold for this run only).
bool WriteSettingsFile(const SessionState& state, const std::filesystem::path& file = kSettingsFileName);

// WriteSettingsFile that says why it failed.
SaveResult SaveSettingsFile(const SessionState& state, const std::filesystem::path& file);

// The text WriteSettingsFile puts into the file.
std::string SettingsFileText(const SessionState& state);

}  // namespace zephora
