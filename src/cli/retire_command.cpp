// zephora-cli retire: the retirement income calculator, a percentage of the
// value withdrawn for a number of years or a fixed monthly amount.
#include "cli/calculator_runner.hpp"
#include "cli/cli_commands.hpp"
#include "cli/history_command.hpp"
#include "retire/retirement_calculator.hpp"

namespace zephora::cli {

int RunRetireCommand(const Args& args, std::ostream& out, std::ostream& err) {
  if (AsksForHistory(args)) {
    return RunHistoryCommand(HistoryCaller::RetirementIncome, args, out, err);
  }
  // Choosing the mode on the screen puts its defaults into the fields before
  // anything is typed.
  static const CalculatorCommand kRetire{
      "retire",
      [] { return std::make_unique<RetirementCalculator>(); },
      {{{"--mode", "percentage|fixed"},
        false,
        [](CalculatorRun& run, const std::vector<std::string>& values) {
          SetUpWithdrawalChoice(
              run.state, values.front() == "fixed" ? WithdrawalChoice::FixedAmount : WithdrawalChoice::Percentage);
          return std::optional<std::string>();
        }}},
  };
  return RunCalculatorCommand(kRetire, args, out, err);
}

}  // namespace zephora::cli
