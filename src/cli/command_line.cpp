/*
 * Reads a subcommand's arguments against its Usage table and words the errors. ReadCommandLine
 * answers --help itself and otherwise lets Parse sort the arguments into options and operands,
 * checking each option's values as it goes. The same table produces the usage text, so what is
 * shown and what is accepted stay in step. A problem ends in UsageError, which prints it above
 * that text.
 */
#include "cli/command_line.hpp"

#include <ostream>
#include <sstream>

namespace zephora::cli {
namespace {

// The names of the values an option takes: blank-separated, a quoted name one value.
std::vector<std::string> ValueNames(const OptionSpec& spec) {
  std::vector<std::string> names;
  std::string name;
  bool quoted = false;
  for (const char ch : spec.valueNames) {
    // Quote marks stay in the name and only stop blanks from splitting it: "LOW HIGH" without
    // quotes is two names, while a quoted "NAME=VALUE ..." is one. Parse uses the number of names
    // as the number of arguments to take.
    if (ch == '"') quoted = !quoted;
    if (ch == ' ' && !quoted) {
      if (!name.empty()) names.push_back(name);
      name.clear();
    } else {
      name.push_back(ch);
    }
  }
  if (!name.empty()) names.push_back(name);
  return names;
}

const OptionSpec* FindOption(const Usage& usage, std::string_view name) {
  for (const auto& spec : usage.options) {
    if (spec.name == name || (!spec.alias.empty() && spec.alias == name)) {
      return &spec;
    }
  }
  return nullptr;
}

// The problem with one option's values, if any.
std::optional<std::string> CheckValues(const OptionSpec& spec, const std::vector<std::string>& values) {
  const auto names = ValueNames(spec);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A name without a bar accepts any value. For "planning|compare" the value must equal one of
    // the two words exactly. The values must be at least as many as the names, which Parse sees to
    // before calling.
    if (names[i].find('|') == std::string::npos) {
      continue;
    }
    bool listed = false;
    for (const auto& choice : SplitWords(names[i], "|")) {
      listed = listed || choice == values[i];
    }
    if (!listed) {
      return std::string(spec.name) + " takes " + names[i] + ", not " + values[i];
    }
  }
  return std::nullopt;
}

std::optional<std::string> Parse(const Args& args, const Usage& usage, CommandLine& parsed) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // One dash is not enough to make an option, so "-5" is an operand.
    if (arg.rfind("--", 0) != 0) {
      parsed.operands.push_back(arg);
      continue;
    }
    const OptionSpec* spec = FindOption(usage, arg);
    if (spec == nullptr) {
      return "unknown option " + arg;
    }
    const std::size_t count = ValueNames(*spec).size();
    if (args.size() - i - 1 < count) {
      return arg + " needs " + std::string(spec->valueNames);
    }
    // The check uses the main name, so an option given once by name and once by alias also counts
    // as twice.
    if (!spec->repeats && parsed.Has(spec->name)) {
      return arg + " is given twice";
    }
    // The values are taken by count, without looking for dashes: after "--header", the next
    // argument is its text even if it reads "--report".
    GivenOption given{spec->name, Args(args.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                       args.begin() + static_cast<std::ptrdiff_t>(i + 1 + count))};
    if (auto problem = CheckValues(*spec, given.values)) {
      return problem;
    }
    parsed.options.push_back(std::move(given));
    i += count;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  std::string word;
  for (const char ch : text) {
    if (separators.find(ch) != std::string_view::npos) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word.push_back(ch);
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

bool CommandLine::Has(std::string_view name) const {
  for (const auto& option : options) {
    if (option.name == name) return true;
  }
  return false;
}

// The pointer leads into the options list and is good only while that list is unchanged. A flag
// gives nullptr even when present, so ask Has for flags.
const std::string* CommandLine::Value(std::string_view name) const {
  const std::string* value = nullptr;
  for (const auto& option : options) {
    if (option.name == name && !option.values.empty()) value = &option.values.front();
  }
  return value;
}

std::string Usage::Text() const {
  std::ostringstream text;
  text << "usage: zephora-cli " << command;
  for (const auto& option : options) {
    text << " [" << option.name;
    if (!option.valueNames.empty()) text << ' ' << option.valueNames;
    text << ']';
    if (option.repeats) text << "...";
  }
  if (!operands.empty()) text << ' ' << operands;
  text << '\n';
  for (const auto& note : notes) {
    text << "  " << note << '\n';
  }
  text << "  " << kExitStatusNote << '\n';
  return text.str();
}

int UsageError(std::ostream& err, const Usage& usage, std::string_view problem) {
  err << "zephora-cli " << usage.command << ": " << problem << '\n' << usage.Text();
  return kUsageError;
}

std::optional<int> ReportOptionsError(const CommandLine& parsed, const Usage& usage, std::ostream& err) {
  const bool report = parsed.Has(kReport);
  if (!report && (parsed.Has(kHeader) || parsed.Has(kFont))) {
    return UsageError(err, usage, "--header and --font go with --report");
  }
  if (report && parsed.Has(kCsv)) {
    return UsageError(err, usage, "--csv and --report do not go together");
  }
  return std::nullopt;
}

std::optional<int> ReadCommandLine(const Args& args, const Usage& usage, CommandLine& parsed, std::ostream& out,
                                   std::ostream& err) {
  // --help is answered only when it stands alone; beside other arguments it is parsed like any
  // other option.
  if (args.size() == 1 && args[0] == "--help") {
    out << usage.Text();
    return kDone;
  }
  // On a problem, parsed may already hold the arguments read before it, so it is to be used only
  // after nullopt.
  if (auto problem = Parse(args, usage, parsed)) {
    return UsageError(err, usage, *problem);
  }
  return std::nullopt;
}

}  // namespace zephora::cli
