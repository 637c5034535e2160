// The investment planner's printed report: in planning mode the inputs and
// the year-by-year table with its totals, in comparison mode the comparison
// lines of every run made.
#pragma once

#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "printing/page_writer.hpp"

namespace zephora {

// The planner's "To Printer": with no results the message that there is
// nothing to print; otherwise the header dialog and, unless it was
// cancelled, the report for ScreenMode, ending the job. True when a report
// was written.
bool PrintSavingsReport(SessionState& state, UiServices& ui, PageWriter& printer);

}  // namespace zephora
