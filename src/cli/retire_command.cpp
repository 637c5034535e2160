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
  std::size_t i = 0;
  if (i < args.size() && args[i] == "--mode") {
    if (i + 1 >= args.size()) {
      return RetireUsage(err);
    }
    if (args[i + 1] == "fixed") {
      SetUpWithdrawalChoice(state, WithdrawalChoice::FixedAmount);
    } else if (args[i + 1] != "percentage") {
      err << "zephora-cli retire: unknown mode: " << args[i + 1] << "\n";
      return RetireUsage(err);
    }
    i += 2;
  }
  for (; i < args.size(); ++i) {
    if (!TypeIntoField(args[i], kRetirementFields, state, messages, err)) {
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
