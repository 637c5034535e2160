// A retirement plan tested against history: every 30-year period of the US
// returns, 10,000 Monte Carlo paths of 30 years beside a loop that only
// draws the same random years (the floor), and the capital bisection.
#include <benchmark/benchmark.h>

#include <random>

#include "retire/history_test_engine.hpp"
#include "retire/returns_data.hpp"

namespace zephora {
namespace {

HistoryPlan FourPercentPlan() {
  HistoryPlan plan;
  plan.capital = 1e6;
  plan.yearlyAmount = 40000;
  plan.years = 30;
  return plan;
}

void BM_HistoryAllPeriods30Years(benchmark::State& bench) {
  const HistoryPlan plan = FourPercentPlan();
  const ReturnsData& data = BuiltInReturns();
  for (auto _ : bench) {
    HistoryResult result = RunHistoricalPeriods(plan, data);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_HistoryAllPeriods30Years)->Unit(benchmark::kMicrosecond);

void BM_MonteCarlo10000Paths30Years(benchmark::State& bench) {
  const HistoryPlan plan = FourPercentPlan();
  const ReturnsData& data = BuiltInReturns();
  for (auto _ : bench) {
    SimulationResult result = RunSimulation(plan, data, 10000, 1);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_MonteCarlo10000Paths30Years)->Unit(benchmark::kMillisecond);

// The same 300,000 draws and nothing else.
void BM_MonteCarloDrawsOnly10000Paths30Years(benchmark::State& bench) {
  const auto years = static_cast<std::uint64_t>(BuiltInReturns().years.size());
  for (auto _ : bench) {
    std::mt19937_64 generator(1);
    int sum = 0;
    for (int draw = 0; draw < 10000 * 30; ++draw) sum += DrawYear(generator, years);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_MonteCarloDrawsOnly10000Paths30Years)->Unit(benchmark::kMillisecond);

void BM_CapitalBisection(benchmark::State& bench) {
  const HistoryPlan plan = FourPercentPlan();
  const ReturnsData& data = BuiltInReturns();
  for (auto _ : bench) {
    auto capital = CapitalForSuccess(plan, data, 95);
    benchmark::DoNotOptimize(capital);
  }
}
BENCHMARK(BM_CapitalBisection)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephora
