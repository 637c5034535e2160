// zephora-cli retire|capital --history: the plan of the calculator's fields
// tested against every period of the returns data and, with --simulate,
// against Monte Carlo paths.
#pragma once

#include <iosfwd>

#include "cli/cli_common.hpp"
#include "retire/history_test.hpp"

namespace zephora::cli {

inline constexpr const char* kHistoryOption = "--history";

// True when the arguments ask for the history test.
bool AsksForHistory(const Args& args);

int RunHistoryCommand(HistoryCaller caller, const Args& args, std::ostream& out, std::ostream& err);

}  // namespace zephora::cli
