// Loading, sorting and summarising a full trend database: 1000 weekly records
// stored oldest first, so the sort has to reverse all of them.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "base/dates.hpp"
#include "base/session_state.hpp"
#include "trend/averages.hpp"
#include "trend/record_operations.hpp"
#include "trend/sort_extract.hpp"
#include "trend/trend_file.hpp"
#include "trend/trend_model.hpp"

namespace {

using namespace zephora;

std::filesystem::path WriteAscendingFile() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zephora-trend-bench-XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  const std::filesystem::path path = folder / "Ascending.zph";
  std::ofstream out(path, std::ios::binary);
  out << kTrendRecordCapacity << ",5,\"Bench, ascending\",10\r\n";
  for (int i = 0; i < 5; ++i) out << 2000 - i << "," << 2.5 - 0.1 * i << "\r\n";
  Date date = *DateFromCivil(1990, 1, 5);
  for (int r = 1; r <= kTrendRecordCapacity; ++r) {
    const CivilDate c = CivilFromDate(date);
    char line[64];
    std::snprintf(line, sizeof line, "%d,#%04d-%02d-%02d#,%d.%02d\r\n", r, c.year, c.month, c.day, 20 + r % 37,
                  r % 100);
    out << line;
    date = AddDays(date, 7);
  }
  return path;
}

// Opens, sorts and summarises the database once per iteration. With a living
// state, as in the program, the session's state outlives each open; else each
// open starts on a fresh state, as the first database of a run does.
void LoadSortAverages(benchmark::State& bench, bool livingState) {
  SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'});
  const std::filesystem::path path = WriteAscendingFile();
  SessionState living;
  for (auto _ : bench) {
    std::optional<SessionState> fresh;
    SessionState& state = livingState ? living : fresh.emplace();
    state.CurrencySymbol = "$";
    InitialTrendReset(state);
    if (!LoadTrendDatabase(state, path).completed || !SortRecords(state).completed ||
        !ComputeAndShowAverages(state).completed) {
      bench.SkipWithError("the benchmark database did not load, sort and summarise");
      break;
    }
    benchmark::DoNotOptimize(state.AveragesLabels);
  }
  std::filesystem::remove_all(path.parent_path());
}
void BM_LoadSortAverages(benchmark::State& bench) { LoadSortAverages(bench, true); }
void BM_LoadSortAveragesFreshState(benchmark::State& bench) { LoadSortAverages(bench, false); }
BENCHMARK(BM_LoadSortAverages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSortAveragesFreshState)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The entry form's part after a load: the grid's texts for every record.
void BM_LoadFillGridTexts(benchmark::State& bench) {
  SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'});
  const std::filesystem::path path = WriteAscendingFile();
  for (auto _ : bench) {
    SessionState state;
    state.CurrencySymbol = "$";
    InitialTrendReset(state);
    if (!LoadTrendDatabase(state, path).completed) {
      bench.SkipWithError("the benchmark database did not load");
      break;
    }
    benchmark::DoNotOptimize(FillRecordGrid(state));
  }
  std::filesystem::remove_all(path.parent_path());
}
BENCHMARK(BM_LoadFillGridTexts)->Unit(benchmark::kMillisecond);

}  // namespace
