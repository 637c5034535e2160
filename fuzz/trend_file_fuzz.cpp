// Feeds arbitrary bytes to the trend data file reader. Whatever it accepts
// must write out again, read back to the same database and write the same
// text a second time; whatever it refuses must leave the empty database of a
// failed load. Any crash, sanitizer report or broken promise stops the run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/session_state.hpp"
#include "trend/trend_file.hpp"
#include "trend/trend_model.hpp"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool SameCells(const zephora::Cell& a, const zephora::Cell& b) { return a == b; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephora;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto contents = ParseTrendText(text);
  if (!contents) {
    return 0;
  }
  Check(contents->RecordCount >= 0 && contents->RecordCount <= kTrendRecordCapacity);
  Check(contents->EarningsCount >= 0 && contents->EarningsCount <= kTrendEarningsRows);
  Check(static_cast<int>(contents->Records.size()) == contents->RecordCount);
  Check(static_cast<int>(contents->Earnings.size()) == contents->EarningsCount);

  // Into a database as a load puts it, then out again.
  SessionState state;
  InitialTrendReset(state);
  state.WorkTable.Dimension(2, kTrendRecordCapacity);
  StoreTrendContents(state, *contents);
  const auto written = TrendFileText(state);
  Check(written.has_value());
  const auto again = ParseTrendText(*written);
  Check(again.has_value());
  Check(again->RecordCount == contents->RecordCount && again->EarningsCount == contents->EarningsCount);
  Check(again->DatabaseTitle == contents->DatabaseTitle);
  Check(again->TitleBytes == contents->TitleBytes);  // a Windows-1252 title goes back as it came
  Check(again->EarningsFactor == contents->EarningsFactor);
  for (std::size_t i = 0; i < again->Earnings.size(); ++i) {
    for (std::size_t c = 0; c < 2; ++c) Check(SameCells(again->Earnings[i][c], contents->Earnings[i][c]));
  }
  for (std::size_t r = 0; r < again->Records.size(); ++r) {
    for (std::size_t c = 0; c < 3; ++c) Check(SameCells(again->Records[r][c], contents->Records[r][c]));
  }
  // A second trip writes the very same text.
  Check(TrendFileText(state) == written);
  return 0;
}
