// The recent plans, kept in the display preferences' file (its name is the
// caller's: kDisplayPreferencesFileName) as one "plan=PATH" line each, newest
// first, beside its other lines.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace zephora {

inline constexpr std::size_t kRecentPlanCount = 8;

// The plans of the file's "plan=" lines, at most kRecentPlanCount; none
// when there is no file.
std::vector<std::string> ReadRecentPlans(const std::filesystem::path& file);
// The list with `plan` first: once only, and the oldest beyond the count left out.
std::vector<std::string> WithRecentPlan(std::vector<std::string> plans, const std::string& plan);
// The list without `plan`, for a plan that is no longer there.
std::vector<std::string> WithoutRecentPlan(std::vector<std::string> plans, const std::string& plan);
// Replaces the file's "plan=" lines by these, keeping its other lines; false
// when the file could not be saved. A path holding a line break is left out.
bool WriteRecentPlans(const std::vector<std::string>& plans, const std::filesystem::path& file);
// The "plan=" lines of a file's text, for a writer of its other lines to keep.
std::string RecentPlanLines(const std::string& text);

}  // namespace zephora
