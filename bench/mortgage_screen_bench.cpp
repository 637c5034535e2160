// The slowest thing a user can ask of the mortgage screen: 40 years of weekly
// payments, every payment shown with its date. One iteration is a click on
// Calculate (the table, the grid's 2 084 rows, the seven figures) and the
// screen painted once afterwards.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "base/dates.hpp"
#include "base/screen_host.hpp"
#include "mortgage/mortgage_calc_screen.hpp"
#include "mortgage/mortgage_choices.hpp"
#include "printing/text_pages.hpp"

namespace {

using namespace zephora;

// A UI that answers nothing and shows nothing.
class QuietUi : public UiServices {
 public:
  void ShowMessage(const std::string&, const std::string&, MessageIcon) override {}
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  void Beep() override {}
  void SetBusy(bool) override {}
  std::optional<std::string> ChooseFile(FileJob, const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::string AskReportHeader() override { return "1"; }
  void ShowHelp(const std::string&) override {}
  void PrintPages(const TextPages&) override {}
  void PrintImage(const PrintedImage&) override {}
};

class NoHost : public ScreenHost {
 public:
  void ExitToMenu() override {}
  void OpenChart() override {}
  void CloseChart() override {}
  void ShowTrendScreen(ScreenId) override {}
};

void BM_CalculateFillAndPaintWorstTable(benchmark::State& run) {
  SessionState state;
  state.CurrencySymbol = "$";
  SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'});
  state.TodayText = "1/31/2024";
  state.LoanKind = 1;
  QuietUi ui;
  NoHost host;
  MortgageCalcScreen screen(state, ui, host);
  screen.show();
  QApplication::processEvents();
  // 40 years, weekly payments over 360 days (all 2 080 rows), every payment, dates.
  state.InputValues[3] = Currency(40);
  auto* frequency = screen.findChild<QComboBox*>("FreqPmt");
  frequency->setCurrentIndex(3);
  emit frequency->activated(3);
  SetDayCount(state, 6);
  screen.ChooseView(2);
  state.DateView = 1;
  for (auto _ : run) {
    screen.Calculate();
    QPixmap painted = screen.grab();  // the first paint of the filled grid
    benchmark::DoNotOptimize(painted);
  }
  run.counters["rows"] = state.GridRowCount;
}
BENCHMARK(BM_CalculateFillAndPaintWorstTable)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
