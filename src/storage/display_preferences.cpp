/*
 * Reads and writes the zoom line of a file that also holds the recent plans' lines. Reading takes
 * the first line starting with the key and lets ReadZoomChoice judge the rest of it. Writing
 * builds the whole text anew: the zoom line, then the plan lines picked out of the file's present
 * text.
 */
#include "storage/display_preferences.hpp"

#include <charconv>

#include "storage/atomic_file.hpp"
#include "storage/read_file.hpp"
#include "storage/recent_plans.hpp"

namespace zephora {
namespace {

constexpr std::string_view kZoomKey = "zoom=";
// The file holds one short line; anything past this is not read.
constexpr std::size_t kReadLimit = 64 * 1024;

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<ZoomChoice> ReadZoomChoice(std::string_view text) {
  text = Trimmed(text);
  if (text == "fit") {
    // The percent is given a fixed value because the defaulted == compares it even when fit is
    // set.
    return ZoomChoice{true, kSmallestZoomPercent};
  }
  if (!text.empty() && text.back() == '%') {
    text.remove_suffix(1);
  }
  int percent = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), percent);
  // The number must fill the text: "150%" has become "150" and passes, while "150x", "+150" and
  // "150 %" leave characters unread or fail. A lone "%" is empty by now, and an overflowing number
  // sets the error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || percent < kSmallestZoomPercent ||
      percent > kLargestZoomPercent) {
    return std::nullopt;
  }
  return ZoomChoice{false, percent};
}

std::string ZoomChoiceText(const ZoomChoice& choice) {
  return choice.fit ? std::string("fit") : std::to_string(choice.percent);
}

std::optional<ZoomChoice> ReadDisplayPreferences(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFileStart(file, kReadLimit);
  if (!text) {
    return std::nullopt;
  }
  std::string_view rest = *text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view entry = Trimmed(rest.substr(0, end));
    if (entry.substr(0, kZoomKey.size()) == kZoomKey) {
      // The first zoom line decides, even when its value is refused.
      return ReadZoomChoice(entry.substr(kZoomKey.size()));
    }
    // Without the test for npos, end + 1 would wrap to 0 and a last line without a line end would
    // be read forever.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return std::nullopt;
}

bool WriteDisplayPreferences(const ZoomChoice& choice, const std::filesystem::path& file) {
  // The recent plans' lines stay.
  return WriteFileAtomically(file, std::string(kZoomKey) + ZoomChoiceText(choice) + "\n" +
                                       RecentPlanLines(ReadFileStart(file, kReadLimit).value_or("")));
}

}  // namespace zephora
