// zephora-cli format VALUE MASK / format-date YYYY-MM-DD MASK
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "base/dates.hpp"
#include "base/format.hpp"
#include "base/number_text.hpp"
#include "cli/cli_commands.hpp"
#include "cli/command_line.hpp"

namespace zephora::cli {
namespace {

// A number given on the command line, read in full: "-1234.5", "1e-3". A
// number too small to hold ("1e-310" and below) is read as the nearest value
// held, down to 0; one too large for any value ("1e400") is refused.
std::optional<double> ParseNumberArgument(const std::string& text) {
  if (text.empty()) {
    return std::nullopt;
  }
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) {
    return std::nullopt;
  }
  if (errno == ERANGE && std::isinf(value)) {
    return std::nullopt;
  }
  return value;
}

// Reads the two operands of a format subcommand; an exit code when it cannot go on.
std::optional<int> ReadValueAndMask(const Args& args, const Usage& usage, CommandLine& parsed, std::ostream& out,
                                    std::ostream& err) {
  if (auto exitCode = ReadCommandLine(args, usage, parsed, out, err)) {
    return exitCode;
  }
  if (parsed.operands.size() != 2) {
    return UsageError(err, usage, "takes two arguments, not " + std::to_string(parsed.operands.size()));
  }
  return std::nullopt;
}

}  // namespace

int RunFormatCommand(const Args& args, std::ostream& out, std::ostream& err) {
  static const Usage kUsage{"format", {}, "VALUE MASK", {"prints VALUE with the display format MASK"}};
  CommandLine parsed;
  if (auto exitCode = ReadValueAndMask(args, kUsage, parsed, out, err)) {
    return *exitCode;
  }
  const auto value = ParseNumberArgument(parsed.operands[0]);
  if (!value) {
    return UsageError(err, kUsage, "not a number: " + parsed.operands[0]);
  }
  try {
    out << Format(*value, parsed.operands[1]) << '\n';
  } catch (const OverflowError&) {
    // A value the mask cannot write (NaN, infinity, a day outside the years
    // 100 to 9999) ends as a calculation's error does.
    PrintMessages(out, {kWrongEntryMessage});
  }
  return kDone;
}

int RunFormatDateCommand(const Args& args, std::ostream& out, std::ostream& err) {
  static const Usage kUsage{"format-date", {}, "YYYY-MM-DD MASK", {"prints the date with the display format MASK"}};
  CommandLine parsed;
  if (auto exitCode = ReadValueAndMask(args, kUsage, parsed, out, err)) {
    return *exitCode;
  }
  const std::string& text = parsed.operands[0];
  const auto date = ParseDate(text);
  if (!date || text.size() != 10 || text[4] != '-') {
    return UsageError(err, kUsage, "not a date in the form YYYY-MM-DD: " + text);
  }
  out << Format(*date, parsed.operands[1]) << '\n';
  return kDone;
}

}  // namespace zephora::cli
