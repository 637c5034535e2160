// The printed mortgage and loan table: the report header, the inputs, the
// seven result figures, one line per payment or per year with its totals,
// and the list of the additional payments applied.
#pragma once

#include <string>
#include <vector>

#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "mortgage/amortisation_engine.hpp"
#include "printing/page_writer.hpp"

namespace zephora {

// The message "To Printer" answers with while there are no results.
inline const Message kMortgageNothingToPrint{" No data to Print. Calculate.", "Help"};

// The report of the last Calculate: nothing (and the message) without
// results, nothing when the header dialog is cancelled. True when printed.
bool PrintMortgageReport(SessionState& state, UiServices& ui, PageWriter& printer, const MortgageChoices& choices,
                         const MortgageResults& results);

// The second line of the table heading for the view and the date toggle.
std::string MortgageTableHeading2(const SessionState& state);

}  // namespace zephora
