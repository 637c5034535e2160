/*
 * Compares printed pages line by line to pin down how a report is built up on a TextPages job.
 * Setting the font prints one empty line and leaves the page length in the session state; the
 * header follows, and a page break rule, told after each table line is printed, uses that length
 * to decide when to foot the page and repeat the headings. Once EndDoc has closed the job, further
 * printing throws. FigureLine composes a single line on its own, read as text or sent to a
 * printer.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "printing/report_skeleton.hpp"
#include "printing/text_pages.hpp"
#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

using Lines = std::vector<std::string>;

TEST(TextPages, PrintsAtColumnsAndStartsANewLineWhenTheColumnIsPassed) {
  TextPages printer;
  printer.PrintAt(2, "abc");  // columns 2-4; the position stands at 5
  printer.PrintAt(5, "d");    // exactly at the position: same line
  printer.PrintAt(10, "e");
  printer.PrintAt(3, "f");  // already past column 3: a new line first
  printer.EndLine();
  printer.EndLine();  // an empty line
  printer.PrintAt(1, "g");
  printer.EndDoc();
  ASSERT_EQ(printer.Pages().size(), 1u);
  EXPECT_EQ(printer.Pages()[0].lines, (Lines{" abcd    e", "  f", "", "g"}));
}

// The euro sign is three bytes in UTF-8. Counted in bytes, the first text would leave the position
// at 6, past column 5, and "x" would drop to a new line; counted in characters it stands at 4, so
// one blank leads to "x".
TEST(TextPages, CountsColumnsInCharactersNotBytes) {
  TextPages printer;
  printer.PrintAt(1,
                  "\xE2\x82\xAC"
                  "12");  // "€12" is three columns wide
  printer.PrintAt(5, "x");
  printer.EndDoc();
  EXPECT_EQ(printer.Pages()[0].lines, (Lines{"\xE2\x82\xAC"
                                             "12 x"}));
}

// A CR LF pair counts as one line end and a lone LF as one too. What follows a line end starts in
// column 1, not at the column passed to PrintAt, so "y" is not indented under "x".
TEST(TextPages, LineEndsInsideATextGoOnAtTheLeftMargin) {
  TextPages printer;
  printer.PrintAt(1, "one\r\n two\r\n\r\n");
  printer.EndLine();  // the text ended its own last line: this one is empty
  printer.PrintAt(3, "x\ny");
  printer.EndDoc();
  EXPECT_EQ(printer.Pages()[0].lines, (Lines{"one", " two", "", "", "  x", "y"}));
}

// The blank that would lead to column 2 must not appear: padding belongs to a text, and an empty
// text brings none.
TEST(TextPages, AColumnWithoutTextLeavesTheLineEmpty) {
  TextPages printer;
  printer.PrintAt(2, "");
  printer.EndLine();
  printer.EndDoc();
  EXPECT_EQ(printer.Pages()[0].lines, (Lines{""}));
}

// A page counts once a line has been ended on it, even an empty one. The third page never gets a
// line, so it is dropped although PageNumber had reached 3, and no form feed follows page 2 in the
// text.
TEST(TextPages, NumbersPagesAndDropsAnEmptyLastPage) {
  TextPages printer;
  EXPECT_EQ(printer.PageNumber(), 1);
  printer.PrintAt(1, "first");  // left open: the new page ends it
  printer.NewPage();
  EXPECT_EQ(printer.PageNumber(), 2);
  printer.EndLine();  // a page with one empty line is still a page
  printer.NewPage();
  EXPECT_EQ(printer.PageNumber(), 3);
  printer.EndDoc();
  ASSERT_EQ(printer.Pages().size(), 2u);
  EXPECT_EQ(printer.Pages()[0].lines, (Lines{"first"}));
  EXPECT_EQ(printer.Pages()[1].lines, (Lines{""}));
  EXPECT_EQ(printer.Text(), "first\n\f\n\n");
  EXPECT_THROW(printer.PrintAt(1, "late"), std::logic_error);
}

TEST(TextPages, AJobWithNothingPrintedHasNoPage) {
  TextPages printer;
  EndReport(printer);
  EXPECT_TRUE(printer.Pages().empty());
  EXPECT_TRUE(printer.Empty());
  EXPECT_EQ(printer.Text(), "");
}

// SetFont is called once, before page 1, and page 2 must carry the same font without a second
// call.
TEST(TextPages, EachPageKeepsTheFontSetOnIt) {
  TextPages printer;
  printer.SetFont(PrinterFont{"Courier New", 10, true});
  printer.PrintAt(1, "a");
  printer.NewPage();
  printer.PrintAt(1, "b");
  printer.EndDoc();
  ASSERT_EQ(printer.Pages().size(), 2u);
  EXPECT_EQ(printer.Pages()[1].font, (PrinterFont{"Courier New", 10, true}));
}

// A font choice from the settings, with the font it selects and the page length it must leave in
// the session state. Choice 0 keeps the printer's standard font.
struct FontCase {
  Int16 choice;
  PrinterFont font;
  Int16 linesPerPage;
};
const FontCase kFontCases[] = {
    {0, PrinterFont{}, 53},
    {1, PrinterFont{"Courier New", 10, true}, 63},
    {2, PrinterFont{"Courier New", 11, true}, 56},
    {3, PrinterFont{"Courier New", 12, true}, 51},
};

// The empty line is what makes page 1 exist here, since nothing else is printed. It also counts as
// the first line of each page in the layout tests below.
TEST(SetUpPrinterFont, PrintsAnEmptyLineAndSetsTheFontAndPageLength) {
  for (const auto& c : kFontCases) {
    SessionState state;
    state.PrinterFontChoice = c.choice;
    TextPages printer;
    SetUpPrinterFont(state, printer);
    printer.EndDoc();
    EXPECT_EQ(state.LinesPerPage, c.linesPerPage) << c.choice;
    EXPECT_EQ(printer.Pages()[0].font, c.font) << c.choice;
    EXPECT_EQ(printer.Pages()[0].lines, (Lines{""})) << c.choice;
  }
}

// A printer without the font the settings ask for.
class FontlessPrinter : public TextPages {
 public:
  // Chooses between the two ways a printer can refuse a font: an exception, or a plain false from
  // SetFont. Neither way records the font, so the page keeps the standard one.
  explicit FontlessPrinter(bool throws) : throws_(throws) {}
  bool SetFont(const PrinterFont&) override {
    if (throws_) {
      throw std::runtime_error("no printer");
    }
    return false;
  }

 private:
  bool throws_;
};

// Choice 1 would give 63 lines if the font were accepted. The page length has to follow the font
// really in use, or the breaks would come ten lines late.
TEST(SetUpPrinterFont, AFontThePrinterRefusesKeepsItsFontAnd53Lines) {
  for (bool throws : {false, true}) {
    SessionState state;
    state.PrinterFontChoice = 1;
    FontlessPrinter printer(throws);
    SetUpPrinterFont(state, printer);
    EXPECT_EQ(state.LinesPerPage, 53) << throws;
    EXPECT_TRUE(printer.Pages()[0].font.IsStandard());
  }
}

// The check for results comes before the header dialog, so the user is not asked to name a report
// that cannot be printed.
TEST(BeginTextReport, WithNoResultsShowsTheMessageAndPrintsNothing) {
  SessionState state;
  ScriptedUi ui;
  TextPages printer;
  EXPECT_FALSE(BeginTextReport(state, ui, printer, kNoDataToPrintMessage));
  EXPECT_EQ(ui.messages(), (std::vector<Message>{{"No data to print. Calculate.", "Help"}}));
  EXPECT_EQ(ui.headerRequests(), 0);
  EndReport(printer);
  EXPECT_TRUE(printer.Empty());
}

// What is typed into the header dialog, whether the report goes on, and the lines then on the
// page: the font's empty line, the header at column 2, and an empty line.
struct HeaderCase {
  const char* typed;
  bool prints;
  Lines lines;
};
const HeaderCase kHeaderCases[] = {
    {"1", false, {}},          // Cancel, or 1 typed: nothing is printed
    {"", true, {"", "", ""}},  // an empty header still prints
    {"Smith plan", true, {"", " Smith plan", ""}},
    {"11", true, {"", " 11", ""}},  // only exactly 1 cancels
};

TEST(BeginTextReport, PrintsTheHeaderAtColumn2UnlessCancelled) {
  for (const auto& c : kHeaderCases) {
    SessionState state;
    // A row count above zero gets past the check for results, so that the header alone decides.
    state.ResultRowCount = 3;
    ScriptedUi ui;
    ui.QueueReportHeader(c.typed);
    TextPages printer;
    EXPECT_EQ(BeginTextReport(state, ui, printer, kNoDataToPrintMessage), c.prints) << c.typed;
    // The typed text is stored even when it cancels the report.
    EXPECT_EQ(state.ReportHeaderName, c.typed);
    EndReport(printer);
    if (c.prints) {
      ASSERT_EQ(printer.Pages().size(), 1u) << c.typed;
      EXPECT_EQ(printer.Pages()[0].lines, c.lines) << c.typed;
    } else {
      EXPECT_TRUE(printer.Empty()) << c.typed;
    }
  }
}

// A table report: the opening, 20 lines before the table (the counter starts
// at 25), `rows` table lines "Row k", the underline and a totals line.
TextPages PrintRows(SessionState& state, int rows) {
  // With the font's empty line, 23 lines stand before the table: header, empty line, 17 inputs,
  // two heading lines and an empty line. Row 1 is therefore at index 23.
  TextPages printer;
  SetUpPrinterFont(state, printer);
  printer.PrintAt(2, "header");
  printer.EndLine();
  printer.EndLine();
  for (int i = 0; i < 17; ++i) {
    printer.PrintAt(2, "input " + std::to_string(i));
    printer.EndLine();
  }
  printer.PrintAt(2, "Heads");
  printer.EndLine();
  printer.PrintAt(2, "_____");
  printer.EndLine();
  printer.EndLine();
  // The counter starts at 25 and rises by one a row, and the page breaks when it reaches the page
  // length: 25 + 28 = 53 in the standard font. The texts given here are repeated at the top of
  // each new page, where the counter restarts at 6.
  PageBreakRule rule(25, {"Heads", "_____"});
  for (int k = 1; k <= rows; ++k) {
    printer.PrintAt(2, "Row " + std::to_string(k));
    printer.EndLine();
    // Called after the row's line has ended, so a break falls between rows and never inside one.
    rule.AfterTableLine(state, printer);
  }
  printer.PrintAt(2, "_____");
  printer.EndLine();
  printer.EndLine();
  printer.PrintAt(2, "Total:");
  printer.EndLine();
  EndReport(printer);
  return printer;
}

// Matches only at the start of a line; the blank before "Row" is column 1, as rows are printed at
// column 2.
int CountRows(const PrintedPage& page) {
  int rows = 0;
  for (const auto& line : page.lines) {
    rows += line.rfind(" Row ", 0) == 0 ? 1 : 0;
  }
  return rows;
}

// A number of table rows and how they must spread over the pages. A 0 at the end means the last
// row triggered a break, leaving only the totals for the new page.
struct BreakCase {
  Int16 fontChoice;
  int rows;
  std::vector<int> rowsPerPage;
};
// The 80 rows in font 2 stop just short of a second break: 56 - 25 = 31 go on page 1, and the
// remaining 49 are one fewer than the 56 - 6 = 50 that would fill page 2.
const BreakCase kBreakCases[] = {
    {0, 27, {27}},           // one short of the first break: no footer at all
    {0, 28, {28, 0}},        // ends exactly on the break: totals on page 2
    {0, 100, {28, 47, 25}},  // standard font: 53 - 25, then 53 - 6
    {1, 38, {38, 0}},        // Courier New 10 point: 63 - 25
    {1, 100, {38, 57, 5}},   // then 63 - 6
    {2, 80, {31, 49}},       // 56 lines a page
    {3, 72, {26, 45, 1}},    // 51 lines a page
};

TEST(PageBreakRule, FillsEachPageAndFootsAllButTheLast) {
  for (const auto& c : kBreakCases) {
    SessionState state;
    state.PrinterFontChoice = c.fontChoice;
    const TextPages printer = PrintRows(state, c.rows);
    const auto& pages = printer.Pages();
    ASSERT_EQ(pages.size(), c.rowsPerPage.size()) << c.fontChoice << " " << c.rows;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const auto& lines = pages[p].lines;
      EXPECT_EQ(CountRows(pages[p]), c.rowsPerPage[p]) << c.rows << " page " << p + 1;
      const bool last = p + 1 == pages.size();
      // The 39 blanks put the footer at column 40. Two empty lines set it off from the last row.
      const std::string footer = std::string(39, ' ') + "Page " + std::to_string(p + 1);
      if (!last) {
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.back(), footer);
        EXPECT_EQ(lines[lines.size() - 2], "");
        EXPECT_EQ(lines[lines.size() - 3], "");
      } else {
        EXPECT_EQ(lines.back(), " Total:") << c.rows;
      }
      if (p > 0) {
        // The font's empty line, three empty lines, the headings, an empty line.
        ASSERT_GE(lines.size(), 7u);
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + 7), (Lines{"", "", "", "", " Heads", " _____", ""}));
      }
    }
  }
}

// Page 1 has 23 lines before Row 1, so Row 28 is at index 23 + 27 = 50. The new page opens with
// seven lines, which puts Row 29 at index 7, with no row lost or repeated.
TEST(PageBreakRule, TheFirstRowOfANewPageFollowsTheRowsBeforeIt) {
  SessionState state;
  const TextPages printer = PrintRows(state, 30);
  EXPECT_EQ(printer.Pages()[0].lines[23], " Row 1");
  EXPECT_EQ(printer.Pages()[0].lines[50], " Row 28");
  EXPECT_EQ(printer.Pages()[1].lines[7], " Row 29");
}

// A report with a page top of its own: one empty line, two headings and a
// rule, an empty line, and the counter back at 7.
TEST(PageBreakRule, APageTopOfItsOwnSetsTheNewPagesLinesAndRestart) {
  SessionState state;
  TextPages printer;
  SetUpPrinterFont(state, printer);
  for (int i = 1; i < 24; ++i) {
    printer.PrintAt(2, "before " + std::to_string(i));
    printer.EndLine();
  }
  PageBreakRule rule(24, PageTop{{{}, {2, "Head 1"}, {2, "Head 2"}, {2, "____"}, {}}, 7});
  // Page 1 takes 53 - 24 = 29 rows and page 2 takes 53 - 7 = 46; one more row shows that the third
  // page has begun. AfterTableLine returns true only for the row that causes a break.
  for (int k = 1; k <= 29 + 46 + 1; ++k) {
    printer.PrintAt(2, "Row " + std::to_string(k));
    printer.EndLine();
    EXPECT_EQ(rule.AfterTableLine(state, printer), k == 29 || k == 29 + 46) << k;
  }
  EndReport(printer);
  const auto& pages = printer.Pages();
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(CountRows(pages[0]), 29);
  EXPECT_EQ(CountRows(pages[1]), 46);
  EXPECT_EQ(CountRows(pages[2]), 1);
  // The font's empty line, then the page top, then the first row.
  EXPECT_EQ(Lines(pages[1].lines.begin(), pages[1].lines.begin() + 7),
            (Lines{"", "", " Head 1", " Head 2", " ____", "", " Row 30"}));
  EXPECT_EQ(pages[1].lines.back(), std::string(39, ' ') + "Page 2");
}

}  // namespace
}  // namespace zephora

namespace zephora {
namespace {

// Each figure is padded on the left to its width. If the line has already passed the figure's
// column, the padded text goes on from there, and a blank is added only when the padding has none
// to offer: "456.00" needs one after "12,345.00", while "6.00", padded to six, brings two of its
// own.
TEST(FigureLine, KeepsFiguresWholeAndNeverLetsTwoTouch) {
  struct Case {
    const char* why;
    std::string first;
    std::string second;
    std::string line;
  };
  // Two figures right-justified to 6 at columns 2 and 8.
  const Case cases[] = {
      {"both fit", "1.00", "2.00", "   1.00  2.00"},
      {"the first fills its width exactly", "123.00", "2.00", " 123.00  2.00"},
      {"both fill their widths: a blank between", "123.00", "456.00", " 123.00 456.00"},
      {"the first runs past the second's column", "12,345.00", "456.00", " 12,345.00 456.00"},
      {"the first runs past, the second has room to spare", "12,345.00", "6.00", " 12,345.00  6.00"},
      {"an empty figure leaves the column blank", "", "6.00", "         6.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FigureLine().Figure(2, c.first, 6).Figure(8, c.second, 6).Text(), c.line) << c.why;
  }
}

// Then adds its text directly after the last one, without a blank, so the percent sign stays
// attached to the figure. Print also ends the line, which is why "next" starts a line of its own.
TEST(FigureLine, PrintsItsTextsAtTheirColumnsAndEndsTheLine) {
  TextPages printer;
  FigureLine().At(2, "Total:").At(17, "$1.00").Then("%").Print(printer);
  printer.PrintAt(1, "next");
  printer.EndLine();
  ASSERT_EQ(printer.Pages().size(), 1u);
  EXPECT_EQ(printer.Pages()[0].lines, (std::vector<std::string>{" Total:         $1.00%", "next"}));
}

}  // namespace
}  // namespace zephora
