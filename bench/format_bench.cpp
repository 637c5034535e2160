// Formatting the texts of the largest grid: 2,080 rows of five money figures
// under "####,,###.00", on Format's quick road and, as the yardstick, through
// the decimal text every time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/format.hpp"

namespace {

using namespace zephora;

// Figures like a 40-year weekly schedule's: interest, principal, balance and
// the two running totals, with cents that run through every value.
std::vector<double> ScheduleLikeFigures() {
  std::vector<double> figures;
  double balance = 250000.0;
  double interest = 0.0;
  double principal = 0.0;
  for (int week = 0; week < 2080; ++week) {
    const double weekInterest = balance * 0.065 / 52.0;
    const double weekPrincipal = 270.31 - weekInterest;
    balance -= weekPrincipal;
    interest += weekInterest;
    principal += weekPrincipal;
    figures.insert(figures.end(), {weekInterest, weekPrincipal, balance, interest, principal});
  }
  return figures;
}

template <std::string (*FormatOne)(double, std::string_view)>
void FormatFigures(benchmark::State& run) {
  const std::vector<double> figures = ScheduleLikeFigures();
  for (auto _ : run) {
    for (const double figure : figures) {
      std::string text = FormatOne(figure, "####,,###.00");
      benchmark::DoNotOptimize(text);
    }
  }
  run.counters["figures"] = static_cast<double>(figures.size());
}

std::string Quick(double value, std::string_view mask) { return Format(value, mask); }
std::string ThroughText(double value, std::string_view mask) { return FormatThroughDecimalText(value, mask); }

BENCHMARK(FormatFigures<&Quick>)->Name("BM_GridFigures_Format")->Unit(benchmark::kMillisecond);
BENCHMARK(FormatFigures<&ThroughText>)->Name("BM_GridFigures_ThroughDecimalText")->Unit(benchmark::kMillisecond);

}  // namespace
