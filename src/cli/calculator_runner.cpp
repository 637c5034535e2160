/*
 * Runs a calculator subcommand from arguments to output. The command's table gives the usage, the
 * usage drives the parsing, and the parsed options and items act on one SessionState through a
 * shared CalculatorRun. Modes and the load come first, then a Runner types the items and
 * calculates once for each run, and only then is anything saved or printed. Messages gather in one
 * list along the way. What was taken from the arguments is collected as a Plan, which --save-plan
 * writes.
 */
#include "cli/calculator_runner.hpp"

#include <ostream>
#include <sstream>

#include "base/dates.hpp"
#include "base/grid_table_text.hpp"
#include "base/number_text.hpp"
#include "calculator/plan_file.hpp"
#include "printing/recording_ui.hpp"
#include "printing/text_pages.hpp"

namespace zephora::cli {
namespace {

constexpr std::string_view kRun = "--run";
constexpr std::string_view kPlan = "--plan";
constexpr std::string_view kSavePlan = "--save-plan";

// The subcommands that print the grid offer it as CSV too.
bool PrintsTheGrid(const CalculatorCommand& command) {
  using Printer = void (*)(CalculatorRun&, std::ostream&);
  // target gives null unless the std::function holds exactly this kind of function pointer. A
  // lambda that merely calls PrintCalculatorGrid is therefore not recognised, and its command gets
  // no --csv.
  const Printer* printer = command.results.target<Printer>();
  return printer != nullptr && *printer == &PrintCalculatorGrid;
}

struct Item {
  std::string name;
  std::string value;
};

// The result is more than help text: ReadCommandLine accepts just the options listed here, so one
// left out is refused as unknown.
Usage CalculatorUsage(const CalculatorCommand& command, const Calculator& calculator) {
  Usage usage{command.name, {{kCurrency, "SYM"}}, "[NAME=VALUE]...", {}};
  for (const auto& mode : command.modes) {
    usage.options.push_back(mode.option);
  }
  if (calculator.HasReport()) {
    usage.options.push_back({kReport});
    usage.options.push_back({kHeader, "TEXT"});
    usage.options.push_back({kFont, "0|1|2|3"});
  }
  if (PrintsTheGrid(command)) {
    usage.options.push_back({kCsv});
  }
  usage.options.push_back({kRun, "\"NAME=VALUE ...\"", true, command.runAlias});
  usage.options.push_back({kPlan, "FILE"});
  usage.options.push_back({kSavePlan, "FILE"});

  // The field names are read from a second calculator, loaded into a state of its own, so building
  // the usage does not load anything into the calculator that will run.
  SessionState opened;
  std::unique_ptr<Calculator> scratch = command.make();
  scratch->LoadDefaults(opened);
  std::string names = "NAME is a field:";
  for (const auto& field : scratch->Fields(opened)) {
    // A field without an argument name cannot be set from the command line and stays out of the
    // list.
    if (field.argument != nullptr) names += std::string(" ") + field.argument;
  }
  usage.notes.push_back(names);
  for (const auto& choice : command.choices) {
    usage.notes.push_back(std::string(choice.name) + "=" + std::string(choice.valueNames));
  }
  usage.notes.push_back("each VALUE is typed into its field key by key; a key the field does not take is refused");
  usage.notes.push_back(
      "each --run is one Calculate on the same screen; the NAME=VALUE items before it go with the first");
  usage.notes.push_back(
      "--plan runs a saved plan: its options and the inputs of each Calculate; --save-plan saves what the "
      "arguments give as a plan (.zpl)");
  if (calculator.HasReport()) {
    usage.notes.push_back("--report prints the report instead of the grid, pages separated by a form feed line");
  }
  if (PrintsTheGrid(command)) {
    usage.notes.push_back(
        "--csv prints the grid with its headings as CSV, figures without separators or currency symbols; "
        "MESSAGE lines go to the error output");
  }
  return usage;
}

// Only the first equals sign splits: "a=b=c" gives the name "a" and the value "b=c", and "a="
// gives an empty value. A word with no equals sign, or with nothing before it, gives nullopt.
std::optional<Item> SplitItem(const std::string& word) {
  const auto equals = word.find('=');
  if (equals == std::string::npos || equals == 0) {
    return std::nullopt;
  }
  return Item{word.substr(0, equals), word.substr(equals + 1)};
}

// The full character a dropped key begins (a key of several bytes is one key).
std::string KeyText(const std::string& value, char key) {
  // The key must occur in the value. In UTF-8 each continuation byte has the top bits 10, which
  // the mask 0xC0 tests, so a euro sign (E2 82 AC) found by its first byte grows from length 1 to
  // 3 and is shown whole.
  const auto at = value.find(key);
  std::size_t length = 1;
  while (at + length < value.size() && (static_cast<unsigned char>(value[at + length]) & 0xC0) == 0x80) {
    ++length;
  }
  return value.substr(at, length);
}

// Types items into the fields of one screen and calculates. It keeps references to the command and
// the run, so both must outlive it. The field list is copied on construction, so a Runner is to be
// built after the modes are applied and the defaults loaded; built earlier, it could look names up
// in another mode's fields.
class Runner {
 public:
  // The fields of the mode the screen is in; typing does not change them.
  Runner(const CalculatorCommand& command, CalculatorRun& run)
      : command_(command), run_(run), fields_(run.calculator.Fields(run.state)) {}

  // Splits a --run text into its items. A word that does not start a known
  // NAME= continues the value before it where that field takes a blank (a
  // name with blanks); otherwise it is an item of its own.
  std::optional<std::string> SplitRun(const std::string& text, std::vector<Item>& items) const {
    for (const auto& word : SplitWords(text, " \t")) {
      const auto item = SplitItem(word);
      // For "name=Ann Lee age=40", where name and age are fields and name takes a blank, "Lee"
      // joins the value to make "Ann Lee" and "age=40" starts a new item. Words are rejoined with
      // a single blank, however many stood between them.
      const bool known = item && (FindChoice(item->name) != nullptr || FindField(item->name) != nullptr);
      if (!known && !items.empty()) {
        const FieldSpec* previous = FindField(items.back().name);
        if (previous != nullptr && FilterKey(previous->filter, ' ') != 0) {
          items.back().value += " " + word;
          continue;
        }
      }
      // A word with an equals sign but an unknown name is still added here; Apply refuses it later
      // with the list of fields.
      if (!item) {
        return "not NAME=VALUE: " + word;
      }
      items.push_back(*item);
    }
    return std::nullopt;
  }

  // Whether the screen has a field or a choice of that name.
  bool Knows(const std::string& name) const { return FindChoice(name) != nullptr || FindField(name) != nullptr; }

  // `taken` becomes what the field holds once the keys are typed (a name cut
  // at its length, a minus starting a new number), or the choice as given.
  std::optional<std::string> Apply(const Item& item, std::string& taken) {
    taken = item.value;
    // Choices are looked up before fields, so a choice hides a field of the same name.
    if (const Choice* choice = FindChoice(item.name)) {
      return choice->apply(run_, {item.value});
    }
    const FieldSpec* field = FindField(item.name);
    if (field == nullptr) {
      std::string names;
      for (const auto& known : fields_) {
        if (known.argument != nullptr) names += std::string(" ") + known.argument;
      }
      return "no field " + item.name + " on this screen; its fields:" + names;
    }
    // A dropped key returns before LeaveField, so a value that was typed only in part never gets
    // stored.
    const TypedKeys typed = TypeKeys(*field, item.value);
    if (typed.dropped) {
      return item.name + "=" + item.value + ": the field " + item.name + " does not take the key '" +
             KeyText(item.value, *typed.dropped) + "'";
    }
    taken = typed.text;
    const FieldLeave leave = LeaveField(*field, run_.state, typed.text, true);
    run_.messages.insert(run_.messages.end(), leave.messages.begin(), leave.messages.end());
    return std::nullopt;
  }

  void Calculate() {
    run_.calculator.ForgetResults(run_.state);  // typing forgets the results shown
    // Each Calculate replaces the outcome, while its messages are added to those of earlier runs.
    run_.outcome = run_.calculator.Calculate(run_.state);
    run_.messages.insert(run_.messages.end(), run_.outcome.messages.begin(), run_.outcome.messages.end());
  }

 private:
  const Choice* FindChoice(const std::string& name) const {
    for (const auto& choice : command_.choices) {
      if (choice.name == name) return &choice;
    }
    return nullptr;
  }
  const FieldSpec* FindField(const std::string& name) const { return FieldByArgument(fields_, name); }

  const CalculatorCommand& command_;
  CalculatorRun& run_;
  const std::vector<FieldSpec> fields_;
};

void PrintReport(CalculatorRun& run, const CommandLine& parsed, std::ostream& out) {
  const std::string* font = parsed.Value(kFont);
  // stoi meets only 0, 1, 2 or 3, because the usage lists these as the values of --font and the
  // parser refuses others.
  run.state.PrinterFontChoice = font == nullptr ? Int16{0} : static_cast<Int16>(std::stoi(*font));
  const std::string* header = parsed.Value(kHeader);
  RecordingUi ui(header == nullptr ? "" : *header);
  TextPages job;
  run.calculator.PrintReport(run.state, ui, job);
  job.EndDoc();
  out << job.Text();
  // Messages raised while printing join the run's list, so the caller prints them after the
  // report.
  run.messages.insert(run.messages.end(), ui.Messages().begin(), ui.Messages().end());
}

}  // namespace

// This function's address also marks a command as one that prints the grid, which is what offers
// it --csv.
void PrintCalculatorGrid(CalculatorRun& run, std::ostream& out) {
  PrintGridRows(out, run.calculator.GridTexts(run.state));
}

int RunCalculatorCommand(const CalculatorCommand& command, const Args& args, std::ostream& out, std::ostream& err) {
  std::unique_ptr<Calculator> calculator = command.make();
  const Usage usage = CalculatorUsage(command, *calculator);
  CommandLine parsed;
  // An exit code comes back for --help as well as for an error; nullopt alone means go on.
  if (auto exitCode = ReadCommandLine(args, usage, parsed, out, err)) {
    return *exitCode;
  }
  if (auto exitCode = ReportOptionsError(parsed, usage, err)) {
    return *exitCode;
  }
  const bool report = parsed.Has(kReport);
  const bool csv = parsed.Has(kCsv);

  // A plan brings the options it was saved with and the inputs of each Calculate.
  const std::string_view planCalculator = command.planCalculator.empty() ? command.name : command.planCalculator;
  std::optional<Plan> plan;
  if (const std::string* planFile = parsed.Value(kPlan)) {
    if (!parsed.operands.empty() || parsed.Has(kRun)) {
      return UsageError(err, usage, "--plan takes the inputs from its file: no NAME=VALUE or --run with it");
    }
    PlanReading reading = ReadPlanFile(*planFile);
    // A plan for another calculator is turned into a failed reading, so the branch below reports
    // both cases. The text is built before the assignment drops the plan, which is why the plan's
    // calculator name can still be read.
    if (reading.plan && reading.plan->calculator != planCalculator) {
      reading = {std::nullopt, "it is a plan for zephora-cli " + reading.plan->calculator};
    }
    if (!reading.plan) {
      err << "zephora-cli " << command.name << ": " << PlanOpenFailedText(*planFile, reading.problem) << '\n';
      return kFileFailed;
    }
    // The options it names that this command has, as if given first; those
    // of another version are passed over.
    Args planOptions;
    // The plan's options are turned back into arguments and read by the same parser as typed ones,
    // so a repeated option or a value outside its choices is caught. Only mode options are
    // matched, so a plan cannot switch on --report, for example.
    for (const auto& option : reading.plan->options) {
      for (const auto& mode : command.modes) {
        if (mode.option.name == "--" + option.name) {
          planOptions.push_back(std::string(mode.option.name));
          planOptions.push_back(option.text);
        }
      }
    }
    CommandLine fromPlan;
    std::ostringstream planProblem;
    if (ReadCommandLine(planOptions, usage, fromPlan, planProblem, planProblem)) {
      // The usage error's first line, without the command's name before it.
      std::string problem = planProblem.str();
      // The captured text is a whole usage error. From "zephora-cli capital: --x is given twice"
      // and the usage after it, this keeps the first line and then cuts the prefix, leaving "--x
      // is given twice". The prefix must match what UsageError writes.
      problem = problem.substr(0, problem.find('\n'));
      problem.erase(0, ("zephora-cli " + std::string(command.name) + ": ").size());
      err << "zephora-cli " << command.name << ": " << PlanOpenFailedText(*planFile, "it is damaged (" + problem + ")")
          << '\n';
      return kFileFailed;
    }
    for (const auto& option : fromPlan.options) {
      // Options are kept under their main name, so this also catches one that was typed by its
      // alias.
      if (parsed.Has(option.name)) {
        return UsageError(err, usage, std::string(option.name) + " is given by the plan");
      }
    }
    // The names are views of the command's option table and the values are owned strings, so the
    // copies outlast fromPlan. Inserting may move the strings already in the list, so planFile
    // must not be used after this.
    parsed.options.insert(parsed.options.begin(), fromPlan.options.begin(), fromPlan.options.end());
    plan = std::move(reading.plan);
  }

  // The settings screen takes a symbol of at most two characters, without a double quote.
  SessionState state;
  state.CurrencySymbol = "$";
  if (const std::string* symbol = parsed.Value(kCurrency)) {
    if (CharacterCount(*symbol) > 2 || symbol->find('"') != std::string::npos) {
      return UsageError(err, usage, "the currency symbol is at most two characters, without '\"': " + *symbol);
    }
    state.CurrencySymbol = *symbol;
  }
  state.TodayText = ShortDateText(Today());

  std::vector<Message> messages;
  CalculatorRun run{state, *calculator, messages};
  // The mode the screen opens in, the load, then the modes chosen on it.
  Plan saved{std::string(planCalculator), {}, {}, plan ? plan->unknownKeys : PlanEntries{}};
  // Two passes over the same options: the first applies the modes marked beforeLoad, the second
  // loads the defaults and then applies the rest, so the load cannot overwrite what those set.
  // Within a pass the given order holds. Options that are not modes, such as --report, match
  // nothing and are not saved.
  for (const bool beforeLoad : {true, false}) {
    if (!beforeLoad) {
      calculator->LoadDefaults(state);
    }
    for (const auto& given : parsed.options) {
      for (const auto& mode : command.modes) {
        if (mode.beforeLoad == beforeLoad && mode.option.name == given.name) {
          if (auto problem = mode.apply(run, given.values)) {
            return UsageError(err, usage, *problem);
          }
          // "--mode" would be saved as "mode"; reading a plan puts the dashes back. A mode option
          // must take at least one value, since front() needs one.
          saved.options.push_back(PlanEntry{std::string(given.name.substr(2)), given.values.front()});
        }
      }
    }
  }

  Runner runner(command, run);
  // One empty run is there from the start, so a command without inputs still calculates once, on
  // the defaults.
  std::vector<std::vector<Item>> runs(1);
  if (plan) {
    runs.clear();
    for (const auto& entries : plan->runs) {
      runs.emplace_back();
      for (const auto& entry : entries) {
        if (runner.Knows(entry.name)) runs.back().push_back(Item{entry.name, entry.text});
      }
    }
  }
  for (const auto& operand : parsed.operands) {
    const auto item = SplitItem(operand);
    if (!item) {
      return UsageError(err, usage, "not NAME=VALUE: " + operand);
    }
    // A plan may leave the runs empty, but it was refused together with operands, so front() is
    // not reached in that case.
    runs.front().push_back(*item);
  }
  bool firstRun = true;
  for (const auto& given : parsed.options) {
    if (given.name != kRun) continue;
    // The first --run shares the run that holds the operands: a=1 --run "b=2" --run "c=3" gives
    // the runs {a=1, b=2} and {c=3}.
    if (!firstRun) runs.emplace_back();
    firstRun = false;
    if (auto problem = runner.SplitRun(given.values.front(), runs.back())) {
      return UsageError(err, usage, *problem);
    }
  }
  // The runs share one state and the defaults are not loaded again between them. Items apply in
  // order, and the first problem ends the command before any result is printed.
  for (const auto& items : runs) {
    saved.runs.emplace_back();
    for (const auto& item : items) {
      std::string taken;
      if (auto problem = runner.Apply(item, taken)) {
        // The same problem is a damaged file with exit code 1 when the item came from a plan, and
        // a usage error with exit code 2 when it was typed.
        if (plan) {
          err << "zephora-cli " << command.name << ": "
              << PlanOpenFailedText(*parsed.Value(kPlan), "it is damaged (" + *problem + ")") << '\n';
          return kFileFailed;
        }
        return UsageError(err, usage, *problem);
      }
      // The text the field held is saved, not the text given, so the plan repeats what was really
      // entered.
      saved.runs.back().push_back(PlanEntry{item.name, taken});
    }
    runner.Calculate();
  }

  // Every value was typed: the plan holds nothing a person could not type.
  if (const std::string* planFile = parsed.Value(kSavePlan)) {
    // Saving comes before printing, so a failed save ends the command without results on the
    // output.
    if (auto problem = WritePlanFile(*planFile, saved)) {
      err << "zephora-cli " << command.name << ": " << PlanSaveFailedText(*planFile, *problem) << '\n';
      return kFileFailed;
    }
  }

  // This path returns early, so afterMessages adds nothing to the table. ReportOptionsError has
  // already refused --csv together with --report.
  if (csv) {
    // The file stays a table: the messages go to the error output.
    out << CommaSeparatedText(FilledGridRows(calculator->GridTexts(state)), state.CurrencySymbol);
    PrintMessages(err, messages);
    return kDone;
  }
  if (report) {
    PrintReport(run, parsed, out);
  } else {
    command.results(run, out);
  }
  PrintMessages(out, messages);
  if (!report && command.afterMessages) {  // a report is all that is printed
    command.afterMessages(run, out);
  }
  return kDone;
}

}  // namespace zephora::cli
