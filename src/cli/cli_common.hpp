// Helpers shared by the subcommands of zephora-cli.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/outcome.hpp"
#include "base/values.hpp"

namespace zephora::cli {

using Args = std::vector<std::string>;

// Exit code for bad arguments; the caller has written a usage line to stderr.
inline constexpr int kUsageError = 2;

// Splits "name=value" into its two halves; nullopt without "=".
std::optional<std::pair<std::string, std::string>> SplitAssignment(const std::string& argument);
// Splits a --run/--entry text of blank-separated name=value items.
std::vector<std::string> SplitWords(const std::string& text);
// The number a typed field would store for this text; nullopt beyond the currency range.
std::optional<Currency> FieldValue(const std::string& text);

// Prints grid rows 1 up to the last row that has a non-empty cell, one line a
// row, cells separated by a tab.
void PrintGridRows(std::ostream& out, const GridRows& rows);
// "MESSAGE <title>: <text>" for each message box.
void PrintMessages(std::ostream& out, const std::vector<Message>& messages);

}  // namespace zephora::cli
