// The text report of a calculation from the command line:
//   --report [--header TEXT] [--font 0|1|2|3]
// prints the report as the printer would receive it: each page's lines, the
// pages separated by a line holding only a form feed. Without --header the
// header line is empty; --header 1 is a cancelled header dialog.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "cli/cli_common.hpp"
#include "printing/page_writer.hpp"

namespace zephora::cli {

struct ReportOptions {
  bool wanted = false;
  std::string header;
  Int16 fontChoice = 0;
};

// Takes the report options out of `args`, leaving the others in order.
// Returns the problem when one is malformed.
std::optional<std::string> TakeReportOptions(Args& args, ReportOptions& options);

// A calculator's "To Printer": writes the report into a recorded job.
using ReportBuilder = std::function<bool(SessionState&, UiServices&, PageWriter&)>;

// Runs the report with the header dialog answered by --header and the font
// choice of --font, then prints the job and any message box it showed.
void PrintReport(SessionState& state, const ReportOptions& options, const ReportBuilder& build, std::ostream& out);

}  // namespace zephora::cli
