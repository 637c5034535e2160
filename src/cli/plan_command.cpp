// zephora-cli plan FILE [OPTION]...: runs a saved plan. It prints exactly what
// the plan's calculator command prints for the plan's inputs; the options
// after FILE are that command's own (--report, --csv, --currency ...).
#include <ostream>

#include "calculator/plan_file.hpp"
#include "cli/cli_commands.hpp"
#include "cli/command_line.hpp"

namespace zephora::cli {
namespace {

using Command = int (*)(const Args&, std::ostream&, std::ostream&);

struct PlanCommand {
  std::string_view calculator;
  Command run;
};

constexpr PlanCommand kPlanCommands[] = {
    {"invest", RunInvestCommand},   {"401k", RunPlan401KCommand}, {"retire", RunRetireCommand},
    {"capital", RunCapitalCommand}, {"growth", RunGrowthCommand}, {"mortgage", RunMortgageCommand},
};

const Usage kUsage{"plan",
                   {},
                   "FILE [OPTION]...",
                   {"runs a saved plan (.zpl): prints what zephora-cli CALCULATOR prints for the plan's inputs",
                    "each OPTION is one of that command's own: --report [--header TEXT] [--font N], --csv, "
                    "--currency SYM ...",
                    "a plan that cannot be read (damaged, of a newer version) ends with exit code 1 and the reason"}};

}  // namespace

int RunPlanCommand(const Args& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "--help") {
    out << kUsage.Text();
    return kDone;
  }
  if (args.empty() || args[0].rfind("--", 0) == 0) {
    return UsageError(err, kUsage, "the plan's FILE comes first");
  }
  const std::string& file = args[0];
  const PlanReading reading = ReadPlanFile(file);
  if (!reading.plan) {
    err << "zephora-cli plan: " << PlanOpenFailedText(file, reading.problem) << '\n';
    return kFileFailed;
  }
  for (const auto& command : kPlanCommands) {
    if (command.calculator == reading.plan->calculator) {
      Args commandArgs{"--plan", file};
      commandArgs.insert(commandArgs.end(), args.begin() + 1, args.end());
      return command.run(commandArgs, out, err);
    }
  }
  // The reader takes only the calculators a plan may name, each of them listed above.
  err << "zephora-cli plan: " << PlanOpenFailedText(file, "it names no calculator of this version") << '\n';
  return kFileFailed;
}

}  // namespace zephora::cli
