/*
 * Translates between a HistoryRequest and the eight numbered entries of the history screen, in
 * both directions, and describes the fields that edit them. HistoryWithdrawalOf picks the meaning
 * of entry 2, and the field list, the load and the read-back must agree on it. The request holds
 * shares and rates as fractions and withdrawals by the year, while the entries hold percentages
 * and, for some plans, a monthly amount.
 */
#include "retire/history_fields.hpp"

#include <cmath>

namespace zephora {
namespace {

// The messages spell out their limits as text, so a changed constant needs its message changed
// too.
const FieldLimit kYearsLimit{kHistoryMaxYears, "Wrong entry, 100 year limit."};
const FieldLimit kPercentLimit{100, "Wrong entry, 100 % limit."};
const FieldLimit kPathsLimit{kMaxSimulationPaths, "Wrong entry, at most 100,000 paths."};
const FieldLimit kSeedLimit{999999999, "Wrong entry, the seed is at most 999,999,999."};

}  // namespace

// The caller is asked first: a request from the capital-required screen is a yearly income
// whatever plan.percentage says.
HistoryWithdrawal HistoryWithdrawalOf(const HistoryRequest& request) {
  if (request.caller == HistoryCaller::CapitalRequired) return HistoryWithdrawal::YearlyIncome;
  return request.plan.percentage ? HistoryWithdrawal::Percentage : HistoryWithdrawal::MonthlyAmount;
}

std::vector<FieldSpec> HistoryFields(HistoryWithdrawal withdrawal) {
  // Only the kind, mask and width of the withdrawal field depend on the plan. Its name, entry
  // number and successor are the same in both forms, so the chain of next fields holds for each.
  FieldSpec withdrawn =
      withdrawal == HistoryWithdrawal::Percentage
          ? FieldSpec{"InWithdraw", 2, FieldKind::Rate, "###.00", 14, KeyFilter::Number, false, {}, "InYears", {}}
          : FieldSpec{"InWithdraw", 2, FieldKind::Money, "####,,###.00", 13, KeyFilter::Number, false, {},
                      "InYears",    {}};
  withdrawn.argument = "withdraw";
  // clang-format off
  return {
    // control     element kind              mask            width filter             minus  limit          next
    {"InCapital",  1,      FieldKind::Money, "####,,###.00", 13,   KeyFilter::Number, false, {},            "InWithdraw", {}, false, false, "capital"},
    withdrawn,
    {"InYears",    3,      FieldKind::Count, "###",          17,   KeyFilter::Digit,  false, kYearsLimit,   "InStocks",   {"20", "25", "30", "35", "40"}, false, false, "last"},
    {"InStocks",   4,      FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, kPercentLimit, "InBonds",    {"0", "20", "40", "60", "80", "100"}, false, false, "stocks"},
    {"InBonds",    5,      FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, kPercentLimit, "InCosts",    {"0", "20", "40", "60", "80", "100"}, false, false, "bonds"},
    {"InCosts",    6,      FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, kPercentLimit, "InPaths",    {"0", "0.25", "0.5", "1", "1.5"}, false, false, "costs"},
    {"InPaths",    7,      FieldKind::Count, "###,,##0",     17,   KeyFilter::Digit,  false, kPathsLimit,   "InSeed",     {"0", "1000", "10000", "100000"}, false, false, "paths"},
    {"InSeed",     8,      FieldKind::Count, "#########0",   17,   KeyFilter::Digit,  false, kSeedLimit,    "HCalc",      {}, false, false, "seed"},
  };
  // clang-format on
}

// Dimension comes first because the entries are then written by number, 1 to 8. A rate of 0.04 is
// stored as 4, and a yearly 12,000 as 1,000 when the plan is monthly.
void LoadHistoryInputs(SessionState& entries, const HistoryRequest& request) {
  entries.InputValues.Dimension(kHistoryInputCount);
  const HistoryPlan& plan = request.plan;
  entries.InputValues[1] = ToCurrency(plan.capital);
  switch (HistoryWithdrawalOf(request)) {
    case HistoryWithdrawal::Percentage:
      entries.InputValues[2] = ToCurrency(plan.withdrawalRate * 100);
      break;
    case HistoryWithdrawal::MonthlyAmount:
      entries.InputValues[2] = ToCurrency(plan.yearlyAmount / 12);
      break;
    case HistoryWithdrawal::YearlyIncome:
      entries.InputValues[2] = ToCurrency(plan.yearlyAmount);
      break;
  }
  entries.InputValues[3] = ToCurrency(plan.years);
  entries.InputValues[4] = ToCurrency(plan.stocks * 100);
  entries.InputValues[5] = ToCurrency(plan.bonds * 100);
  entries.InputValues[6] = ToCurrency(plan.costs * 100);
  entries.InputValues[7] = Currency(request.paths);
  entries.InputValues[8] = ToCurrency(static_cast<double>(request.seed));
}

// Starts from a copy of the opened request, so what the screen has no entry for, such as the
// caller and plan.percentage, is carried over. The conversions undo those of LoadHistoryInputs: 4
// becomes 0.04 and a monthly 1,000 becomes 12,000 a year.
HistoryRequest HistoryRequestOfInputs(const SessionState& entries, const HistoryRequest& opened, bool risesWithPrices) {
  HistoryRequest request = opened;
  HistoryPlan& plan = request.plan;
  const auto& in = entries.InputValues;
  plan.capital = in[1].ToDouble();
  switch (HistoryWithdrawalOf(opened)) {
    case HistoryWithdrawal::Percentage:
      plan.withdrawalRate = in[2].ToDouble() / 100;
      break;
    case HistoryWithdrawal::MonthlyAmount:
      plan.yearlyAmount = 12 * in[2].ToDouble();
      break;
    case HistoryWithdrawal::YearlyIncome:
      plan.yearlyAmount = in[2].ToDouble();
      break;
  }
  // A percentage plan drops the rise with prices even if the check box is ticked.
  plan.risesWithPrices = !plan.percentage && risesWithPrices;
  // Years, paths and the seed are whole numbers in the request, so a fraction is cut off: 30.9
  // years count as 30.
  plan.years = static_cast<int>(std::floor(in[3].ToDouble()));
  plan.stocks = in[4].ToDouble() / 100;
  plan.bonds = in[5].ToDouble() / 100;
  plan.costs = in[6].ToDouble() / 100;
  request.paths = static_cast<int>(std::floor(in[7].ToDouble()));
  request.seed = static_cast<std::uint64_t>(std::floor(in[8].ToDouble()));
  return request;
}

}  // namespace zephora
