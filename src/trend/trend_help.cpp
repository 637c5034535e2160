/*
 * Builds the help texts of the entry form and the extract dialog from lists of paragraphs, which
 * one helper joins into a single string with CR LF line ends.
 */
#include "trend/trend_help.hpp"

#include <vector>

namespace zephora {
namespace {

// Paragraphs separated by an empty line; no line break after the last.
std::string Paragraphs(const std::vector<std::string>& paragraphs) {
  std::string text;
  for (const auto& paragraph : paragraphs) {
    // The separator goes before each paragraph but the first, so "A" and "B" give "A", two line
    // breaks, "B", with nothing to trim at the end.
    if (!text.empty()) {
      text += "\r\n\r\n";
    }
    text += paragraph;
  }
  return text;
}

}  // namespace

std::string EntryFormHelpText(const std::string& todayShortDate) {
  // A comma ends a paragraph; neighbouring literals without one are joined into the same
  // paragraph. A lost comma would therefore merge two paragraphs without an error. The single line
  // break inside the earnings paragraph keeps its heading directly above its text.
  return Paragraphs({
      "  To Create a new file.",
      "All entries are made in the yellow input boxes.",
      "Click box at top, type your File Name.",
      "Entries in the Database take place in top row beside New..",
      "Click on today's date, change to starting date of data. Must be in the format " + todayShortDate +
          " <Enter> will set focus on Data Value box, type in data.",
      "Click 'Add Record' will move the data to spreadsheet, top row will now show date 7 days after previous one "
      "with focus set on blank Data Value box.",
      "To continue adding data just type data in blank Data Value box and press <Enter> twice.",
      "Latest Annual Earnings.\r\nClick first box and type latest year date.",
      "Click on Earnings box and type earnings per share for that year.",
      "Move down one row and repeat for previous year's earnings.",
      "To change Earnings Ratio click box and type new ratio.",
      "Click 'Correct Record' to Correct, Insert or Delete, enter the record number, will be shown in 'New' row, "
      "change, click Add Record'. Commands not used disappear until task completed.",
      "Click 'Delete All' to delete all data in the file.",
      "To enter data other than weekly. Type the new date over the existing one and <Enter>.",
      "Open the Sample.Zph file with 'Open a File from Disk' and try out all the features.",
      "            End",
  });
}

std::string ExtractHelpText() {
  // The button caption, title and file name quoted here are plain literals, so a change to them
  // elsewhere does not reach this text and must be made here as well.
  return Paragraphs({
      "To view a group of records between any two dates, a new database is created with records from the existing "
      "database.",
      "Using the record numbers from beside the dates you want to include. Type these record numbers in the yellow "
      "input boxes.",
      "Click 'Extract Records' and the new file will be created and shown.",
      "The new database is titled \"Extracted\". When you save it, the file name \"Extract.zph\" is offered; you can "
      "change the name before saving.",
      "This is to prevent you overwriting the original database file on disk if the same name was retained for the "
      "new database.",
      "The original database in memory is deleted.",
  });
}

}  // namespace zephora
