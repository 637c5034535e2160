// zephora-cli trend FILE.zph [--sort] [--extract LOW HIGH] [--save OUT.zph]
//                            [--averages] [--units weeks|values] [--date-format FORM]
//                            [--report [--header TEXT] [--font 0-3]] [--force]
//                            [--import PRICES [--date-column NAME] [--price-column NAME]
//                             [--date-order dmy|mdy] [--replace]] [--export-csv OUT.csv]
//
// With --import, FILE may be "-": a new empty database, titled after the
// price file.
//
// Loads a trend data file, applies the operations in the order given, then
// prints the records as the entry form's grid shows them, or with --report
// the entry form's printed listing, and, with --averages, every label of the
// averages screen.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "base/dates.hpp"
#include "cli/cli_commands.hpp"
#include "cli/command_line.hpp"
#include "printing/recording_ui.hpp"
#include "printing/text_pages.hpp"
#include "trend/averages.hpp"
#include "trend/database_report.hpp"
#include "trend/price_export.hpp"
#include "trend/price_import.hpp"
#include "trend/record_operations.hpp"
#include "trend/sort_extract.hpp"
#include "trend/trend_model.hpp"

namespace zephora::cli {
namespace {

// The entries marked true are the operations that RunTrendCommand's loop carries out in the order
// given. The others are looked up by name and hold for the whole run, wherever they stand.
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
                    {"--force"},
                    {"--import", "PRICES", true},
                    {"--date-column", "NAME"},
                    {"--price-column", "NAME"},
                    {"--date-order", "dmy|mdy"},
                    {"--replace"},
                    {"--export-csv", "OUT.csv", true}},
                   "FILE.zph|-",
                   {"--sort, --extract and --save run in the order given",
                    "FORM: the short date form, as M/d/yyyy, d/M/yyyy or yyyy-M-d",
                    "--report prints the listing as the printer receives it; --header 1 cancels it",
                    "--save refuses to replace FILE.zph when another program changed it since it was read;",
                    "--force replaces it all the same",
                    "--import adds the weeks of a price file the database lacks (--replace: replaces the records);",
                    "  FILE - starts a new database; --export-csv writes the records as a price file"}};

// Carries out the extraction as the dialog would. Messages come back in the order low box, high
// box, extraction, but completed is taken from the extraction alone.
CalcOutcome Extract(SessionState& state, const std::string& low, const std::string& high) {
  if (state.RecordCount == 0) {
    return CalcOutcome::Failed(kNoDataMessage);
  }
  // As a user fills the dialog: the low box, then the high box.
  CalcOutcome outcome;
  const ExtractBoxes boxes = OpenExtractDialog(state);
  // The flag is set before each box is left, so the second box does not depend on what leaving the
  // first did to it.
  state.EditFlag = 1;
  const ExtractBoxLeft lowLeft = LeaveLowRecNo(state, low);
  if (lowLeft.message) outcome.messages.push_back(*lowLeft.message);
  state.EditFlag = 1;
  // The high box is given the low box's text as it stood after leaving, not the raw argument.
  const ExtractBoxLeft highLeft = LeaveHighRecNo(state, high, lowLeft.text);
  if (highLeft.message) outcome.messages.push_back(*highLeft.message);
  (void)boxes;
  const CalcOutcome extracted = ExtractRecords(state);
  outcome.messages.insert(outcome.messages.end(), extracted.messages.begin(), extracted.messages.end());
  outcome.completed = extracted.completed;
  return outcome;
}

// Checks the records, then the file on disk, and writes only when both allow it.
CalcOutcome Save(SessionState& state, const std::string& path, bool force) {
  CalcOutcome outcome = CheckRecordsToSave(state);
  // The disk is asked about only when there are records to save and --force is absent; otherwise
  // changed stays empty.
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
  // Runs on every path, whether the save was carried out, refused or failed.
  FinishSave(state);
  return outcome;
}

// The price files of every --import, read before anything else runs, so
// that a file that cannot be read stops the command before anything is
// written. nullopt after the reason went to `err`.
std::optional<std::vector<PriceFileReading>> ReadPriceFiles(const CommandLine& parsed, std::ostream& err) {
  // One set of choices serves every price file of the command.
  PriceImportChoices choices;
  if (const std::string* name = parsed.Value("--date-column")) choices.dateColumnName = *name;
  if (const std::string* name = parsed.Value("--price-column")) choices.priceColumnName = *name;
  const std::string* order = parsed.Value("--date-order");
  // Without --date-order the default order applies; any value other than "dmy" means month first.
  choices.dateOrder = order == nullptr  ? DefaultPriceDateOrder()
                      : *order == "dmy" ? PriceDateOrder::DayMonth
                                        : PriceDateOrder::MonthDay;
  std::vector<PriceFileReading> readings;
  for (const auto& operation : parsed.options) {
    if (operation.name != "--import") continue;
    // Readings are stored in the order of the --import options, one for each, which the operation
    // loop relies on when it counts through them. The reading is stored before the check so that
    // its refusal text can be printed.
    readings.push_back(ReadPriceFile(operation.values[0], choices));
    if (!readings.back().Readable()) {
      err << "zephora-cli trend: " << operation.values[0] << ": " << readings.back().refusal << '\n';
      return std::nullopt;
    }
  }
  return readings;
}

}  // namespace

// Messages go to the output as each step runs, and exitCode remembers a file failure while later
// steps go on. Only a refused import ends the run at once after loading.
int RunTrendCommand(const Args& args, std::ostream& out, std::ostream& err) {
  CommandLine parsed;
  if (auto exitCode = ReadCommandLine(args, kUsage, parsed, out, err)) {
    return *exitCode;
  }
  if (parsed.operands.size() != 1) {
    return UsageError(err, kUsage, "takes one trend data file");
  }
  if (auto exitCode = ReportOptionsError(parsed, kUsage, err)) {
    return *exitCode;
  }
  const bool report = parsed.Has(kReport);
  // Set before any file is read or row printed, so that one date form holds for the whole run.
  if (const std::string* pattern = parsed.Value("--date-format")) {
    const auto dateForm = ShortDateFormFromPattern(*pattern);
    if (!dateForm) {
      return UsageError(err, kUsage, "not a short date form: " + *pattern);
    }
    SetShortDateForm(*dateForm);
  }

  const bool importing = parsed.Has("--import");
  const bool newDatabase = parsed.operands.front() == "-";
  // A new database has no records of its own, so without an import there would be nothing to work
  // on.
  if (newDatabase && !importing) {
    return UsageError(err, kUsage, "- (a new database) goes with --import");
  }
  if (!importing && (parsed.Has("--date-column") || parsed.Has("--price-column") || parsed.Has("--date-order") ||
                     parsed.Has("--replace"))) {
    return UsageError(err, kUsage, "--date-column, --price-column, --date-order and --replace go with --import");
  }
  // Without any --import this gives an empty list, not nullopt, so the command goes on.
  const auto priceFiles = ReadPriceFiles(parsed, err);
  if (!priceFiles) {
    return kFileFailed;
  }
  std::size_t nextPriceFile = 0;

  SessionState state;
  state.CurrencySymbol = "$";
  InitialTrendReset(state);
  int exitCode = kDone;
  // For "-" the state simply stays as InitialTrendReset left it.
  if (!newDatabase) {
    const CalcOutcome loaded = LoadTrendDatabase(state, parsed.operands.front());
    PrintMessages(out, loaded.messages);
    if (!loaded.completed) {
      // A failed load sets the exit code but does not return: the operations below still run on
      // the state as it stands.
      exitCode = kFileFailed;
    }
  }
  const PriceMerge merge = parsed.Has("--replace") ? PriceMerge::ReplaceRecords : PriceMerge::AddMissingWeeks;
  for (const auto& operation : parsed.options) {
    if (operation.name == "--import") {
      // nextPriceFile moves on once for each import, so the second --import gets the second
      // reading. The file is not read again here.
      const CalcOutcome imported =
          ImportPrices(state, (*priceFiles)[nextPriceFile++], merge, TitleFromPriceFileName(operation.values[0]));
      PrintMessages(out, imported.messages);
      if (!imported.completed) {
        return kFileFailed;  // nothing after a refused import runs, so nothing is saved
      }
    } else if (operation.name == "--export-csv") {
      const CalcOutcome exported = ExportPricesCsv(state, operation.values[0]);
      PrintMessages(out, exported.messages);
      // Having no data to export is reported but is not a file failure. The exit code changes only
      // when the messages are anything other than that single one.
      if (!exported.completed && exported.messages != std::vector<Message>{kNoDataMessage}) {
        exitCode = kFileFailed;
      }
    } else if (operation.name == "--sort") {
      // SortRecords is not called for an empty database; the no-data message takes its place.
      const CalcOutcome sorted = state.RecordCount == 0 ? CalcOutcome::Failed(kNoDataMessage) : SortRecords(state);
      PrintMessages(out, sorted.messages);
    } else if (operation.name == "--extract") {
      // Only the messages are used, so an extraction that fails does not change the exit code.
      PrintMessages(out, Extract(state, operation.values[0], operation.values[1]).messages);
    } else if (operation.name == "--save") {
      const CalcOutcome saved = Save(state, operation.values[0], parsed.Has("--force"));
      PrintMessages(out, saved.messages);
      // As with the export, having no records to save leaves the exit code alone; a refused or
      // failed write sets kFileFailed.
      if (!saved.completed && saved.messages != std::vector<Message>{kNoRecordsToSaveMessage}) {
        exitCode = kFileFailed;
      }
    }
  }
  // The listing takes the place of the grid, and both show the records as the operations above
  // left them.
  if (report) {
    const std::string* font = parsed.Value("--font");
    // Without --font the choice is 0. std::stoi throws on text that is no number, so the value
    // must have been checked by now.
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
    // Only "values" gives 1; "weeks" and a missing option both give 0. This has to be set before
    // the averages are computed from the state.
    state.AverageUnits = units != nullptr && *units == "values" ? 1 : 0;
    PrintMessages(out, ComputeAndShowAverages(state).messages);
    // The labels are read from the state after the computation, in the order of the name list, one
    // name and value to a line.
    for (const auto& name : AveragesLabelOrder()) {
      out << name << '\t' << state.AveragesLabels[name] << '\n';
    }
  }
  return exitCode;
}

}  // namespace zephora::cli
