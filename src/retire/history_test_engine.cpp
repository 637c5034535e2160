#include "retire/history_test_engine.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zephora {
namespace {

// The portfolio's growth factor, 1 + r, of one year of the data.
double GrowthFactor(const HistoryPlan& plan, const ReturnYear& year) {
  return 1 + (plan.stocks * year.stocks + plan.bonds * year.bonds + plan.Bills() * year.bills - plan.costs);
}

// One year of a plan: the withdrawal at the start, then the year's growth.
// False when the withdrawal is more than the value.
struct YearStep {
  double value;
  double priceRise = 1;  // the product of 1 + inflation of the years before

  bool Run(const HistoryPlan& plan, double growth, double inflationFactor) {
    const double withdrawal =
        plan.percentage ? plan.withdrawalRate * value : plan.yearlyAmount * (plan.risesWithPrices ? priceRise : 1.0);
    if (withdrawal > value) {
      return false;
    }
    // A portfolio cannot lose more than it holds, costs included.
    value = std::max(0.0, (value - withdrawal) * growth);
    priceRise *= inflationFactor;
    return true;
  }
};

// Periods from worst to best: fewer years paid first, then the lower value
// in today's money, then the earlier start year.
bool WorseThan(const PeriodResult& a, const PeriodResult& b) {
  if (a.yearsPaid != b.yearsPaid) return a.yearsPaid < b.yearsPaid;
  if (a.endValueToday != b.endValueToday) return a.endValueToday < b.endValueToday;
  return a.startYear < b.startYear;
}

int PeriodCount(const HistoryPlan& plan, const ReturnsData& data) {
  return std::max(0, static_cast<int>(data.years.size()) - plan.years + 1);
}

}  // namespace

std::optional<std::string> HistoryPlanProblem(const HistoryPlan& plan, const ReturnsData& data) {
  if (plan.stocks < 0 || plan.bonds < 0) return "The stocks and bonds shares cannot be negative.";
  if (plan.stocks + plan.bonds > 1 + 1e-12) {
    return "Stocks and bonds together cannot be more than 100 %: bills take the rest.";
  }
  if (plan.costs < 0 || plan.costs >= 1) return "The yearly costs must be below 100 %.";
  if (plan.years < 1 || plan.years > kHistoryMaxYears) {
    return "The years the money must last must be from 1 to " + std::to_string(kHistoryMaxYears) + ".";
  }
  if (!(plan.capital >= 0) || !std::isfinite(plan.capital)) return "The capital cannot be negative.";
  if (plan.percentage && !(plan.withdrawalRate >= 0)) return "The withdrawal cannot be negative.";
  if (!plan.percentage && !(plan.yearlyAmount >= 0)) return "The withdrawal cannot be negative.";
  if (plan.stocks > 0 && !data.hasStocks) return "The returns data has no Stocks column: the stocks share must be 0.";
  if (plan.bonds > 0 && !data.hasBonds) return "The returns data has no Bonds column: the bonds share must be 0.";
  if (plan.Bills() > 1e-12 && !data.hasBills) {
    return "The returns data has no Bills column: stocks and bonds must add up to 100 %.";
  }
  if (plan.years > static_cast<int>(data.years.size())) {
    return "The returns data holds " + std::to_string(data.years.size()) + " years (" +
           std::to_string(data.FirstYear()) + " to " + std::to_string(data.LastYear()) + "): fewer than the " +
           std::to_string(plan.years) + " years the money must last.";
  }
  return std::nullopt;
}

PeriodResult RunPeriod(const HistoryPlan& plan, const ReturnsData& data, int first) {
  PeriodResult result;
  result.startYear = data.years[first].year;
  YearStep step{plan.capital};
  for (int t = 1; t <= plan.years; ++t) {
    const ReturnYear& year = data.years[first + t - 1];
    if (!step.Run(plan, GrowthFactor(plan, year), 1 + year.inflation)) {
      result.yearsPaid = t - 1;
      return result;
    }
  }
  result.yearsPaid = plan.years;
  result.succeeded = true;
  result.endValue = step.value;
  result.endValueToday = step.value / step.priceRise;
  return result;
}

std::vector<double> PeriodValuesToday(const HistoryPlan& plan, const ReturnsData& data, int first) {
  std::vector<double> values(plan.years + 1, 0.0);
  YearStep step{plan.capital};
  values[0] = plan.capital;
  for (int t = 1; t <= plan.years; ++t) {
    const ReturnYear& year = data.years[first + t - 1];
    if (!step.Run(plan, GrowthFactor(plan, year), 1 + year.inflation)) break;
    values[t] = step.value / step.priceRise;
  }
  return values;
}

double Quantile(std::vector<double>& values, double p) {
  if (values.empty()) return 0;
  const double h = (static_cast<double>(values.size()) - 1) * p;
  const auto below = static_cast<std::size_t>(std::floor(h));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(below), values.end());
  const double low = values[below];
  if (below + 1 >= values.size() || h == static_cast<double>(below)) return low;
  // The next rank is the smallest of those above.
  const double high = *std::min_element(values.begin() + static_cast<std::ptrdiff_t>(below) + 1, values.end());
  return low + (h - static_cast<double>(below)) * (high - low);
}

HistoryResult RunHistoricalPeriods(const HistoryPlan& plan, const ReturnsData& data) {
  HistoryResult result;
  const int count = PeriodCount(plan, data);
  result.periods.reserve(count);
  std::vector<double> endValuesToday;
  endValuesToday.reserve(count);
  for (int first = 0; first < count; ++first) {
    result.periods.push_back(RunPeriod(plan, data, first));
    const PeriodResult& period = result.periods.back();
    result.succeeded += period.succeeded ? 1 : 0;
    endValuesToday.push_back(period.endValueToday);
  }
  if (count == 0) return result;
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, [&](int a, int b) { return WorseThan(result.periods[a], result.periods[b]); });
  result.worst = order.front();
  result.median = order[(count - 1) / 2];
  // The best: the most years paid, then the highest value, the earlier start on a tie.
  result.best = order.back();
  for (int i = count - 1; i >= 0; --i) {
    const PeriodResult& candidate = result.periods[order[i]];
    const PeriodResult& best = result.periods[result.best];
    if (candidate.yearsPaid == best.yearsPaid && candidate.endValueToday == best.endValueToday) {
      result.best = order[i];
    } else {
      break;
    }
  }
  result.medianEndToday = Quantile(endValuesToday, 0.5);
  return result;
}

SimulationResult RunSimulation(const HistoryPlan& plan, const ReturnsData& data, int paths, std::uint64_t seed,
                               const SimulationProgress& progress) {
  SimulationResult result;
  const int years = plan.years;
  const auto yearCount = static_cast<std::uint64_t>(data.years.size());
  if (paths <= 0 || yearCount == 0) return result;
  std::vector<double> growth(yearCount), inflation(yearCount);
  for (std::size_t i = 0; i < yearCount; ++i) {
    growth[i] = GrowthFactor(plan, data.years[i]);
    inflation[i] = 1 + data.years[i].inflation;
  }
  // The value in today's money of every path at the end of every year, year
  // by year, so each year's percentiles are taken over one stretch. The
  // years before the last only draw the chart and are kept in single
  // precision, half the memory of a long run of many paths; the end values,
  // which are shown to the cent, in double.
  std::vector<float> yearValuesToday(static_cast<std::size_t>(years - 1) * paths, 0.0F);
  std::vector<double> endValuesToday(paths, 0.0);
  std::mt19937_64 generator(seed);
  constexpr int kProgressEvery = 1000;
  int done = 0;
  for (; done < paths; ++done) {
    if (progress && done % kProgressEvery == 0 && done > 0 && !progress(done)) {
      result.cancelled = true;
      break;
    }
    YearStep step{plan.capital};
    bool paid = true;
    for (int t = 1; t <= years; ++t) {
      const int drawn = DrawYear(generator, yearCount);
      if (paid && !step.Run(plan, growth[drawn], inflation[drawn])) paid = false;
      // A failed path still draws its remaining years, so each path uses the
      // same numbers of the generator whatever happened on the path before.
      if (!paid) continue;
      if (t < years) {
        yearValuesToday[static_cast<std::size_t>(t - 1) * paths + done] =
            static_cast<float>(step.value / step.priceRise);
      } else {
        endValuesToday[done] = step.value / step.priceRise;
      }
    }
    result.succeeded += paid ? 1 : 0;
  }
  if (result.cancelled) return result;
  if (progress) progress(paths);
  result.paths = paths;
  result.p10ByYear.assign(years + 1, plan.capital);
  result.p50ByYear.assign(years + 1, plan.capital);
  result.p90ByYear.assign(years + 1, plan.capital);
  std::vector<double> column(paths);
  for (int t = 1; t <= years; ++t) {
    if (t < years) {
      const auto from = yearValuesToday.begin() + static_cast<std::ptrdiff_t>(t - 1) * paths;
      std::copy(from, from + paths, column.begin());
    } else {
      column = endValuesToday;
    }
    result.p10ByYear[t] = Quantile(column, 0.10);
    result.p50ByYear[t] = Quantile(column, 0.50);
    result.p90ByYear[t] = Quantile(column, 0.90);
  }
  result.p10EndToday = result.p10ByYear[years];
  result.p50EndToday = result.p50ByYear[years];
  result.p90EndToday = result.p90ByYear[years];
  return result;
}

std::optional<double> CapitalForSuccess(HistoryPlan plan, const ReturnsData& data, double percent) {
  const int count = PeriodCount(plan, data);
  if (count == 0) return std::nullopt;
  // Whole cents, compared in whole numbers: K of W periods reach the share
  // when 100 K >= percent W.
  const auto reaches = [&](std::int64_t cents) {
    plan.capital = static_cast<double>(cents) / 100;
    int succeeded = 0;
    for (int first = 0; first < count; ++first) {
      succeeded += RunPeriod(plan, data, first).succeeded ? 1 : 0;
    }
    return 100.0 * succeeded >= percent * count;
  };
  if (reaches(0)) return 0.0;
  constexpr std::int64_t kMostCents = 100'000'000'000'000;  // a thousand billion
  std::int64_t high = std::max<std::int64_t>(1, std::llround(plan.yearlyAmount * plan.years * 100));
  while (!reaches(high)) {
    if (high >= kMostCents) return std::nullopt;
    high = std::min(high * 2, kMostCents);
  }
  std::int64_t low = 0;  // fails; high succeeds
  while (high - low > 1) {
    const std::int64_t middle = low + (high - low) / 2;
    (reaches(middle) ? high : low) = middle;
  }
  return static_cast<double>(high) / 100;
}

}  // namespace zephora
