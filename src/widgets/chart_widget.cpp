#include "widgets/chart_widget.hpp"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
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
  const int levels[] = {70, 150, 110, 190, 40, 130, 170, 90};
  const int level = levels[point % 8];
  return QColor(level, level, level);
}

// Up to this many points Qt Charts shows every label under its bar.
constexpr int kMostLabelsShown = 30;

// A zero-width space: the category axis needs distinct labels, and a year
// chart may show the same label twice.
const QChar kZeroWidthSpace(0x200B);

}  // namespace

// The chart view. Over what Qt Charts draws it paints the three-dimensional
// bars, the legend of a comparison chart (in as many columns as its entries
// need, which Qt Charts' own legend cannot do) and, when the points are too
// many for every label to stand under its bar, every second or third label.
class BarChartView : public QChartView {
 public:
  struct Bar {
    double left;  // in axis units: category i spans i - 0.5 to i + 0.5
    double right;
    double value;
    QColor colour;
  };
  struct LegendEntry {
    QString text;
    QColor colour;
  };
  struct Overlay {
    std::vector<Bar> bars;  // three-dimensional bars; none for flat ones
    double depth = 0;       // in axis units
    std::vector<LegendEntry> legend;
    QStringList paintedLabels;  // labels Qt Charts does not show, one per point
    QAbstractSeries* series = nullptr;
  };

  BarChartView() { setRenderHint(QPainter::Antialiasing, true); }

  void SetOverlay(Overlay overlay) {
    overlay_ = std::move(overlay);
    UpdateMargins();
    viewport()->update();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QChartView::resizeEvent(event);
    UpdateMargins();
  }

  void drawForeground(QPainter* painter, const QRectF& rect) override {
    QChartView::drawForeground(painter, rect);
    if (overlay_.series == nullptr || chart() == nullptr) {
      return;
    }
    painter->save();
    PaintBars(*painter);
    PaintLabels(*painter);
    PaintLegend(*painter);
    painter->restore();
  }

 private:
  static QFont SmallFont() {
    QFont font;
    font.setPointSize(7);
    return font;
  }
  static constexpr int kMarker = 8;
  static constexpr double kRowGap = 3;

  QPointF ToScene(double x, double y) const {
    return chart()->mapToScene(chart()->mapToPosition(QPointF(x, y), overlay_.series));
  }

  // Rows of the legend that fit beside the plot area at the view's height.
  int LegendRows() const {
    const QFontMetricsF metrics(SmallFont());
    const double available = std::max(40.0, height() - 80.0);
    return std::max(1, static_cast<int>(available / (metrics.height() + kRowGap)));
  }
  double LegendColumnWidth() const {
    const QFontMetricsF metrics(SmallFont());
    double widest = 0;
    for (const auto& entry : overlay_.legend) {
      widest = std::max(widest, metrics.horizontalAdvance(entry.text));
    }
    return kMarker + 5 + widest + 10;
  }
  int LegendColumns() const {
    const int entries = static_cast<int>(overlay_.legend.size());
    const int rows = LegendRows();
    return (entries + rows - 1) / rows;
  }

  void UpdateMargins() {
    if (chart() == nullptr) {
      return;
    }
    QMargins margins(4, 4, 4, 4);
    if (!overlay_.legend.empty()) {
      margins.setRight(4 + static_cast<int>(std::ceil(LegendColumns() * LegendColumnWidth())) + 6);
    }
    if (!overlay_.paintedLabels.isEmpty()) {
      margins.setBottom(4 + static_cast<int>(std::ceil(QFontMetricsF(SmallFont()).height())) + 4);
    }
    chart()->setMargins(margins);
    if (chart()->layout() != nullptr) {
      chart()->layout()->activate();
    }
  }

  void PaintBars(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (overlay_.bars.empty()) {
      return;
    }
    const double dx = overlay_.depth * (ToScene(1.0, 0.0).x() - ToScene(0.0, 0.0).x());
    const double dy = dx * 0.7;
    // Bars further left are drawn first: each bar's front face covers the
    // side of the bar before it.
    for (const Bar& bar : overlay_.bars) {
      const QRectF front =
          QRectF(ToScene(bar.left, std::max(bar.value, 0.0)), ToScene(bar.right, std::min(bar.value, 0.0)))
              .normalized();
      const QPolygonF side({front.topRight(), front.topRight() + QPointF(dx, -dy),
                            front.bottomRight() + QPointF(dx, -dy), front.bottomRight()});
      const QPolygonF top(
          {front.topLeft(), front.topLeft() + QPointF(dx, -dy), front.topRight() + QPointF(dx, -dy), front.topRight()});
      painter.setPen(QPen(bar.colour.darker(220), 1));
      painter.setBrush(bar.colour.darker(150));
      painter.drawPolygon(side);
      painter.setBrush(bar.colour.lighter(135));
      painter.drawPolygon(top);
      painter.setBrush(bar.colour);
      painter.drawRect(front);
    }
  }

  void PaintLabels(QPainter& painter) const {
    if (overlay_.paintedLabels.isEmpty()) {
      return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(SmallFont());
    painter.setPen(QColor(60, 60, 60));
    const QFontMetricsF metrics(SmallFont());
    double widest = 0;
    for (const auto& label : overlay_.paintedLabels) {
      widest = std::max(widest, metrics.horizontalAdvance(label));
    }
    const double spacing = ToScene(1.0, 0.0).x() - ToScene(0.0, 0.0).x();
    const int step = std::max(1, static_cast<int>(std::ceil((widest + 4) / std::max(spacing, 1.0))));
    const double top = chart()->mapRectToScene(chart()->plotArea()).bottom() + 3;
    for (int i = 0; i < overlay_.paintedLabels.size(); i += step) {
      const double centre = ToScene(i, 0.0).x();
      const double width = metrics.horizontalAdvance(overlay_.paintedLabels[i]);
      painter.drawText(QPointF(centre - width / 2, top + metrics.ascent()), overlay_.paintedLabels[i]);
    }
  }

  void PaintLegend(QPainter& painter) const {
    if (overlay_.legend.empty()) {
      return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(SmallFont());
    const QFontMetricsF metrics(SmallFont());
    const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
    const int rows = LegendRows();
    const double rowHeight = metrics.height() + kRowGap;
    const double columnWidth = LegendColumnWidth();
    const int shownRows = std::min(rows, static_cast<int>(overlay_.legend.size()));
    const double top = plot.center().y() - shownRows * rowHeight / 2;
    for (int i = 0; i < static_cast<int>(overlay_.legend.size()); ++i) {
      const double left = plot.right() + 12 + (i / rows) * columnWidth;
      const double y = top + (i % rows) * rowHeight;
      const auto& entry = overlay_.legend[static_cast<std::size_t>(i)];
      painter.setPen(QPen(entry.colour.darker(180), 1));
      painter.setBrush(entry.colour);
      painter.drawRect(QRectF(left, y + (metrics.height() - kMarker) / 2, kMarker, kMarker));
      painter.setPen(QColor(60, 60, 60));
      painter.drawText(QPointF(left + kMarker + 5, y + metrics.ascent()), entry.text);
    }
  }

  Overlay overlay_;
};

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent), view_(new BarChartView) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  view_->setParent(this);
  Rebuild();
}

QChart* ChartWidget::Chart() const { return view_->chart(); }

QColor ChartWidget::BarColour(int point) { return kPalette[point % kPaletteSize]; }

void ChartWidget::SetTitle(const std::string& title) { title_ = title; }
void ChartWidget::SetValueAxisTitle(const std::string& title) { valueAxisTitle_ = title; }

void ChartWidget::SetNumberOfPoints(int count) {
  count = std::max(count, 0);
  labels_.assign(static_cast<std::size_t>(count), std::string());
  legend_.assign(static_cast<std::size_t>(count), std::string());
  values_.assign(static_cast<std::size_t>(count), 0.0);
  labelPosition_ = legendPosition_ = valuePosition_ = 0;
}

void ChartWidget::ResetPointPosition() { labelPosition_ = legendPosition_ = valuePosition_ = 0; }

void ChartWidget::SetDataSet(int set) { dataSet_ = set; }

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
  const bool byLegend = std::any_of(legend_.begin(), legend_.end(), [](const auto& e) { return !e.empty(); });
  const bool threeD = form_ == BarForm::ThreeDimensional;
  const auto colourOf = [this](int point) { return Monochrome() ? MonochromeShade(point) : BarColour(point); };

  auto* series = new QBarSeries;
  BarChartView::Overlay overlay;
  std::vector<BarChartView::Bar> bars;
  if (byLegend) {
    // One bar per point side by side, each with its own colour and legend entry.
    constexpr double kGroupWidth = 0.8;
    series->setBarWidth(kGroupWidth);
    const double slot = points > 0 ? kGroupWidth / points : kGroupWidth;
    for (int i = 0; i < points; ++i) {
      auto* set = new QBarSet(QString::fromStdString(legend_[static_cast<std::size_t>(i)]));
      set->append(values_[static_cast<std::size_t>(i)]);
      const QColor colour = colourOf(i);
      overlay.legend.push_back({set->label(), colour});
      set->setColor(threeD ? Qt::transparent : colour);
      set->setBorderColor(threeD ? Qt::transparent : colour.darker(180));
      series->append(set);
      const double left = -kGroupWidth / 2 + i * slot;
      bars.push_back({left, left + slot * 0.75, values_[static_cast<std::size_t>(i)], colour});
    }
    overlay.depth = slot * 0.25;
  } else {
    constexpr double kBarWidth = 0.6;
    series->setBarWidth(kBarWidth);
    auto* set = new QBarSet(QString());
    const QColor colour = colourOf(0);
    for (int i = 0; i < points; ++i) {
      set->append(values_[static_cast<std::size_t>(i)]);
      bars.push_back({i - 0.3, i + 0.2, values_[static_cast<std::size_t>(i)], colour});
    }
    set->setColor(threeD ? Qt::transparent : colour);
    set->setBorderColor(threeD ? Qt::transparent : colour.darker(180));
    series->append(set);
    overlay.depth = 0.3;
  }
  chart->addSeries(series);

  auto* categories = new QBarCategoryAxis;
  QStringList names;
  if (byLegend) {
    names << QString(kZeroWidthSpace);
  } else {
    for (const auto& label : labels_) {
      QString name = QString::fromStdString(label);
      while (name.isEmpty() || names.contains(name)) {
        name.append(kZeroWidthSpace);
      }
      names << name;
    }
  }
  categories->append(names);
  QFont labelFont = categories->labelsFont();
  labelFont.setPointSize(7);
  categories->setLabelsFont(labelFont);
  if (points > kMostLabelsShown) {
    // Qt Charts would cut every label short; the view paints as many as fit.
    categories->setLabelsVisible(false);
    overlay.paintedLabels = names;
  }
  chart->addAxis(categories, Qt::AlignBottom);
  series->attachAxis(categories);

  auto* valueAxis = new QValueAxis;
  double low = 0;
  double high = 0;
  for (double v : values_) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
  if (low == high) {
    high = low + 1;
  }
  valueAxis->setRange(low, high);
  valueAxis->applyNiceNumbers();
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

  // The legend is painted by the view, in columns when the entries are many.
  chart->legend()->setVisible(false);

  QChart* old = view_->chart();
  view_->setChart(chart);
  delete old;
  if (threeD) {
    overlay.bars = std::move(bars);
  }
  overlay.series = series;
  view_->SetOverlay(std::move(overlay));
}

}  // namespace zephora
