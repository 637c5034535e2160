// The display preferences, kept apart from the settings file (whose format
// other programs and older files rely on): "Display.zpf", one line
// "zoom=PERCENT" or "zoom=fit".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zephora {

inline constexpr const char* kDisplayPreferencesFileName = "Display.zpf";

inline constexpr int kSmallestZoomPercent = 100;
inline constexpr int kLargestZoomPercent = 300;

// A zoom as the user gives it: a whole percentage from 100 to 300 (a "%"
// after it allowed), or "fit" for as large as the display takes.
struct ZoomChoice {
  bool fit = false;
  int percent = kSmallestZoomPercent;  // when not fit
  bool operator==(const ZoomChoice&) const = default;
};

// nullopt when `text` is no zoom.
std::optional<ZoomChoice> ReadZoomChoice(std::string_view text);
std::string ZoomChoiceText(const ZoomChoice& choice);

// The zoom kept in the file, or nullopt when there is no file or it names
// no zoom.
std::optional<ZoomChoice> ReadDisplayPreferences(const std::filesystem::path& file = kDisplayPreferencesFileName);
// Keeps the zoom for the next run; false when the file could not be saved.
bool WriteDisplayPreferences(const ZoomChoice& choice, const std::filesystem::path& file = kDisplayPreferencesFileName);

}  // namespace zephora
