#include "widgets/chart_widget.hpp"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QFontMetricsF>
#include <QFrame>
#include <QGraphicsLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "base/format.hpp"
#include "widgets/forms_qt.hpp"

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

// A zero-width space: the category axis needs distinct labels, and a year
// chart may show the same label twice.
const QChar kZeroWidthSpace(0x200B);

// The value axis's scale: from `low` to `high` in steps of `step`, each
// number with so many decimals.
struct ValueScale {
  double low = 0;
  double high = 1;
  double step = 0.2;
  int decimals = 2;
};

// About five steps of 1, 2 or 5 times a power of ten that take in both values.
ValueScale NiceScale(double low, double high) {
  if (!(high > low)) {
    high = low + 1;
  }
  const double rough = (high - low) / 5;
  const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
  const double fraction = rough / magnitude;
  const double nice = fraction <= 1.0 + 1e-9 ? 1 : fraction <= 2.0 + 1e-9 ? 2 : fraction <= 5.0 + 1e-9 ? 5 : 10;
  ValueScale scale;
  scale.step = nice * magnitude;
  scale.low = std::floor(low / scale.step + 1e-9) * scale.step;
  scale.high = std::ceil(high / scale.step - 1e-9) * scale.step;
  scale.decimals = scale.step >= 1 ? 0 : std::max(2, static_cast<int>(std::ceil(-std::log10(scale.step) - 1e-9)));
  return scale;
}

// A value-axis number as the grid writes a figure: "$100,000,000,000", "$2.50".
QString AxisNumber(double value, int decimals, const std::string& currency) {
  std::string mask = "###,,##0";
  if (decimals > 0) {
    mask += "." + std::string(static_cast<std::size_t>(decimals), '0');
  }
  return QString::fromStdString(currency + Format(value, mask));
}

// The axis's numbers stand on their values, one at each step.
void ApplyValueScale(QCategoryAxis& axis, const ValueScale& scale, const std::string& currency) {
  for (const QString& label : axis.categoriesLabels()) {
    axis.remove(label);
  }
  axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis.setStartValue(scale.low - scale.step);
  axis.setRange(scale.low, scale.high);
  const int steps = static_cast<int>(std::lround((scale.high - scale.low) / scale.step));
  QStringList labels;
  for (int i = 0; i <= steps; ++i) {
    double value = scale.low + i * scale.step;
    if (std::abs(value) < scale.step * 1e-9) {
      value = 0;  // no "-0" from rounding
    }
    QString label = AxisNumber(value, scale.decimals, currency);
    while (labels.contains(label)) {
      label.append(kZeroWidthSpace);  // the axis needs distinct labels
    }
    labels << label;
    axis.append(label, value);
  }
}

}  // namespace

// The chart view. Over what Qt Charts draws it paints the three-dimensional
// bars, the legend of a comparison chart (in as many columns as its entries
// need, which Qt Charts' own legend cannot do) and the category labels:
// each whole under its bar, or every second, third, ... label when they are
// too many to stand side by side.
class BarChartView : public QChartView {
 public:
  friend class ChartWidget;  // reads how the labels are laid out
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
    QStringList paintedLabels;  // the category labels, one per point, painted by the view
    QFont smallFont;            // the labels' and the legend's type
    QAbstractSeries* series = nullptr;
    QCategoryAxis* valueAxis = nullptr;
    double lowest = 0;  // the values' range, 0 included
    double highest = 0;
    std::string currency;
  };
  // A three-dimensional bar's faces in scene coordinates.
  struct BarFaces {
    QRectF front;
    QPolygonF side;
    QPolygonF top;
  };

  BarChartView() { setRenderHint(QPainter::Antialiasing, true); }

  void SetOverlay(Overlay overlay) {
    overlay_ = std::move(overlay);
    UpdateMargins();
    viewport()->update();
  }

  QRectF PlotAreaInView() const {
    return chart() == nullptr ? QRectF() : mapFromScene(chart()->mapRectToScene(chart()->plotArea())).boundingRect();
  }

  QRectF BarsBoundsInView() const {
    QRectF bounds;
    if (overlay_.series == nullptr || chart() == nullptr) {
      return bounds;
    }
    for (const BarFaces& faces : Faces()) {
      bounds |= faces.front | faces.side.boundingRect() | faces.top.boundingRect();
    }
    return bounds.isNull() ? bounds : mapFromScene(bounds).boundingRect();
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
  QFont SmallFont() const { return overlay_.smallFont; }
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
    FitValueScale();
  }

  // The scale that takes in every value; for three-dimensional bars one that
  // also leaves room above the tallest bar for its top face, which rises by
  // the bars' depth.
  void FitValueScale() {
    if (overlay_.valueAxis == nullptr) {
      return;
    }
    ValueScale scale = NiceScale(overlay_.lowest, overlay_.highest);
    ApplyValueScale(*overlay_.valueAxis, scale, overlay_.currency);
    if (overlay_.bars.empty() || chart()->layout() == nullptr) {
      return;
    }
    // The axis's new numbers may widen it and so narrow the plot: measure again.
    for (int attempt = 0; attempt < 4; ++attempt) {
      chart()->layout()->activate();
      const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
      const double rise = Depth().y();
      const double topFace = ToScene(0.0, std::max(overlay_.highest, 0.0)).y() - rise;
      if (topFace >= plot.top() || plot.height() <= 2 * (rise + 2)) {
        return;
      }
      // The axis's top must lie (rise + 2) pixels above the tallest value: a
      // share k of the plot's height.
      const double k = (rise + 2) / plot.height();
      const double needed = (overlay_.highest - k * scale.low) / (1 - k);
      scale = NiceScale(overlay_.lowest, std::max(needed, scale.high + scale.step * 1e-6));
      ApplyValueScale(*overlay_.valueAxis, scale, overlay_.currency);
    }
    chart()->layout()->activate();
  }

  // How far the back of a bar lies from its front, in scene pixels: right
  // and up (a positive y is up).
  QPointF Depth() const {
    const double dx = overlay_.depth * (ToScene(1.0, 0.0).x() - ToScene(0.0, 0.0).x());
    return QPointF(dx, dx * 0.7);
  }

  std::vector<BarFaces> Faces() const {
    std::vector<BarFaces> faces;
    const QPointF depth = Depth();
    const QPointF back(depth.x(), -depth.y());
    for (const Bar& bar : overlay_.bars) {
      const QRectF front =
          QRectF(ToScene(bar.left, std::max(bar.value, 0.0)), ToScene(bar.right, std::min(bar.value, 0.0)))
              .normalized();
      faces.push_back(
          {front,
           QPolygonF({front.topRight(), front.topRight() + back, front.bottomRight() + back, front.bottomRight()}),
           QPolygonF({front.topLeft(), front.topLeft() + back, front.topRight() + back, front.topRight()})});
    }
    return faces;
  }

  void PaintBars(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (overlay_.bars.empty()) {
      return;
    }
    // Bars further left are drawn first: each bar's front face covers the
    // side of the bar before it.
    const std::vector<BarFaces> faces = Faces();
    for (std::size_t i = 0; i < faces.size(); ++i) {
      const QColor& colour = overlay_.bars[i].colour;
      painter.setPen(QPen(colour.darker(220), 1));
      painter.setBrush(colour.darker(150));
      painter.drawPolygon(faces[i].side);
      painter.setBrush(colour.lighter(135));
      painter.drawPolygon(faces[i].top);
      painter.setBrush(colour);
      painter.drawRect(faces[i].front);
    }
  }

  // Every label stands whole under its bar, or every second, third, ...
  // label where they cannot all stand side by side.
  int LabelStep() const {
    if (overlay_.paintedLabels.isEmpty() || chart() == nullptr) {
      return 1;
    }
    const QFontMetricsF metrics(SmallFont());
    double widest = 0;
    for (const auto& label : overlay_.paintedLabels) {
      widest = std::max(widest, metrics.horizontalAdvance(label));
    }
    const double spacing = ToScene(1.0, 0.0).x() - ToScene(0.0, 0.0).x();
    return std::max(1, static_cast<int>(
                           std::ceil((widest + metrics.horizontalAdvance(QLatin1Char(' '))) / std::max(spacing, 1.0))));
  }
  // The horizontal room between two neighbouring bars' centres, in the view.
  double CategorySpacing() const { return ToScene(1.0, 0.0).x() - ToScene(0.0, 0.0).x(); }

  void PaintLabels(QPainter& painter) const {
    if (overlay_.paintedLabels.isEmpty()) {
      return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(SmallFont());
    painter.setPen(QColor(60, 60, 60));
    const QFontMetricsF metrics(SmallFont());
    const int step = LabelStep();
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
void ChartWidget::SetValueAxisCurrency(const std::string& symbol) { valueAxisCurrency_ = symbol; }

std::vector<std::string> ChartWidget::ValueAxisLabels() const {
  std::vector<std::string> labels;
  const auto axes = Chart()->axes(Qt::Vertical);
  if (auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.front())) {
    for (QString label : axis->categoriesLabels()) {
      labels.push_back(label.remove(kZeroWidthSpace).toStdString());
    }
  }
  return labels;
}

QRectF ChartWidget::PlotArea() const { return view_->PlotAreaInView(); }
QRectF ChartWidget::ThreeDimensionalBarsBounds() const { return view_->BarsBoundsInView(); }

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
  QFont titleFont = Scaled(11);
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
      set->setProperty("zephoraPoint", i);
      set->append(values_[static_cast<std::size_t>(i)]);
      const QColor colour = colourOf(i);
      overlay.legend.push_back({set->label(), colour});
      set->setColor(threeD ? Qt::transparent : colour);
      set->setBorderColor(threeD ? Qt::transparent : colour.darker(180));
      series->append(set);
      const double left = -kGroupWidth / 2 + i * slot;
      bars.push_back({left, left + slot * 0.7, values_[static_cast<std::size_t>(i)], colour});
    }
    overlay.depth = slot * 0.25;
  } else {
    constexpr double kBarWidth = 0.6;
    series->setBarWidth(kBarWidth);
    auto* set = new QBarSet(QString());
    const QColor colour = colourOf(0);
    for (int i = 0; i < points; ++i) {
      set->append(values_[static_cast<std::size_t>(i)]);
      // Front face and depth end short of the category's edge, inside the plot.
      bars.push_back({i - 0.3, i + 0.15, values_[static_cast<std::size_t>(i)], colour});
    }
    set->setColor(threeD ? Qt::transparent : colour);
    set->setBorderColor(threeD ? Qt::transparent : colour.darker(180));
    series->append(set);
    overlay.depth = 0.25;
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
  overlay.smallFont = Scaled(7);
  categories->setLabelsFont(overlay.smallFont);
  if (!byLegend) {
    // Qt Charts cuts a label short that is wider than its bar's room; the
    // view paints each label whole, or every n-th where they cannot all stand
    // side by side. Each point's label stays in its tooltip and in the
    // chart's accessible description.
    categories->setLabelsVisible(false);
    overlay.paintedLabels = names;
  }
  chart->addAxis(categories, Qt::AlignBottom);
  series->attachAxis(categories);

  auto* valueAxis = new QCategoryAxis;
  double low = 0;
  double high = 0;
  for (double v : values_) {
    if (std::isfinite(v)) {
      low = std::min(low, v);
      high = std::max(high, v);
    }
  }
  overlay.valueAxis = valueAxis;
  overlay.lowest = low;
  overlay.highest = high;
  overlay.currency = valueAxisCurrency_;
  ApplyValueScale(*valueAxis, NiceScale(low, high), valueAxisCurrency_);
  valueAxis->setLabelsFont(Scaled(7));
  if (!valueAxisTitle_.empty()) {
    valueAxis->setTitleText(QString::fromStdString(valueAxisTitle_));
    QFont axisTitleFont = Scaled(8);
    axisTitleFont.setBold(valueAxis->titleFont().bold());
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

  // Each bar names its point and value when the pointer rests on it, and the
  // chart's description reads every point, for a screen reader.
  QStringList described;
  for (int i = 0; i < points; ++i) {
    described << PointText(i);
  }
  setAccessibleName(QString::fromStdString(title_));
  setAccessibleDescription(described.join(QStringLiteral("; ")));
  connect(series, &QBarSeries::hovered, this, [this, byLegend](bool on, int index, QBarSet* set) {
    int point = index;
    if (byLegend && set != nullptr) {
      point = static_cast<int>(set->property("zephoraPoint").toInt());
    }
    if (on && point >= 0 && point < NumberOfPoints()) {
      QToolTip::showText(QCursor::pos(), PointText(point), view_);
    } else {
      QToolTip::hideText();
    }
  });
}

QString ChartWidget::PointText(int point) const {
  const auto at = static_cast<std::size_t>(point);
  const std::string& name = !labels_[at].empty() ? labels_[at] : legend_[at];
  const double value = values_[at];
  const QString figure = AxisNumber(value, std::abs(value - std::round(value)) > 1e-9 ? 2 : 0, valueAxisCurrency_);
  return name.empty() ? figure : QString::fromStdString(name) + QStringLiteral(": ") + figure;
}

QFont ChartWidget::Scaled(double pointSize) const {
  // The chart's type follows the zoom of its window, as every other text does.
  const double base = QApplication::font().pointSizeF();
  const double own = font().pointSizeF();
  const double zoom = base > 0 && own > 0 ? own / base : 1.0;
  QFont scaled = font();
  scaled.setPointSizeF(pointSize * zoom);
  return scaled;
}

std::vector<std::string> ChartWidget::ShownLabels() const {
  std::vector<std::string> shown;
  const int step = view_->LabelStep();
  for (int i = 0; i < NumberOfPoints(); i += step) {
    shown.push_back(labels_[static_cast<std::size_t>(i)]);
  }
  return shown;
}

double ChartWidget::LabelRoom() const { return view_->CategorySpacing() * view_->LabelStep(); }

QFont ChartWidget::LabelFont() const { return view_->SmallFont(); }

void ChartWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    Rebuild();
  }
}

ChartScreenBody LayOutChartScreen(QWidget& screen) {
  auto* layout = new QVBoxLayout(&screen);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* chart = new ChartWidget(&screen);
  chart->setObjectName("Graph1");
  layout->addWidget(chart, 1);
  auto* strip = new QFrame(&screen);
  strip->setObjectName("ButtonStrip");
  strip->setFrameStyle(QFrame::Box | QFrame::Plain);
  strip->setFixedHeight(Twips(615));
  layout->addWidget(strip);
  return {chart, strip};
}

}  // namespace zephora
