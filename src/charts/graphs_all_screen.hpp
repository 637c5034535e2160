// The calculators' chart screen: a bar chart of the last calculation, one bar
// per year or one per comparison entry, flat or three-dimensional, printed as
// a picture of the screen, saved as a PNG image (the chart's context menu or
// Ctrl+S), and left back to the calculator that opened it.
#pragma once

#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "charts/chart_series.hpp"
#include "widgets/forms_qt.hpp"

class QMenu;
class QPushButton;

namespace zephora {

class ChartWidget;

class GraphsAllScreen : public FullScreenForm {
 public:
  GraphsAllScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent = nullptr);

  // The chart on show: 3 year chart flat, 5 year chart three-dimensional,
  // 6 comparison chart flat, 7 comparison chart three-dimensional.
  Int16 ChartKind() const { return ChartKind_; }
  // 1 when the last printing prompt was answered Yes to colour.
  Int16 PrintInColour() const { return PrintInColour_; }
  ChartWidget& Chart() { return *chart_; }

  // Asks for a file and saves the chart there as a PNG image; false when
  // cancelled or failed (which a message says).
  bool SaveChartAsImage();
  // The chart's context menu.
  QMenu* CreateChartMenu(QWidget* parent);

 private:
  void StartFlatChart(Int16 kind);
  void DrawFlatChart();
  void ShowIn3D();
  void ShowIn2D();
  void Redraw();
  void ToPrinter();

  SessionState& state_;
  UiServices& ui_;
  ScreenHost& host_;
  ChartSeries series_;  // prepared once, when the screen loads
  ChartWidget* chart_;
  QPushButton* exitButton_;
  QPushButton* printerButton_;
  QPushButton* button2D_;
  QPushButton* button3D_;
  Int16 ChartKind_ = 0;
  Int16 PrintInColour_ = 0;
};

}  // namespace zephora
