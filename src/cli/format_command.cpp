// zephora-cli format VALUE MASK / format-date YYYY-MM-DD MASK
#include <iostream>

#include "base/dates.hpp"
#include "base/format.hpp"
#include "base/number_text.hpp"
#include "cli/cli_commands.hpp"

namespace zephora::cli {
namespace {

// A number given on the command line, read in full: "-1234.5", "1e-3".
std::optional<double> ParseNumberArgument(const std::string& text) {
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    if (used != text.size()) {
      return std::nullopt;
    }
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

int RunFormatCommand(const Args& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) {
    err << "usage: zephora-cli format VALUE MASK\n";
    return kUsageError;
  }
  const auto value = ParseNumberArgument(args[0]);
  if (!value) {
    err << "zephora-cli format: not a number: " << args[0] << "\n";
    return kUsageError;
  }
  out << Format(*value, args[1]) << '\n';
  return 0;
}

int RunFormatDateCommand(const Args& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) {
    err << "usage: zephora-cli format-date YYYY-MM-DD MASK\n";
    return kUsageError;
  }
  const auto date = ParseDate(args[0]);
  if (!date || args[0].size() != 10 || args[0][4] != '-') {
    err << "zephora-cli format-date: not a date in the form YYYY-MM-DD: " << args[0] << "\n";
    return kUsageError;
  }
  out << Format(*date, args[1]) << '\n';
  return 0;
}

}  // namespace zephora::cli
