// One zoom for every screen: the twips layout, its type and the grid grow by
// one factor; the zoom keys work on every window; a fit fills the display.
#include "widgets/zoom_qt.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <memory>

#include "gui_fixtures.hpp"
#include "invest/savings_calc_screen.hpp"
#include "widgets/forms_qt.hpp"
#include "widgets/program_windows_qt.hpp"

namespace zephora {
namespace {

using testing::CalculatorScreenTest;

TEST(Zoom, FitIsTheLargestWholePercentageAtWhichAScreenFitsTheDisplay) {
  // Worked by hand: a full-size screen in its place is 9540 x 6705 twips; the
  // room is the display less 16 x 40 pixels of window frame; 15 twips a pixel.
  // 1280 x 1024: min(1264 * 15 / 9540, 984 * 15 / 6705) = min(1.987, 2.201).
  struct Case {
    int width;
    int height;
    double displayScale;
    int percent;
  };
  const Case cases[] = {
      {1280, 1024, 1.0, 198},   // min(1.987, 2.201)
      {3840, 2160, 1.0, 300},   // min(6.012, 4.743), at most 300 %
      {1920, 1080, 1.0, 232},   // a 3840 x 2160 display at a device-pixel ratio of 2
      {1280, 1024, 1.25, 158},  // 120 dpi: 1.987 / 1.25
      {800, 600, 1.0, 123},     // min(1.233, 1.253)
      {640, 480, 1.0, 100},     // too small for 100 %: never below it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitZoomPercent(QSize(c.width, c.height), c.displayScale), c.percent)
        << c.width << " x " << c.height << " at " << c.displayScale;
  }
}

TEST(Zoom, StepsByAQuarterWithinOneToThreeTimes) {
  struct Case {
    int from;
    int direction;
    int to;
  };
  const Case cases[] = {{100, 1, 125}, {275, 1, 300},  {300, 1, 300}, {100, -1, 100}, {125, -1, 100},
                        {198, 1, 200}, {198, -1, 175}, {232, 1, 250}, {250, -1, 225}};
  for (const Case& c : cases) {
    EXPECT_EQ(ZoomStep(c.from, c.direction), c.to) << c.from << " by " << c.direction;
  }
}

class ZoomedPlannerTest : public CalculatorScreenTest<SavingsCalcScreen> {
 protected:
  void SetUp() override { state.ScreenMode = 1; }
  void TearDown() override {
    SetZoomPercent(100);
    SetDisplayScale(1.0);
  }
  // A twips length at `scale` in pixels, worked out apart from the program.
  static int Pixels(int twips, double scale) { return static_cast<int>(std::lround(twips * scale / 15.0)); }
  void ExpectPlannerAt(double scale) {
    SCOPED_TRACE(scale);
    // The form: 9480 x 6360 twips; the rate field at 282, 2940, 1700 x 315; the
    // grid at 2280, 60, 7170 x 5835; a one-pixel rounding either way.
    EXPECT_NEAR(screen->width(), Pixels(9480, scale), 1);
    EXPECT_NEAR(screen->height(), Pixels(6360, scale), 1);
    const QRect field = Combo("InRate").geometry();
    EXPECT_NEAR(field.left(), Pixels(282, scale), 1);
    EXPECT_NEAR(field.top(), Pixels(2940, scale), 1);
    EXPECT_NEAR(field.width(), Pixels(1700, scale), 1);
    EXPECT_NEAR(field.height(), Pixels(315, scale), 1);
    const QRect grid = screen->Grid().geometry();
    EXPECT_NEAR(grid.left(), Pixels(2280, scale), 1);
    EXPECT_NEAR(grid.width(), Pixels(7170, scale), 1);
    EXPECT_NEAR(grid.height(), Pixels(5835, scale), 1);
    // The grid's columns and rows follow their twips.
    for (int c = 1; c < screen->Grid().Columns(); ++c) {
      EXPECT_NEAR(screen->Grid().horizontalHeader()->sectionSize(c - 1),
                  Pixels(screen->Grid().ColumnWidthTwips(c), scale), 1)
          << "column " << c;
    }
    EXPECT_NEAR(screen->Grid().verticalHeader()->defaultSectionSize(), Pixels(screen->Grid().RowHeightTwips(1), scale),
                1);
    // The planner's type is 8 points at 100 %.
    EXPECT_DOUBLE_EQ(screen->font().pointSizeF(), 8.0 * ZoomPercent() / 100.0);
    EXPECT_DOUBLE_EQ(Button("SCalc").font().pointSizeF(), 8.0 * ZoomPercent() / 100.0);
  }
  std::unique_ptr<ProgramWindows> keys =
      std::make_unique<ProgramWindows>([this](int percent) { kept.push_back(percent); });
  std::vector<int> kept;
};

TEST_F(ZoomedPlannerTest, AScreenBuiltAtTwoHundredPercentIsTwiceAsLarge) {
  SetZoomPercent(200);
  Open();
  ExpectPlannerAt(2.0);
}

TEST_F(ZoomedPlannerTest, TheZoomKeysRescaleAnOpenScreenAndComeBackExactly) {
  Open();
  const QRect fieldAt100 = Combo("InRate").geometry();
  const QSize formAt100 = screen->size();
  ExpectPlannerAt(1.0);
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
  }
  EXPECT_EQ(ZoomPercent(), 200);
  ExpectPlannerAt(2.0);
  // The keys never reach the field: Ctrl+- is no minus sign.
  EXPECT_EQ(Focused(), "InLumpInv");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(ZoomPercent(), 175);
  ExpectPlannerAt(1.75);
  EXPECT_FALSE(Editor("InLumpInv").text().startsWith("-"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(ZoomPercent(), 100);
  EXPECT_EQ(Combo("InRate").geometry(), fieldAt100);
  EXPECT_EQ(screen->size(), formAt100);
  EXPECT_EQ(kept, (std::vector<int>{125, 150, 175, 200, 175, 100}));
  // Not below 100 % nor above 300 %.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(ZoomPercent(), 100);
  for (int i = 0; i < 12; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal, Qt::ControlModifier);
  }
  EXPECT_EQ(ZoomPercent(), 300);
  ExpectPlannerAt(3.0);
}

TEST_F(ZoomedPlannerTest, TwipsFollowTheDisplaysLogicalDpi) {
  // At 120 dpi a twip is 1.25 times as many pixels as at 96, as the type is.
  SetDisplayScale(1.25);
  Open();
  ExpectPlannerAt(1.25);
  SetZoomPercent(200);
  ExpectPlannerAt(2.5);
}

TEST_F(ZoomedPlannerTest, AtFitTheScreenFitsTheDisplayAndAPictureHasItsDevicePixels) {
  const QScreen& display = *QGuiApplication::primaryScreen();
  const QRect room = display.availableGeometry();
  SetZoomPercent(FitZoomPercent(room.size(), 1.0));
  Open();
  const QRect place = screen->geometry();
  // A display too small even for 100 % (the test platform's, at a ratio of
  // 2) shows it at 100 %.
  if (room.width() >= Pixels(9540, 1.0) + 16 && room.height() >= Pixels(6705, 1.0) + 40) {
    EXPECT_TRUE(room.contains(place)) << place.width() << " x " << place.height();
  } else {
    EXPECT_EQ(ZoomPercent(), 100);
  }
  // A picture of the screen has the display's device pixels: twice as many
  // each way at a device-pixel ratio of 2, the layout unchanged.
  const QPixmap picture = screen->grab();
  EXPECT_EQ(picture.width(), static_cast<int>(std::lround(screen->width() * display.devicePixelRatio())));
  EXPECT_NEAR(screen->width(), Pixels(9480, ZoomPercent() / 100.0), 1);
}

}  // namespace
}  // namespace zephora
