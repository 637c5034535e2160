/*
 * Prints the trend database's records as a paged table and merges the annual earnings into the
 * same lines. PrintDatabaseListing settles the two early exits first (no records, cancelled
 * header), then prints the first page's top itself and builds each table line in a FigureLine
 * before sending it to the printer. A PageBreakRule counts those lines and puts ListingPageTop on
 * a new page when one is due. The records are read straight from the session state, while the
 * earnings go through a compacted copy.
 */
#include "trend/database_report.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/format.hpp"
#include "base/number_text.hpp"
#include "trend/trend_file.hpp"

namespace zephora {
namespace {

constexpr const char* kHeading = "Week          Date            Data           Year      Earnings";
constexpr const char* kUnderline = "_______________________________________________________________";
constexpr const char* kShortHeading = "Week          Date            Data";
constexpr const char* kShortUnderline = "__________________________________";

struct EarningsRow {
  Cell year;
  Cell earnings;
};

// An empty cell and one whose text is not a number both count as zero, so a bad cell only drops
// its earnings row instead of ending the report.
double NumberOrZero(const Cell& cell) {
  try {
    return IsEmpty(cell) ? 0.0 : CellNumber(cell);
  } catch (const TypeMismatchError&) {
    return 0.0;
  }
}

// The earnings rows as the form leaves them when it compacts them: those with
// both a year and earnings, in their order. The model itself is not touched.
std::vector<EarningsRow> CompactedEarnings(const SessionState& state) {
  std::vector<EarningsRow> rows;
  if (!state.EarningsTable.IsDimensioned()) {
    return rows;
  }
  for (int i = 1; i <= kTrendEarningsRows && i <= state.EarningsTable.UpperRow(); ++i) {
    const Cell& year = state.EarningsTable(0, i);
    const Cell& earnings = state.EarningsTable(1, i);
    if (NumberOrZero(year) != 0 && NumberOrZero(earnings) != 0) {
      rows.push_back({year, earnings});
    }
  }
  return rows;
}

void AddEarnings(FigureLine& line, const EarningsRow& row) {
  line.Figure(55, Format(row.year, "####"), 4).Figure(63, Format(row.earnings, "##,,###.00"), 10);
}

}  // namespace

PageTop ListingPageTop(const SessionState& state) {
  PageTop top;
  // Seven lines, as many as the first page prints before its first record, so one start count
  // serves both kinds of page.
  top.lines = {{}, {}, {35, state.DatabaseTitle}, {}, {10, kShortHeading}, {10, kShortUnderline}, {}};
  top.restartCount = kListingStartCount;
  return top;
}

bool PrintDatabaseListing(SessionState& state, UiServices& ui, PageWriter& printer) {
  if (state.RecordCount == 0) {
    ui.ShowMessage(kNoDataToPrintTrendMessage.text, kNoDataToPrintTrendMessage.title);
    return false;
  }
  state.ReportHeaderName = ui.AskReportHeader();
  if (state.ReportHeaderName == kHeaderCancelled) {
    return false;
  }
  BusyPointer busy(ui);
  SetUpPrinterFont(state, printer);
  printer.PrintAt(2, state.ReportHeaderName);
  printer.EndLine();
  printer.EndLine();
  printer.PrintAt(30, state.DatabaseTitle);
  printer.EndLine();
  printer.EndLine();
  printer.PrintAt(10, kHeading);
  printer.EndLine();
  printer.PrintAt(10, kUnderline);
  printer.EndLine();
  printer.EndLine();

  const std::vector<EarningsRow> earnings = CompactedEarnings(state);
  PageBreakRule pageBreak(kListingStartCount, ListingPageTop(state));
  // The longer of the two lists sets the length: 2 records and 4 earnings rows give 4 lines, the
  // last two with earnings only.
  const int lines = std::max<int>(state.RecordCount, static_cast<int>(earnings.size()));
  for (int i = 1; i <= lines; ++i) {
    FigureLine line;
    if (i <= state.RecordCount) {
      line.Figure(10, Format(i, "###"), 3)
          .Figure(20, Format(state.WorkTable(1, i), "Short Date"), 10)
          .Figure(32, Format(state.WorkTable(2, i), "####,,###.00"), 12);
    }
    if (i <= static_cast<int>(earnings.size())) {
      // Earnings rows count from 0 and lines from 1, hence the shift.
      AddEarnings(line, earnings[static_cast<std::size_t>(i - 1)]);
    }
    line.Print(printer);
    // A listing that ends exactly at the foot of a page ends there, without
    // a page of headings only after it.
    if (i < lines) {
      pageBreak.AfterTableLine(state, printer);
    }
  }
  EndReport(printer);
  return true;
}

}  // namespace zephora
