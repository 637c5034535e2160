/*
 * Turns the records into CSV text with ISO dates and writes it to a file. The export is all or
 * nothing: PriceCsvText gives no text at all once one record cannot be read, and ExportPricesCsv
 * then reports the failure without touching the file. ProposedPriceCsvName stands apart and only
 * suggests a file name.
 */
#include "trend/price_export.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/format.hpp"
#include "storage/atomic_file.hpp"
#include "trend/sort_extract.hpp"
#include "trend/trend_model.hpp"

namespace zephora {
namespace {

struct ExportedRecord {
  Date date;
  double value;
};

void AppendIsoDate(std::string& out, Date date) {
  const CivilDate civil = CivilFromDate(date);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", civil.year, civil.month, civil.day);
  out += text;
}

}  // namespace

std::optional<std::string> PriceCsvText(const SessionState& state) {
  std::vector<ExportedRecord> records;
  // A negative count is raised to 0, since as an unsigned size it would ask for an enormous
  // reserve.
  records.reserve(static_cast<std::size_t>(std::max<int>(state.RecordCount, 0)));
  try {
    for (int r = 1; r <= state.RecordCount; ++r) {
      const auto date = RecordDate(state, r);
      const double value = CellNumber(state.WorkTable(2, r));
      // Infinity and NaN are numbers to CellNumber's type but have no usable decimal text, so they
      // refuse the export like a missing date.
      if (!date || !std::isfinite(value)) return std::nullopt;
      records.push_back(ExportedRecord{*date, value});
    }
  } catch (const IndexError&) {
    return std::nullopt;
  } catch (const TypeMismatchError&) {
    return std::nullopt;
  }
  // Oldest first; records of one date keep the database's order turned
  // round, so the latest row of the database is also the later line.
  std::reverse(records.begin(), records.end());
  // The sort must be stable: rows A and B of one date, A the later entry, are reversed to B, A and
  // have to stay so.
  std::stable_sort(records.begin(), records.end(),
                   [](const ExportedRecord& a, const ExportedRecord& b) { return a.date < b.date; });
  std::string text = "Date,Value\r\n";
  // A line takes 13 characters besides its value, which leaves 11 for that; longer values merely
  // make the string grow.
  text.reserve(text.size() + records.size() * 24);
  for (const ExportedRecord& record : records) {
    AppendIsoDate(text, record.date);
    text += ',';
    text += Format(record.value, "0.00");
    text += "\r\n";
  }
  return text;
}

// The current file's stem comes first, then the title: "prices.zph" proposes "prices.csv", and
// with no file name the title "Gold/Silver" proposes "Gold-Silver.csv".
std::string ProposedPriceCsvName(const SessionState& state) {
  std::string name = std::filesystem::path(state.CurrentFileName).stem().string();
  if (name.empty()) name = state.DatabaseTitle;
  // A title may hold characters a file name cannot.
  std::replace(name.begin(), name.end(), '/', '-');
  if (name.empty() || name == "." || name == "..") name = "Prices";
  return name + ".csv";
}

CalcOutcome ExportPricesCsv(const SessionState& state, const std::filesystem::path& path) {
  if (state.RecordCount == 0) return CalcOutcome::Failed(kNoDataMessage);
  const auto text = PriceCsvText(state);
  if (!text) {
    return CalcOutcome::Failed(
        Message{"A record's date or value cannot be read: sort the database to find it.", "Saving Error"});
  }
  // A path without a file name, such as one ending in a separator, is refused before any write is
  // tried.
  if (path.filename().empty() || !WriteFileAtomically(path, *text)) {
    return CalcOutcome::Failed(Message{"The file " + path.string() + " could not be written.", "Saving Error"});
  }
  return CalcOutcome::Done();
}

}  // namespace zephora
