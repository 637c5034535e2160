// A retirement plan tested against history and chance: the plan run through
// every span of consecutive years in the returns data (each a "period"), and
// through paths of years drawn at random from the data (Monte Carlo).
//
// For a period of N years from year Y: year t uses the data of year Y + t - 1;
// the portfolio, rebalanced every year, earns s * stocks + b * bonds +
// c * bills - costs, with c = 1 - s - b. The withdrawal is taken at the start
// of the year: a percentage of the value, or a fixed yearly amount, raised
// from the second year on by the price rise of the years before when it
// keeps pace with prices. A withdrawal larger than the value fails the
// period in that year. Everything is in double precision; nothing is rounded
// until it is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "retire/returns_data.hpp"

namespace zephora {

struct HistoryPlan {
  double capital = 0;           // the value at the start
  bool percentage = false;      // a percentage of the value each year, else a fixed amount
  double withdrawalRate = 0;    // percentage mode: the fraction of the value taken each year
  double yearlyAmount = 0;      // fixed amount mode: the first year's withdrawal (twelve months)
  bool risesWithPrices = true;  // fixed amount mode: the amount keeps pace with prices
  int years = 30;               // N, the years the money must last
  double stocks = 0.6;          // shares of the portfolio as fractions; bills take the rest
  double bonds = 0.4;
  double costs = 0;  // yearly costs as a fraction of the value

  double Bills() const { return 1 - stocks - bonds; }
};

// The limits of the entries on the screen and the command line.
inline constexpr int kHistoryMaxYears = 100;
inline constexpr int kMaxSimulationPaths = 100000;
inline constexpr int kDefaultSimulationPaths = 10000;
inline constexpr int kDefaultFixedAmountYears = 30;

// The plan's entries checked against each other and the data: the problem
// in words, or nullopt.
std::optional<std::string> HistoryPlanProblem(const HistoryPlan& plan, const ReturnsData& data);

struct PeriodResult {
  int startYear = 0;
  int yearsPaid = 0;         // withdrawals paid in full
  double endValue = 0;       // after the last year; 0 when the money ran out
  double endValueToday = 0;  // divided by the period's price rise
  bool succeeded = false;
};

struct HistoryResult {
  std::vector<PeriodResult> periods;  // one per start year, earliest first
  int succeeded = 0;
  int worst = -1;  // indices into periods; -1 when there are none
  int best = -1;
  int median = -1;            // the period in the middle from worst to best (the lower of two)
  double medianEndToday = 0;  // over all periods, a failed one counting 0

  int Count() const { return static_cast<int>(periods.size()); }
  double SuccessPercent() const { return periods.empty() ? 0 : 100.0 * succeeded / Count(); }
};

// One period of the plan from the data's year index `first`.
PeriodResult RunPeriod(const HistoryPlan& plan, const ReturnsData& data, int first);
// Every period of N consecutive years in the data. The plan must be sound.
HistoryResult RunHistoricalPeriods(const HistoryPlan& plan, const ReturnsData& data);
// The value in today's money at the start (year 0) and at the end of each
// year of one period; 0 from the year the money ran out.
std::vector<double> PeriodValuesToday(const HistoryPlan& plan, const ReturnsData& data, int first);

// The p-th quantile (p from 0 to 1) of `values`, interpolated between the two
// nearest ranks: the median of an even count is the mean of its two middle
// values. Reorders `values`.
double Quantile(std::vector<double>& values, double p);

// Monte Carlo. Each path draws each of its N years independently and
// uniformly from the data's years, a whole year at once. The draws come from
// std::mt19937_64 seeded with the seed, one number a draw, and are mapped to
// a year without bias by rejecting the few numbers above the largest
// multiple of the year count, so the same seed gives the same paths
// everywhere.
struct SimulationResult {
  int paths = 0;
  int succeeded = 0;
  double p10EndToday = 0;  // percentiles of the paths' end value in today's money, a failed path counting 0
  double p50EndToday = 0;
  double p90EndToday = 0;
  // Year 0 (the start) to N: the 10th, 50th and 90th percentile of the value in today's money.
  std::vector<double> p10ByYear, p50ByYear, p90ByYear;
  bool cancelled = false;

  double SuccessPercent() const { return paths == 0 ? 0 : 100.0 * succeeded / paths; }
};

// The year index of one draw: uniform over 0 .. count - 1.
inline int DrawYear(std::mt19937_64& generator, std::uint64_t count) {
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % count;  // a multiple of count
  std::uint64_t x = generator();
  while (x >= limit) x = generator();
  return static_cast<int>(x % count);
}

// Told the paths done so far now and then; returns false to stop the run,
// which then comes back with `cancelled` set.
using SimulationProgress = std::function<bool(int pathsDone)>;

SimulationResult RunSimulation(const HistoryPlan& plan, const ReturnsData& data, int paths, std::uint64_t seed,
                               const SimulationProgress& progress = {});

// The smallest capital, to the cent, with which the plan (a fixed amount)
// succeeds in at least `percent` % of the historical periods, found by
// bisection; nullopt when no capital up to a thousand billion would do it.
std::optional<double> CapitalForSuccess(HistoryPlan plan, const ReturnsData& data, double percent);

}  // namespace zephora
