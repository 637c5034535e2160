// zephora-cli invest [--mode planning|compare] [--currency SYM] [--run "lump=... years=..."]...
//
// Runs the investment planner as its Calculate would, on a freshly opened
// planner with its defaults. Each --run changes the named inputs and
// calculates; later runs start from the inputs of the earlier ones. Without
// --run the defaults are calculated once. Prints the grid as the screen shows
// it, then one line per message box. With --report it prints the planner's
// report instead of the grid.
#include <iostream>
#include <string_view>

#include "base/number_text.hpp"
#include "cli/cli_commands.hpp"
#include "cli/report_options.hpp"
#include "invest/savings_engine.hpp"
#include "invest/savings_report.hpp"

namespace zephora::cli {
namespace {

struct InputName {
  std::string_view name;
  int element;
  bool minusAllowed;  // only the increase and the inflation fields take a minus sign
};

constexpr InputName kInputNames[] = {
    {"lump", kLumpSum, false},    {"yearly", kYearlyAmount, false},    {"increase", kIncreaseRate, true},
    {"rate", kGrowthRate, false}, {"inflation", kInflationRate, true}, {"years", kYears, false},
};

constexpr const char* kUsage =
    "usage: zephora-cli invest [--mode planning|compare] [--currency SYM] "
    "[--run \"lump=N yearly=N increase=N rate=N inflation=N years=N\"]... "
    "[--report [--header TEXT] [--font 0|1|2|3]]\n";

int UsageError(std::ostream& err, const std::string& problem) {
  err << "zephora-cli invest: " << problem << "\n" << kUsage;
  return kUsageError;
}

struct Assignment {
  int element;
  Currency value;
};

// The inputs one --run names, checked before anything is calculated.
std::optional<std::vector<Assignment>> ParseRun(const std::string& text, std::ostream& err) {
  std::vector<Assignment> assignments;
  for (const auto& word : SplitWords(text)) {
    const auto pair = SplitAssignment(word);
    if (!pair) {
      UsageError(err, "not name=value: " + word);
      return std::nullopt;
    }
    const InputName* input = nullptr;
    for (const auto& candidate : kInputNames) {
      if (candidate.name == pair->first) {
        input = &candidate;
      }
    }
    if (input == nullptr) {
      UsageError(err, "unknown input: " + pair->first);
      return std::nullopt;
    }
    const auto value = FieldValue(pair->second);
    if (!value) {
      UsageError(err, "number beyond the currency range: " + word);
      return std::nullopt;
    }
    if (!input->minusAllowed && *value < Currency(0)) {
      UsageError(err, pair->first + " takes no negative value");
      return std::nullopt;
    }
    assignments.push_back(Assignment{input->element, *value});
  }
  return assignments;
}

}  // namespace

int RunInvestCommand(const Args& allArgs, std::ostream& out, std::ostream& err) {
  Args args = allArgs;
  ReportOptions report;
  if (const auto problem = TakeReportOptions(args, report)) {
    return UsageError(err, *problem);
  }
  Int16 screenMode = 1;
  std::string currencySymbol = "$";
  std::vector<std::vector<Assignment>> runs;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option != "--mode" && option != "--currency" && option != "--run") {
      return UsageError(err, "unknown argument: " + option);
    }
    if (i + 1 >= args.size()) {
      return UsageError(err, option + " needs a value");
    }
    const std::string& value = args[++i];
    if (option == "--mode") {
      if (value == "planning") {
        screenMode = 1;
      } else if (value == "compare") {
        screenMode = 2;
      } else {
        return UsageError(err, "mode must be planning or compare: " + value);
      }
    } else if (option == "--currency") {
      // The settings screen allows a symbol of at most two characters.
      if (CharacterCount(value) > 2) {
        return UsageError(err, "currency symbol longer than two characters: " + value);
      }
      currencySymbol = value;
    } else {
      auto run = ParseRun(value, err);
      if (!run) {
        return kUsageError;
      }
      runs.push_back(std::move(*run));
    }
  }
  if (runs.empty()) {
    runs.emplace_back();
  }

  SessionState state;
  state.ScreenMode = screenMode;
  state.CurrencySymbol = currencySymbol;
  SavingsPlanner planner;
  LoadSavingsPlanner(state, planner);

  std::vector<Message> messages;
  for (const auto& run : runs) {
    for (const auto& assignment : run) {
      state.InputValues[assignment.element] = assignment.value;
    }
    // An input change forgets the shown results; comparison rows stay.
    if (planner.ComparisonCount == 0) {
      ClearGridData(planner.Grid);
    }
    const auto outcome = CalculateSavings(state, planner);
    messages.insert(messages.end(), outcome.messages.begin(), outcome.messages.end());
  }
  if (report.wanted) {
    PrintMessages(out, messages);
    PrintReport(state, report, PrintSavingsReport, out);
    return 0;
  }
  PrintGridRows(out, planner.Grid);
  PrintMessages(out, messages);
  return 0;
}

}  // namespace zephora::cli
