#include "charts/chart_series.hpp"

#include "base/cell.hpp"
#include "base/format.hpp"
#include "charts/mortgage_chart_series.hpp"

namespace zephora {

namespace {

// A point past the end of a table, or a cell that holds no number, shows as an
// empty text and 0, as an empty cell does.
template <typename Read>
auto ReadOrDefault(Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const IndexError&) {
    return {};
  } catch (const TypeMismatchError&) {
    return {};
  }
}

// A year chart draws from WorkTable: the year number in column 1 under each
// bar, the value prepared in column 5.
ChartSeries YearChartFromWorkTable(const SessionState& state) {
  ChartSeries series;
  series.title = state.ChartTitle;
  series.valueCurrency = state.CurrencySymbol;
  const int points = ChartPointCount(state.ResultRowCount);
  for (int point = 1; point <= points; ++point) {
    series.texts.push_back(ReadOrDefault([&]() -> std::string { return CellText(state.WorkTable(1, point)); }));
    series.values.push_back(ReadOrDefault([&]() -> double { return CellNumber(state.WorkTable(5, point)); }));
  }
  return series;
}

// Each bar is the value at the end of its year (column 4).
ChartSeries EndOfYearChart(SessionState& state) {
  auto& table = state.WorkTable;
  try {
    for (int row = 1; row <= state.ResultRowCount; ++row) {
      table(5, row) = table(4, row);
    }
  } catch (const IndexError&) {
  }
  return YearChartFromWorkTable(state);
}

// One bar per comparison entry, named in the legend: investment runs are
// valued in the currency, growth comparisons are gains in percent.
ChartSeries ComparisonChart(const SessionState& state) {
  ChartSeries series;
  series.title = state.ChartTitle;
  series.comparison = true;
  if (state.ScreenMode == 2) {
    series.valueAxisTitle.assign("Value ").append(state.CurrencySymbol);
    series.valueCurrency = state.CurrencySymbol;
  } else {
    series.valueAxisTitle.assign("Gain %");
  }
  const int points = ChartPointCount(state.ResultRowCount);
  for (int point = 1; point <= points; ++point) {
    series.texts.push_back(ReadOrDefault([&]() -> std::string { return state.ChartLabels(0, point); }));
    series.values.push_back(ReadOrDefault([&]() -> double { return ToDouble(state.ChartValues(5, point)); }));
  }
  return series;
}

}  // namespace

ChartSeries InvestmentChartSeries(SessionState& state) {
  return state.ScreenMode == 1 ? EndOfYearChart(state) : ComparisonChart(state);
}

ChartSeries RetirementPercentageChartSeries(SessionState& state) { return EndOfYearChart(state); }

ChartSeries RetirementFixedChartSeries(SessionState& state) {
  // Each bar is the value at the start of its year: the capital, then the
  // value at the end of the year before.
  auto& table = state.WorkTable;
  try {
    for (int row = state.ResultRowCount; row >= 2; --row) {
      table(5, row) = table(4, row - 1);
    }
    if (state.ResultRowCount >= 1) {
      table(5, 1) = Cell(state.InputValues[1]);
    }
  } catch (const IndexError&) {
  }
  return YearChartFromWorkTable(state);
}

ChartSeries MortgageChartSeries(SessionState& state) {
  try {
    BuildMortgageChartSeries(state);
  } catch (const IndexError&) {
  } catch (const OverflowError&) {
  }
  ChartSeries series;
  series.title = state.ChartTitle;
  series.valueCurrency = state.CurrencySymbol;  // the balance
  const int points = ChartPointCount(state.ResultRowCount);
  for (int point = 1; point <= points; ++point) {
    series.texts.push_back(ReadOrDefault([&]() -> std::string { return NumberText(state.ChartValues(1, point)); }));
    series.values.push_back(ReadOrDefault([&]() -> double { return ToDouble(state.ChartValues(5, point)); }));
  }
  return series;
}

ChartSeries CapitalRequiredChartSeries(SessionState& state) { return EndOfYearChart(state); }

ChartSeries CompoundGrowthChartSeries(SessionState& state) { return ComparisonChart(state); }

ChartSeries Plan401KChartSeries(SessionState& state) { return EndOfYearChart(state); }

ChartSeries PrepareChartSeries(SessionState& state) {
  switch (state.ChartSource) {
    case ChartSource::Investment:
      return InvestmentChartSeries(state);
    case ChartSource::RetirementPercentage:
      return RetirementPercentageChartSeries(state);
    case ChartSource::RetirementFixed:
      return RetirementFixedChartSeries(state);
    case ChartSource::Mortgage:
      return MortgageChartSeries(state);
    case ChartSource::CapitalRequired:
      return CapitalRequiredChartSeries(state);
    case ChartSource::CompoundGrowth:
      return CompoundGrowthChartSeries(state);
    case ChartSource::Plan401K:
      return Plan401KChartSeries(state);
    case ChartSource::None:
      break;
  }
  // Every calculator names itself before it opens the chart; without a name
  // the chart shows the year table as the end-of-year charts do.
  return EndOfYearChart(state);
}

}  // namespace zephora
