// The subcommands of zephora-cli. Each takes the arguments after its name,
// writes its result to `out` and usage errors to `err`, and returns the exit code.
#pragma once

#include <iosfwd>

#include "cli/cli_common.hpp"

namespace zephora::cli {

int RunFormatCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunFormatDateCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunTrendCommand(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace zephora::cli
