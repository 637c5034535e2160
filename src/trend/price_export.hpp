// The trend database written as a price file: a header "Date,Value", then one
// line a record, oldest first, the date as yyyy-mm-dd and the value with two
// decimals after a point, every line ended by CR LF. Reading the file back
// with "Replace" gives the same records (one a week).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/outcome.hpp"
#include "base/session_state.hpp"

namespace zephora {

// The filter of the file chooser for an exported file.
inline constexpr const char* kPriceCsvFilterText = "CSV Files (*.csv)";
inline constexpr const char* kPriceCsvPattern = "*.csv";

// The file's text; nullopt when a record's date cannot be read or its value
// is not a number.
std::optional<std::string> PriceCsvText(const SessionState& state);

// The name the file chooser proposes: the database's file name, or else its
// title, with ".csv"; "Prices.csv" for a database with neither.
std::string ProposedPriceCsvName(const SessionState& state);

// Writes the file through the atomic writer: a failed write leaves whatever
// was there. No records: the no-data message, and nothing is written.
CalcOutcome ExportPricesCsv(const SessionState& state, const std::filesystem::path& path);

}  // namespace zephora
