/*
 * Tests the plan entered on a retirement or capital screen against past returns and, when asked,
 * simulated paths, then prints the outcome as text, CSV or a report. RunHistoryCommand fills a
 * SessionState through the calling calculator's own fields, turns it into a HistoryRequest, lets
 * the options overwrite parts of that request's plan, and runs it over the built-in returns or a
 * file of the user's. The order matters: defaults, then the mode, then the typed fields, and only
 * then the request. Option values are checked before the test runs, so a usage error never follows
 * a printed table.
 */
#include "cli/history_command.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <ostream>

#include "base/number_text.hpp"
#include "cli/command_line.hpp"
#include "fields/field_spec.hpp"
#include "printing/recording_ui.hpp"
#include "printing/text_pages.hpp"
#include "retire/capital_calculator.hpp"
#include "retire/retirement_calculator.hpp"

namespace zephora::cli {
namespace {

constexpr std::string_view kMode = "--mode";
constexpr std::string_view kStocks = "--stocks";
constexpr std::string_view kBonds = "--bonds";
constexpr std::string_view kCosts = "--costs";
constexpr std::string_view kFixedReal = "--fixed-real";
constexpr std::string_view kFixedNominal = "--fixed-nominal";
constexpr std::string_view kLast = "--last";
constexpr std::string_view kIncome = "--income";
constexpr std::string_view kReturns = "--returns";
constexpr std::string_view kSimulate = "--simulate";
constexpr std::string_view kSeed = "--seed";

// This Usage gives both the --help text and the option list handed to ReadCommandLine, so it
// differs by caller: --mode and the two --fixed options are listed for retirement only, --income
// for capital only.
Usage HistoryUsage(HistoryCaller caller) {
  const bool retire = caller == HistoryCaller::RetirementIncome;
  Usage usage{retire ? "retire --history" : "capital --history", {{kCurrency, "SYM"}}, "[NAME=VALUE]...", {}};
  if (retire) usage.options.push_back({kMode, "percentage|fixed"});
  usage.options.push_back({kHistoryOption});
  usage.options.push_back({kStocks, "PCT"});
  usage.options.push_back({kBonds, "PCT"});
  usage.options.push_back({kCosts, "PCT"});
  if (retire) {
    usage.options.push_back({kFixedReal});
    usage.options.push_back({kFixedNominal});
  } else {
    usage.options.push_back({kIncome, "AMOUNT"});
  }
  usage.options.push_back({kLast, "YEARS"});
  usage.options.push_back({kReturns, "FILE"});
  usage.options.push_back({kSimulate, "PATHS"});
  usage.options.push_back({kSeed, "N"});
  usage.options.push_back({kCsv});
  usage.options.push_back({kReport});
  usage.options.push_back({kHeader, "TEXT"});
  usage.options.push_back({kFont, "0|1|2|3"});
  usage.notes = {
      retire ? "NAME is a field: capital withdraw years (percentage mode); capital withdraw (fixed mode)"
             : "NAME is a field: capital",
      "the plan is tested against every run of YEARS consecutive years of the returns (built in: US 1928-2025)",
      "--stocks 60 --bonds 40 --costs 0 by default (percent; bills take the rest)",
      retire ? "--last: the years field in the percentage mode, 30 in the fixed mode; a fixed amount rises with "
               "prices unless --fixed-nominal"
             : "--last 30 by default; --income: the yearly income, rising with prices, 4 % of the capital by default",
      "--simulate PATHS (at most 100000) adds Monte Carlo paths drawn with --seed (1)",
      "prints the table (start year, years paid, end value, end value in today's money), a blank line and "
      "NAME<TAB>value lines; --csv the table as CSV; --report the report",
  };
  return usage;
}

// A percentage or an amount as typed: digits with at most one decimal point.
std::optional<double> PlainNumber(const std::string& text) {
  // The characters are filtered first because from_chars alone would also take a minus sign, an
  // exponent, "inf" and "nan". So "12.5" gives 12.5 and ".5" gives 0.5, while "-3", "1e5" and
  // "1.2.3" are refused.
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos ||
      std::count(text.begin(), text.end(), '.') > 1 || text == ".") {
    return std::nullopt;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// from_chars takes no sign or leading blank for an unsigned type, so "-1", "+1" and " 1" are
// refused, as is a number beyond 64 bits. Stopping short of the end refuses "12x"; leading zeros
// pass, so "007" gives 7.
std::optional<std::uint64_t> WholeNumber(const std::string& text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// Whole arguments are compared by content, so the option counts at any position.
bool AsksForHistory(const Args& args) { return std::ranges::find(args, kHistoryOption) != args.end(); }

int RunHistoryCommand(HistoryCaller caller, const Args& args, std::ostream& out, std::ostream& err) {
  const Usage usage = HistoryUsage(caller);
  // --help is looked for before parsing, so it wins even when the other arguments are malformed.
  if (std::ranges::find(args, std::string("--help")) != args.end()) {
    out << usage.Text();
    return kDone;
  }
  CommandLine parsed;
  if (auto exitCode = ReadCommandLine(args, usage, parsed, out, err)) {
    return *exitCode;
  }
  if (auto exitCode = ReportOptionsError(parsed, usage, err)) {
    return *exitCode;
  }
  const bool report = parsed.Has(kReport);
  if (parsed.Has(kFixedReal) && parsed.Has(kFixedNominal)) {
    return UsageError(err, usage, "--fixed-real and --fixed-nominal do not go together");
  }

  SessionState state;
  state.CurrencySymbol = "$";
  if (const std::string* symbol = parsed.Value(kCurrency)) {
    if (CharacterCount(*symbol) > 2 || symbol->find('"') != std::string::npos) {
      return UsageError(err, usage, "the currency symbol is at most two characters, without '\"': " + *symbol);
    }
    state.CurrencySymbol = *symbol;
  }

  // The calling screen as a user leaves it: its load, its mode, the fields typed.
  std::unique_ptr<Calculator> calculator;
  if (caller == HistoryCaller::RetirementIncome) {
    calculator = std::make_unique<RetirementCalculator>();
  } else {
    calculator = std::make_unique<CapitalCalculator>();
  }
  // The defaults go in first so that the mode, and then the typed fields, have the last word.
  calculator->LoadDefaults(state);
  if (const std::string* mode = parsed.Value(kMode)) {
    SetUpWithdrawalChoice(state, *mode == "fixed" ? WithdrawalChoice::FixedAmount : WithdrawalChoice::Percentage);
  }
  // The mode is read back from the state, not from --mode, so the loaded default counts when the
  // option is absent. The capital screen has no such choice and always counts as a fixed amount.
  const bool fixedAmount = caller == HistoryCaller::CapitalRequired || state.ScreenMode == 2;
  if (!fixedAmount && (parsed.Has(kFixedReal) || parsed.Has(kFixedNominal))) {
    return UsageError(err, usage, "--fixed-real and --fixed-nominal go with --mode fixed");
  }
  std::vector<Message> messages;
  // The fields are asked for only after the mode is set, because the list is made from the state.
  const std::vector<FieldSpec> fields = calculator->Fields(state);
  for (const auto& operand : parsed.operands) {
    // The split is at the first '=', so "capital=5=0" gives the name "capital" and the value
    // "5=0". "=5" is refused for its empty name, while "capital=" goes on with an empty value.
    const auto equals = operand.find('=');
    if (equals == std::string::npos || equals == 0) return UsageError(err, usage, "not NAME=VALUE: " + operand);
    const std::string name = operand.substr(0, equals);
    const std::string value = operand.substr(equals + 1);
    const FieldSpec* field = FieldByArgument(fields, name);
    if (field == nullptr) return UsageError(err, usage, "no field " + name + " on this screen");
    const TypedKeys typed = TypeKeys(*field, value);
    // A key the field would drop ends the command, so a plan is not tested with a value other than
    // the one given.
    if (typed.dropped) {
      return UsageError(
          err, usage,
          operand + ": the field " + name + " does not take the key '" + std::string(1, *typed.dropped) + "'");
    }
    // Messages from leaving a field do not stop the run; they are gathered and printed after the
    // results.
    const FieldLeave leave = LeaveField(*field, state, typed.text, true);
    messages.insert(messages.end(), leave.messages.begin(), leave.messages.end());
  }

  // This has to follow the last LeaveField, since the request is built from the state. Zero paths
  // means no simulation unless --simulate sets a number below.
  HistoryRequest request = HistoryRequestFromCaller(state, caller);
  request.paths = 0;
  HistoryPlan& plan = request.plan;
  const auto percentOption = [&](std::string_view name, double& fraction) -> std::optional<std::string> {
    if (const std::string* text = parsed.Value(name)) {
      const auto value = PlainNumber(*text);
      // Only the upper bound needs a check, as PlainNumber refuses a minus sign. "60" is stored as
      // 0.6; without the option the fraction keeps the value the request came with.
      if (!value || *value > 100) return std::string(name) + " takes a percentage from 0 to 100: " + *text;
      fraction = *value / 100;
    }
    return std::nullopt;
  };
  // Each pointer leads into request.plan, so percentOption changes the plan in place.
  for (const auto& [name, fraction] :
       {std::pair{kStocks, &plan.stocks}, std::pair{kBonds, &plan.bonds}, std::pair{kCosts, &plan.costs}}) {
    if (auto problem = percentOption(name, *fraction)) return UsageError(err, usage, *problem);
  }
  // --fixed-real has no line of its own here: it takes part in the checks above but changes
  // nothing in the plan.
  if (parsed.Has(kFixedNominal)) plan.risesWithPrices = false;
  if (const std::string* text = parsed.Value(kLast)) {
    const auto years = WholeNumber(*text);
    // The range is checked on the 64-bit value before the cast to int; otherwise 4294967297 could
    // wrap round to 1 and pass.
    if (!years || *years < 1 || *years > static_cast<std::uint64_t>(kHistoryMaxYears)) {
      return UsageError(err, usage, "--last takes the years from 1 to 100: " + *text);
    }
    plan.years = static_cast<int>(*years);
  }
  if (const std::string* text = parsed.Value(kIncome)) {
    const auto amount = PlainNumber(*text);
    if (!amount) return UsageError(err, usage, "--income takes an amount such as 40000 or 3500.50: " + *text);
    plan.yearlyAmount = *amount;
  }
  if (const std::string* text = parsed.Value(kSimulate)) {
    const auto paths = WholeNumber(*text);
    if (!paths || *paths < 1 || *paths > static_cast<std::uint64_t>(kMaxSimulationPaths)) {
      return UsageError(err, usage, "--simulate takes the paths from 1 to 100000: " + *text);
    }
    request.paths = static_cast<int>(*paths);
  }
  if (const std::string* text = parsed.Value(kSeed)) {
    const auto seed = WholeNumber(*text);
    if (!seed) return UsageError(err, usage, "--seed takes a whole number: " + *text);
    request.seed = *seed;
  }

  // Declared outside the branch because data may point into it, and it must live until
  // RunHistoryTest has finished.
  ReturnsReading ownReturns;
  const ReturnsData* data = &BuiltInReturns();
  if (const std::string* file = parsed.Value(kReturns)) {
    ownReturns = ReadReturnsFile(*file);
    if (!ownReturns.data) {
      err << "zephora-cli " << usage.command << ": " << ownReturns.problem << '\n';
      return kFileFailed;
    }
    data = &*ownReturns.data;
  }

  HistoryTestResult result;
  const CalcOutcome outcome = RunHistoryTest(request, *data, result);
  messages.insert(messages.end(), outcome.messages.begin(), outcome.messages.end());
  if (outcome.completed) {
    if (report) {
      // std::stoi throws on text that holds no number, so the font value has to be checked before
      // this point.
      state.PrinterFontChoice = parsed.Has(kFont) ? static_cast<Int16>(std::stoi(*parsed.Value(kFont))) : Int16{0};
      const std::string* header = parsed.Value(kHeader);
      RecordingUi ui(header == nullptr ? "" : *header);
      TextPages job;
      PrintHistoryReport(state, ui, job, &result);
      job.EndDoc();
      out << job.Text();
      messages.insert(messages.end(), ui.Messages().begin(), ui.Messages().end());
    } else if (parsed.Has(kCsv)) {
      // The file stays a table: the summary and the messages go to the error output.
      const auto headings = HistoryTableHeadings();
      // The cells are joined without quoting, so none may hold a comma; the mask "0.00" asks for
      // no thousands separator.
      out << headings[0] << ',' << headings[1] << ',' << headings[2] << ',' << headings[3] << '\n';
      for (const auto& row : HistoryTableRows(result, "0.00")) {
        out << row[0] << ',' << row[1] << ',' << row[2] << ',' << row[3] << '\n';
      }
      const std::string text = HistoryCommandLineText(result);
      // The text is the table, a blank line, then the summary. Cutting two characters past the
      // first "\n\n" leaves just the summary, which depends on that blank line being there.
      err << text.substr(text.find("\n\n") + 2);
      PrintMessages(err, messages);
      return kDone;
    } else {
      out << HistoryCommandLineText(result);
    }
  }
  // When the test did not complete, these messages are the whole output, and the exit code is
  // still kDone.
  PrintMessages(out, messages);
  return kDone;
}

}  // namespace zephora::cli
