// zephora-cli: the program's calculations without a screen.
#include <iostream>
#include <string_view>

#include "cli/cli_commands.hpp"
#include "shell/dates.hpp"

namespace {

using zephora::cli::Args;
using Command = int (*)(const Args&, std::ostream&, std::ostream&);

struct CommandEntry {
  std::string_view name;
  Command run;
};

// One line per subcommand.
constexpr CommandEntry kCommands[] = {
    {"format", zephora::cli::RunFormatCommand},
    {"format-date", zephora::cli::RunFormatDateCommand},
    {"trend", zephora::cli::RunTrendCommand},
};

int Usage() {
  std::cerr << "usage: zephora-cli COMMAND [ARGUMENTS]\ncommands:";
  for (const auto& command : kCommands) {
    std::cerr << ' ' << command.name;
  }
  std::cerr << '\n';
  return zephora::cli::kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    return Usage();
  }
  const std::string_view name = argv[1];
  const Args args(argv + 2, argv + argc);
  for (const auto& command : kCommands) {
    if (command.name == name) {
      return command.run(args, std::cout, std::cerr);
    }
  }
  return Usage();
}
