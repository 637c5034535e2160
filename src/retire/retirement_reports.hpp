// The printed reports of the retirement income and capital-required
// calculators: the header line, the title, the inputs, the year table with
// its page breaks and the totals line.
#pragma once

#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "printing/page_writer.hpp"

namespace zephora {

// "To Printer": with no results the message that there is nothing to print;
// otherwise the header dialog and, unless it was cancelled, the report,
// ending the job. True when a report was written.
bool PrintRetirementReport(SessionState& state, UiServices& ui, PageWriter& printer);
bool PrintCapitalReport(SessionState& state, UiServices& ui, PageWriter& printer);

}  // namespace zephora
