// A result grid's texts as a table for other programs: tab-separated text
// for the clipboard (the cells as the grid shows them, so that a spreadsheet
// pastes a table) and comma-separated values for a file (figures as plain
// numbers, so that a spreadsheet reads them as numbers). Row 0 is the heading
// row and column 0 the heading column, as in the grid.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.hpp"

namespace zephora {

// The rows down to the last one below the headings with a text in it: a grid
// is dimensioned for more rows than a calculation fills. The heading row is
// always kept.
GridRows FilledGridRows(const GridRows& rows);

// The heading row and column with the block of cells from (firstRow,
// firstColumn) to (lastRow, lastColumn), both included, counted as the grid
// counts (data from row 1 and column 1). A heading inside the block is not
// repeated.
GridRows GridBlock(const GridRows& rows, int firstRow, int firstColumn, int lastRow, int lastColumn);

// One line per row ending "\n", cells separated by tabs. A tab or a line
// break inside a cell becomes a blank, the blanks that wrap a heading fold
// into one, and the blanks that right-justify a figure are dropped.
std::string TabSeparatedText(const GridRows& rows);

// A figure as a spreadsheet reads it: "$1,234.50" gives "1234.50",
// "-€12,000.00" gives "-12000.00", " .13" gives ".13", "1,250.0000%" gives
// "1250.0000%". Before the digits may stand the program's currency symbol, or
// any one or two characters that are neither letters, digits, blanks nor
// signs. Any other text (a name, a date, a heading) comes back as it is, only
// its wrapping blanks dropped.
std::string PlainFigure(std::string_view cell, std::string_view currencySymbol);

// The fields of comma-separated values, record by record: every figure
// plain and a heading that wraps on one line. Below the headings every field
// is a number, a date, empty, or the row's label in the first column: a first
// column holding a payment's number and its year in one cell gives a column
// to each, and a text in another column joins the row's label.
std::vector<std::vector<std::string>> CommaSeparatedFields(const GridRows& rows, std::string_view currencySymbol);

// Comma-separated values of those fields, a field quoted (its quotes
// doubled) when it holds a comma or a quote, each record ending with a
// carriage return and a line feed.
std::string CommaSeparatedText(const GridRows& rows, std::string_view currencySymbol);

}  // namespace zephora
