/*
 * Separates the report options from a command's other arguments, then prints a calculator's report
 * as plain text. TakeReportOptions runs first and fills the ReportOptions that PrintReport later
 * uses for the font and the header.
 */
#include "cli/report_options.hpp"

#include <ostream>

#include "printing/recording_ui.hpp"
#include "printing/text_pages.hpp"

namespace zephora::cli {

// args is replaced only on success; after a problem it is unchanged, though options may already be
// partly filled.
std::optional<std::string> TakeReportOptions(Args& args, ReportOptions& options) {
  Args rest;
  bool headerGiven = false;
  bool fontGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--report") {
      options.wanted = true;
      continue;
    }
    if (option != "--header" && option != "--font") {
      rest.push_back(option);
      continue;
    }
    if (i + 1 >= args.size()) {
      return option + " needs a value";
    }
    // The next argument is taken as the value whatever it looks like, so "--header --report" makes
    // "--report" the header text.
    const std::string& value = args[++i];
    if (option == "--header") {
      options.header = value;
      headerGiven = true;
    } else {
      if (value.size() != 1 || value[0] < '0' || value[0] > '3') {
        return "font must be 0, 1, 2 or 3: " + value;
      }
      options.fontChoice = static_cast<Int16>(value[0] - '0');
      fontGiven = true;
    }
  }
  // Checked after the loop so that --report may also come after --header or --font.
  if ((headerGiven || fontGiven) && !options.wanted) {
    return "--header and --font go with --report";
  }
  args = std::move(rest);
  return std::nullopt;
}

void PrintReport(SessionState& state, const ReportOptions& options, const ReportBuilder& build, std::ostream& out) {
  state.PrinterFontChoice = options.fontChoice;
  RecordingUi ui(options.header);
  TextPages job;
  build(state, ui, job);
  job.EndDoc();
  out << job.Text();
  PrintMessages(out, ui.Messages());
}

}  // namespace zephora::cli
