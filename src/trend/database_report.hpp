// The entry form's "To Printer": a listing of the records with the annual
// earnings beside the first of them, on the common page layout.
#pragma once

#include "base/outcome.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "printing/page_writer.hpp"
#include "printing/report_skeleton.hpp"

namespace zephora {

inline const Message kNoDataToPrintTrendMessage{"No Data to Print", "Advisory"};

// The lines a listing's page uses before its first record, and where its
// line counter starts again on a new page.
inline constexpr int kListingStartCount = 8;

// What a continuation page of the listing starts with: two empty lines, the
// title at column 35, an empty line, the short heading and its underline at
// column 10 and an empty line; the counter goes back to 8.
PageTop ListingPageTop(const SessionState& state);

// Prints the listing: with no records the "No Data to Print" message; the
// report-header dialog (a cancelled one prints nothing); then the header, the
// title, the headings and one line per record. Every complete earnings row
// (year and earnings both non-zero, in order) is printed beside records 1, 2,
// ...; when there are fewer records than earnings rows the rest follow on
// lines of their own. False when nothing was printed.
bool PrintDatabaseListing(SessionState& state, UiServices& ui, PageWriter& printer);

}  // namespace zephora
