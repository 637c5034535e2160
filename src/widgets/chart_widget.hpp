// The bar chart the chart screens draw on, in the terms they use: a title, an
// optional value-axis title, a number of points, a label or a legend entry and
// a value per point written in order from the first point, flat or
// three-dimensional bars, and a colour or monochrome print style.
//
// Qt Charts lays out the title, the axes with their labels and the legend.
// Flat bars are Qt Charts' own; three-dimensional bars are painted over the
// same plot area (front face, darker side, lighter top, extruded obliquely),
// at the positions Qt Charts gives the values, while the bar series stays in
// place, transparent, so that the axes and the legend do not move when the
// form changes. The value axis reaches high enough that the tallest bar's top
// face stays inside the plot area.
//
// The value axis's numbers are written as the grid writes figures: thousands
// separated, with the currency symbol where the values are money.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace zephora {

class BarChartView;

enum class BarForm { Flat, ThreeDimensional };
enum class PrintStyle { Monochrome, Colour };

class ChartWidget : public QWidget {
 public:
  explicit ChartWidget(QWidget* parent = nullptr);

  // --- what the chart screens set ---
  void SetTitle(const std::string& title);
  // "" leaves the value axis without a title.
  void SetValueAxisTitle(const std::string& title);
  // The currency symbol written before each value-axis number; "" when the
  // values are not money.
  void SetValueAxisCurrency(const std::string& symbol);
  // Sets the number of points; labels, legend entries and values are emptied.
  void SetNumberOfPoints(int count);
  // The point the next label, legend entry or value goes to becomes the first
  // one, and each one written advances to the next point.
  void ResetPointPosition();
  // The data set the following labels and values belong to; this chart has one.
  void SetDataSet(int set);
  void WriteLabel(const std::string& label);
  void WriteLegend(const std::string& entry);
  void WriteValue(double value);
  void SetBarForm(BarForm form);
  void SetPrintStyle(PrintStyle style);
  // Draws the chart from what was set.
  void Draw();

  // While the print look is on, the chart is drawn in its print style; on the
  // screen it is always in colour.
  void SetPrintLook(bool on);

  // --- what the tests read ---
  int NumberOfPoints() const { return static_cast<int>(values_.size()); }
  const std::vector<std::string>& Labels() const { return labels_; }
  const std::vector<std::string>& LegendEntries() const { return legend_; }
  const std::vector<double>& Values() const { return values_; }
  const std::string& Title() const { return title_; }
  const std::string& ValueAxisTitle() const { return valueAxisTitle_; }
  BarForm Form() const { return form_; }
  PrintStyle Style() const { return style_; }
  QChart* Chart() const;
  // The value axis's numbers from the bottom up, as shown.
  std::vector<std::string> ValueAxisLabels() const;
  // In the view's coordinates: the plot area, and the rectangle every
  // three-dimensional bar with its depth takes (empty for flat bars).
  QRectF PlotArea() const;
  QRectF ThreeDimensionalBarsBounds() const;

  // The category labels drawn under the bars: every one, or every n-th
  // where they cannot all stand whole side by side; the room each has, and
  // their type.
  std::vector<std::string> ShownLabels() const;
  double LabelRoom() const;
  QFont LabelFont() const;
  // A point's label and value, as its tooltip and the accessible text give it.
  QString PointText(int point) const;

  // The colour of the bars of a year chart on the screen, and of the
  // comparison chart's first bar.
  static QColor BarColour(int point = 0);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // A type of this many points at 100 %, grown with the window's zoom.
  QFont Scaled(double pointSize) const;
  bool Monochrome() const { return printLook_ && style_ == PrintStyle::Monochrome; }
  void Rebuild();

  BarChartView* view_;
  std::string title_;
  std::string valueAxisTitle_;
  std::string valueAxisCurrency_;
  std::vector<std::string> labels_;
  std::vector<std::string> legend_;
  std::vector<double> values_;
  int labelPosition_ = 0;
  int legendPosition_ = 0;
  int valuePosition_ = 0;
  int dataSet_ = 1;
  BarForm form_ = BarForm::Flat;
  PrintStyle style_ = PrintStyle::Monochrome;
  bool printLook_ = false;
};

// A chart screen's body: the chart "Graph1" filling the screen above a boxed
// strip "ButtonStrip" 615 twips high that holds the screen's buttons.
struct ChartScreenBody {
  ChartWidget* chart;
  QWidget* buttonStrip;
};
ChartScreenBody LayOutChartScreen(QWidget& screen);

}  // namespace zephora
