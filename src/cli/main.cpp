// zephora-cli: the program's calculations without a screen.
#include <iostream>
#include <string>
#include <string_view>

#include "cli/cli_commands.hpp"

namespace {

using zephora::cli::Args;
using Command = int (*)(const Args&, std::ostream&, std::ostream&);

// Holds a view of a literal and a plain function pointer, which lets the table be constexpr.
struct CommandEntry {
  std::string_view name;
  Command run;
};

// One line per subcommand.
// clang-format off
constexpr CommandEntry kCommands[] = {
    {"format", zephora::cli::RunFormatCommand},
    {"format-date", zephora::cli::RunFormatDateCommand},
    {"invest", zephora::cli::RunInvestCommand},
    {"retire", zephora::cli::RunRetireCommand},
    {"capital", zephora::cli::RunCapitalCommand},
    {"401k", zephora::cli::RunPlan401KCommand},
    {"growth", zephora::cli::RunGrowthCommand},
    {"mortgage", zephora::cli::RunMortgageCommand},
    {"mortgage-chart", zephora::cli::RunMortgageChartCommand},
    {"trend", zephora::cli::RunTrendCommand},
    {"plan", zephora::cli::RunPlanCommand},
};
// clang-format on

int Usage(std::ostream& to, std::string_view problem) {
  // An empty problem means the help was asked for: the text then stands alone and the exit code is
  // kDone. With a problem, the reason comes first and the code is kUsageError.
  if (!problem.empty()) {
    to << "zephora-cli: " << problem << '\n';
  }
  to << "usage: zephora-cli COMMAND [ARGUMENTS]   (zephora-cli COMMAND --help for its own)\n  commands:";
  for (const auto& command : kCommands) {
    to << ' ' << command.name;
  }
  to << "\n  " << zephora::cli::kExitStatusNote << '\n';
  return problem.empty() ? zephora::cli::kDone : zephora::cli::kUsageError;
}

// Picks the subcommand by its exact name and returns that command's exit code unchanged.
int Run(int argc, char** argv) {
  if (argc < 2) {
    return Usage(std::cerr, "no command");
  }
  const std::string_view name = argv[1];
  if (name == "--help") {
    return Usage(std::cout, "");
  }
  // The program and command names are left out: "zephora-cli format 5 0.00" passes {"5", "0.00"}.
  // With a command name alone, both pointers are equal and args is empty.
  const Args args(argv + 2, argv + argc);
  for (const auto& command : kCommands) {
    if (command.name == name) {
      return command.run(args, std::cout, std::cerr);
    }
  }
  // Reached only when no table entry has the name.
  return Usage(std::cerr, "unknown command " + std::string(name));
}

}  // namespace

// A report that never reached its reader is an error, not a result.
int main(int argc, char** argv) { return zephora::cli::FinishOutput(Run(argc, argv)); }
