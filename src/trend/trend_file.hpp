// The trend data file (.zph): comma-separated items on lines ended by CR LF.
//
//   line 1            record count, earnings count, "title", times-earnings factor
//   next lines        year, earnings per share        (one per earnings row, latest first)
//   next lines        record number, #yyyy-mm-dd#, value   (one per record, latest first)
//
// The reader takes the items in order whatever the line breaks: an item ends at
// a comma or at the end of a line, a quoted text runs to its closing quote and
// an item between hash signs is a date. It checks every item against what the
// program can write and refuses anything else as a whole; it never fills the
// database in memory itself, so a bad file cannot leave half a database.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cell.hpp"
#include "base/session_state.hpp"
#include "base/values.hpp"

namespace zephora {

// The most records a data file may hold (and the database in memory keeps).
inline constexpr int kTrendRecordCapacity = 1000;
// The most earnings rows.
inline constexpr int kTrendEarningsRows = 5;
// The longest title the entry form takes.
inline constexpr int kTrendTitleLength = 44;
// A data file of the largest database the program can write stays far below
// this; anything larger is not one of its files.
inline constexpr std::size_t kTrendFileMaxBytes = 4 * 1024 * 1024;

// A data file read into memory, not yet in the database.
struct TrendFileContents {
  Int16 RecordCount = 0;
  Int16 EarningsCount = 0;
  std::string DatabaseTitle;  // as UTF-8
  std::string TitleBytes;     // as the file holds it: UTF-8, or Windows-1252 from older systems
  Single EarningsFactor = 0;
  std::vector<std::array<Cell, 2>> Earnings;  // year, earnings per share; latest year first
  std::vector<std::array<Cell, 3>> Records;   // record number, date, value; latest first
};

// The contents of a data file's text; nullopt when it is not a complete,
// well-formed data file. A title that is not UTF-8 is read as Windows-1252; a
// title with a control character is refused.
std::optional<TrendFileContents> ParseTrendText(std::string_view text);

// Reads a whole file; nullopt for a missing or unreadable file, a folder, a
// file larger than kTrendFileMaxBytes or a text that ParseTrendText refuses.
std::optional<TrendFileContents> ReadTrendFile(const std::filesystem::path& path);

// The text of the data file for the database in memory; nullopt when it cannot
// be written as a file the reader takes back (a record whose date is not a
// date, a value that is not a number, more records than a file may hold, a
// title with a double quote or a control character). A title still as it was
// loaded (StoredTitleShown) is written as the file held it (StoredTitleBytes).
std::optional<std::string> TrendFileText(const SessionState& state);

}  // namespace zephora
