// Pictures of the screens whose figures, names, labels and dialogs were cut or
// out of reach, at 100 % and 200 % with the largest inputs, to look at: set
// ZEPHORA_SCREENSHOT_DIR to a folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <memory>
#include <string>

#include "base/dates.hpp"
#include "growth/growth_screen.hpp"
#include "gui_fixtures.hpp"
#include "mortgage/mortgage_calc_screen.hpp"
#include "plan401k/plan401k_screen.hpp"
#include "trend/averatios_screen.hpp"
#include "trend/record_number_dialog.hpp"
#include "trend/trend_model.hpp"
#include "widgets/chart_widget.hpp"
#include "widgets/zoom_qt.hpp"

namespace zephora {
namespace {

// Drives a calculator screen as its screen tests do.
template <typename Screen>
struct Driver : testing::CalculatorScreenTest<Screen> {
  // gtest leaves TestBody pure virtual, so this empty override is what lets the fixture be built
  // as a plain local object. gtest runs neither SetUp nor TearDown on such an object.
  void TestBody() override {}
};

// Gives an empty string both when the variable is unset and when it is set to nothing; SetUp skips
// the test in either case.
QString Folder() { return qEnvironmentVariable("ZEPHORA_SCREENSHOT_DIR"); }

// Pending events run first, so that queued layout and paint work is done before the widget is
// grabbed. The name and zoom make up the file name, as in growth-wide-200.png. A failed save is
// reported without stopping the remaining pictures.
void Save(QWidget& widget, const std::string& name, int percent) {
  QApplication::processEvents();
  EXPECT_TRUE(widget.grab().save(
      QDir(Folder()).filePath(QString::fromStdString(name) + "-" + QString::number(percent) + ".png")));
}

class RoundTwoPictures : public ::testing::TestWithParam<int> {
 protected:
  // A skip here keeps the test body from running. The zoom is set before the body builds any
  // screen.
  void SetUp() override {
    if (Folder().isEmpty()) {
      GTEST_SKIP() << "ZEPHORA_SCREENSHOT_DIR not set";
    }
    SetZoomPercent(GetParam());
  }
  // The zoom is set through a free function and outlives the fixture, so it goes back to 100 for
  // whatever test runs next.
  void TearDown() override { SetZoomPercent(100); }
};

TEST_P(RoundTwoPictures, Screenshots) {
  const int percent = GetParam();
  {
    Driver<GrowthScreen> t;
    t.Open();
    t.Focus("NamInv");
    t.Box("NamInv").clear();
    t.Type("NamInv", "House bought 20 years ago");
    t.Type("InCost", "12345678");
    t.Type("InValNow", "99999999");
    t.Leave("FCalc");
    t.Click("FCalc");
    Save(*t.screen, "growth-wide", percent);
  }
  {
    Driver<MortgageCalcScreen> t;
    t.state.LoanKind = 1;
    t.Open();
    t.Type("InPrincipal", "1000000");
    t.Type("InRate", "7");
    t.Type("InTerm", "30");
    t.Leave("MCalc");
    t.Click("MCalc");
    Save(*t.screen, "mortgage-million", percent);
  }
  {
    Driver<Plan401KScreen> t;
    t.Open("Fr");
    t.Type("InCurrBal", "2500000");
    t.Type("InCurrSal", "900000");
    t.Type("InNumYears", "40");
    t.Leave("KCalc");
    t.Click("KCalc");
    Save(*t.screen, "plan401k-fr", percent);
  }
  {
    SessionState state;
    state.CurrencySymbol = "$";
    InitialTrendReset(state);
    const Date latest = *DateFromCivil(1998, 5, 15);
    // The first two figures differ by two cents after eleven digits before the point, so a cut
    // figure would hide the difference.
    const double values[] = {50617283945.00, 50617283945.02, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0};
    int r = 0;
    for (const double v : values) {
      ++r;
      state.WorkTable(0, r) = static_cast<Int16>(r);
      // Row 1 gets the latest date and each further row lies a week earlier: row 9 is 56 days
      // back, 20 March 1998.
      state.WorkTable(1, r) = AddDays(latest, -7 * (r - 1));
      state.WorkTable(2, r) = v;
    }
    state.RecordCount = static_cast<Int16>(r);
    state.DatabaseTitle = "Large figures";
    ScriptedUi ui;
    testing::RecordingHost host;
    AveratiosScreen screen(state, ui, host);
    screen.show();
    Save(screen, "averages-large", percent);
    RecordNumberDialog dialog(state, ui);
    dialog.show();
    Save(dialog, "record-number-dialog", percent);
  }
  for (const int points : {10, 26, 30}) {
    QWidget window;
    window.resize(Twips(9480), Twips(6360));
    auto* chart = new ChartWidget(&window);
    chart->resize(window.size());
    chart->SetNumberOfPoints(points);
    for (int i = 0; i < points; ++i) {
      // The day runs from 1 to 28 and starts over, so with 30 points the last two labels are
      // 1-10-2024 and 2-10-2024.
      chart->WriteLabel(std::to_string(1 + i % 28) + "-10-2024");
    }
    // Neither write call takes an index. The position goes back to the first point here so that
    // the values line up with the labels.
    chart->ResetPointPosition();
    for (int i = 0; i < points; ++i) {
      chart->WriteValue(1000 + 37 * i);
    }
    chart->SetTitle("Weekly close");
    chart->SetValueAxisTitle("Value");
    chart->Draw();
    window.show();
    ZoomWindow(window);
    Save(window, "chart-" + std::to_string(points), percent);
  }
}

INSTANTIATE_TEST_SUITE_P(AtZoom, RoundTwoPictures, ::testing::Values(100, 200));

}  // namespace
}  // namespace zephora
