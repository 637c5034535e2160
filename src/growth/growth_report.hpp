// The compound growth finder's printed report: the column headings and every
// entry's lines, the first twelve entries on the first page and the rest on a
// second one.
#pragma once

#include "base/outcome.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "printing/page_writer.hpp"

namespace zephora {

// The finder's message when no entry has been made.
inline const Message kNoGrowthDataToPrintMessage{"No data to print.", "Help"};

// "To Printer": with no entry the message that there is nothing to print;
// otherwise the header dialog and, unless it was cancelled, the report of
// every entry made, ending the job. True when a report was written.
bool PrintGrowthReport(SessionState& state, UiServices& ui, PageWriter& printer);

}  // namespace zephora
