// The one reading of a subcommand's arguments: its options ("--name" and the
// values that follow it) in the order given, and its operands (everything
// else, a negative number included). Every subcommand declares its options as
// a table and reads them here, so a missing value, an unknown option or a
// value outside an option's choices is answered the same way everywhere.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_common.hpp"

namespace zephora::cli {

struct OptionSpec {
  std::string_view name;             // "--mode"
  std::string_view valueNames = {};  // the values that follow, by blanks: "SYM", "LOW HIGH"; none: a flag.
                                     // A value name with "|" lists the only values taken: "planning|compare".
  bool repeats = false;              // may be given again; each is kept, in order
  std::string_view alias = {};       // another name for it
};

struct GivenOption {
  std::string_view name;  // the spec's name, also when given by its alias
  std::vector<std::string> values;
};

struct CommandLine {
  std::vector<GivenOption> options;  // in the order given
  std::vector<std::string> operands;

  bool Has(std::string_view name) const;
  // The first value of the option's last occurrence, or nullptr.
  const std::string* Value(std::string_view name) const;
};

// A subcommand's usage: its name, options and operands, and lines that
// explain them.
struct Usage {
  std::string_view command;
  std::vector<OptionSpec> options;
  std::string operands;            // "VALUE MASK", "[NAME=VALUE]..."
  std::vector<std::string> notes;  // printed below the usage line, indented

  std::string Text() const;
};

// The words of a text between any of the separators; no empty words.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators);

// Prints "zephora-cli COMMAND: PROBLEM" and the usage to `err`; the usage-error exit code.
int UsageError(std::ostream& err, const Usage& usage, std::string_view problem);

// Reads the arguments by the usage's options. --help prints the usage to
// `out` and gives exit code 0; a problem is a usage error. nullopt when the
// subcommand goes on with `parsed`.
std::optional<int> ReadCommandLine(const Args& args, const Usage& usage, CommandLine& parsed, std::ostream& out,
                                   std::ostream& err);

// The report's options: --header and --font go only with --report, and --csv
// never does. The usage error's exit code when they are broken, else nullopt.
std::optional<int> ReportOptionsError(const CommandLine& parsed, const Usage& usage, std::ostream& err);

}  // namespace zephora::cli
