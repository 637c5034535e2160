// Expected periods are worked independently with tests/tools/history_worked.py,
// which follows the stated rules in Python straight from the returns file.
#include "retire/history_test_engine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "retire/returns_data.hpp"

namespace zephora {
namespace {

struct PeriodCase {
  const char* what;
  int start;
  int years;
  double capital;
  double stocksPct, bondsPct, costsPct;
  double percent;  // a percentage withdrawal, or < 0 for a fixed yearly amount
  double yearly;
  bool rises;
  int wantPaid;
  double wantEnd;
  double wantToday;
};

// clang-format off
const PeriodCase kPeriods[] = {
  {"all stocks from 1929, 4 % rising",  1929, 30, 1e6, 100, 0, 0, -1, 40000, true, 21, 0, 0},
  {"all stocks from 1966, 4 % rising",  1966, 30, 1e6, 100, 0, 0, -1, 40000, true, 27, 0, 0},
  {"all stocks from 1982, 4 % rising",  1982, 30, 1e6, 100, 0, 0, -1, 40000, true, 30, 14088659.9497352857, 5864785.9883241802},
  {"all stocks from 1966, 4 % level",   1966, 30, 1e6, 100, 0, 0, -1, 40000, false, 30, 8749663.3575970381, 1825187.5178440989},
  {"all stocks from 1929, 6 % rising",  1929, 30, 1e6, 100, 0, 0, -1, 60000, true, 12, 0, 0},
  {"all stocks from 1966, 6 % rising",  1966, 30, 1e6, 100, 0, 0, -1, 60000, true, 15, 0, 0},
  {"all stocks from 1929, 5 % of value", 1929, 30, 1e6, 100, 0, 0, 5, 0, true, 30, 2142999.7248846623, 1271337.6665388641},
  {"60/30/10 from 1960, costs 1 %",     1960, 25, 5e5, 60, 30, 1, -1, 30000, true, 20, 0, 0},
  {"60/30/10 from 1960, no costs",      1960, 25, 5e5, 60, 30, 0, -1, 30000, true, 22, 0, 0},
  {"50/25/25 from 1973, 40 years, costs 0.5 %, level", 1973, 40, 750000, 50, 25, 0.5, -1, 36000, false, 40, 5970754.2146184389, 1109437.7642915116},
  {"a cent more than the capital fails in year 1", 1928, 30, 1000, 60, 40, 0, -1, 1000.01, true, 0, 0, 0},
  {"the whole capital in year 1, then nothing", 1928, 30, 1000, 60, 40, 0, -1, 1000, true, 1, 0, 0},
};
// clang-format on

HistoryPlan PlanOf(const PeriodCase& c) {
  HistoryPlan plan;
  plan.capital = c.capital;
  plan.percentage = c.percent >= 0;
  plan.withdrawalRate = c.percent / 100;
  plan.yearlyAmount = c.yearly;
  plan.risesWithPrices = c.rises;
  plan.years = c.years;
  plan.stocks = c.stocksPct / 100;
  plan.bonds = c.bondsPct / 100;
  plan.costs = c.costsPct / 100;
  return plan;
}

TEST(HistoryPeriods, WorkedPeriodsOfTheUsReturns) {
  const ReturnsData& data = BuiltInReturns();
  for (const auto& c : kPeriods) {
    const HistoryPlan plan = PlanOf(c);
    ASSERT_EQ(HistoryPlanProblem(plan, data), std::nullopt) << c.what;
    const PeriodResult got = RunPeriod(plan, data, c.start - data.FirstYear());
    EXPECT_EQ(got.startYear, c.start) << c.what;
    EXPECT_EQ(got.yearsPaid, c.wantPaid) << c.what;
    EXPECT_EQ(got.succeeded, c.wantPaid == c.years) << c.what;
    EXPECT_NEAR(got.endValue, c.wantEnd, 1e-6) << c.what;
    EXPECT_NEAR(got.endValueToday, c.wantToday, 1e-6) << c.what;
  }
}

// Three years of made-up returns, worked by hand: 10 % then -50 % then 20 %
// for stocks, bills 0, prices up 10 % then 0 then 0.
ReturnsData HandData() {
  return ParseReturnsText(
             "Year,Stocks,Bills,Inflation\n"
             "2001,0.10,0,0.10\n"
             "2002,-0.50,0,0\n"
             "2003,0.20,0,0\n",
             "hand")
      .data.value();
}

TEST(HistoryPeriods, EveryRunOfYearsIsAPeriodWithWorstBestAndMedian) {
  const ReturnsData data = HandData();
  HistoryPlan plan;
  plan.capital = 1000;
  plan.yearlyAmount = 100;
  plan.stocks = 1;
  plan.bonds = 0;
  plan.years = 2;
  ASSERT_EQ(HistoryPlanProblem(plan, data), std::nullopt);
  const HistoryResult result = RunHistoricalPeriods(plan, data);
  ASSERT_EQ(result.Count(), 2);
  // From 2001: (1000 - 100) * 1.1 = 990; then 990 - 110 = 880, * 0.5 = 440;
  // prices rose 1.1 over the two years: 400 in today's money.
  EXPECT_EQ(result.periods[0].startYear, 2001);
  EXPECT_DOUBLE_EQ(result.periods[0].endValue, 440);
  EXPECT_DOUBLE_EQ(result.periods[0].endValueToday, 400);
  // From 2002: 900 * 0.5 = 450; 450 - 100 = 350, * 1.2 = 420; no price rise.
  EXPECT_DOUBLE_EQ(result.periods[1].endValue, 420);
  EXPECT_DOUBLE_EQ(result.periods[1].endValueToday, 420);
  EXPECT_EQ(result.succeeded, 2);
  EXPECT_EQ(result.worst, 0);
  EXPECT_EQ(result.best, 1);
  EXPECT_EQ(result.median, 0);                   // the lower of the two middle ones
  EXPECT_DOUBLE_EQ(result.medianEndToday, 410);  // the mean of the two middle values

  // 460 a year. From 2001: (1000 - 460) * 1.1 = 594; the second year asks
  // 460 * 1.1 = 506, leaving 88, * 0.5 = 44, 40 in today's money. From 2002:
  // 540 * 0.5 = 270, and the second year's 460 is more: it fails in year 2.
  plan.yearlyAmount = 460;
  const HistoryResult tight = RunHistoricalPeriods(plan, data);
  EXPECT_EQ(tight.periods[0].yearsPaid, 2);
  EXPECT_EQ(tight.periods[1].yearsPaid, 1);
  EXPECT_EQ(tight.worst, 1);
  EXPECT_EQ(tight.best, 0);
  EXPECT_DOUBLE_EQ(tight.periods[0].endValueToday, 40);
  EXPECT_DOUBLE_EQ(tight.medianEndToday, 20);
}

TEST(HistoryPeriods, TheWorstIsTheEarliestOfTheShortestFailures) {
  // Every year alike: every period fails in the same year; the first is the worst.
  const ReturnsData data =
      ParseReturnsText("Year,Stocks,Inflation\n1990,0,0\n1991,0,0\n1992,0,0\n1993,0,0\n", "flat").data.value();
  HistoryPlan plan;
  plan.capital = 250;
  plan.yearlyAmount = 100;
  plan.stocks = 1;
  plan.bonds = 0;
  plan.years = 3;
  const HistoryResult result = RunHistoricalPeriods(plan, data);
  ASSERT_EQ(result.Count(), 2);
  EXPECT_EQ(result.periods[0].yearsPaid, 2);
  EXPECT_EQ(result.periods[1].yearsPaid, 2);
  EXPECT_EQ(result.worst, 0);
  EXPECT_EQ(result.best, 0);
  EXPECT_EQ(result.succeeded, 0);
  EXPECT_EQ(result.medianEndToday, 0);
}

TEST(HistoryPlanChecks, RefusesWhatCannotBeRun) {
  const ReturnsData data = HandData();  // no Bonds column
  HistoryPlan plan;
  plan.capital = 1000;
  plan.years = 2;
  plan.stocks = 0.7;
  plan.bonds = 0.4;
  EXPECT_NE(HistoryPlanProblem(plan, BuiltInReturns()), std::nullopt);  // more than 100 %
  plan.bonds = 0.3;
  EXPECT_EQ(HistoryPlanProblem(plan, BuiltInReturns()), std::nullopt);
  EXPECT_NE(HistoryPlanProblem(plan, data), std::nullopt);  // the data has no bonds
  plan.bonds = 0;
  EXPECT_EQ(HistoryPlanProblem(plan, data), std::nullopt);
  plan.years = 4;  // the data holds three years
  EXPECT_NE(HistoryPlanProblem(plan, data), std::nullopt);
  plan.years = 2;
  plan.costs = 1;
  EXPECT_NE(HistoryPlanProblem(plan, data), std::nullopt);
}

TEST(Quantile, InterpolatesBetweenTheNearestRanks) {
  std::vector<double> four = {4, 1, 3, 2};
  EXPECT_DOUBLE_EQ(Quantile(four, 0.5), 2.5);
  std::vector<double> eleven = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  EXPECT_DOUBLE_EQ(Quantile(eleven, 0.1), 1);
  EXPECT_DOUBLE_EQ(Quantile(eleven, 0.9), 9);
  std::vector<double> five = {0, 10, 20, 30, 40};
  EXPECT_DOUBLE_EQ(Quantile(five, 0.1), 4);  // h = 0.4
}

TEST(Simulation, TheSameSeedGivesTheSamePaths) {
  HistoryPlan plan;
  plan.capital = 1e6;
  plan.yearlyAmount = 45000;
  const SimulationResult a = RunSimulation(plan, BuiltInReturns(), 2000, 7);
  const SimulationResult b = RunSimulation(plan, BuiltInReturns(), 2000, 7);
  const SimulationResult other = RunSimulation(plan, BuiltInReturns(), 2000, 8);
  EXPECT_EQ(a.succeeded, b.succeeded);
  EXPECT_EQ(a.p10ByYear, b.p10ByYear);
  EXPECT_EQ(a.p50ByYear, b.p50ByYear);
  EXPECT_EQ(a.p90ByYear, b.p90ByYear);
  EXPECT_NE(a.p50ByYear, other.p50ByYear);
  ASSERT_EQ(a.p50ByYear.size(), 31U);
  EXPECT_EQ(a.p50ByYear[0], 1e6);
  EXPECT_EQ(a.p50EndToday, a.p50ByYear[30]);
  for (int t = 0; t <= 30; ++t) {
    EXPECT_LE(a.p10ByYear[t], a.p50ByYear[t]);
    EXPECT_LE(a.p50ByYear[t], a.p90ByYear[t]);
  }
}

TEST(Simulation, TheDrawsAreTheGeneratorsNumbersMappedToYears) {
  // The first path's years, worked from std::mt19937_64 itself: the standard
  // fixes its output (its 10,000th number for the default seed is
  // 9981545732273789042), so these draws are the same on every machine.
  std::mt19937_64 reference(5489u);
  reference.discard(9999);
  EXPECT_EQ(reference(), 9981545732273789042ULL);
  std::mt19937_64 generator(1);
  std::mt19937_64 raw(1);
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t x = raw();
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % 98;
    if (x >= limit) {
      --i;  // rejected: the next number is drawn
      continue;
    }
    EXPECT_EQ(DrawYear(generator, 98), static_cast<int>(x % 98));
  }
}

TEST(Simulation, ManyPathsSucceedAboutAsOftenAsHistory) {
  // Years drawn one by one lose the runs of good and bad years history has,
  // so the rates differ somewhat; over 100,000 paths they stay within ten
  // points of each other for a plan that history mostly carried.
  HistoryPlan plan;
  plan.capital = 1e6;
  plan.yearlyAmount = 42000;
  const HistoryResult history = RunHistoricalPeriods(plan, BuiltInReturns());
  const SimulationResult chance = RunSimulation(plan, BuiltInReturns(), 100000, 1);
  EXPECT_EQ(chance.paths, 100000);
  EXPECT_NEAR(chance.SuccessPercent(), history.SuccessPercent(), 10);

  // Where every year of the data is alike, chance is history exactly.
  const ReturnsData flat =
      ParseReturnsText("Year,Stocks,Inflation\n1990,0.05,0.02\n1991,0.05,0.02\n1992,0.05,0.02\n", "flat").data.value();
  plan.years = 2;
  plan.stocks = 1;
  plan.bonds = 0;
  plan.capital = 100;
  plan.yearlyAmount = 50;
  const SimulationResult same = RunSimulation(plan, flat, 500, 3);
  EXPECT_EQ(same.succeeded, 500);
  // (100 - 50) * 1.05 = 52.5; 52.5 - 51 = 1.5, * 1.05 = 1.575; over 1.02^2.
  EXPECT_NEAR(same.p50EndToday, 1.575 / (1.02 * 1.02), 1e-12);
  EXPECT_DOUBLE_EQ(same.p10EndToday, same.p90EndToday);
}

TEST(Simulation, AProgressThatSaysStopCancelsTheRun) {
  HistoryPlan plan;
  plan.capital = 1e6;
  plan.yearlyAmount = 40000;
  int calls = 0;
  const SimulationResult result = RunSimulation(plan, BuiltInReturns(), 50000, 1, [&](int done) {
    ++calls;
    return done < 5000;
  });
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(result.paths, 0);
  EXPECT_EQ(calls, 5);
}

// The least capital a period needs, worked backwards: the withdrawals each
// discounted by the growth of the years before them.
double NeededCapital(const HistoryPlan& plan, const ReturnsData& data, int first) {
  double needed = 0;
  double growth = 1;
  double rise = 1;
  for (int t = 1; t <= plan.years; ++t) {
    const ReturnYear& y = data.years[first + t - 1];
    needed += plan.yearlyAmount * rise / growth;
    growth *= 1 + (plan.stocks * y.stocks + plan.bonds * y.bonds + plan.Bills() * y.bills - plan.costs);
    rise *= plan.risesWithPrices ? 1 + y.inflation : 1;
  }
  return needed;
}

TEST(CapitalForSuccess, TheBisectionFindsTheCapitalToTheCent) {
  HistoryPlan plan;
  plan.yearlyAmount = 40000;
  const ReturnsData& data = BuiltInReturns();
  std::vector<double> needed;
  for (int first = 0; first + plan.years <= static_cast<int>(data.years.size()); ++first) {
    needed.push_back(NeededCapital(plan, data, first));
  }
  std::ranges::sort(needed);
  const int count = static_cast<int>(needed.size());
  for (const double percent : {90.0, 95.0, 100.0}) {
    const auto capital = CapitalForSuccess(plan, data, percent);
    ASSERT_TRUE(capital.has_value());
    // The smallest K with 100 K >= percent * count periods must succeed.
    const int k = static_cast<int>(std::ceil(percent * count / 100 - 1e-9));
    EXPECT_NEAR(*capital, std::ceil(needed[k - 1] * 100) / 100, 0.011) << percent;
    plan.capital = *capital;
    EXPECT_GE(100.0 * RunHistoricalPeriods(plan, data).succeeded, percent * count);
    plan.capital = *capital - 0.01;
    EXPECT_LT(100.0 * RunHistoricalPeriods(plan, data).succeeded, percent * count);
  }
}

}  // namespace
}  // namespace zephora
