/*
 * Turns a title, texts and values into a Qt bar chart, flat or with painted depth. The setters and
 * writers just store what they are given; nothing shows until Draw, or a change of print look, has
 * Rebuild make a whole new QChart from the stored state. SetNumberOfPoints comes before the
 * writers, since it sizes and clears the arrays they fill. In the flat form Qt draws the bars
 * itself. In the three-dimensional form Qt's bars turn transparent but still give the layout, axes
 * and legend, and BarChartView paints boxes over them in the same axis units.
 */
#include "charts/chart_widget.hpp"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace zephora {

namespace {

// Bar colours on the screen: the year chart uses the first; the comparison
// chart gives each point the next one, so that the legend tells them apart.
const QColor kPalette[] = {
    QColor(31, 90, 200),  QColor(214, 60, 40),  QColor(40, 150, 60),  QColor(230, 160, 20),
    QColor(130, 60, 170), QColor(20, 160, 170), QColor(190, 50, 130), QColor(120, 120, 30),
    QColor(90, 90, 90),   QColor(250, 110, 80), QColor(60, 200, 230), QColor(150, 100, 50),
};
constexpr int kPaletteSize = static_cast<int>(sizeof(kPalette) / sizeof(kPalette[0]));

// Grey levels of the monochrome print style, from dark to light.
QColor MonochromeShade(int point) {
  // The eight greys repeat from point 8 on: point 9 gets 150, as point 1 does.
  const int levels[] = {70, 150, 110, 190, 40, 130, 170, 90};
  const int level = levels[point % 8];
  return QColor(level, level, level);
}

// A zero-width space: the category axis needs distinct labels, and a year
// chart may show the same label twice.
const QChar kZeroWidthSpace(0x200B);

}  // namespace

// The chart view that paints the three-dimensional bars over the plot area.
class BarChartView : public QChartView {
 public:
  struct Bar {
    double left;  // in axis units: category i spans i - 0.5 to i + 0.5
    double right;
    double value;
    QColor colour;
  };

  BarChartView() { setRenderHint(QPainter::Antialiasing, true); }

  // Takes the boxes to paint and their depth as a share of one category's width. The series stays
  // owned by its chart, which must be the one the view shows, so a new call has to follow a change
  // of chart. An empty list leaves the drawing to Qt.
  void SetBars(std::vector<Bar> bars, double depth, QAbstractSeries* series) {
    bars_ = std::move(bars);
    depth_ = depth;
    series_ = series;
    viewport()->update();
  }

 protected:
  // Runs after the chart's own items are drawn, so the boxes cover the grid lines behind them.
  // Positions are mapped from axis units at each paint, which keeps the boxes in place when the
  // window is resized.
  void drawForeground(QPainter* painter, const QRectF& rect) override {
    QChartView::drawForeground(painter, rect);
    if (bars_.empty() || series_ == nullptr || chart() == nullptr) {
      return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const auto toScene = [this](double x, double y) {
      return chart()->mapToScene(chart()->mapToPosition(QPointF(x, y), series_));
    };
    // Bars further left are drawn first: each bar's front face covers the
    // side of the bar before it.
    for (const Bar& bar : bars_) {
      // A bar spans from zero to its value: 5 gives a top of 5 and a bottom of 0, while -5 gives a
      // top of 0 and a bottom of -5.
      const QPointF topLeft = toScene(bar.left, std::max(bar.value, 0.0));
      const QPointF bottomRight = toScene(bar.right, std::min(bar.value, 0.0));
      // The depth times the width of one category gives the sideways shift: at 100 pixels a
      // category and a depth of 0.3, dx is 30 and dy 21. Scene y grows downwards, so the back
      // edges are moved up by subtracting dy.
      const double dx = depth_ * (toScene(1.0, 0.0).x() - toScene(0.0, 0.0).x());
      const double dy = dx * 0.7;
      const QRectF front = QRectF(topLeft, bottomRight).normalized();
      const QPolygonF side({front.topRight(), front.topRight() + QPointF(dx, -dy),
                            front.bottomRight() + QPointF(dx, -dy), front.bottomRight()});
      const QPolygonF top(
          {front.topLeft(), front.topLeft() + QPointF(dx, -dy), front.topRight() + QPointF(dx, -dy), front.topRight()});
      painter->setPen(QPen(bar.colour.darker(220), 1));
      painter->setBrush(bar.colour.darker(150));
      painter->drawPolygon(side);
      painter->setBrush(bar.colour.lighter(135));
      painter->drawPolygon(top);
      painter->setBrush(bar.colour);
      painter->drawRect(front);
    }
    painter->restore();
  }

 private:
  std::vector<Bar> bars_;
  double depth_ = 0;
  QAbstractSeries* series_ = nullptr;
};

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent), view_(new BarChartView) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  view_->setParent(this);
  Rebuild();
}

QChart* ChartWidget::Chart() const { return view_->chart(); }

// Point 12 starts the palette again with its first colour.
QColor ChartWidget::BarColour(int point) { return kPalette[point % kPaletteSize]; }

void ChartWidget::SetTitle(const std::string& title) { title_ = title; }
void ChartWidget::SetValueAxisTitle(const std::string& title) { valueAxisTitle_ = title; }

// Starts a new set of points; a negative count is taken as 0. Emptying the legend matters when a
// year chart follows a comparison, because Rebuild takes a single leftover entry as the sign of a
// comparison chart.
void ChartWidget::SetNumberOfPoints(int count) {
  count = std::max(count, 0);
  labels_.assign(static_cast<std::size_t>(count), std::string());
  legend_.assign(static_cast<std::size_t>(count), std::string());
  values_.assign(static_cast<std::size_t>(count), 0.0);
  labelPosition_ = legendPosition_ = valuePosition_ = 0;
}

// Sends the writers back to the first point but keeps what they wrote, so later writes replace it
// one by one.
void ChartWidget::ResetPointPosition() { labelPosition_ = legendPosition_ = valuePosition_ = 0; }

void ChartWidget::SetDataSet(int set) { dataSet_ = set; }

// Labels, legend entries and values have separate positions, so the three may be written in any
// order. A write past the last point is dropped: with 2 points, a third label changes nothing.
void ChartWidget::WriteLabel(const std::string& label) {
  if (labelPosition_ < NumberOfPoints()) {
    labels_[static_cast<std::size_t>(labelPosition_++)] = label;
  }
}

void ChartWidget::WriteLegend(const std::string& entry) {
  if (legendPosition_ < NumberOfPoints()) {
    legend_[static_cast<std::size_t>(legendPosition_++)] = entry;
  }
}

void ChartWidget::WriteValue(double value) {
  if (valuePosition_ < NumberOfPoints()) {
    values_[static_cast<std::size_t>(valuePosition_++)] = value;
  }
}

void ChartWidget::SetBarForm(BarForm form) { form_ = form; }
void ChartWidget::SetPrintStyle(PrintStyle style) { style_ = style; }

void ChartWidget::Draw() { Rebuild(); }

void ChartWidget::SetPrintLook(bool on) {
  if (printLook_ != on) {
    printLook_ = on;
    Rebuild();
  }
}

void ChartWidget::Rebuild() {
  auto* chart = new QChart;
  // The theme first: it resets the brushes set after it.
  chart->setTheme(QChart::ChartThemeLight);
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(4, 4, 4, 4));
  QFont titleFont = chart->titleFont();
  titleFont.setPointSize(11);
  titleFont.setBold(true);
  chart->setTitleFont(titleFont);
  chart->setTitle(QString::fromStdString(title_));

  const int points = NumberOfPoints();
  // One non-empty legend entry is enough for a comparison chart, which then ignores the labels.
  const bool byLegend = std::any_of(legend_.begin(), legend_.end(), [](const auto& e) { return !e.empty(); });
  const bool threeD = form_ == BarForm::ThreeDimensional;
  const auto colourOf = [this](int point) { return Monochrome() ? MonochromeShade(point) : BarColour(point); };

  auto* series = new QBarSeries;
  std::vector<BarChartView::Bar> bars;
  double depth = 0;
  std::vector<QColor> markerColours;
  if (byLegend) {
    // One bar per point side by side, each with its own colour and legend entry.
    constexpr double kGroupWidth = 0.8;
    series->setBarWidth(kGroupWidth);
    // The slots share the group's width around category 0. With 4 points a slot is 0.2, the fronts
    // start at -0.4, -0.2, 0 and 0.2 and are 0.15 wide, and the depth of 0.05 fills the rest of
    // the slot.
    const double slot = points > 0 ? kGroupWidth / points : kGroupWidth;
    for (int i = 0; i < points; ++i) {
      auto* set = new QBarSet(QString::fromStdString(legend_[static_cast<std::size_t>(i)]));
      set->append(values_[static_cast<std::size_t>(i)]);
      const QColor colour = colourOf(i);
      markerColours.push_back(colour);
      // Transparent, not left out: the set still gives the axes their scale and the legend its
      // entry.
      set->setColor(threeD ? Qt::transparent : colour);
      set->setBorderColor(threeD ? Qt::transparent : colour.darker(180));
      series->append(set);
      const double left = -kGroupWidth / 2 + i * slot;
      bars.push_back({left, left + slot * 0.75, values_[static_cast<std::size_t>(i)], colour});
    }
    depth = slot * 0.25;
  } else {
    constexpr double kBarWidth = 0.6;
    series->setBarWidth(kBarWidth);
    auto* set = new QBarSet(QString());
    const QColor colour = colourOf(0);
    markerColours.push_back(colour);
    for (int i = 0; i < points; ++i) {
      set->append(values_[static_cast<std::size_t>(i)]);
      // The front runs from 0.3 left of the category's centre to 0.2 right of it. The depth of 0.3
      // set below then ends at i + 0.5, just at the category's edge, so a box does not reach into
      // the next category.
      bars.push_back({i - 0.3, i + 0.2, values_[static_cast<std::size_t>(i)], colour});
    }
    set->setColor(threeD ? Qt::transparent : colour);
    set->setBorderColor(threeD ? Qt::transparent : colour.darker(180));
    series->append(set);
    depth = 0.3;
  }
  // The series must be in the chart before the attachAxis calls below, which need series and axis
  // in the same chart.
  chart->addSeries(series);

  auto* categories = new QBarCategoryAxis;
  QStringList names;
  if (byLegend) {
    names << QString(kZeroWidthSpace);
  } else {
    for (const auto& label : labels_) {
      QString name = QString::fromStdString(label);
      // The axis drops empty and repeated categories, which would leave later bars under the wrong
      // label. Two labels "5" become "5" and "5" with one invisible space; two empty ones get one
      // space and two.
      while (name.isEmpty() || names.contains(name)) {
        name.append(kZeroWidthSpace);
      }
      names << name;
    }
  }
  categories->append(names);
  QFont labelFont = categories->labelsFont();
  labelFont.setPointSize(points > 30 ? 6 : 7);
  categories->setLabelsFont(labelFont);
  chart->addAxis(categories, Qt::AlignBottom);
  series->attachAxis(categories);

  auto* valueAxis = new QValueAxis;
  double low = 0;
  double high = 0;
  // Starting from 0 keeps the zero line in the range whatever the values: 80 and 120 give 0 to
  // 120, -5 and 10 give -5 to 10. The two ends are equal just when nothing differs from 0, and the
  // axis then runs to 1.
  for (double v : values_) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
  if (low == high) {
    high = low + 1;
  }
  valueAxis->setRange(low, high);
  valueAxis->applyNiceNumbers();
  // The span is that of the values, before the axis rounded its ends: 10 or more shows whole
  // numbers, 9.5 shows two decimals.
  valueAxis->setLabelFormat(high - low >= 10 ? "%.0f" : "%.2f");
  QFont valueFont = valueAxis->labelsFont();
  valueFont.setPointSize(7);
  valueAxis->setLabelsFont(valueFont);
  if (!valueAxisTitle_.empty()) {
    valueAxis->setTitleText(QString::fromStdString(valueAxisTitle_));
    QFont axisTitleFont = valueAxis->titleFont();
    axisTitleFont.setPointSize(8);
    valueAxis->setTitleFont(axisTitleFont);
  }
  chart->addAxis(valueAxis, Qt::AlignLeft);
  series->attachAxis(valueAxis);

  chart->legend()->setVisible(byLegend);
  if (byLegend) {
    chart->legend()->setAlignment(Qt::AlignRight);
    QFont legendFont = chart->legend()->font();
    legendFont.setPointSize(7);
    chart->legend()->setFont(legendFont);
    if (threeD) {
      // The bar sets are transparent under the painted bars; their legend
      // markers keep the bars' colours.
      const auto markers = chart->legend()->markers(series);
      for (int i = 0; i < markers.size() && i < static_cast<int>(markerColours.size()); ++i) {
        markers[i]->setBrush(markerColours[static_cast<std::size_t>(i)]);
        markers[i]->setPen(QPen(markerColours[static_cast<std::size_t>(i)].darker(180)));
      }
    }
  }

  // The view hands the previous chart back to its caller on setChart, so it is deleted here, and
  // its series goes with it. SetBars follows at once to replace the view's pointer to that old
  // series.
  QChart* old = view_->chart();
  view_->setChart(chart);
  delete old;
  view_->SetBars(threeD ? std::move(bars) : std::vector<BarChartView::Bar>{}, depth, series);
}

}  // namespace zephora
