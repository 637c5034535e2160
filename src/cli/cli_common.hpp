// What every subcommand of zephora-cli shares: its arguments, its exit codes
// and how it prints a grid and the message boxes a run showed.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.hpp"

namespace zephora::cli {

using Args = std::vector<std::string>;

// Exit codes: a result was printed (a refused Calculate included: its message
// says so); a file could not be loaded or saved, or the output could not be
// written; the arguments were wrong.
inline constexpr int kDone = 0;
inline constexpr int kFileFailed = 1;
inline constexpr int kUsageError = 2;
// The exit codes as every --help states them.
inline constexpr const char* kExitStatusNote =
    "exit status: 0 done (a calculator's message included), 1 a file or the output could not be read or "
    "written, 2 a usage error";

// The options the calculators' subcommands share: the currency symbol, the
// report with its header and font, and the grid as CSV.
inline constexpr std::string_view kCurrency = "--currency";
inline constexpr std::string_view kReport = "--report";
inline constexpr std::string_view kHeader = "--header";
inline constexpr std::string_view kFont = "--font";
inline constexpr std::string_view kCsv = "--csv";

// Makes sure everything printed to standard output reached it. When it did
// not (a full disk, a closed pipe), says so on standard error and turns the
// exit code 0 into 1; any other exit code stays.
int FinishOutput(int exitCode);

// Prints grid rows 1 up to the last row that has a non-empty cell, one line a
// row, cells separated by a tab.
void PrintGridRows(std::ostream& out, const GridRows& rows);
// "MESSAGE <title>: <text>" for each message box; the lines of a box's text
// end with a plain line end.
void PrintMessages(std::ostream& out, const std::vector<Message>& messages);

}  // namespace zephora::cli
