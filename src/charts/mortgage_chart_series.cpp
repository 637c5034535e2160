#include "charts/mortgage_chart_series.hpp"

#include "charts/chart_points.hpp"

namespace zephora {

void BuildMortgageChartSeries(SessionState& state) {
  // A fraction of a year above 0.01 counts as a whole year.
  const Int16 Y = ToInt16(static_cast<double>(state.YearsToFinalPayment) + 0.49);
  const auto& table = state.WorkTable;
  auto& chart = state.ChartValues;
  const Int16 ppy = state.PaymentsPerYear;

  if (state.ScreenMode == 2) {
    // One row per payment: the balance at the end of each year, or the first
    // balance of 1 or less within it.
    for (Int16 i = 1; i <= Y; ++i) {
      const int firstRow = i == 1 ? 1 : (i - 1) * ppy;
      for (int row = firstRow; row <= i * ppy; ++row) {
        const Currency balance = CellCurrency(table(4, row));
        chart(5, i + 1) = balance;
        chart(1, i + 1) = ToCurrency(static_cast<Int16>(i + 1));
        if (balance <= Currency(1)) {
          break;
        }
      }
    }
  } else {
    for (Int16 i = 1; i <= Y; ++i) {
      chart(5, i + 1) = CellCurrency(table(4, i));
      chart(1, i + 1) = ToCurrency(static_cast<Int16>(i + 1));
    }
  }
  chart(5, 1) = state.InputValues[1];
  chart(1, 1) = Currency(1);
  state.ResultRowCount = Y;
}

std::vector<MortgageChartPoint> MortgageChartPointsShown(const SessionState& state) {
  const int count = ChartPointCount(state.ResultRowCount);
  std::vector<MortgageChartPoint> points;
  for (int point = 1; point <= count; ++point) {
    points.push_back({state.ChartValues(1, point), state.ChartValues(5, point)});
  }
  return points;
}

}  // namespace zephora
