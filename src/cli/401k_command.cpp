// zephora-cli 401k balance=… salary=… employee=… company=… raise=… return=… inflation=… years=…
#include <iostream>

#include "cli/calculator_fields.hpp"
#include "cli/cli_commands.hpp"
#include "plan401k/plan401k_engine.hpp"

namespace zephora::cli {
namespace {

// Every field of the 401(k) planner takes the number filter, the years too.
constexpr FieldSpec kPlan401KFields[] = {
    {"balance", 1, KeyFilter::Number, 0},   {"salary", 2, KeyFilter::Number, 0}, {"employee", 3, KeyFilter::Number, 0},
    {"company", 4, KeyFilter::Number, 0},   {"raise", 5, KeyFilter::Number, 0},  {"return", 6, KeyFilter::Number, 0},
    {"inflation", 7, KeyFilter::Number, 0}, {"years", 8, KeyFilter::Number, 50},
};

}  // namespace

int RunPlan401KCommand(const Args& args, std::ostream& out, std::ostream& err) {
  SessionState state;
  state.CurrencySymbol = "$";
  LoadPlan401KDefaults(state);
  std::vector<Message> messages;
  for (const auto& argument : args) {
    if (!TypeIntoField(argument, kPlan401KFields, state, messages, err)) {
      err << "usage: zephora-cli 401k " << FieldList(kPlan401KFields) << "\n";
      return kUsageError;
    }
  }
  const CalcOutcome outcome = RunPlan401K(state);
  if (outcome.completed) {
    PrintGridRows(out, Plan401KGridRows(state));
  }
  messages.insert(messages.end(), outcome.messages.begin(), outcome.messages.end());
  PrintMessages(out, messages);
  return 0;
}

}  // namespace zephora::cli
