/*
 * Checks how a grid of cell texts becomes text to paste or to save. Rows are first chosen, by
 * FilledGridRows for the whole table or by GridBlock for a part with its headings, and then joined
 * by TabSeparatedText, which leaves figures as the grid shows them. CommaSeparatedText instead
 * writes figures without symbol and separators, as PlainFigure gives them, and quotes fields where
 * needed. Row 0 holds the headings throughout.
 */
#include "base/grid_table_text.hpp"

#include <gtest/gtest.h>

namespace zephora {
namespace {

struct FigureCase {
  const char* cell;
  const char* symbol;
  const char* want;
};

// A comma is dropped only where it parts groups of three digits, so "1,000" becomes "1000" while
// "1,2" and "12,34.00" stay. The minus may stand before or after the symbol. A text that is no
// figure still loses its outer blanks, as "  Lump sum  " shows.
const FigureCase kFigures[] = {
    {"$1,234.50", "$", "1234.50"},
    {"   $123,456,789,012.00", "$", "123456789012.00"},  // right-justified
    {"-$12,000.00", "$", "-12000.00"},
    {"$-12,000.00", "$", "-12000.00"},
    {"\xE2\x82\xAC"
     "12,000.00",
     "$", "12000.00"},                  // another symbol than the program's: not a letter
    {"kr1,000.00", "kr", "1000.00"},    // the program's symbol of letters
    {"kr1,000.00", "$", "kr1,000.00"},  // letters that are not the symbol: a text
    {".00", "$", ".00"},
    {"-.13", "$", "-.13"},
    {"1,250.0000%", "$", "1250.0000%"},
    {"7.000%", "$", "7.000%"},
    {"2026", "$", "2026"},
    {"1,000", "$", "1000"},
    // Texts that only look like figures stay as they are.
    {"1,2", "$", "1,2"},
    {"12,34.00", "$", "12,34.00"},
    {"1,2345", "$", "1,2345"},
    {"12/31/2026", "$", "12/31/2026"},
    {"Year 5", "$", "Year 5"},
    {"Total", "$", "Total"},
    {"$", "$", "$"},
    {"-", "$", "-"},
    {".", "$", "."},
    {"", "$", ""},
    {"1.2.3", "$", "1.2.3"},
    {"$12%", "$", "$12%"},
    {"ABC12", "$", "ABC12"},
    {"  Lump sum  ", "$", "Lump sum"},
};

TEST(PlainFigure, DropsSeparatorsAndSymbolsOfFiguresOnly) {
  for (const auto& c : kFigures) {
    EXPECT_EQ(PlainFigure(c.cell, c.symbol), c.want) << "'" << c.cell << "' with " << c.symbol;
  }
}

// The third heading holds a run of blanks and a line break, which must fold to one blank. The two
// empty rows at the end are there to be dropped.
const GridRows kGrid = {
    {"Year", "  Amount", "Interest   \r\nEarned"},
    {"1", "$1,000.00", "$50.00"},
    {"2", "$1,050.00", "$52.50"},
    {"", "", ""},
    {"", "", ""},
};

TEST(GridTableText, TheWholeTableStopsAtTheLastFilledRow) {
  EXPECT_EQ(TabSeparatedText(FilledGridRows(kGrid)),
            "Year\tAmount\tInterest Earned\n"
            "1\t$1,000.00\t$50.00\n"
            "2\t$1,050.00\t$52.50\n");
}

TEST(GridTableText, AnEmptyGridKeepsItsHeadings) {
  // The cell of two blanks counts as empty; otherwise row 1 would be kept.
  const GridRows empty = {{"Year", "Amount"}, {"", "  "}, {"", ""}};
  EXPECT_EQ(TabSeparatedText(FilledGridRows(empty)), "Year\tAmount\n");
}

TEST(GridTableText, AFilledRowAfterEmptyOnesIsKept) {
  const GridRows gappy = {{"A", "B"}, {"", ""}, {"x", ""}, {"", ""}};
  EXPECT_EQ(FilledGridRows(gappy).size(), 3u);
}

// Rows and columns are counted from 0 in kGrid and both ends are included. The block 2, 2, 2, 2 is
// the single cell "$52.50", written after its row's label "2" and below the two headings.
struct BlockCase {
  int top, left, bottom, right;
  const char* want;
};

TEST(GridTableText, ABlockTakesItsHeadings) {
  const BlockCase kBlocks[] = {
      {2, 2, 2, 2, "Year\tInterest Earned\n2\t$52.50\n"},
      {1, 1, 2, 1, "Year\tAmount\n1\t$1,000.00\n2\t$1,050.00\n"},
      {1, 1, 1, 2, "Year\tAmount\tInterest Earned\n1\t$1,000.00\t$50.00\n"},
      // A block that starts in the heading column does not repeat it.
      {2, 0, 2, 1, "Year\tAmount\n2\t$1,050.00\n"},
  };
  for (const auto& c : kBlocks) {
    EXPECT_EQ(TabSeparatedText(GridBlock(kGrid, c.top, c.left, c.bottom, c.right)), c.want)
        << c.top << "," << c.left << " to " << c.bottom << "," << c.right;
  }
}

TEST(GridTableText, TabsInACellBecomeBlanksAndOnlyHeadingsFoldThem) {
  // The heading's two tabs fold to one blank, while the two blanks in the body cell "d  e" both
  // stay.
  EXPECT_EQ(TabSeparatedText({{"a\t\tb", "c"}, {"d  e", "f"}}), "a b\tc\nd  e\tf\n");
}

TEST(GridTableText, CommaSeparatedValuesQuoteWhatNeedsQuoting) {
  const GridRows rows = {
      {"Name", "Cost", "Rate"},
      {"Smith, \"Jr\"", "$12,500.00", "7.250%"},
      {"Bonds", "-$1,000.00", ".00%"},
  };
  // The name is quoted for its comma, and its inner quotes are doubled. "$12,500.00" needs no
  // quotes because its comma is gone before it is written. Lines end in "\r\n" here, but in "\n"
  // in the tab-separated text.
  EXPECT_EQ(CommaSeparatedText(rows, "$"),
            "Name,Cost,Rate\r\n"
            "\"Smith, \"\"Jr\"\"\",12500.00,7.250%\r\n"
            "Bonds,-1000.00,.00%\r\n");
}

TEST(GridTableText, AHeadingThatWrapsIsOneLine) {
  EXPECT_EQ(CommaSeparatedText({{"Interest\r\nEarned", "x"}}, "$"), "Interest Earned,x\r\n");
}

// The mortgage's All view as its grid shows it: the payment's number and its
// year in the heading column, a totals row and the additional payments below.
TEST(GridTableText, EveryBodyFieldIsAFigureADateEmptyOrTheRowsLabel) {
  // The heading column holds two values in one cell, so four cells give five fields: " 104
  // 9" becomes "104,9". A label that is not a pair of numbers, such as "Year    3", fills the
  // first field and leaves the second empty. The label spread over three cells is joined into the
  // first field, and the fields it came from are left empty.
  const GridRows rows = {
      {"  Payment   No.  Year", "Interest Payment", "Principal Payment", "Remaining Balance"},
      {"   1       1", "$583.33", "$82.00", "$99,918.00"},
      {" 104       9", "$520.11", "$145.22", "$89,021.41"},
      {"", "", "", ""},
      {"Total:", "", "", "$251,000.00"},
      {"Additional ", "Payments  ", "Applied  ", ""},
      {"", "", "", ""},
      {"Year    3", "", "5,000.00", ""},
      {"1/15/2027", "$1.00", "", ""},
  };
  EXPECT_EQ(CommaSeparatedText(rows, "$"),
            "Payment No.,Year,Interest Payment,Principal Payment,Remaining Balance\r\n"
            "1,1,583.33,82.00,99918.00\r\n"
            "104,9,520.11,145.22,89021.41\r\n"
            ",,,,\r\n"
            "Total:,,,,251000.00\r\n"
            "Additional Payments Applied,,,,\r\n"
            ",,,,\r\n"
            "Year    3,,,5000.00,\r\n"
            "1/15/2027,,1.00,,\r\n");
}

TEST(GridTableText, AHeadingColumnWithoutPairsKeepsItsColumns) {
  // "   4" is one number, not a pair, so the column is not split and each line keeps two fields.
  const GridRows rows = {{" Payment  Year", "Interest"}, {"   4", "$1.00"}, {"Notes", "see below"}};
  EXPECT_EQ(CommaSeparatedText(rows, "$"), "Payment Year,Interest\r\n4,1.00\r\nNotes see below,\r\n");
}

}  // namespace
}  // namespace zephora
