// The chart each calculator's results make, from small tables written by hand.
#include "charts/chart_series.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zephora {
namespace {

constexpr double kCapital = 50000;
// The value at the end of years 1 to 3; row 4 is the totals row.
const double kYearEnd[] = {1100.25, 2310.75, 3640.5};

// A year table as the investment planner, the retirement, capital-required and
// 401(k) calculators leave it: year numbers in column 1, the value at the end
// of each year in column 4, a totals row after the last year.
SessionState YearTable(ChartSource source, Int16 screenMode, Int16 years) {
  SessionState state;
  state.WorkTable.Dimension(5, 101);
  state.InputValues.Dimension(8);
  state.InputValues[1] = ToCurrency(kCapital);
  for (int year = 1; year <= 3; ++year) {
    state.WorkTable(1, year) = Cell(static_cast<Int16>(year));
    state.WorkTable(4, year) = Cell(ToCurrency(kYearEnd[year - 1]));
  }
  state.WorkTable(1, 4) = Cell(std::string("Total"));
  state.WorkTable(4, 4) = Cell(ToCurrency(7051.5));
  state.ResultRowCount = years;
  state.ScreenMode = screenMode;
  state.ChartSource = source;
  state.ChartTitle = "Value each Year";
  return state;
}

std::vector<double> Column5(const SessionState& state, int rows) {
  std::vector<double> values;
  for (int row = 1; row <= rows; ++row) {
    values.push_back(CellNumber(state.WorkTable(5, row)));
  }
  return values;
}

struct YearChartCase {
  const char* name;
  ChartSource source;
  Int16 screenMode;
  Int16 years;
  std::vector<std::string> texts;
  std::vector<double> values;
};

const YearChartCase kYearCharts[] = {
    {"investment plan", ChartSource::Investment, 1, 3, {"1", "2", "3"}, {1100.25, 2310.75, 3640.5}},
    {"retirement, percentage", ChartSource::RetirementPercentage, 0, 3, {"1", "2", "3"}, {1100.25, 2310.75, 3640.5}},
    // Each bar the value at the start of its year: the capital, then the year before's end.
    {"retirement, fixed amount", ChartSource::RetirementFixed, 2, 3, {"1", "2", "3"}, {kCapital, 1100.25, 2310.75}},
    {"capital required", ChartSource::CapitalRequired, 0, 3, {"1", "2", "3"}, {1100.25, 2310.75, 3640.5}},
    {"401(k)", ChartSource::Plan401K, 1, 3, {"1", "2", "3"}, {1100.25, 2310.75, 3640.5}},
    // A single year is charted with the row after it, whose column 5 nothing wrote.
    {"one year, investment plan", ChartSource::Investment, 1, 1, {"1", "2"}, {1100.25, 0}},
    {"one year, fixed amount", ChartSource::RetirementFixed, 2, 1, {"1", "2"}, {kCapital, 0}},
    {"two years, 401(k)", ChartSource::Plan401K, 1, 2, {"1", "2"}, {1100.25, 2310.75}},
};

TEST(ChartSeries, YearChartsLabelEachYearAndChartWhatTheyLeaveInColumn5) {
  for (const auto& c : kYearCharts) {
    SessionState state = YearTable(c.source, c.screenMode, c.years);
    const ChartSeries series = PrepareChartSeries(state);
    EXPECT_FALSE(series.comparison) << c.name;
    EXPECT_EQ(series.title, "Value each Year") << c.name;
    EXPECT_EQ(series.valueAxisTitle, "") << c.name;
    EXPECT_EQ(series.texts, c.texts) << c.name;
    EXPECT_EQ(series.values, c.values) << c.name;
    EXPECT_EQ(series.PointCount(), static_cast<int>(c.values.size())) << c.name;
    EXPECT_EQ(Column5(state, c.years), std::vector<double>(c.values.begin(), c.values.begin() + c.years)) << c.name;
    EXPECT_TRUE(IsEmpty(state.WorkTable(5, c.years + 1))) << c.name << ": column 5 written past the last year";
  }
}

// Comparison runs as the investment planner and the growth finder leave them.
SessionState Comparisons(ChartSource source, Int16 screenMode, Int16 runs) {
  SessionState state;
  state.ChartValues.Dimension(6, 28);
  state.ChartLabels.Dimension(1, 28);
  const char* names[] = {"Row  1", "Row  2", "XYZ mutual fund."};
  const double values[] = {101590.6482, 12.5, -3.25};
  for (int entry = 1; entry <= 3; ++entry) {
    state.ChartLabels(0, entry) = names[entry - 1];
    state.ChartValues(5, entry) = ToCurrency(values[entry - 1]);
  }
  state.ResultRowCount = runs;
  state.ScreenMode = screenMode;
  state.ChartSource = source;
  state.CurrencySymbol = "DM";
  state.ChartTitle = "Comparisons";
  return state;
}

struct ComparisonCase {
  const char* name;
  ChartSource source;
  Int16 screenMode;
  Int16 runs;
  const char* valueAxisTitle;
  std::vector<std::string> legend;
  std::vector<double> values;
};

const ComparisonCase kComparisons[] = {
    {"investment comparisons",
     ChartSource::Investment,
     2,
     3,
     "Value DM",
     {"Row  1", "Row  2", "XYZ mutual fund."},
     {101590.6482, 12.5, -3.25}},
    {"growth finder",
     ChartSource::CompoundGrowth,
     0,
     3,
     "Gain %",
     {"Row  1", "Row  2", "XYZ mutual fund."},
     {101590.6482, 12.5, -3.25}},
    // A single entry is charted with the entry after it.
    {"one growth entry", ChartSource::CompoundGrowth, 0, 1, "Gain %", {"Row  1", "Row  2"}, {101590.6482, 12.5}},
    {"two investment runs", ChartSource::Investment, 2, 2, "Value DM", {"Row  1", "Row  2"}, {101590.6482, 12.5}},
};

TEST(ChartSeries, ComparisonChartsNameEachEntryInTheLegendAndTitleTheValueAxis) {
  for (const auto& c : kComparisons) {
    SessionState state = Comparisons(c.source, c.screenMode, c.runs);
    const ChartSeries series = PrepareChartSeries(state);
    EXPECT_TRUE(series.comparison) << c.name;
    EXPECT_EQ(series.title, "Comparisons") << c.name;
    EXPECT_EQ(series.valueAxisTitle, c.valueAxisTitle) << c.name;
    EXPECT_EQ(series.texts, c.legend) << c.name;
    EXPECT_EQ(series.values, c.values) << c.name;
  }
}

TEST(ChartSeries, APointThatCannotBeReadShowsEmptyAndZero) {
  // More years than the table has rows: the rows there are still charted.
  SessionState shortTable = YearTable(ChartSource::CapitalRequired, 0, 3);
  shortTable.WorkTable.Dimension(5, 2);
  shortTable.WorkTable(1, 1) = Cell(Int16{1});
  shortTable.WorkTable(4, 1) = Cell(ToCurrency(1100.25));
  shortTable.WorkTable(1, 2) = Cell(Int16{2});
  shortTable.WorkTable(4, 2) = Cell(ToCurrency(2310.75));
  const ChartSeries years = PrepareChartSeries(shortTable);
  EXPECT_EQ(years.texts, (std::vector<std::string>{"1", "2", ""}));
  EXPECT_EQ(years.values, (std::vector<double>{1100.25, 2310.75, 0}));

  // A text where a value belongs.
  SessionState textValue = YearTable(ChartSource::Plan401K, 1, 3);
  textValue.WorkTable(4, 2) = Cell(std::string("n/a"));
  EXPECT_EQ(PrepareChartSeries(textValue).values, (std::vector<double>{1100.25, 0, 3640.5}));

  // Legend texts that were never dimensioned.
  SessionState noLegend = Comparisons(ChartSource::CompoundGrowth, 0, 2);
  noLegend.ChartLabels.Erase();
  const ChartSeries growth = PrepareChartSeries(noLegend);
  EXPECT_EQ(growth.texts, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(growth.values, (std::vector<double>{101590.6482, 12.5}));
}

// A mortgage table: column 4 holds the balance after each year (Annual view,
// ScreenMode 1) or after each payment (All view, ScreenMode 2).
struct MortgageCase {
  const char* name;
  Int16 screenMode;
  Int16 paymentsPerYear;
  Single yearsToFinalPayment;
  std::vector<double> balances;  // rows 1 on
  Int16 yearsCharted;
  std::vector<double> values;  // the points shown; their labels are 1, 2, ...
  double preparedAfterLastYear;
};

const MortgageCase kMortgages[] = {
    {"annual view", 1, 12, 3.0f, {70000, 40000, 5000.5, 900}, 3, {100000, 70000, 40000}, 5000.5},
    // A fraction of a year above a hundredth counts as a year.
    {"a part year", 1, 12, 2.02f, {70000, 40000, 5000.5, 900}, 3, {100000, 70000, 40000}, 5000.5},
    {"a hundredth of a year", 1, 12, 2.01f, {70000, 40000, 5000.5, 900}, 2, {100000, 70000}, 40000},
    // Year 1 ends at payment 4, year 2 at payment 8; year 3 ends early at
    // payment 10, the first balance of 1 or less: the rows after it still hold
    // a longer calculation's balances.
    {"all view, quarterly",
     2,
     4,
     2.5f,
     {99000, 98000, 97000, 96000, 95000, 94000, 93000, 92000, 91000, 0.75, 55, 44},
     3,
     {100000, 96000, 92000},
     0.75},
    // One year is charted as two bars: the amount borrowed and the balance after it.
    {"one year", 1, 12, 1.0f, {0}, 1, {100000, 0}, 0},
};

TEST(ChartSeries, TheMortgageChartsTheAmountBorrowedThenTheBalanceAtTheStartOfEachYear) {
  for (const auto& c : kMortgages) {
    SessionState state;
    state.WorkTable.Dimension(7, 2100);
    state.ChartValues.Dimension(6, 45);
    state.InputValues.Dimension(5);
    state.InputValues[1] = Currency(100000);
    state.ScreenMode = c.screenMode;
    state.PaymentsPerYear = c.paymentsPerYear;
    state.YearsToFinalPayment = c.yearsToFinalPayment;
    for (std::size_t row = 0; row < c.balances.size(); ++row) {
      state.WorkTable(4, static_cast<int>(row) + 1) = Cell(ToCurrency(c.balances[row]));
    }
    state.ResultRowCount = static_cast<Int16>(c.balances.size());
    state.ChartSource = ChartSource::Mortgage;
    state.ChartTitle = "Mortgage balance at start of each Year";

    const ChartSeries series = PrepareChartSeries(state);
    EXPECT_FALSE(series.comparison) << c.name;
    EXPECT_EQ(series.title, "Mortgage balance at start of each Year") << c.name;
    EXPECT_EQ(series.valueAxisTitle, "") << c.name;
    EXPECT_EQ(series.values, c.values) << c.name;
    std::vector<std::string> labels;
    for (std::size_t point = 1; point <= c.values.size(); ++point) {
      labels.push_back(std::to_string(point));
    }
    EXPECT_EQ(series.texts, labels) << c.name;
    EXPECT_EQ(state.ResultRowCount, c.yearsCharted) << c.name;
    EXPECT_EQ(state.ChartValues(5, c.yearsCharted + 1), ToCurrency(c.preparedAfterLastYear)) << c.name;
    EXPECT_EQ(state.ChartValues(1, c.yearsCharted + 1), Currency(c.yearsCharted + 1)) << c.name;
  }
}

}  // namespace
}  // namespace zephora
