// Price files into the trend database: a downloaded table of dated prices
// (a broker's or a market-data site's CSV) read as one closing price a week.
//
// The text is UTF-8 (a byte-order mark is skipped) or, when it is not valid
// UTF-8, Windows-1252; lines end in LF, CR LF or CR. The first non-empty line
// names the columns; fields may be quoted, with doubled quotes inside. The
// separator is the first of comma, semicolon and tab found in the header
// outside quotes. The date column is "Date"; the price column the first of
// "Close", "Price", "Last", "Value" and "Adj Close" the file has (names
// compared without case, blanks and angle brackets, so "<CLOSE>" is Close).
// A column of another name ("Datum", "Close/Last") is the user's to choose.
//
// Each Monday-to-Sunday week with at least one readable row gives one week:
// the date and price of its latest row (on equal dates the later line).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cell.hpp"
#include "base/date_years.hpp"
#include "base/dates.hpp"
#include "base/outcome.hpp"
#include "base/session_state.hpp"

namespace zephora {

// A price file larger than this is not read (fifty years of daily prices
// take under a megabyte).
inline constexpr std::size_t kPriceFileMaxBytes = 64 * 1024 * 1024;
// How many rows the import dialog shows as read.
inline constexpr int kPricePreviewRows = 10;

// Which of the two numbers before a four-digit year is the day in a date
// such as 3/4/2024.
enum class PriceDateOrder { MonthDay, DayMonth };

// The order the short date form of this run implies: day first where the
// form writes the day first, month first otherwise.
PriceDateOrder DefaultPriceDateOrder();

// What the user chose, or nothing to let the file decide.
struct PriceImportChoices {
  // A column by its name, compared as the header's names are; "" finds it.
  std::string dateColumnName;
  std::string priceColumnName;
  // A column by its place (0 the first), as the dialog's lists pick it;
  // -1 leaves it to the name.
  int dateColumnIndex = -1;
  int priceColumnIndex = -1;
  PriceDateOrder dateOrder = PriceDateOrder::MonthDay;
};

// One week of the file: its latest row's date and price.
struct PriceWeek {
  Date date;
  double value = 0;
  friend bool operator==(const PriceWeek&, const PriceWeek&) = default;
};

// A price file as read. When `refusal` is not empty the file cannot be
// imported and it says why; the other members then hold what was found
// before the reading stopped.
struct PriceFileReading {
  std::string refusal;
  std::vector<std::string> columns;  // the header's names, as written
  int dateColumn = -1;
  int priceColumn = -1;
  // The header was read, but the date or the price column (the one that is
  // -1) has none of the names the reader knows: the user chooses it.
  bool columnToChoose = false;
  char separator = ',';
  bool decimalComma = false;
  // The first rows as read: date text and price text.
  std::vector<std::pair<std::string, std::string>> firstRows;
  int priceRows = 0;             // the non-empty lines below the header
  int skippedRows = 0;           // those without a readable date or a price above zero
  std::vector<PriceWeek> weeks;  // oldest first, one a week

  bool Readable() const { return refusal.empty(); }
};

// The refusals.
inline constexpr const char* kPriceFileNotText = "The file is not a text file.";
inline constexpr const char* kPriceFileEmpty = "The file is empty.";
inline constexpr const char* kPriceFileNoDateColumn = "The file has no date column (a column named Date).";
inline constexpr const char* kPriceFileNoPriceColumn =
    "The file has no price column (a column named Close, Price, Last, Value or Adj Close).";
inline constexpr const char* kPriceFileNoReadableRow = "No row of the file has a date and a price that can be read.";
inline constexpr const char* kPriceFileCannotOpen = "The file cannot be opened.";
inline constexpr const char* kPriceFileTooLarge = "The file is too large to be a price file.";

// The file chooser's filter for a price file (the chooser adds "All files").
inline constexpr const char* kPriceFileFilterText = "Price files";
inline constexpr const char* kPriceFilePattern = "*.csv *.txt";

// A price file's bytes, or why they cannot be read (a missing file, a
// folder, a file larger than kPriceFileMaxBytes).
struct PriceFileBytes {
  std::string bytes;
  std::string refusal;
};
PriceFileBytes ReadPriceFileBytes(const std::filesystem::path& path);

// Reads the bytes of a price file.
PriceFileReading ReadPriceText(std::string_view bytes, const PriceImportChoices& choices);
// Reads a price file from disk: only a regular file, at most kPriceFileMaxBytes.
PriceFileReading ReadPriceFile(const std::filesystem::path& path, const PriceImportChoices& choices);

// The date a text means, as the price file reader reads it (a time after the
// date ignored); nullopt when it is not a date.
std::optional<Date> ReadPriceDate(std::string_view text, PriceDateOrder order);
// The price a text means with the given decimal mark, cut two places after
// it; nullopt when the text is not a number.
std::optional<double> ReadPriceValue(std::string_view text, bool decimalComma);

// --- Into the database ------------------------------------------------------

enum class PriceMerge {
  AddMissingWeeks,  // every record stays; the weeks that hold no record are added
  ReplaceRecords,   // the imported weeks become the records
};

// One record of the database after an import, latest first.
struct MergedRecord {
  Cell date;
  Cell value;
  Date when;
};

// What an import will do.
struct PriceMergePlan {
  std::vector<MergedRecord> records;  // at most kTrendRecordCapacity, latest first
  int fileWeeks = 0;                  // the weeks the file gives
  int heldWeeks = 0;                  // of those, weeks the database already holds a record in (Add)
  int leftOut = 0;                    // older weeks left out at the capacity
  int priceRows = 0;
  int skippedRows = 0;
};

// The records an import leaves; a message when a record the database keeps
// has a date that cannot be read.
struct PriceMergeOutcome {
  std::optional<PriceMergePlan> plan;
  std::optional<Message> message;
};
PriceMergeOutcome PlanPriceMerge(const SessionState& state, const PriceFileReading& reading, PriceMerge merge);

// The one line that says what the import does: "523 weeks from 2,611 price
// rows; 12 rows skipped; 41 older weeks left out: the database holds 1,000
// records".
std::string PriceImportSummary(const PriceMergePlan& plan);

// Puts the planned records into the database: renumbered, latest first,
// marked changed. Title, earnings and factor stay (a database without a title
// takes `titleIfNone`, already cut to a title's length).
void StorePriceMerge(SessionState& state, const PriceMergePlan& plan, const std::string& titleIfNone);

// The whole import of a file already read: a failed plan changes nothing; a
// done one stores the records and says what it did (title "Import").
CalcOutcome ImportPrices(SessionState& state, const PriceFileReading& reading, PriceMerge merge,
                         const std::string& titleIfNone);

// A database title from a price file's name: its name without the extension,
// without double quotes, at most 44 characters.
std::string TitleFromPriceFileName(const std::filesystem::path& path);

}  // namespace zephora
