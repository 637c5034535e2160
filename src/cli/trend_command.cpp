// zephora-cli trend FILE.zph [--sort] [--extract LOW HIGH] [--save OUT.zph]
//                            [--averages] [--units weeks|values] [--date-format FORM]
//                            [--report [--header TEXT] [--font 0-3]] [--force]
//
// Loads a trend data file, applies the operations in the order given, then
// prints the records as the entry form's grid shows them, or with --report
// the entry form's printed listing, and, with --averages, every label of the
// averages screen.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/dates.hpp"
#include "cli/cli_commands.hpp"
#include "cli/command_line.hpp"
#include "printing/recording_ui.hpp"
#include "printing/text_pages.hpp"
#include "trend/averages.hpp"
#include "trend/database_report.hpp"
#include "trend/record_operations.hpp"
#include "trend/sort_extract.hpp"
#include "trend/trend_model.hpp"

namespace zephora::cli {
namespace {

const Usage kUsage{"trend",
                   {{"--sort", "", true},
                    {"--extract", "LOW HIGH", true},
                    {"--save", "OUT.zph", true},
                    {"--averages"},
                    {"--units", "weeks|values"},
                    {"--date-format", "FORM"},
                    {"--report"},
                    {"--header", "TEXT"},
                    {"--font", "0|1|2|3"},
                    {"--force"}},
                   "FILE.zph",
                   {"--sort, --extract and --save run in the order given",
                    "FORM: the short date form, as M/d/yyyy, d/M/yyyy or yyyy-M-d",
                    "--report prints the listing as the printer receives it; --header 1 cancels it",
                    "--save refuses to replace FILE.zph when another program changed it since it was read;",
                    "--force replaces it all the same"}};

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

CalcOutcome Save(SessionState& state, const std::string& path, bool force) {
  CalcOutcome outcome = CheckRecordsToSave(state);
  const auto changed = outcome.completed && !force ? ChangedOnDiskQuestion(state, path) : std::nullopt;
  if (changed) {
    // No one is there to answer: the other program's file stays.
    outcome = CalcOutcome::Failed(Message{" " + std::filesystem::path(path).filename().string() +
                                              " was changed by another program since it was read; not saved "
                                              "(--force replaces it).",
                                          "Saving Error"});
  } else if (outcome.completed) {
    outcome = SaveTrendDatabase(state, path);
  }
  FinishSave(state);
  return outcome;
}

}  // namespace

int RunTrendCommand(const Args& args, std::ostream& out, std::ostream& err) {
  CommandLine parsed;
  if (auto exitCode = ReadCommandLine(args, kUsage, parsed, out, err)) {
    return *exitCode;
  }
  if (parsed.operands.size() != 1) {
    return UsageError(err, kUsage, "takes one trend data file");
  }
  const bool report = parsed.Has("--report");
  if (!report && (parsed.Has("--header") || parsed.Has("--font"))) {
    return UsageError(err, kUsage, "--header and --font go with --report");
  }
  if (const std::string* pattern = parsed.Value("--date-format")) {
    const auto dateForm = ShortDateFormFromPattern(*pattern);
    if (!dateForm) {
      return UsageError(err, kUsage, "not a short date form: " + *pattern);
    }
    SetShortDateForm(*dateForm);
  }

  SessionState state;
  state.CurrencySymbol = "$";
  InitialTrendReset(state);
  int exitCode = kDone;
  const CalcOutcome loaded = LoadTrendDatabase(state, parsed.operands.front());
  PrintMessages(out, loaded.messages);
  if (!loaded.completed) {
    exitCode = kFileFailed;
  }
  for (const auto& operation : parsed.options) {
    if (operation.name == "--sort") {
      const CalcOutcome sorted = state.RecordCount == 0 ? CalcOutcome::Failed(kNoDataMessage) : SortRecords(state);
      PrintMessages(out, sorted.messages);
    } else if (operation.name == "--extract") {
      PrintMessages(out, Extract(state, operation.values[0], operation.values[1]).messages);
    } else if (operation.name == "--save") {
      const CalcOutcome saved = Save(state, operation.values[0], parsed.Has("--force"));
      PrintMessages(out, saved.messages);
      if (!saved.completed && saved.messages != std::vector<Message>{kNoRecordsToSaveMessage}) {
        exitCode = kFileFailed;
      }
    }
  }
  if (report) {
    const std::string* font = parsed.Value("--font");
    state.PrinterFontChoice = font == nullptr ? Int16{0} : static_cast<Int16>(std::stoi(*font));
    const std::string* header = parsed.Value("--header");
    RecordingUi ui(header == nullptr ? "" : *header);
    TextPages job;
    PrintDatabaseListing(state, ui, job);
    job.EndDoc();
    out << job.Text();
    PrintMessages(out, ui.Messages());
  } else {
    PrintGridRows(out, FillRecordGrid(state));
  }
  if (parsed.Has("--averages")) {
    const std::string* units = parsed.Value("--units");
    state.AverageUnits = units != nullptr && *units == "values" ? 1 : 0;
    PrintMessages(out, ComputeAndShowAverages(state).messages);
    for (const auto& name : AveragesLabelOrder()) {
      out << name << '\t' << state.AveragesLabels[name] << '\n';
    }
  }
  return exitCode;
}

}  // namespace zephora::cli
