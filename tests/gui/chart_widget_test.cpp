#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QImage>
#include <QValueAxis>

#include "widgets/chart_widget.hpp"

namespace zephora {
namespace {

// A chart of 25 years, as the investment planner leaves it.
void WriteYearChart(ChartWidget& chart, BarForm form) {
  chart.SetNumberOfPoints(25);
  chart.SetTitle("Investment value at end of each Year");
  chart.ResetPointPosition();
  chart.SetDataSet(1);
  for (int year = 1; year <= 25; ++year) {
    chart.WriteLabel(std::to_string(year));
  }
  chart.ResetPointPosition();
  for (int year = 1; year <= 25; ++year) {
    chart.WriteValue(1000.0 * year * year);
  }
  chart.SetBarForm(form);
  chart.Draw();
}

int CountPixels(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    }
  }
  return count;
}

QImage Picture(ChartWidget& chart) {
  chart.resize(632, 380);
  return chart.grab().toImage();
}

TEST(ChartWidget, KeepsWhatWasWrittenInOrderFromTheFirstPoint) {
  ChartWidget chart;
  WriteYearChart(chart, BarForm::Flat);
  ASSERT_EQ(chart.NumberOfPoints(), 25);
  EXPECT_EQ(chart.Labels().front(), "1");
  EXPECT_EQ(chart.Labels().back(), "25");
  EXPECT_DOUBLE_EQ(chart.Values()[1], 4000.0);
  EXPECT_EQ(chart.Chart()->title(), "Investment value at end of each Year");
  chart.WriteValue(1.0);  // past the last point: nowhere to go
  EXPECT_DOUBLE_EQ(chart.Values()[0], 1000.0);
}

TEST(ChartWidget, RendersBarsInTheBarColourFlatAndThreeDimensional) {
  for (BarForm form : {BarForm::Flat, BarForm::ThreeDimensional}) {
    ChartWidget chart;
    WriteYearChart(chart, form);
    const QImage image = Picture(chart);
    EXPECT_GT(CountPixels(image, ChartWidget::BarColour()), 2000) << static_cast<int>(form);
    if (form == BarForm::ThreeDimensional) {
      // The lighter top and the darker side are there too.
      EXPECT_GT(CountPixels(image, ChartWidget::BarColour().lighter(135)), 50);
      EXPECT_GT(CountPixels(image, ChartWidget::BarColour().darker(150)), 200);
    }
  }
}

TEST(ChartWidget, TheMonochromePrintStyleDrawsGreyOnlyWhilePrinting) {
  ChartWidget chart;
  chart.SetPrintStyle(PrintStyle::Monochrome);
  WriteYearChart(chart, BarForm::ThreeDimensional);
  EXPECT_GT(CountPixels(Picture(chart), ChartWidget::BarColour()), 2000);  // the screen shows colour
  chart.SetPrintLook(true);
  const QImage printed = Picture(chart);
  EXPECT_EQ(CountPixels(printed, ChartWidget::BarColour()), 0);
  EXPECT_GT(CountPixels(printed, QColor(70, 70, 70)), 2000);
  chart.SetPrintStyle(PrintStyle::Colour);
  chart.Draw();
  EXPECT_GT(CountPixels(Picture(chart), ChartWidget::BarColour()), 2000);
}

TEST(ChartWidget, AComparisonChartHasALegendEntryAndAColourPerPoint) {
  for (BarForm form : {BarForm::Flat, BarForm::ThreeDimensional}) {
    ChartWidget chart;
    chart.SetNumberOfPoints(3);
    chart.SetTitle("Savings Comparisons");
    chart.SetValueAxisTitle("Value $");
    chart.ResetPointPosition();
    for (const char* entry : {"Row  1", "Row  2", "Row  3"}) {
      chart.WriteLegend(entry);
    }
    chart.ResetPointPosition();
    for (double value : {5000.0, 8000.0, 3000.0}) {
      chart.WriteValue(value);
    }
    chart.SetBarForm(form);
    chart.Draw();
    auto* series = static_cast<QBarSeries*>(chart.Chart()->series().front());
    ASSERT_EQ(series->count(), 3);
    EXPECT_EQ(series->barSets()[1]->label(), "Row  2");
    auto* axis = static_cast<QValueAxis*>(chart.Chart()->axes(Qt::Vertical).front());
    EXPECT_EQ(axis->titleText(), "Value $");
    const QImage image = Picture(chart);
    for (int point = 0; point < 3; ++point) {
      EXPECT_GT(CountPixels(image, ChartWidget::BarColour(point)), 500) << point << " " << static_cast<int>(form);
    }
  }
}

TEST(ChartWidget, TheSameLabelTwiceStillGivesTwoBars) {
  ChartWidget chart;
  chart.SetNumberOfPoints(2);
  chart.ResetPointPosition();
  chart.WriteLabel("1");
  chart.WriteLabel("1");
  chart.ResetPointPosition();
  chart.WriteValue(1200);
  chart.WriteValue(0);
  chart.Draw();
  auto* series = static_cast<QBarSeries*>(chart.Chart()->series().front());
  EXPECT_EQ(series->barSets()[0]->count(), 2);
  EXPECT_EQ(static_cast<QBarCategoryAxis*>(chart.Chart()->axes(Qt::Horizontal).front())->count(), 2);
}

}  // namespace
}  // namespace zephora
