// The entry form on a full database: reading a 1000-record file into memory
// and filling the form's grid (and the whole form) from it. The file is read
// from disk once, outside the timing; each round puts its contents into the
// database and fills the grid, as the form does after "Open a File from Disk".
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/dates.hpp"
#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "printing/recording_ui.hpp"
#include "trend/database_form_screen.hpp"
#include "trend/record_operations.hpp"
#include "trend/trend_file.hpp"
#include "trend/trend_model.hpp"
#include "widgets/grid_widget.hpp"

namespace {

using namespace zephora;

class NoHost : public ScreenHost {
 public:
  void ExitToMenu() override {}
  void OpenChart() override {}
  void CloseChart() override {}
  void ShowTrendScreen(ScreenId) override {}
};

std::string FullFileText() {
  std::string text = std::to_string(kTrendRecordCapacity) + ",5,\"Bench\",10\r\n";
  for (int i = 0; i < 5; ++i) text += std::to_string(2000 - i) + ",2.5\r\n";
  Date date = *DateFromCivil(2009, 1, 2);
  for (int r = 1; r <= kTrendRecordCapacity; ++r) {
    const CivilDate c = CivilFromDate(date);
    char line[64];
    std::snprintf(line, sizeof line, "%d,#%04d-%02d-%02d#,%d.%02d\r\n", r, c.year, c.month, c.day, 20 + r % 37,
                  r % 100);
    text += line;
    date = AddDays(date, -7);
  }
  return text;
}

SessionState LoadedState(const TrendFileContents& contents) {
  SessionState state;
  state.CurrencySymbol = "$";
  InitialTrendReset(state);
  state.WorkTable.Dimension(2, kTrendRecordCapacity);
  StoreTrendContents(state, contents);
  return state;
}

// The grid alone: its texts worked out and written into the grid widget.
void BM_FillGridAfterRead(benchmark::State& bench) {
  SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'});
  const auto contents = ParseTrendText(FullFileText());
  ResultGridWidget grid;
  grid.SetColumns(3);
  for (auto _ : bench) {
    SessionState state = LoadedState(*contents);
    grid.SetAll(FillRecordGrid(state));
    benchmark::DoNotOptimize(grid.Rows());
  }
}
BENCHMARK(BM_FillGridAfterRead)->Unit(benchmark::kMillisecond);

// The whole entry form created on the loaded database, as the navigator does.
void BM_OpenEntryFormAfterRead(benchmark::State& bench) {
  SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'});
  const auto contents = ParseTrendText(FullFileText());
  RecordingUi ui;
  NoHost host;
  for (auto _ : bench) {
    SessionState state = LoadedState(*contents);
    DatabaseFormScreen form(state, ui, host);
    benchmark::DoNotOptimize(form.Grid().Rows());
  }
}
BENCHMARK(BM_OpenEntryFormAfterRead)->Unit(benchmark::kMillisecond);

// Reading the file from disk, for comparison.
void BM_ReadFullFile(benchmark::State& bench) {
  std::string pattern = (std::filesystem::temp_directory_path() / "zephora-form-bench-XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  std::ofstream(folder / "Full.zph", std::ios::binary) << FullFileText();
  for (auto _ : bench) {
    benchmark::DoNotOptimize(ReadTrendFile(folder / "Full.zph"));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadFullFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
