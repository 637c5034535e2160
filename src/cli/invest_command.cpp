// zephora-cli invest: the investment planner, for planning (one year table)
// or comparisons (a row for each Calculate, up to 22), with its report.
#include "cli/calculator_runner.hpp"
#include "cli/cli_commands.hpp"
#include "invest/investment_calculator.hpp"

namespace zephora::cli {

int RunInvestCommand(const Args& args, std::ostream& out, std::ostream& err) {
  static const CalculatorCommand kInvest{
      "invest",
      [] { return std::make_unique<InvestmentCalculator>(); },
      {{{"--mode", "planning|compare"},
        true,
        [](CalculatorRun& run, const std::vector<std::string>& values) {
          run.state.ScreenMode = values.front() == "compare" ? 2 : 1;
          return std::optional<std::string>();
        }}},
  };
  return RunCalculatorCommand(kInvest, args, out, err);
}

}  // namespace zephora::cli
