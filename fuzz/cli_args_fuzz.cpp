// zephora-cli's argument handling, run in-process: the input is the command
// line, one argument a line, the first the subcommand. Every run must end
// with one of the three exit codes; an exception or an abort is a fault.
// Runs happen in a scratch folder holding one small data file, Example.zph;
// an argument naming another folder (holding a "/") is not passed on, so
// that a --save stays in the scratch folder, which is emptied after each run.
// The scratch folder becomes the current folder: give libFuzzer absolute
// paths for its corpus and artifacts (scripts/fuzz.sh does).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "base/dates.hpp"
#include "cli/cli_commands.hpp"

namespace {

namespace fs = std::filesystem;
using zephora::cli::Args;
using Command = int (*)(const Args&, std::ostream&, std::ostream&);

void Check(bool ok) {
  if (!ok) std::abort();
}

constexpr const char* kDataFile = "Example.zph";

// Made once per process and made the current folder.
void EnterScratchFolder() {
  static const bool entered = [] {
    const fs::path folder = fs::temp_directory_path() / ("zephora-cli-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::current_path(folder);
    std::ofstream(kDataFile, std::ios::binary)
        << "3,2,\"Sample\",10\r\n1997,2.35\r\n1996,2.1\r\n1,#1998-05-15#,125.5\r\n2,#1998-05-08#,123\r\n"
           "3,#1998-05-01#,121.25\r\n";
    return true;
  }();
  (void)entered;
}

void EmptyScratchFolder() {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(".", error)) {
    if (entry.path().filename() != kDataFile) {
      fs::remove_all(entry.path(), error);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephora::cli;
  static const struct {
    std::string_view name;
    Command run;
  } kCommands[] = {
      {"format", RunFormatCommand}, {"format-date", RunFormatDateCommand}, {"invest", RunInvestCommand},
      {"retire", RunRetireCommand}, {"capital", RunCapitalCommand},        {"401k", RunPlan401KCommand},
      {"growth", RunGrowthCommand}, {"mortgage", RunMortgageCommand},      {"mortgage-chart", RunMortgageChartCommand},
      {"trend", RunTrendCommand},
  };
  EnterScratchFolder();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  Args args;
  std::size_t start = 0;
  while (start <= input.size()) {
    const auto end = std::min(input.find('\n', start), input.size());
    args.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  for (const auto& arg : args) {
    if (arg.find('/') != std::string::npos) return 0;
  }
  const std::string name = args.front();
  args.erase(args.begin());
  for (const auto& command : kCommands) {
    if (command.name == name) {
      std::ostringstream out;
      std::ostringstream err;
      zephora::SetShortDateForm(zephora::ShortDateForm{});  // as each run of the program starts
      const int exitCode = command.run(args, out, err);
      Check(exitCode == kDone || exitCode == kFileFailed || exitCode == kUsageError);
      EmptyScratchFolder();
      break;
    }
  }
  return 0;
}
