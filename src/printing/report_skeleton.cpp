/*
 * Opens a text report, sets its font and page length, lays out figure lines and breaks pages while
 * a table is printed. BeginTextReport comes first, because it stores the header and, through
 * SetUpPrinterFont, the LinesPerPage that PageBreakRule later reads from the session state. The
 * report then prints its rows, calling AfterTableLine once after each ended line, and closes with
 * EndReport. Each page break runs the font set-up again, so the page length can change between
 * pages.
 */
#include "printing/report_skeleton.hpp"

#include <exception>
#include <string>
#include <utility>

#include "base/number_text.hpp"

namespace zephora {

namespace {

struct FontRow {
  int pointSize;
  Int16 linesPerPage;
};

// Font choices 1 to 3; choice 0 keeps the printer's standard font.
constexpr FontRow kCourierRows[] = {{10, 63}, {11, 56}, {12, 51}};
constexpr Int16 kStandardLinesPerPage = 53;
constexpr const char* kCourierFamily = "Courier New";

// Guards the table lookups: choice n reads row n - 1, and any other value, negatives included,
// falls back to the standard font.
bool IsCourierChoice(Int16 fontChoice) { return fontChoice >= 1 && fontChoice <= 3; }

}  // namespace

PrinterFont PrinterFontFor(Int16 fontChoice) {
  if (!IsCourierChoice(fontChoice)) {
    return PrinterFont{};
  }
  return PrinterFont{kCourierFamily, kCourierRows[fontChoice - 1].pointSize, true};
}

Int16 LinesPerPageFor(Int16 fontChoice) {
  if (!IsCourierChoice(fontChoice)) {
    return kStandardLinesPerPage;
  }
  return kCourierRows[fontChoice - 1].linesPerPage;
}

void SetUpPrinterFont(SessionState& state, PageWriter& printer) {
  printer.EndLine();
  if (!IsCourierChoice(state.PrinterFontChoice)) {
    state.LinesPerPage = kStandardLinesPerPage;
    return;
  }
  // A throw counts as a refusal, so LinesPerPage takes the Courier length only when that font was
  // really set.
  bool fontSet = false;
  try {
    fontSet = printer.SetFont(PrinterFontFor(state.PrinterFontChoice));
  } catch (const std::exception&) {
    fontSet = false;
  }
  state.LinesPerPage = fontSet ? LinesPerPageFor(state.PrinterFontChoice) : kStandardLinesPerPage;
}

void EndReport(PageWriter& printer) {
  printer.NewPage();
  printer.EndDoc();
}

bool BeginTextReport(SessionState& state, UiServices& ui, PageWriter& printer, const Message& nothingToPrint) {
  if (state.ResultRowCount == 0) {
    ui.ShowMessage(nothingToPrint.text, nothingToPrint.title);
    return false;
  }
  state.ReportHeaderName = ui.AskReportHeader();
  // The answer is stored before this test, so a cancelled dialog leaves "1" in ReportHeaderName.
  if (state.ReportHeaderName == kHeaderCancelled) {
    return false;
  }
  SetUpPrinterFont(state, printer);
  printer.PrintAt(2, state.ReportHeaderName);
  printer.EndLine();
  printer.EndLine();
  return true;
}

void PrintPageFooter(PageWriter& printer) {
  printer.EndLine();
  printer.EndLine();
  printer.PrintAt(40, "Page " + std::to_string(printer.PageNumber()));
  printer.EndLine();
}

// Pads to column - 1 characters, then appends. With 23 characters held, a text for column 24
// follows directly, unless neither side of the join is a blank; then one is added and the text
// starts at 25.
FigureLine& FigureLine::At(int column, std::string_view text) {
  if (text.empty()) {
    return *this;
  }
  const int length = CharacterCount(text_);
  if (length < column - 1) {
    text_.append(static_cast<std::size_t>(column - 1 - length), ' ');
  } else if (!text_.empty() && text_.back() != ' ' && text.front() != ' ') {
    text_ += ' ';
  }
  text_ += text;
  return *this;
}

FigureLine& FigureLine::Figure(int column, std::string_view figure, int width) {
  return At(column, RightJustifyWhole(figure, width));
}

FigureLine& FigureLine::Then(std::string_view text) {
  text_ += text;
  return *this;
}

void FigureLine::Print(PageWriter& printer) const {
  printer.PrintAt(1, text_);
  printer.EndLine();
}

PageTop StandardPageTop(const std::vector<std::string>& headings) {
  PageTop top;
  top.lines.assign(3, PageTopLine{});
  for (const auto& heading : headings) {
    top.lines.push_back({2, heading});
  }
  top.lines.push_back({});
  top.restartCount = 6;
  return top;
}

PageBreakRule::PageBreakRule(int startCount, PageTop top) : lineCount_(startCount), top_(std::move(top)) {}

PageBreakRule::PageBreakRule(int startCount, const std::vector<std::string>& headings)
    : PageBreakRule(startCount, StandardPageTop(headings)) {}

// From a start count of 28 with 53 lines per page, the 25th table line breaks the page; after a
// restart at 6, the next page takes 47.
bool PageBreakRule::AfterTableLine(SessionState& state, PageWriter& printer) {
  ++lineCount_;
  // LinesPerPage is set afresh at the top of every page; a report started
  // without it set still breaks at the standard page length.
  const int linesPerPage = state.LinesPerPage > 0 ? state.LinesPerPage : kStandardLinesPerPage;
  if (lineCount_ % linesPerPage != 0) {
    return false;
  }
  BreakPage(state, printer);
  return true;
}

void PageBreakRule::BreakPage(SessionState& state, PageWriter& printer) {
  // The footer must precede NewPage, which raises the page number it prints. Its lines are not
  // added to lineCount_.
  PrintPageFooter(printer);
  printer.NewPage();
  SetUpPrinterFont(state, printer);
  for (const auto& line : top_.lines) {
    if (!line.text.empty()) {
      printer.PrintAt(line.column, line.text);
    }
    printer.EndLine();
  }
  lineCount_ = top_.restartCount;
}

}  // namespace zephora
