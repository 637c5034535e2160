// zephora-cli mortgage / mortgage-chart: the mortgage and loan calculator on a
// fresh screen with its defaults, the inputs typed as the fields take them.
#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>

#include "base/dates.hpp"
#include "base/format.hpp"
#include "base/number_text.hpp"
#include "charts/mortgage_chart_series.hpp"
#include "cli/cli_commands.hpp"
#include "mortgage/additional_payments.hpp"
#include "mortgage/amortisation_engine.hpp"
#include "mortgage/mortgage_choices.hpp"
#include "mortgage/mortgage_defaults.hpp"
#include "mortgage/mortgage_grid.hpp"
#include "mortgage/payment_dates.hpp"

namespace zephora::cli {
namespace {

constexpr const char* kUsage =
    "usage: zephora-cli mortgage|mortgage-chart [--kind mortgage|loan] [--view annual|all]\n"
    "       [--first-payment YYYY-MM-DD] principal=AMOUNT rate=PERCENT term=YEARS|MONTHS\n"
    "       compounding=Monthly|Bimonthly|Quarterly|Semiannual|Annual\n"
    "       frequency=Monthly|Semimonthly|2Weeks|1Week|BiweeklyAcc|WeeklyAcc\n"
    "       days=365.25|365|364|363|362|361|360 extra=YEAR:AMOUNT,...\n";

const std::map<std::string, std::size_t> kCompoundingNames = {
    {"Monthly", 0}, {"Bimonthly", 1}, {"Quarterly", 2}, {"Semiannual", 3}, {"Annual", 4}};
const std::map<std::string, std::size_t> kFrequencyNames = {{"Monthly", 0}, {"Semimonthly", 1}, {"2Weeks", 2},
                                                            {"1Week", 3},   {"BiweeklyAcc", 4}, {"WeeklyAcc", 5}};

// The text a field holds after these keys were typed: the keys its filter drops are not taken.
std::string Typed(const std::string& text, int (*filter)(int)) {
  std::string kept;
  for (const char ch : text) {
    if (filter(static_cast<unsigned char>(ch)) != 0) {
      kept.push_back(ch);
    }
  }
  return kept;
}

bool AllDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
}

bool IsoDateShape(const std::string& text) {
  return text.size() == 10 && text[4] == '-' && text[7] == '-' && AllDigits(text.substr(0, 4)) &&
         AllDigits(text.substr(5, 2)) && AllDigits(text.substr(8, 2));
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) {
      return parts;
    }
    start = end + 1;
  }
}

struct MortgageRun {
  SessionState state;
  MortgageResults results;
  CalcOutcome outcome;
  std::vector<Message> messages;  // every message box, in order
};

// Reads the arguments and runs Calculate; false (with a message on err) on bad arguments.
bool RunMortgage(const Args& args, const char* command, MortgageRun& run, std::ostream& err) {
  auto usageError = [&](const std::string& what) {
    err << "zephora-cli " << command << ": " << what << "\n" << kUsage;
    return false;
  };
  Int16 kind = kMortgageKind;
  bool allView = false;
  std::optional<std::string> firstPayment;
  std::map<std::string, std::string> inputs;
  for (std::size_t a = 0; a < args.size(); ++a) {
    const std::string& arg = args[a];
    if (arg == "--kind" || arg == "--view" || arg == "--first-payment") {
      if (a + 1 >= args.size()) {
        return usageError(arg + " needs a value");
      }
      const std::string& value = args[++a];
      if (arg == "--kind") {
        if (value != "mortgage" && value != "loan") {
          return usageError("--kind is mortgage or loan");
        }
        kind = value == "loan" ? kLoanKind : kMortgageKind;
      } else if (arg == "--view") {
        if (value != "annual" && value != "all") {
          return usageError("--view is annual or all");
        }
        allView = value == "all";
      } else {
        if (!IsoDateShape(value)) {
          return usageError("--first-payment takes a date as YYYY-MM-DD");
        }
        firstPayment = value;
      }
      continue;
    }
    const auto assignment = SplitAssignment(arg);
    static const std::vector<std::string> kNames = {"principal", "rate", "term", "compounding",
                                                    "frequency", "days", "extra"};
    if (!assignment || std::find(kNames.begin(), kNames.end(), assignment->first) == kNames.end()) {
      return usageError("unknown argument: " + arg);
    }
    inputs[assignment->first] = assignment->second;
  }

  SessionState& state = run.state;
  state.CurrencySymbol = "$";
  state.TodayText = ShortDateText(Today());
  LoadMortgageDefaults(state, kind);
  if (allView) {
    state.ScreenMode = 2;
  }

  // The three entry fields, in the order Enter moves through them.
  for (const auto& [name, element] : {std::pair{"principal", 1}, std::pair{"rate", 2}}) {
    if (const auto it = inputs.find(name); it != inputs.end()) {
      const auto value = FieldValue(Typed(it->second, FilterNumberKey));
      if (!value) {
        return usageError(std::string(name) + " is beyond the range of an amount: " + it->second);
      }
      state.InputValues[element] = *value;
    }
  }
  if (const auto it = inputs.find("term"); it != inputs.end()) {
    const std::string typed = Typed(it->second, FilterDigitKey);
    if (typed.size() > 6) {
      return usageError("term is too long: " + it->second);
    }
    const TermEntry entry = LeaveTermField(state, typed);
    if (entry.message) {
      run.messages.push_back(*entry.message);
    }
  }

  MortgageChoices choices;
  if (const auto it = inputs.find("compounding"); it != inputs.end()) {
    const auto found = kCompoundingNames.find(it->second);
    if (found == kCompoundingNames.end()) {
      return usageError("unknown compounding: " + it->second);
    }
    choices.compounding = kCompoundingTexts[found->second];
  }
  if (const auto it = inputs.find("frequency"); it != inputs.end()) {
    const auto found = kFrequencyNames.find(it->second);
    if (found == kFrequencyNames.end()) {
      return usageError("unknown frequency: " + it->second);
    }
    choices.frequency = kFrequencyTexts[found->second];
  }
  if (const auto it = inputs.find("days"); it != inputs.end()) {
    const auto found = std::find(kDayCountCaptions.begin(), kDayCountCaptions.end(), it->second);
    if (found == kDayCountCaptions.end()) {
      return usageError("days is one of 365.25 365 364 363 362 361 360: " + it->second);
    }
    SetDayCount(state, static_cast<Int16>(found - kDayCountCaptions.begin()));
  }

  if (const auto it = inputs.find("extra"); it != inputs.end()) {
    // Each YEAR:AMOUNT is typed into the additional-payments dialog, then OK.
    AdditionalPaymentsEntry dialog(state);
    for (const std::string& item : SplitAt(it->second, ',')) {
      const auto parts = SplitAt(item, ':');
      if (parts.size() != 2 || parts[0].empty() || !AllDigits(parts[0]) || parts[0].size() > 4 ||
          parts[1].find_first_not_of("0123456789.") != std::string::npos || !ReadCurrency(parts[1])) {
        return usageError("extra takes YEAR:AMOUNT items separated by commas: " + item);
      }
      if (const auto refused = dialog.LeaveYearField(parts[0])) {
        run.messages.push_back(*refused);
        continue;
      }
      bool stored = false;
      if (const auto refused = dialog.LeaveAmountField(parts[0], parts[1], stored)) {
        run.messages.push_back(*refused);
      }
    }
    dialog.Ok();
  }

  if (firstPayment) {
    state.DateView = 1;
    const DateFieldResult entry = LeaveFirstPaymentDateField(state, *firstPayment);
    if (entry.message) {
      run.messages.push_back(*entry.message);
    }
  }

  run.outcome = CalculateMortgage(state, choices, run.results);
  run.messages.insert(run.messages.end(), run.outcome.messages.begin(), run.outcome.messages.end());
  return true;
}

}  // namespace

int RunMortgageCommand(const Args& args, std::ostream& out, std::ostream& err) {
  MortgageRun run;
  if (!RunMortgage(args, "mortgage", run, err)) {
    return kUsageError;
  }
  PrintGridRows(out, MortgageGridRows(run.state, run.results));
  PrintMessages(out, run.messages);
  const MortgageResultBoxes boxes = MortgageResultTexts(run.state, run.results);
  out << '\n';
  out << "InDays\t" << boxes.InDays << '\n';
  out << "PeriodicR\t" << boxes.PeriodicR << '\n';
  out << "NumPmtsYear\t" << boxes.NumPmtsYear << '\n';
  out << "EndMortYear\t" << boxes.EndMortYear << '\n';
  out << "InMonthPI\t" << boxes.InMonthPI << '\n';
  out << "AllPayments\t" << boxes.AllPayments << '\n';
  out << "TotSavd\t" << boxes.TotSavd << '\n';
  return 0;  // a refused Calculate is reported by its MESSAGE line, not by the exit code
}

int RunMortgageChartCommand(const Args& args, std::ostream& out, std::ostream& err) {
  MortgageRun run;
  if (!RunMortgage(args, "mortgage-chart", run, err)) {
    return kUsageError;
  }
  if (run.outcome.completed) {
    // Show Graph: the chart screen builds the series on loading.
    run.state.ChartSource = ChartSource::Mortgage;
    BuildMortgageChartSeries(run.state);
    for (const auto& point : MortgageChartPointsShown(run.state)) {
      out << NumberText(point.label) << '\t' << NumberText(point.value) << '\n';
    }
  }
  PrintMessages(out, run.messages);
  return 0;  // a refused Calculate is reported by its MESSAGE line, not by the exit code
}

}  // namespace zephora::cli
