/*
 * Keeps a list of paths, newest first, as lines of a file shared with other entries.
 * ReadRecentPlans gets the list, WithRecentPlan and WithoutRecentPlan change it in memory only,
 * and WriteRecentPlans stores it after reading the file again for its other lines. RecentPlanLines
 * does the opposite for a writer of those other lines.
 */
#include "storage/recent_plans.hpp"

#include <algorithm>
#include <string_view>

#include "storage/atomic_file.hpp"
#include "storage/read_file.hpp"

namespace zephora {
namespace {

constexpr std::string_view kPlanKey = "plan=";
constexpr std::size_t kReadLimit = 64 * 1024;

// Each line of a text, without its line end.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    // This steps past the line end, so "a\n" gives one line and no empty one after it.
    start = end + 1;
  }
  return lines;
}

bool IsPlanLine(const std::string& line) { return line.rfind(kPlanKey, 0) == 0; }

}  // namespace

std::vector<std::string> ReadRecentPlans(const std::filesystem::path& file) {
  std::vector<std::string> plans;
  const std::optional<std::string> text = ReadFileStart(file, kReadLimit);
  if (!text) {
    return plans;
  }
  for (const std::string& line : Lines(*text)) {
    // A bare "plan=" is skipped and takes up no place in the count.
    if (IsPlanLine(line) && line.size() > kPlanKey.size() && plans.size() < kRecentPlanCount) {
      plans.push_back(line.substr(kPlanKey.size()));
    }
  }
  return plans;
}

std::vector<std::string> WithRecentPlan(std::vector<std::string> plans, const std::string& plan) {
  // Removing before inserting moves a known plan: A, B, C with C becomes C, A, B. A new plan on a
  // full list of 8 makes 9, and the last is cut.
  plans.erase(std::remove(plans.begin(), plans.end(), plan), plans.end());
  plans.insert(plans.begin(), plan);
  if (plans.size() > kRecentPlanCount) {
    plans.resize(kRecentPlanCount);
  }
  return plans;
}

std::vector<std::string> WithoutRecentPlan(std::vector<std::string> plans, const std::string& plan) {
  plans.erase(std::remove(plans.begin(), plans.end(), plan), plans.end());
  return plans;
}

std::string RecentPlanLines(const std::string& text) {
  std::string lines;
  for (const std::string& line : Lines(text)) {
    // Plan lines pass unchecked and uncounted, with their line ends turned into "\n".
    if (IsPlanLine(line)) lines += line + "\n";
  }
  return lines;
}

bool WriteRecentPlans(const std::vector<std::string>& plans, const std::filesystem::path& file) {
  std::string text;
  // The other lines go first in their old order; a file that cannot be read counts as empty.
  for (const std::string& line : Lines(ReadFileStart(file, kReadLimit).value_or(""))) {
    if (!IsPlanLine(line)) text += line + "\n";
  }
  for (const std::string& plan : plans) {
    // A line break would split the path, and its second part could be read as another entry, such
    // as "zoom=200".
    if (plan.find_first_of("\r\n") == std::string::npos && !plan.empty()) {
      text += std::string(kPlanKey) + plan + "\n";
    }
  }
  return WriteFileAtomically(file, text);
}

}  // namespace zephora
