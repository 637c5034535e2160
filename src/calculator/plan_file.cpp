/*
 * Turns a plan into JSON text and back, and reads and writes that text as a file. Reading goes
 * from ReadPlanFile, which collects the bytes, to ReadPlanText, which checks the document step by
 * step and returns at the first problem with a phrase that completes a message. Writing goes the
 * other way, from WritePlanFile through PlanText to the atomic writer. Both directions rely on the
 * first run being the "inputs" object and the later ones the "runs" list, and both use IsKnownKey
 * to keep foreign keys apart from the plan's own.
 */
#include "calculator/plan_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "storage/atomic_file.hpp"

namespace zephora {
namespace {

// Keys keep the order they were written in, so a plan reads and diffs as saved.
using Json = nlohmann::ordered_json;

constexpr const char* kFormatKey = "format";
constexpr const char* kVersionKey = "version";
constexpr const char* kCalculatorKey = "calculator";
constexpr const char* kOptionsKey = "options";
constexpr const char* kInputsKey = "inputs";
constexpr const char* kRunsKey = "runs";

// Deeper nesting than any plan has is refused while parsing, so that no
// later walk over the value (writing an unknown key back) goes that deep.
constexpr int kDeepestNesting = 64;

bool IsKnownKey(const std::string& key) {
  return key == kFormatKey || key == kVersionKey || key == kCalculatorKey || key == kOptionsKey || key == kInputsKey ||
         key == kRunsKey;
}

// The entries of an object whose every value is a text.
std::optional<std::string> ReadEntries(const Json& object, const std::string& where, PlanEntries& entries) {
  if (!object.is_object()) {
    return "\"" + where + "\" is not a list of names and texts";
  }
  // Returns at the first value that is not a string, leaving the earlier ones in entries;
  // ReadPlanText then drops the whole plan, so a partly filled list never gets out.
  for (const auto& [name, value] : object.items()) {
    if (!value.is_string()) {
      return "\"" + name + "\" in \"" + where + "\" is not a text in quotes";
    }
    entries.push_back(PlanEntry{name, value.get<std::string>()});
  }
  return std::nullopt;
}

Json EntriesObject(const PlanEntries& entries) {
  Json object = Json::object();
  for (const auto& entry : entries) {
    // A repeated name keeps its first position but takes the last text, as a JSON object written
    // here holds each name once.
    object[entry.name] = entry.text;
  }
  return object;
}

PlanReading Refused(std::string problem) { return PlanReading{std::nullopt, std::move(problem)}; }

}  // namespace

bool IsPlanCalculator(std::string_view name) {
  return std::find(std::begin(kPlanCalculators), std::end(kPlanCalculators), name) != std::end(kPlanCalculators);
}

const std::string* PlanEntryText(const PlanEntries& entries, std::string_view name) {
  for (const auto& entry : entries) {
    // The first entry of that name wins. The pointer refers into entries, so it is good only while
    // that vector lives and is not changed.
    if (entry.name == name) return &entry.text;
  }
  return nullptr;
}

PlanReading ReadPlanText(std::string_view text) {
  Json document;
  try {
    // The parser calls this as it goes, so the exception stops it before the rest of a deep
    // document is built. std::length_error is not a Json::exception, hence the second handler
    // below.
    const Json::parser_callback_t tooDeep = [](int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
      if (depth > kDeepestNesting) {
        throw std::length_error("nested too deeply");
      }
      return true;
    };
    document = Json::parse(text.begin(), text.end(), tooDeep);
  } catch (const Json::exception&) {
    return Refused("it is damaged (not a readable plan)");
  } catch (const std::length_error&) {
    return Refused("it is damaged (not a readable plan)");
  }
  if (!document.is_object()) {
    return Refused("it is not a Zephora plan");
  }
  const auto format = document.find(kFormatKey);
  // The type is tested before get, here and for the keys below, because get throws on a wrong type
  // and these lines stand outside the try block.
  if (format == document.end() || !format->is_string() || format->get<std::string>() != kPlanFormatName) {
    return Refused("it is not a Zephora plan");
  }
  const auto version = document.find(kVersionKey);
  if (version == document.end() || !version->is_number_integer() || version->get<std::int64_t>() < 1) {
    return Refused("it is damaged (no plan version)");
  }
  if (version->get<std::int64_t>() > kPlanVersion) {
    return Refused("it was saved by a newer version of Zephora (plan version " + version->dump() +
                   "); this version reads plan version " + std::to_string(kPlanVersion));
  }

  Plan plan;
  const auto calculator = document.find(kCalculatorKey);
  if (calculator == document.end() || !calculator->is_string()) {
    return Refused("it is damaged (it names no calculator)");
  }
  plan.calculator = calculator->get<std::string>();
  if (!IsPlanCalculator(plan.calculator)) {
    return Refused("it is for a calculator this version does not have: \"" + plan.calculator + "\"");
  }
  if (const auto options = document.find(kOptionsKey); options != document.end()) {
    if (auto problem = ReadEntries(*options, kOptionsKey, plan.options)) {
      return Refused("it is damaged (" + *problem + ")");
    }
  }
  const auto inputs = document.find(kInputsKey);
  if (inputs == document.end()) {
    return Refused("it is damaged (it has no \"inputs\")");
  }
  // The run is added before it is filled, so runs.front() is the "inputs" object even when that
  // object is empty.
  plan.runs.emplace_back();
  if (auto problem = ReadEntries(*inputs, kInputsKey, plan.runs.back())) {
    return Refused("it is damaged (" + *problem + ")");
  }
  // This key is optional, but when present it must be an array; each element becomes one more run,
  // in file order.
  if (const auto runs = document.find(kRunsKey); runs != document.end()) {
    if (!runs->is_array()) {
      return Refused("it is damaged (\"runs\" is not a list)");
    }
    for (const auto& run : *runs) {
      plan.runs.emplace_back();
      if (auto problem = ReadEntries(run, kRunsKey, plan.runs.back())) {
        return Refused("it is damaged (" + *problem + ")");
      }
    }
  }
  for (const auto& [key, value] : document.items()) {
    if (!IsKnownKey(key)) {
      // The value is kept as JSON text, whatever its type, so that PlanText can parse it and put
      // it back.
      plan.unknownKeys.push_back(PlanEntry{key, value.dump()});
    }
  }
  return PlanReading{std::move(plan), {}};
}

std::optional<std::string> PlanText(const Plan& plan) {
  Json document = Json::object();
  document[kFormatKey] = kPlanFormatName;
  document[kVersionKey] = kPlanVersion;
  document[kCalculatorKey] = plan.calculator;
  if (!plan.options.empty()) {
    document[kOptionsKey] = EntriesObject(plan.options);
  }
  // The reader insists on this key, so a plan without runs still gets an empty object.
  document[kInputsKey] = EntriesObject(plan.runs.empty() ? PlanEntries{} : plan.runs.front());
  // Starts from the second run, since the first is already written as "inputs"; a plan with a
  // single run has no "runs" key at all.
  if (plan.runs.size() > 1) {
    Json runs = Json::array();
    for (std::size_t r = 1; r < plan.runs.size(); ++r) {
      runs.push_back(EntriesObject(plan.runs[r]));
    }
    document[kRunsKey] = std::move(runs);
  }
  try {
    for (const auto& unknown : plan.unknownKeys) {
      // An entry bearing one of the plan's own names is skipped, or it would replace the value
      // written above.
      if (!IsKnownKey(unknown.name)) {
        document[unknown.name] = Json::parse(unknown.text);
      }
    }
    return document.dump(2) + "\n";
  } catch (const Json::exception&) {
    return std::nullopt;  // a text that is not UTF-8, or an unknown key's text that is no JSON
  }
}

PlanReading ReadPlanFile(const std::filesystem::path& file) {
  // Non-blocking, so that a FIFO given as a plan never stops the program.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    // Copied at once, because building the message may itself change errno.
    const int error = errno;
    PlanReading refused = Refused(std::string("it cannot be opened (") + std::strerror(error) + ")");
    // Only a missing file or folder counts as gone; a refusal for another reason, such as
    // permissions, leaves the flag false.
    refused.gone = error == ENOENT || error == ENOTDIR;
    return refused;
  }
  struct stat status {};
  // Asks about the open descriptor and not the path, so the answer holds for the very file that is
  // read, even if the path is replaced meanwhile. Folders, FIFOs and devices are turned away here.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return Refused("it is not a file");
  }
  std::string text;
  char buffer[8192];
  while (true) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    // A signal arrived before any data was read; nothing is lost, so the read is simply repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(descriptor);
      return Refused(std::string("it cannot be read (") + std::strerror(error) + ")");
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    // Counts the bytes actually read, so a file that grows meanwhile is stopped too. Exactly 1 MiB
    // is accepted, and text never exceeds the limit by more than one buffer.
    if (text.size() > kLargestPlanFileBytes) {
      ::close(descriptor);
      return Refused("it is far too large for a plan");
    }
  }
  ::close(descriptor);
  return ReadPlanText(text);
}

std::optional<std::string> WritePlanFile(const std::filesystem::path& file, const Plan& plan) {
  // The whole text is made before the file is touched, so a plan that cannot be encoded leaves an
  // existing file alone.
  const std::optional<std::string> text = PlanText(plan);
  if (!text) {
    return "a text in it is not UTF-8";
  }
  if (!WriteFileAtomically(file, *text)) {
    return "the file could not be written";
  }
  return std::nullopt;
}

std::string PlanOpenFailedText(const std::filesystem::path& file, std::string_view problem) {
  return "The plan " + file.filename().string() + " was not opened: " + std::string(problem) + ".";
}

std::string PlanSaveFailedText(const std::filesystem::path& file, std::string_view problem) {
  return "The plan " + file.filename().string() + " was not saved: " + std::string(problem) + ".";
}

std::string PlanDisplayName(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  // The name must be longer than the ending, so a file called just ".zpl" keeps its name and the
  // caption is not empty.
  if (name.size() > kPlanFileEnding.size()) {
    std::string ending = name.substr(name.size() - kPlanFileEnding.size());
    // Lowercases a copy of the ending only, so "House.ZPL" shows as "House". The unsigned char
    // matters: tolower is undefined for the negative values a plain char can hold.
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (ending == kPlanFileEnding) {
      return name.substr(0, name.size() - kPlanFileEnding.size());
    }
  }
  return name;
}

}  // namespace zephora
