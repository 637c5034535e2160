// One runner for every calculator subcommand. It opens the calculator's
// screen as a user would (the currency symbol and the mode first, then the
// load), types each NAME=VALUE into the field of that command-line name key
// by key, leaves the field and calculates: once, or once for each
// --run "NAME=VALUE ..." on the same screen. Then it prints what the screen
// shows (or, with --report, the printed report) and one MESSAGE line for
// each message box.
//
// The typing rule is the field's own: a key its filter drops is a usage
// error naming the key and the field; leaving the field checks its limit (the
// field's message, and the limit takes the number's place) and stores the
// number it reads, as on screen.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator.hpp"
#include "cli/command_line.hpp"

namespace zephora::cli {

// What an option or a choice acts on, and what a printer prints.
struct CalculatorRun {
  SessionState& state;
  Calculator& calculator;
  std::vector<Message>& messages;  // every message box, in order
  CalcOutcome outcome = {};        // the last Calculate's
};

// Gives the problem (a usage error) or nullopt.
using RunStep = std::function<std::optional<std::string>(CalculatorRun& run, const std::vector<std::string>& values)>;

// An option that opens the screen in a mode (applied before the load) or
// chooses one on it (after the load, before anything is typed).
struct ModeOption {
  OptionSpec option;
  bool beforeLoad;
  RunStep apply;
};

// A NAME=VALUE that is not typed into a field: a pick from a list that takes
// no typing, or a dialog of the screen. Applied where it stands among the fields.
struct Choice {
  std::string_view name;
  std::string_view valueNames;  // for the usage text
  RunStep apply;                // with the one value
};

using RunPrinter = std::function<void(CalculatorRun& run, std::ostream& out)>;

// The grid as the screen shows it.
void PrintCalculatorGrid(CalculatorRun& run, std::ostream& out);

struct CalculatorCommand {
  std::string_view name;
  std::function<std::unique_ptr<Calculator>()> make;
  std::vector<ModeOption> modes = {};
  std::vector<Choice> choices = {};
  std::string_view runAlias = {};            // another name for --run
  std::string_view planCalculator = {};      // the calculator its plans name; none: its own name
  RunPrinter results = PrintCalculatorGrid;  // printed before the messages
  RunPrinter afterMessages = {};             // printed after them
};

// Besides the fields, --plan FILE takes the options and the inputs of each
// Calculate from a saved plan (a field the plan names that the screen does
// not have is passed over), and --save-plan FILE keeps what the arguments
// gave as a plan once every value was typed.
int RunCalculatorCommand(const CalculatorCommand& command, const Args& args, std::ostream& out, std::ostream& err);

}  // namespace zephora::cli
