/*
 * Draws the fan chart from scratch on each repaint. SetSeries stores the data and asks for a
 * repaint; paintEvent then finds the highest value, rounds it up to a whole number of ticks, and
 * sizes the plot around the label widths. Two small functions turn a year and a value into pixels,
 * and the grid, band, lines and legend go through them or hang on the plot's edges. Painting order
 * matters: what comes later covers what came before.
 */
#include "retire/fan_chart_widget.hpp"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "base/format.hpp"
#include "widgets/focus_mark_qt.hpp"

namespace zephora {
namespace {

// A round step for about `count` ticks up to `top`: 1, 2 or 5 times a power of ten.
double NiceStep(double top, int count) {
  // The step is at least top / count, so no more than `count` steps are needed. With top 930,000
  // and count 5, raw is 186,000 and power 100,000; 1 times that is too small, so the step is
  // 200,000. `top` must be above zero for the logarithm.
  const double raw = top / count;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0, 10.0}) {
    if (m * power >= raw) return m * power;
  }
  // Reached only if rounding in the logarithm leaves even ten times the power just below raw.
  return 10 * power;
}

// The lines and their legend entries share these colours, so a change here keeps both in step.
const QColor kBand(170, 200, 255);
const QColor kMedianPaths(0, 0, 160);
const QColor kWorst(200, 0, 0);
const QColor kHistoricalMedian(0, 130, 0);

}  // namespace

FanChartWidget::FanChartWidget(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  setPalette(colours);
  QFont small = font();
  small.setPointSize(7);
  setFont(small);
  // A stop of the Tab chain with a focus frame, so its keys (Ctrl+S, the
  // menu key) are reached without the mouse.
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("Chart"));
  new FocusMark(*this);
}

// update() only schedules a paint, so the series may be set while the widget is hidden; it is
// drawn when next shown.
void FanChartWidget::SetSeries(FanChartSeries series) {
  series_ = std::move(series);
  update();
}

void FanChartWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics metrics(font());
  const int line = metrics.height();
  // The title stands two points above the labels' 7 at 100 %, and grows with them.
  QFont titleFont = font();
  titleFont.setPointSizeF(font().pointSizeF() * 9.0 / 7.0);
  titleFont.setBold(true);
  painter.setFont(titleFont);
  painter.drawText(QRect(0, 4, width(), QFontMetrics(titleFont).height() + 6), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromStdString(series_.title));
  painter.setFont(font());
  // Without data only the title is drawn. Past this point worst or p50 has an entry, so `points`
  // is at least 1 and `years` at least 0.
  if (!HasData()) return;

  const std::size_t points = std::max(series_.worst.size(), series_.p50.size());
  const int years = static_cast<int>(points) - 1;
  double top = 0;
  // p10 is left out because the 10th percentile cannot lie above the 90th of the same year.
  for (const auto* values : {&series_.p90, &series_.p50, &series_.worst, &series_.median}) {
    for (const double v : *values) top = std::max(top, v);
  }
  // A plan that is at zero throughout still needs a scale: NiceStep takes a logarithm and y()
  // divides by top.
  if (top <= 0) top = 1;
  const double step = NiceStep(top, 5);
  // The axis ends on a tick: 930,000 with a step of 200,000 gives 4.65 steps, rounded up to 5, so
  // top becomes 1,000,000.
  top = std::ceil(top / step) * step;

  // The plot area: room for the value labels on the left, the years and the legend below.
  int labelWidth = 0;
  // The half step added to the bound keeps the topmost tick when repeated addition has drifted
  // slightly past top. The loops that draw the grid and labels use the same bound.
  for (double v = 0; v <= top + step / 2; v += step) {
    labelWidth = std::max(
        labelWidth, metrics.horizontalAdvance(QString::fromStdString(series_.currencySymbol + Format(v, "###,,##0"))));
  }
  // Two rows below the plot for the years and their title, up to three for the legend.
  const QRect plot(labelWidth + 10, line + 14, width() - labelWidth - 24, height() - line * 6 - 30);
  // A series holding only year 0 has years 0; the divisor of 1 puts its point on the left edge.
  const auto x = [&](double year) { return plot.left() + plot.width() * year / std::max(1, years); };
  const auto y = [&](double value) { return plot.bottom() - plot.height() * std::clamp(value, 0.0, top) / top; };

  painter.setPen(QColor(220, 220, 220));
  for (double v = 0; v <= top + step / 2; v += step) {
    painter.drawLine(QPointF(plot.left(), y(v)), QPointF(plot.right(), y(v)));
  }
  painter.setPen(Qt::black);
  for (double v = 0; v <= top + step / 2; v += step) {
    painter.drawText(QRectF(0, y(v) - line / 2.0, labelWidth + 4, line), Qt::AlignRight | Qt::AlignVCenter,
                     QString::fromStdString(series_.currencySymbol + Format(v, "###,,##0")));
  }
  // 10 years are labelled one by one, 30 years as 0, 5 to 30, and 40 years as 0, 10 to 40.
  const int yearStep = years <= 10 ? 1 : years <= 30 ? 5 : 10;
  for (int t = 0; t <= years; t += yearStep) {
    painter.drawText(QRectF(x(t) - 20, plot.bottom() + 3, 40, line), Qt::AlignHCenter | Qt::AlignTop,
                     QString::number(t));
  }
  painter.drawText(QRect(plot.left(), plot.bottom() + line + 3, plot.width(), line), Qt::AlignHCenter,
                   QStringLiteral("Years from the start"));
  painter.drawRect(plot);

  // The outline runs forward along p90 and back along p10. Both must reach `years`, which comes
  // from the longer of worst and p50.
  if (!series_.p10.empty()) {
    QPainterPath band;
    band.moveTo(x(0), y(series_.p90[0]));
    for (int t = 1; t <= years; ++t) band.lineTo(x(t), y(series_.p90[t]));
    for (int t = years; t >= 0; --t) band.lineTo(x(t), y(series_.p10[t]));
    band.closeSubpath();
    painter.fillPath(band, kBand);
  }
  // Each line stops at the end of its own values, so series of different lengths can share the
  // chart.
  const auto drawLine = [&](const std::vector<double>& values, const QColor& colour, Qt::PenStyle style) {
    if (values.empty()) return;
    QPen pen(colour, 2, style);
    painter.setPen(pen);
    QPainterPath path;
    path.moveTo(x(0), y(values[0]));
    for (int t = 1; t < static_cast<int>(values.size()); ++t) path.lineTo(x(t), y(values[t]));
    painter.drawPath(path);
  };
  drawLine(series_.p50, kMedianPaths, Qt::SolidLine);
  drawLine(series_.median, kHistoricalMedian, Qt::DashLine);
  drawLine(series_.worst, kWorst, Qt::SolidLine);

  // The legend, in one row below the years.
  struct Entry {
    QColor colour;
    bool band;
    Qt::PenStyle style;
    std::string text;
  };
  std::vector<Entry> entries;
  if (!series_.p10.empty()) {
    entries.push_back({kBand, true, Qt::SolidLine, "Paths, 10th to 90th percentile"});
    entries.push_back({kMedianPaths, false, Qt::SolidLine, "Paths, median"});
  }
  if (!series_.worst.empty()) {
    entries.push_back({kWorst, false, Qt::SolidLine, series_.worstLabel});
    entries.push_back({kHistoricalMedian, false, Qt::DashLine, series_.medianLabel});
  }
  int left = plot.left();
  int legendTop = plot.bottom() + 2 * line + 8;
  for (const auto& entry : entries) {
    const int entryWidth = 22 + metrics.horizontalAdvance(QString::fromStdString(entry.text));
    // An entry that would pass the right edge starts a new row, unless it is already first in its
    // row; one too wide for a row is drawn where it is.
    if (left > plot.left() && left + entryWidth > width() - 4) {
      left = plot.left();  // the next row
      legendTop += line + 2;
    }
    if (entry.band) {
      painter.fillRect(QRect(left, legendTop + line / 4, 18, line / 2), entry.colour);
    } else {
      painter.setPen(QPen(entry.colour, 2, entry.style));
      painter.drawLine(left, legendTop + line / 2, left + 18, legendTop + line / 2);
    }
    painter.setPen(Qt::black);
    const QString text = QString::fromStdString(entry.text);
    painter.drawText(QPoint(left + 22, legendTop + metrics.ascent()), text);
    left += entryWidth + 14;
  }
}

}  // namespace zephora
