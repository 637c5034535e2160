// zephora-cli capital capital=… rate=… years=…
#include <iostream>

#include "cli/calculator_fields.hpp"
#include "cli/cli_commands.hpp"
#include "retire/capital_engine.hpp"

namespace zephora::cli {
namespace {

constexpr FieldSpec kCapitalFields[] = {
    {"capital", 1, KeyFilter::Number, 0},
    {"rate", 2, KeyFilter::Number, 0},
    {"years", 3, KeyFilter::Digits, 50},
};

}  // namespace

int RunCapitalCommand(const Args& args, std::ostream& out, std::ostream& err) {
  SessionState state;
  state.CurrencySymbol = "$";
  LoadCapitalDefaults(state);
  std::vector<Message> messages;
  for (const auto& argument : args) {
    if (!TypeIntoField(argument, kCapitalFields, state, messages, err)) {
      err << "usage: zephora-cli capital " << FieldList(kCapitalFields) << "\n";
      return kUsageError;
    }
  }
  const CalcOutcome outcome = RunCapitalRequired(state);
  if (outcome.completed) {
    PrintGridRows(out, CapitalGridRows(state));
  }
  messages.insert(messages.end(), outcome.messages.begin(), outcome.messages.end());
  PrintMessages(out, messages);
  return 0;
}

}  // namespace zephora::cli
