// The 401(k) planner's printed report: the eight inputs, the opening balance,
// one line a year with its salary, contributions, growth and value, and the
// totals, the column headings repeated on every further page.
#pragma once

#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "printing/page_writer.hpp"

namespace zephora {

// "To Printer": with no results the message that there is nothing to print;
// otherwise the header dialog and, unless it was cancelled, the report of the
// last projection, ending the job. True when a report was written.
bool PrintPlan401KReport(SessionState& state, UiServices& ui, PageWriter& printer);

}  // namespace zephora
