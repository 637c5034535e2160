// Feeds arbitrary bytes to the price file reader, with the first byte
// choosing the date order and the columns. Whatever it reads must give one
// week per Monday-to-Sunday week, oldest first, each price above zero with at
// most two decimals; merged into a database it must keep at most 1000
// records, and the database written out as a price file must read back with
// "Replace" to the very same records. Any crash, sanitizer report or broken
// promise stops the run.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/session_state.hpp"
#include "trend/price_export.hpp"
#include "trend/price_import.hpp"
#include "trend/sort_extract.hpp"
#include "trend/trend_file.hpp"
#include "trend/trend_model.hpp"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

std::int32_t Week(zephora::Date date) {
  const std::int32_t days = date.serial - 2;  // 1 January 1900, a Monday, is day 2
  return days >= 0 ? days / 7 : -((-days + 6) / 7);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephora;
  if (size == 0) return 0;
  const std::uint8_t control = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  PriceImportChoices choices;
  choices.dateOrder = (control & 1) != 0 ? PriceDateOrder::DayMonth : PriceDateOrder::MonthDay;
  if ((control & 2) != 0) choices.priceColumnIndex = (control >> 4) & 7;
  if ((control & 4) != 0) choices.dateColumnIndex = (control >> 2) & 3;
  if ((control & 8) != 0) choices.priceColumnName = "adj close";

  const PriceFileReading reading = ReadPriceText(text, choices);
  Check(reading.firstRows.size() <= static_cast<std::size_t>(kPricePreviewRows));
  Check(reading.skippedRows >= 0 && reading.skippedRows <= reading.priceRows);
  if (!reading.Readable()) return 0;
  Check(!reading.weeks.empty());
  Check(reading.weeks.size() <= static_cast<std::size_t>(reading.priceRows - reading.skippedRows));
  for (std::size_t i = 0; i < reading.weeks.size(); ++i) {
    const PriceWeek& week = reading.weeks[i];
    Check(week.value > 0 && std::isfinite(week.value));
    const double cents = week.value * 100;
    Check(std::fabs(cents - std::round(cents)) < 1e-3 * std::fmax(1.0, cents / 1e12));
    if (i > 0) Check(Week(reading.weeks[i - 1].date) < Week(week.date));
  }

  SessionState state;
  InitialTrendReset(state);
  const CalcOutcome imported = ImportPrices(state, reading, PriceMerge::ReplaceRecords, "Fuzz");
  Check(imported.completed);
  Check(state.RecordCount >= 1 && state.RecordCount <= kTrendRecordCapacity);
  Check(state.RecordCount == static_cast<int>(std::min<std::size_t>(reading.weeks.size(), kTrendRecordCapacity)));
  // A second import adds nothing: every week is held.
  const int held = state.RecordCount;
  Check(ImportPrices(state, reading, PriceMerge::AddMissingWeeks, "").completed);
  Check(state.RecordCount == held);

  // Out and back in.
  const auto csv = PriceCsvText(state);
  Check(csv.has_value());
  SessionState again;
  InitialTrendReset(again);
  const PriceFileReading back = ReadPriceText(*csv, {});
  Check(back.Readable() && back.skippedRows == 0);
  Check(ImportPrices(again, back, PriceMerge::ReplaceRecords, "").completed);
  Check(again.RecordCount == state.RecordCount);
  for (int r = 1; r <= state.RecordCount; ++r) {
    Check(RecordDate(again, r) == RecordDate(state, r));
    Check(CellNumber(again.WorkTable(2, r)) == CellNumber(state.WorkTable(2, r)));
  }
  // And the database saves as a data file.
  Check(TrendFileText(state).has_value());
  return 0;
}
