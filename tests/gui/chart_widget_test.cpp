#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QImage>
#include <QValueAxis>
#include <string>
#include <vector>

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

// The value axis numbers step by 1, 2 or 5 times a power of ten, about five
// steps from a multiple of the step at or below the lowest value (0 at most)
// to one at or above the highest.
struct AxisCase {
  std::vector<double> values;
  const char* currency;
  std::vector<std::string> want;
};

TEST(ChartWidget, ValueAxisNumbersAreWrittenAsTheGridWritesFigures) {
  const AxisCase kCases[] = {
      // 400e9 / 5 = 80e9 rounds up to a step of 100e9.
      {{100e9, 400e9}, "$", {"$0", "$100,000,000,000", "$200,000,000,000", "$300,000,000,000", "$400,000,000,000"}},
      // 14,500 / 5 = 2,900: a step of 5,000 from -5,000 to 15,000.
      {{-2500, 12000},
       "\xE2\x82\xAC",
       {"\xE2\x82\xAC-5,000",
        "\xE2\x82\xAC"
        "0",
        "\xE2\x82\xAC"
        "5,000",
        "\xE2\x82\xAC"
        "10,000",
        "\xE2\x82\xAC"
        "15,000"}},
      // Gains in percent carry no symbol; 1.2 / 5 = 0.24: a step of 0.5.
      {{0.5, 1.2}, "", {"0.00", "0.50", "1.00", "1.50"}},
      // Nothing but zeros: the axis still runs from 0 to 1, by 0.2.
      {{0, 0}, "$", {"$0.00", "$0.20", "$0.40", "$0.60", "$0.80", "$1.00"}},
  };
  for (const auto& c : kCases) {
    ChartWidget chart;
    chart.SetValueAxisCurrency(c.currency);
    chart.SetNumberOfPoints(static_cast<int>(c.values.size()));
    chart.ResetPointPosition();
    for (double value : c.values) {
      chart.WriteValue(value);
    }
    chart.Draw();
    EXPECT_EQ(chart.ValueAxisLabels(), c.want) << c.values.back();
  }
}

// Three-dimensional bars with their top faces and sides stay inside the plot
// area, also when the tallest value is the top of the axis's scale.
TEST(ChartWidget, ThreeDimensionalBarsStayInsideThePlotArea) {
  struct Shape {
    int points;
    bool comparison;
    int width, height;
  };
  const Shape kShapes[] = {
      {25, false, 632, 380}, {25, false, 1200, 900}, {3, false, 632, 380},  {1, false, 632, 380},
      {3, true, 632, 380},   {1, true, 632, 380},    {12, true, 1200, 400}, {60, false, 632, 380},
  };
  for (const auto& shape : kShapes) {
    ChartWidget chart;
    chart.SetNumberOfPoints(shape.points);
    chart.SetTitle("Investment value at end of each Year");
    chart.ResetPointPosition();
    for (int i = 1; i <= shape.points; ++i) {
      if (shape.comparison) {
        chart.WriteLegend("Row " + std::to_string(i));
      } else {
        chart.WriteLabel(std::to_string(i));
      }
    }
    chart.ResetPointPosition();
    for (int i = 1; i <= shape.points; ++i) {
      chart.WriteValue(400e9 * i / shape.points);  // the last is 400e9, a top of the scale
    }
    chart.SetBarForm(BarForm::ThreeDimensional);
    chart.Draw();
    chart.resize(shape.width, shape.height);
    chart.grab();  // laid out and painted at this size
    const QRectF plot = chart.PlotArea();
    const QRectF bars = chart.ThreeDimensionalBarsBounds();
    const std::string what = std::to_string(shape.points) + (shape.comparison ? " compared " : " years ") +
                             std::to_string(shape.width) + "x" + std::to_string(shape.height);
    ASSERT_FALSE(bars.isEmpty()) << what;
    EXPECT_GE(bars.top(), plot.top()) << what;
    EXPECT_LE(bars.right(), plot.right()) << what;
    EXPECT_GE(bars.left(), plot.left()) << what;
    EXPECT_LE(bars.bottom(), plot.bottom() + 0.5) << what;
    EXPECT_LT(bars.right(), chart.width() - 4) << what;
  }
}

// Every label shown under the bars is whole: all of them where they fit side
// by side, else every second, third, ... one with the first among them; each
// point's label stays in its tooltip text and the accessible description.
TEST(ChartWidget, CategoryLabelsAreReadableWholeAtAnyCountAndZoom) {
  struct Case {
    int points;
    double zoom;  // the window's type over the program's
  };
  const Case cases[] = {{10, 1}, {20, 1}, {26, 1}, {27, 1}, {30, 1}, {26, 2}, {10, 2}};
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.points) + " points at " + std::to_string(c.zoom);
    ChartWidget chart;
    QFont type = chart.font();
    type.setPointSizeF(type.pointSizeF() * c.zoom);
    chart.setFont(type);
    chart.SetNumberOfPoints(c.points);
    for (int i = 0; i < c.points; ++i) {
      chart.WriteLabel(std::to_string(10 + i % 20) + "-10-2024");
    }
    chart.ResetPointPosition();
    for (int i = 0; i < c.points; ++i) {
      chart.WriteValue(100 + i);
    }
    chart.SetTitle("Weekly close");
    chart.Draw();
    chart.resize(static_cast<int>(632 * c.zoom), static_cast<int>(380 * c.zoom));
    chart.grab();
    const std::vector<std::string> shown = chart.ShownLabels();
    ASSERT_FALSE(shown.empty()) << what;
    EXPECT_EQ(shown.front(), chart.Labels().front()) << what;
    const QFontMetricsF metrics(chart.LabelFont());
    EXPECT_NEAR(chart.LabelFont().pointSizeF(), 7 * c.zoom, 0.01) << what;
    for (const std::string& label : shown) {
      EXPECT_LT(metrics.horizontalAdvance(QString::fromStdString(label)), chart.LabelRoom()) << what << " " << label;
    }
    // At least half the room is used: not fewer labels than fit.
    EXPECT_GE(
        static_cast<int>(shown.size()) * 2,
        std::min(c.points, static_cast<int>(chart.PlotArea().width() / (metrics.horizontalAdvance("00-10-2024") + 4))))
        << what;
    EXPECT_EQ(chart.PointText(c.points - 1).toStdString(),
              std::to_string(10 + (c.points - 1) % 20) + "-10-2024: " + std::to_string(100 + c.points - 1));
    EXPECT_NE(chart.accessibleDescription().indexOf(chart.PointText(c.points - 1)), -1) << what;
  }
}

}  // namespace
}  // namespace zephora
