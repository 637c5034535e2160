// zephora-cli trend FILE.zph [--sort] [--extract LOW HIGH] [--save OUT.zph]
//                            [--averages] [--units weeks|values] [--date-format FORM]
//
// Loads a trend data file, applies the operations in the order given, then
// prints the records as the entry form's grid shows them and, with
// --averages, every label of the averages screen.
#include <iostream>
#include <string>
#include <vector>

#include "base/dates.hpp"
#include "cli/cli_commands.hpp"
#include "trend/averages.hpp"
#include "trend/record_operations.hpp"
#include "trend/sort_extract.hpp"
#include "trend/trend_model.hpp"

namespace zephora::cli {
namespace {

constexpr const char* kUsage =
    "usage: zephora-cli trend FILE.zph [--sort] [--extract LOW HIGH] [--save OUT.zph] [--averages]\n"
    "                         [--units weeks|values] [--date-format M/d/yyyy|d/M/yyyy|yyyy-M-d]\n";

struct Operation {
  enum class Kind { Sort, Extract, Save };
  Kind kind;
  std::string first;
  std::string second;
};

// Message boxes join their lines with CR LF; a terminal wants plain line ends.
void Print(std::ostream& out, const CalcOutcome& outcome) {
  std::vector<Message> messages = outcome.messages;
  for (auto& message : messages) {
    for (auto at = message.text.find("\r\n"); at != std::string::npos; at = message.text.find("\r\n", at)) {
      message.text.erase(at, 1);
    }
  }
  PrintMessages(out, messages);
}

CalcOutcome Extract(SessionState& state, const std::string& low, const std::string& high) {
  if (state.RecordCount == 0) {
    return CalcOutcome::Failed(kNoDataMessage);
  }
  // As a user fills the dialog: the low box, then the high box.
  CalcOutcome outcome;
  const ExtractBoxes boxes = OpenExtractDialog(state);
  state.EditFlag = 1;
  const ExtractBoxLeft lowLeft = LeaveLowRecNo(state, low);
  if (lowLeft.message) outcome.messages.push_back(*lowLeft.message);
  state.EditFlag = 1;
  const ExtractBoxLeft highLeft = LeaveHighRecNo(state, high, lowLeft.text);
  if (highLeft.message) outcome.messages.push_back(*highLeft.message);
  (void)boxes;
  const CalcOutcome extracted = ExtractRecords(state);
  outcome.messages.insert(outcome.messages.end(), extracted.messages.begin(), extracted.messages.end());
  outcome.completed = extracted.completed;
  return outcome;
}

CalcOutcome Save(SessionState& state, const std::string& path) {
  CalcOutcome outcome = CheckRecordsToSave(state);
  if (outcome.completed) {
    outcome = SaveTrendDatabase(state, path);
  }
  FinishSave(state);
  return outcome;
}

}  // namespace

int RunTrendCommand(const Args& args, std::ostream& out, std::ostream& err) {
  std::string file;
  std::vector<Operation> operations;
  bool averages = false;
  Int16 units = 0;
  std::optional<ShortDateForm> dateForm;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasNext = i + 1 < args.size();
    if (arg == "--sort") {
      operations.push_back({Operation::Kind::Sort, "", ""});
    } else if (arg == "--extract" && i + 2 < args.size()) {
      operations.push_back({Operation::Kind::Extract, args[i + 1], args[i + 2]});
      i += 2;
    } else if (arg == "--save" && hasNext) {
      operations.push_back({Operation::Kind::Save, args[++i], ""});
    } else if (arg == "--averages") {
      averages = true;
    } else if (arg == "--units" && hasNext && (args[i + 1] == "weeks" || args[i + 1] == "values")) {
      units = args[++i] == "values" ? 1 : 0;
    } else if (arg == "--date-format" && hasNext) {
      dateForm = ShortDateFormFromPattern(args[++i]);
      if (!dateForm) {
        err << "zephora-cli trend: not a short date form: " << args[i] << "\n" << kUsage;
        return kUsageError;
      }
    } else if (arg.rfind("--", 0) != 0 && file.empty()) {
      file = arg;
    } else {
      err << "zephora-cli trend: unexpected argument: " << arg << "\n" << kUsage;
      return kUsageError;
    }
  }
  if (file.empty()) {
    err << kUsage;
    return kUsageError;
  }
  if (dateForm) {
    SetShortDateForm(*dateForm);
  }

  SessionState state;
  state.CurrencySymbol = "$";
  InitialTrendReset(state);
  int exitCode = 0;
  const CalcOutcome loaded = LoadTrendDatabase(state, file);
  Print(out, loaded);
  if (!loaded.completed) {
    exitCode = 1;
  }
  for (const auto& operation : operations) {
    switch (operation.kind) {
      case Operation::Kind::Sort:
        Print(out, state.RecordCount == 0 ? CalcOutcome::Failed(kNoDataMessage) : SortRecords(state));
        break;
      case Operation::Kind::Extract:
        Print(out, Extract(state, operation.first, operation.second));
        break;
      case Operation::Kind::Save: {
        const CalcOutcome saved = Save(state, operation.first);
        Print(out, saved);
        if (!saved.completed && saved.messages != std::vector<Message>{kNoRecordsToSaveMessage}) {
          exitCode = 1;
        }
        break;
      }
    }
  }
  PrintGridRows(out, FillRecordGrid(state));
  if (averages) {
    state.AverageUnits = units;
    Print(out, ComputeAndShowAverages(state));
    for (const auto& name : AveragesLabelOrder()) {
      out << name << '\t' << state.AveragesLabels[name] << '\n';
    }
  }
  return exitCode;
}

}  // namespace zephora::cli
