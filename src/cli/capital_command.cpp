// zephora-cli capital: the yearly investment that builds a wanted capital.
#include "cli/calculator_runner.hpp"
#include "cli/cli_commands.hpp"
#include "cli/history_command.hpp"
#include "retire/capital_calculator.hpp"

namespace zephora::cli {

int RunCapitalCommand(const Args& args, std::ostream& out, std::ostream& err) {
  if (AsksForHistory(args)) {
    return RunHistoryCommand(HistoryCaller::CapitalRequired, args, out, err);
  }
  static const CalculatorCommand kCapital{"capital", [] { return std::make_unique<CapitalCalculator>(); }};
  return RunCalculatorCommand(kCapital, args, out, err);
}

}  // namespace zephora::cli
