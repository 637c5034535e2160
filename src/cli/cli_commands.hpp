// The subcommands of zephora-cli. Each takes the arguments after its name,
// writes its result to `out` and usage errors to `err`, and returns the exit code.
#pragma once

#include <iosfwd>

#include "cli/cli_common.hpp"

namespace zephora::cli {

int RunFormatCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunFormatDateCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunInvestCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunMortgageCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunMortgageChartCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunRetireCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunCapitalCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunPlan401KCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunGrowthCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunTrendCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunPlanCommand(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace zephora::cli
