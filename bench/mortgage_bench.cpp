// The heaviest mortgage calculation: 40 years of weekly payments, one row per
// payment with payment dates, including the grid texts the screen shows.
#include <benchmark/benchmark.h>

#include "base/dates.hpp"
#include "mortgage/amortisation_engine.hpp"
#include "mortgage/mortgage_choices.hpp"
#include "mortgage/mortgage_defaults.hpp"
#include "mortgage/mortgage_grid.hpp"

namespace {

using namespace zephora;

// Times the calculation together with the grid and result box texts. The texts are made from the
// results that CalculateMortgage has just been given, so it has to come first in each round.
void BM_WorstMortgage(benchmark::State& run) {
  SessionState state;
  state.CurrencySymbol = "$";
  // A fixed date keeps the input the same on whatever day the benchmark runs.
  state.TodayText = "1/31/2024";
  LoadMortgageDefaults(state, kMortgageKind);
  state.InputValues[3] = Currency(40);
  state.ScreenMode = 2;  // every payment
  state.DateView = 1;
  SetDayCount(state, 6);  // 360 days: weekly payments run all 2080 rows
  MortgageChoices choices;
  // The frequency is handed over as text, leading spaces included, so it is taken from the table
  // instead of being typed again.
  choices.frequency = std::string(kFrequencyTexts[3]);  // "      1 Week"
  MortgageResults results;
  for (auto _ : run) {
    const CalcOutcome outcome = CalculateMortgage(state, choices, results);
    GridRows rows = MortgageGridRows(state, results);
    MortgageResultBoxes boxes = MortgageResultTexts(state, results);
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(rows);
    benchmark::DoNotOptimize(boxes);
  }
  run.counters["rows"] = state.GridRowCount;
}
BENCHMARK(BM_WorstMortgage)->Unit(benchmark::kMillisecond);

// The same loan as in BM_WorstMortgage without making the texts, so the gap between the two times
// is roughly their cost. A change to the inputs of one has to be made in the other.
void BM_WorstMortgageEngineOnly(benchmark::State& run) {
  SessionState state;
  state.TodayText = "1/31/2024";
  LoadMortgageDefaults(state, kMortgageKind);
  state.InputValues[3] = Currency(40);
  state.ScreenMode = 2;
  state.DateView = 1;
  SetDayCount(state, 6);
  MortgageChoices choices;
  choices.frequency = std::string(kFrequencyTexts[3]);
  MortgageResults results;
  for (auto _ : run) {
    benchmark::DoNotOptimize(CalculateMortgage(state, choices, results));
  }
}
BENCHMARK(BM_WorstMortgageEngineOnly)->Unit(benchmark::kMillisecond);

}  // namespace
