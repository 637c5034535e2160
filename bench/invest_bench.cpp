// Calculate plus the grid texts of the investment planner: a 50-year plan,
// and 22 comparison runs made one after the other.
#include <benchmark/benchmark.h>

#include "invest/savings_engine.hpp"

namespace zephora {
namespace {

// The state and planner are set up once, outside the timing. Each round empties the grid and
// calculates again on the same two objects, so the time includes the clearing.
void FiftyYearPlan(benchmark::State& bench) {
  SessionState state;
  state.ScreenMode = 1;
  state.CurrencySymbol = "$";
  SavingsPlanner planner;
  LoadSavingsPlanner(state, planner);
  state.InputValues[kLumpSum] = Currency(25000);
  state.InputValues[kIncreaseRate] = Currency(3);
  state.InputValues[kInflationRate] = Currency(4);
  state.InputValues[kYears] = Currency(50);
  for (auto _ : bench) {
    ClearGridData(planner.Grid);
    auto outcome = CalculateSavings(state, planner);
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(planner.Grid);
  }
}
BENCHMARK(FiftyYearPlan)->Unit(benchmark::kMicrosecond);

// State and planner are built anew inside the timed loop, so their set-up counts too. The 22 runs
// then share one planner, with no clearing between them.
void TwentyTwoComparisons(benchmark::State& bench) {
  for (auto _ : bench) {
    SessionState state;
    state.ScreenMode = 2;
    state.CurrencySymbol = "$";
    SavingsPlanner planner;
    LoadSavingsPlanner(state, planner);
    for (int run = 1; run <= 22; ++run) {
      // The years go from 21 in run 1 to 42 in run 22; the increase rate cycles through 1, 2, 3,
      // 4, 0, so run 5 has 0 and run 22 has 2.
      state.InputValues[kYears] = Currency(20 + run);
      state.InputValues[kIncreaseRate] = Currency(run % 5);
      auto outcome = CalculateSavings(state, planner);
      benchmark::DoNotOptimize(outcome);
    }
    benchmark::DoNotOptimize(planner.Grid);
  }
}
BENCHMARK(TwentyTwoComparisons)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephora
