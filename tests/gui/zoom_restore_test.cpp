// Everything drawn follows the zoom both ways: from 100 % to 200 % every
// control's type doubles, and back at 100 % every control has its own type
// again, headings set in bold among them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QLabel>
#include <QTest>
#include <map>
#include <memory>
#include <string>

#include "gui_fixtures.hpp"
#include "trend/averatios_screen.hpp"
#include "trend/trend_model.hpp"
#include "widgets/chart_widget.hpp"
#include "widgets/zoom_qt.hpp"

namespace zephora {
namespace {

// Takes the type sizes of a window and its child widgets at 100 %, then compares fresh readings
// with them at 200 % and again at 100 %. The readings are keyed by widget address, so the same
// widgets have to live through the whole check.
std::map<QWidget*, double> TypeSizes(QWidget& window) {
  std::map<QWidget*, double> sizes{{&window, window.font().pointSizeF()}};
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->font().pointSizeF() > 0) {  // a type in pixels has no size in points
      sizes[widget] = widget->font().pointSizeF();
    }
  }
  return sizes;
}

void ExpectZoomedBothWays(QWidget& window) {
  window.show();
  // The readings taken after this call are the 100 % baseline, so the zoom must be 100 % on entry.
  ZoomWindow(window);
  const auto at100 = TypeSizes(window);
  SetZoomPercent(200);
  for (const auto& [widget, size] : TypeSizes(window)) {
    // A widget that first appears after the baseline was taken makes at() throw, which fails the
    // test.
    EXPECT_NEAR(size, 2 * at100.at(widget), 0.01) << widget->objectName().toStdString() << " at 200 %";
  }
  SetZoomPercent(100);
  for (const auto& [widget, size] : TypeSizes(window)) {
    EXPECT_NEAR(size, at100.at(widget), 0.01) << widget->objectName().toStdString() << " back at 100 %";
  }
}

class ZoomBothWaysTest : public ::testing::Test {
 protected:
  // The zoom outlives a test's windows, so it is put back even when a check fails halfway.
  void TearDown() override { SetZoomPercent(100); }
  SessionState state;
  ScriptedUi ui;
  testing::RecordingHost host;
};

TEST_F(ZoomBothWaysTest, TheAveragesScreensBoldHeadingsComeBackToTheirSize) {
  state.CurrencySymbol = "$";
  InitialTrendReset(state);
  AveratiosScreen screen(state, ui, host);
  ExpectZoomedBothWays(screen);
  // The size comparison would not notice a heading that lost its weight.
  EXPECT_TRUE(screen.findChild<QLabel*>("Label1")->font().bold());
}

TEST_F(ZoomBothWaysTest, AChartsTitleAndAxisTypeFollowTheZoom) {
  QWidget window;
  window.resize(632, 424);
  auto* chart = new ChartWidget(&window);
  chart->resize(632, 380);
  chart->SetNumberOfPoints(3);
  for (const char* label : {"1", "2", "3"}) {
    chart->WriteLabel(label);
  }
  chart->SetTitle("Investment value at end of each Year");
  chart->Draw();
  ExpectZoomedBothWays(window);
  SetZoomPercent(200);
  // TypeSizes reads widgets only, and the chart's title belongs to a graphics item, so these fonts
  // are checked by number: 7 points become 14, and 11 become 22.
  EXPECT_NEAR(chart->LabelFont().pointSizeF(), 14, 0.01);
  EXPECT_NEAR(chart->Chart()->titleFont().pointSizeF(), 22, 0.01);
  SetZoomPercent(100);
  EXPECT_NEAR(chart->LabelFont().pointSizeF(), 7, 0.01);
  EXPECT_NEAR(chart->Chart()->titleFont().pointSizeF(), 11, 0.01);
}

}  // namespace
}  // namespace zephora
