// zephora-cli growth: the compound growth finder. Each --run (or --entry) is
// one Calculate on the same screen, adding one entry to the table; a field
// not named keeps what it held, as on the screen. The name may hold blanks.
#include "cli/calculator_runner.hpp"
#include "cli/cli_commands.hpp"
#include "growth/growth_calculator.hpp"

namespace zephora::cli {

int RunGrowthCommand(const Args& args, std::ostream& out, std::ostream& err) {
  static const CalculatorCommand kGrowth{
      "growth", [] { return std::make_unique<GrowthCalculator>(); }, {}, {}, "--entry"};
  return RunCalculatorCommand(kGrowth, args, out, err);
}

}  // namespace zephora::cli
