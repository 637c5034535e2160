// Importing fifty years of daily prices (Yahoo-style columns, about 12,600
// rows and 800 KB) into a full trend database, beside the floor: reading the
// same file's bytes and splitting its lines.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/dates.hpp"
#include "base/session_state.hpp"
#include "trend/price_import.hpp"
#include "trend/trend_model.hpp"

namespace {

using namespace zephora;

// Every weekday of fifty years, oldest first, with the columns a download has.
const std::filesystem::path& PriceFile() {
  static const std::filesystem::path path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "zephora-price-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    const std::filesystem::path file = folder / "Fifty years.csv";
    std::ofstream out(file, std::ios::binary);
    out << "Date,Open,High,Low,Close,Adj Close,Volume\n";
    Date date = *DateFromCivil(1974, 1, 2);
    const Date end = *DateFromCivil(2024, 1, 1);
    for (int i = 0; date < end; date = AddDays(date, 1), ++i) {
      const int weekday = Weekday(date);
      if (weekday == 1 || weekday == 7) continue;
      const CivilDate c = CivilFromDate(date);
      const double close = 20 + (i % 997) * 0.173;
      char line[160];
      std::snprintf(line, sizeof line, "%04d-%02d-%02d,%.6f,%.6f,%.6f,%.6f,%.6f,%d\n", c.year, c.month, c.day,
                    close - 0.11, close + 0.52, close - 0.73, close, close * 0.98, 1000000 + i * 37);
      out << line;
    }
    return file;
  }();
  return path;
}

// The floor: the file's bytes read and its lines found.
void BM_PriceFileLines(benchmark::State& run) {
  const auto& file = PriceFile();
  for (auto _ : run) {
    const PriceFileBytes bytes = ReadPriceFileBytes(file);
    std::size_t lines = 0;
    const char* at = bytes.bytes.data();
    const char* end = at + bytes.bytes.size();
    while ((at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr) {
      ++lines;
      ++at;
    }
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_PriceFileLines)->Unit(benchmark::kMillisecond);

// Read, reduced to weeks and added to a database of 1000 weekly records that
// overlap the file's last years: the latest 1000 weeks stay.
void BM_PriceImport(benchmark::State& run) {
  const auto& file = PriceFile();
  SessionState state;
  InitialTrendReset(state);
  Date date = *DateFromCivil(2027, 1, 8);
  for (int r = 1; r <= kTrendRecordCapacity; ++r, date = AddDays(date, -7)) {
    state.WorkTable(0, r) = static_cast<Int16>(r);
    state.WorkTable(1, r) = date;
    state.WorkTable(2, r) = 50.25;
  }
  state.RecordCount = kTrendRecordCapacity;
  PriceImportChoices choices;
  for (auto _ : run) {
    const PriceFileReading reading = ReadPriceFile(file, choices);
    const PriceMergeOutcome planned = PlanPriceMerge(state, reading, PriceMerge::AddMissingWeeks);
    StorePriceMerge(state, *planned.plan, "");
    benchmark::DoNotOptimize(state.RecordCount);
  }
}
BENCHMARK(BM_PriceImport)->Unit(benchmark::kMillisecond);

}  // namespace
