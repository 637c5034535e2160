// zephora-cli growth --entry "cost=… value=… years=… name=…" [--entry …]
// Each entry is one Calculate on the same screen: a field not named in an
// entry keeps what it held, as it does on the screen, and the table grows.
#include <iostream>

#include "base/number_text.hpp"
#include "cli/calculator_fields.hpp"
#include "cli/cli_commands.hpp"
#include "growth/growth_engine.hpp"

namespace zephora::cli {
namespace {

constexpr FieldSpec kGrowthFields[] = {
    {"cost", 1, KeyFilter::Number, 0},
    {"value", 2, KeyFilter::Number, 0},
    {"years", 3, KeyFilter::Digits, 50},
};

int GrowthUsage(std::ostream& err) {
  err << "usage: zephora-cli growth --entry \"" << FieldList(kGrowthFields) << " name=TEXT\" [--entry …]\n";
  return kUsageError;
}

bool IsFieldAssignment(const std::string& word) {
  const auto assignment = SplitAssignment(word);
  if (!assignment) {
    return false;
  }
  if (assignment->first == "name") {
    return true;
  }
  for (const auto& field : kGrowthFields) {
    if (field.name == assignment->first) {
      return true;
    }
  }
  return false;
}

// Types one entry's items into the fields. The name may hold blanks: every
// word up to the next field's name=value belongs to it.
bool TypeEntry(const std::string& entry, SessionState& state, std::string& name, std::vector<Message>& messages,
               std::ostream& err) {
  const auto words = SplitWords(entry);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto assignment = SplitAssignment(words[i]);
    if (assignment && assignment->first == "name") {
      std::string typed = assignment->second;
      while (i + 1 < words.size() && !IsFieldAssignment(words[i + 1])) {
        typed += " " + words[++i];
      }
      name = FirstCharacters(typed, kNameLength);  // the field takes no more
      continue;
    }
    if (!TypeIntoField(words[i], kGrowthFields, state, messages, err)) {
      return false;
    }
  }
  return true;
}

}  // namespace

int RunGrowthCommand(const Args& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--entry" || i + 1 >= args.size()) {
      return GrowthUsage(err);
    }
    entries.push_back(args[++i]);
  }
  if (entries.empty()) {
    return GrowthUsage(err);
  }
  SessionState state;
  state.CurrencySymbol = "$";
  FindCompoundTable table;
  LoadFindCompoundDefaults(state, table);
  std::string name = kDefaultInvestmentName;
  std::vector<Message> messages;
  for (const auto& entry : entries) {
    if (!TypeEntry(entry, state, name, messages, err)) {
      return GrowthUsage(err);
    }
    const CalcOutcome outcome = RunFindCompound(state, table, name);
    messages.insert(messages.end(), outcome.messages.begin(), outcome.messages.end());
  }
  PrintGridRows(out, FindCompoundGridRows(table));
  PrintMessages(out, messages);
  return 0;
}

}  // namespace zephora::cli
