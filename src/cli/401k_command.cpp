// zephora-cli 401k: the 401(k) projection to retirement.
#include "cli/calculator_runner.hpp"
#include "cli/cli_commands.hpp"
#include "plan401k/plan401k_calculator.hpp"

namespace zephora::cli {

int RunPlan401KCommand(const Args& args, std::ostream& out, std::ostream& err) {
  static const CalculatorCommand kPlan401K{"401k", [] { return std::make_unique<Plan401KCalculator>(); }};
  return RunCalculatorCommand(kPlan401K, args, out, err);
}

}  // namespace zephora::cli
