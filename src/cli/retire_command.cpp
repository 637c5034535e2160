// zephora-cli retire [--mode percentage|fixed] capital=… rate=… withdraw=… years=…
#include <iostream>

#include "cli/calculator_fields.hpp"
#include "cli/cli_commands.hpp"
#include "retire/retirement_engine.hpp"

namespace zephora::cli {
namespace {

// The years field is hidden in the fixed amount mode; what is typed for it
// is stored but not read there.
constexpr FieldSpec kRetirementFields[] = {
    {"capital", 1, KeyFilter::Number, 0},
    {"rate", 2, KeyFilter::Number, 0},
    {"withdraw", 3, KeyFilter::Number, 0},
    {"years", 4, KeyFilter::Digits, 50},
};

int RetireUsage(std::ostream& err) {
  err << "usage: zephora-cli retire [--mode percentage|fixed] " << FieldList(kRetirementFields) << "\n";
  return kUsageError;
}

}  // namespace

int RunRetireCommand(const Args& args, std::ostream& out, std::ostream& err) {
  SessionState state;
  state.CurrencySymbol = "$";
  LoadRetirementDefaults(state);
  std::vector<Message> messages;
  // The mode is chosen first wherever it stands, as choosing it on the screen
  // puts its defaults into the fields before anything is typed.
  std::vector<std::string> typed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--mode") {
      typed.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) {
      return RetireUsage(err);
    }
    const std::string& mode = args[++i];
    if (mode == "fixed") {
      SetUpWithdrawalChoice(state, WithdrawalChoice::FixedAmount);
    } else if (mode == "percentage") {
      SetUpWithdrawalChoice(state, WithdrawalChoice::Percentage);
    } else {
      err << "zephora-cli retire: unknown mode: " << mode << "\n";
      return RetireUsage(err);
    }
  }
  for (const auto& argument : typed) {
    if (!TypeIntoField(argument, kRetirementFields, state, messages, err)) {
      return RetireUsage(err);
    }
  }
  const CalcOutcome outcome = RunRetirementIncome(state);
  if (outcome.completed) {
    PrintGridRows(out, RetirementGridRows(state));
  }
  messages.insert(messages.end(), outcome.messages.begin(), outcome.messages.end());
  PrintMessages(out, messages);
  return 0;
}

}  // namespace zephora::cli
