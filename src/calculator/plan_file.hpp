// A plan: what a calculator was given, kept in a small UTF-8 text file a
// person can read and diff (".zpl", JSON). It names the calculator, the
// options the screen was opened with or set to (its mode, the payment view,
// the first payment's date), and for each Calculate the fields and choices by
// their command-line names, each as the text typed into it. The first
// Calculate's inputs are "inputs"; a calculator that keeps a row for each
// Calculate (comparisons, growth entries) lists the later ones under "runs".
//
//   {
//     "format": "zephora-plan",
//     "version": 1,
//     "calculator": "mortgage",
//     "options": { "kind": "loan" },
//     "inputs": { "principal": "12000", "rate": "9", "term": "48" }
//   }
//
// The file says nothing about what the texts mean: the screen and the
// command line type them into their fields by the fields' own rules. Keys
// this version does not know are ignored on reading and written back as they
// were.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephora {

inline constexpr std::string_view kPlanFormatName = "zephora-plan";
inline constexpr int kPlanVersion = 1;
inline constexpr std::string_view kPlanFileEnding = ".zpl";
// The file chooser's filter.
inline constexpr const char* kPlanFilterText = "Zephora Plan (*.zpl)";
inline constexpr const char* kPlanFilterPattern = "*.zpl";
// A plan is a few hundred bytes; a file far larger is no plan.
inline constexpr std::size_t kLargestPlanFileBytes = 1024 * 1024;

// The calculators a plan may name: their command-line names.
inline constexpr std::string_view kPlanCalculators[] = {"invest", "401k", "retire", "capital", "growth", "mortgage"};
bool IsPlanCalculator(std::string_view name);

// One NAME=TEXT: a field or a choice with the text typed or picked, or an
// option with its value.
struct PlanEntry {
  std::string name;
  std::string text;
  friend bool operator==(const PlanEntry&, const PlanEntry&) = default;
};
using PlanEntries = std::vector<PlanEntry>;

struct Plan {
  std::string calculator;
  PlanEntries options;
  // Each Calculate's fields and choices, in the order they are typed; at
  // least one once read.
  std::vector<PlanEntries> runs;
  // The keys this version does not know, each with its JSON text, in order.
  PlanEntries unknownKeys;
  friend bool operator==(const Plan&, const Plan&) = default;
};

// The text of an entry by name, or nullptr.
const std::string* PlanEntryText(const PlanEntries& entries, std::string_view name);

// What reading gave: the plan, or the reason there is none, said so that it
// can follow "<file>: " in a message.
struct PlanReading {
  std::optional<Plan> plan;
  std::string problem;
  // The file is not there (it, or a folder on its path, was removed or
  // renamed): a list of recent plans forgets it.
  bool gone = false;
};

PlanReading ReadPlanText(std::string_view text);
// nullopt when a text is not UTF-8 (JSON holds nothing else).
std::optional<std::string> PlanText(const Plan& plan);

// Opens only a regular file, never waits on one, and reads at most
// kLargestPlanFileBytes.
PlanReading ReadPlanFile(const std::filesystem::path& file);
// Saved through the atomic writer: a failed save leaves the file there as it
// was. The problem, or nullopt when the plan is in place.
std::optional<std::string> WritePlanFile(const std::filesystem::path& file, const Plan& plan);

// The message a screen or the command line shows for a plan that could not
// be opened or saved.
std::string PlanOpenFailedText(const std::filesystem::path& file, std::string_view problem);
std::string PlanSaveFailedText(const std::filesystem::path& file, std::string_view problem);

// The name a plan shows in a window caption: its file name without ".zpl".
std::string PlanDisplayName(const std::filesystem::path& file);

}  // namespace zephora
