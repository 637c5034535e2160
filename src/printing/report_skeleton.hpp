// What every text report shares: the printer font and page length chosen in
// the personal settings, the opening of a report with its one-line header,
// the page-break rule with its page footer, and the end of the job.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "printing/page_writer.hpp"

namespace zephora {

// The header text that means the user cancelled the report-header dialog.
inline constexpr const char* kHeaderCancelled = "1";

// The printer font of a font choice: the standard font for 0, Courier New
// bold 10, 11 and 12 point for 1, 2 and 3.
PrinterFont PrinterFontFor(Int16 fontChoice);
// Printed lines per page: 53, 63, 56 and 51 for font choices 0 to 3.
Int16 LinesPerPageFor(Int16 fontChoice);

// Called at the start of every text report and right after every new page:
// prints one empty line, sets the chosen font and LinesPerPage. A font the
// printer refuses leaves its font as it was and 53 lines per page.
void SetUpPrinterFont(SessionState& state, PageWriter& printer);

// Starts a new page and ends the job; the empty last page is not printed.
void EndReport(PageWriter& printer);

// The opening of a calculator's text report: with no results, the message
// that there is nothing to print; otherwise the header dialog, and when it
// was not cancelled the printer font, the header at column 2 and an empty
// line. False when the report is not to be printed.
bool BeginTextReport(SessionState& state, UiServices& ui, PageWriter& printer, const Message& nothingToPrint);

// The message of the calculators' reports when there is nothing to print.
inline const Message kNoDataToPrintMessage{"No data to print. Calculate.", "Help"};

// The foot of a full page: two empty lines and "Page" with the page number at
// column 40. The line before must have been ended.
void PrintPageFooter(PageWriter& printer);

// One printed line of texts and figures, each at its character column. A
// figure is right-justified to its width and kept whole when it is wider; a
// piece that would touch the one before it (the line already reaches its
// column) is put one blank after it, so two figures never run together.
class FigureLine {
 public:
  // A text as it is, from `column` on.
  FigureLine& At(int column, std::string_view text);
  // A figure right-justified to `width` characters, from `column` on.
  FigureLine& Figure(int column, std::string_view figure, int width);
  // A text right after what the line holds (a "%" after a rate).
  FigureLine& Then(std::string_view text);

  const std::string& Text() const { return text_; }
  // Prints the line and ends it.
  void Print(PageWriter& printer) const;

 private:
  std::string text_;
};

// What a new page of a report's table starts with, after the printer font is
// set up: lines printed at their column (an empty text is an empty line) and
// the value the line counter goes back to.
struct PageTopLine {
  int column = 0;
  std::string text;
};
struct PageTop {
  std::vector<PageTopLine> lines;
  int restartCount = 6;
};

// The page top most reports use: three empty lines, `headings` at column 2
// (the column headings and their underline), an empty line; the counter goes
// back to 6.
PageTop StandardPageTop(const std::vector<std::string>& headings);

// The page-break rule of a report's table. The counter starts at the number
// of lines the first page uses before the table; after each table line (its
// line ended) AfterTableLine adds 1, and when the counter reaches a multiple
// of LinesPerPage the page gets its footer, a new page starts with the
// printer font and the report's page top, and the counter goes back to the
// page top's restart value.
class PageBreakRule {
 public:
  PageBreakRule(int startCount, PageTop top);
  // The standard page top with these headings.
  PageBreakRule(int startCount, const std::vector<std::string>& headings);

  // True when this line filled the page and a new one was started.
  bool AfterTableLine(SessionState& state, PageWriter& printer);
  // Ends the page now, as a full page would, and starts the next one.
  void BreakPage(SessionState& state, PageWriter& printer);
  int LineCount() const { return lineCount_; }

 private:
  int lineCount_;
  PageTop top_;
};

}  // namespace zephora
