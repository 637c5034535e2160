// Feeds arbitrary bytes to the returns-file reader as a file of one's own.
// Data it takes must be consecutive years with finite figures, and a sound
// plan run over every period of it must end with figures a screen can show;
// a file it refuses must say why.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "retire/history_test_engine.hpp"
#include "retire/returns_data.hpp"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephora;
  const ReturnsReading reading = ParseReturnsText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  if (!reading.data) {
    Check(!reading.problem.empty());
    return 0;
  }
  const ReturnsData& returns = *reading.data;
  Check(!returns.years.empty());
  for (std::size_t i = 0; i < returns.years.size(); ++i) {
    const ReturnYear& year = returns.years[i];
    Check(i == 0 || year.year == returns.years[i - 1].year + 1);
    Check(std::isfinite(year.stocks) && std::isfinite(year.bonds) && std::isfinite(year.bills) &&
          std::isfinite(year.inflation));
  }
  // A fixed amount rising with prices, over periods as long as the data allows.
  HistoryPlan plan;
  plan.capital = 1000000;
  plan.yearlyAmount = 40000;
  plan.years = std::min(static_cast<int>(returns.years.size()), 30);
  plan.stocks = returns.hasStocks ? 0.6 : 0;
  plan.bonds = returns.hasBonds ? 0.4 : 0;
  if (!returns.hasBills && plan.stocks + plan.bonds < 1) {
    plan.stocks = returns.hasStocks ? 1 : 0;
    plan.bonds = returns.hasStocks ? 0 : 1;
  }
  if (HistoryPlanProblem(plan, returns)) {
    return 0;
  }
  const HistoryResult result = RunHistoricalPeriods(plan, returns);
  Check(result.Count() == static_cast<int>(returns.years.size()) - plan.years + 1);
  for (const PeriodResult& period : result.periods) {
    Check(period.yearsPaid >= 0 && period.yearsPaid <= plan.years);
    Check(!std::isnan(period.endValue) && !std::isnan(period.endValueToday));
  }
  return 0;
}
