// The fan chart of a plan tested against history: the value in today's money
// year by year, the band from the 10th to the 90th percentile of the Monte
// Carlo paths, their median, and the historical worst and median periods as
// lines. Painted by hand, so it needs no chart library.
#pragma once

#include <string>
#include <vector>

#include <QWidget>

namespace zephora {

struct FanChartSeries {
  std::string title;
  std::string currencySymbol;
  std::vector<double> p10, p50, p90;  // year 0 to N; empty without Monte Carlo
  std::vector<double> worst, median;  // the historical periods, year 0 to N
  std::string worstLabel, medianLabel;
};

class FanChartWidget : public QWidget {
 public:
  explicit FanChartWidget(QWidget* parent = nullptr);
  void SetSeries(FanChartSeries series);
  const FanChartSeries& Series() const { return series_; }
  bool HasData() const { return !series_.worst.empty() || !series_.p50.empty(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  FanChartSeries series_;
};

}  // namespace zephora
