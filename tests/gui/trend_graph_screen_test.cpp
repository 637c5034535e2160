// The trend graph: pages of 26 records, oldest on the left, paging with its
// beeps and focus moves, the two forms, printing and the way back. Dates and
// values of each page were worked out from the weekly series the test builds
// (row r is `latest` minus 7 (r - 1) days and holds 100 + (r - 1)).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "base/dates.hpp"
#include "desktop/print_pages_qt.hpp"
#include "gui/gui_fixtures.hpp"
#include "trend/trend_graph_screen.hpp"
#include "trend/trend_model.hpp"
#include "widgets/chart_widget.hpp"

namespace zephora {
namespace {

using testing::RecordingHost;
using Strings = std::vector<std::string>;
using Values = std::vector<double>;

// Drives a real trend graph screen with mouse clicks and reads the result back from its chart, the
// scripted answers and the recording host. A test fills the shared session state first and then
// opens the screen, because the first page is drawn from the state while the screen opens. Clicks
// then page, switch the form, print or leave, and the checks look at the chart's points, the
// enabled buttons, the focus and the recorded beeps, questions and messages.
class TrendGraphTest : public ::testing::Test {
 protected:
  TrendGraphTest() {
    state.CurrencySymbol = "$";
    InitialTrendReset(state);
  }

  // Rows run newest first and count from 1, while the chart shows the oldest on the left, so row 1
  // ends up as the last point of the first page. With 10 records row 10 holds 109 and is drawn
  // first.
  void Fill(int count, Date latest) {
    state.DatabaseTitle = "Weekly Close";
    for (int r = 1; r <= count; ++r) {
      state.WorkTable(0, r) = static_cast<Int16>(r);
      state.WorkTable(1, r) = AddDays(latest, -7 * (r - 1));
      state.WorkTable(2, r) = 100.0 + (r - 1);
    }
    state.RecordCount = static_cast<Int16>(count);
  }

  // Replaces an earlier screen, so a test can call it once per case. The wait for activation
  // matters because focus and the focus checks work only in an active window.
  void Open() {
    screen = std::make_unique<TrendGraphScreen>(state, ui, host);
    screen->show();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
  }

  QPushButton& Button(const char* name) { return *screen->findChild<QPushButton*>(name); }
  void Click(const char* name) { QTest::mouseClick(&Button(name), Qt::LeftButton); }
  ChartWidget& Chart() { return screen->Chart(); }
  // Needs an active window: without one there is no focus widget to ask for its name.
  std::string Focused() { return QApplication::focusWidget()->objectName().toStdString(); }
  // The page on show: its point count, its first and last labels and values.
  void ExpectPage(int points, const char* oldest, const char* latest, double oldestValue, double latestValue,
                  const char* where) {
    // Fatal on purpose: a wrong count ends the helper before front() and back() could be called on
    // empty lists.
    ASSERT_EQ(Chart().NumberOfPoints(), points) << where;
    EXPECT_EQ(Chart().Labels().front(), oldest) << where;
    EXPECT_EQ(Chart().Labels().back(), latest) << where;
    EXPECT_EQ(Chart().Values().front(), oldestValue) << where;
    EXPECT_EQ(Chart().Values().back(), latestValue) << where;
  }

  SessionState state;
  ScriptedUi ui;
  RecordingHost host;
  // Declared last so that it is destroyed first, while the state, the ui and the host it was built
  // with still exist.
  std::unique_ptr<TrendGraphScreen> screen;
};

TEST_F(TrendGraphTest, TenRecordsMakeOnePageOldestFirst) {
  Fill(10, *DateFromCivil(1998, 5, 15));
  Open();
  EXPECT_EQ(screen->windowTitle(), "Graphs");
  EXPECT_EQ(Chart().Title(), "Weekly Close");
  EXPECT_EQ(Chart().Labels(), (Strings{"13-3-98", "20-3-98", "27-3-98", "3-4-98", "10-4-98", "17-4-98", "24-4-98",
                                       "1-5-98", "8-5-98", "15-5-98"}));
  EXPECT_EQ(Chart().Values(), (Values{109, 108, 107, 106, 105, 104, 103, 102, 101, 100}));
  EXPECT_EQ(Chart().Form(), BarForm::Flat);
  // Ten records fit on one page of 26, so neither direction has anywhere to go.
  EXPECT_FALSE(Button("Prev").isEnabled());
  EXPECT_FALSE(Button("Forward").isEnabled());
  // The button of the form already shown is the disabled one; the graph starts flat.
  EXPECT_FALSE(Button("Oned").isEnabled());
  EXPECT_TRUE(Button("ThreeD").isEnabled());
}

TEST_F(TrendGraphTest, SixtyRecordsPageBackAndForwardWithBeepsAtTheEnds) {
  Fill(60, *DateFromCivil(2001, 1, 5));
  Open();
  // Row 26 is 25 weeks before 5 January 2001, which is 14 July 2000, and holds 100 + 25 = 125.
  ExpectPage(26, "14-7-00", "5-1-01", 125, 100, "records 1 to 26");
  EXPECT_TRUE(Button("Prev").isEnabled());
  EXPECT_FALSE(Button("Forward").isEnabled());

  Click("Prev");
  ExpectPage(26, "14-1-00", "7-7-00", 151, 126, "records 27 to 52");
  EXPECT_TRUE(Button("Forward").isEnabled());
  Click("Prev");
  // The last page takes what is left: 60 - 2 * 26 = 8 records, rows 53 to 60 with the values 152
  // to 159.
  ExpectPage(8, "19-11-99", "7-1-00", 159, 152, "records 53 to 60");
  EXPECT_EQ(ui.beeps(), 0);

  // Prev is still enabled on the oldest page. Only the click that finds nothing older beeps,
  // disables it and hands the focus to Forward; the page stays as it was.
  Click("Prev");  // nothing older
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_FALSE(Button("Prev").isEnabled());
  EXPECT_EQ(Focused(), "Forward");
  ExpectPage(8, "19-11-99", "7-1-00", 159, 152, "still records 53 to 60");

  Click("Forward");
  ExpectPage(26, "14-1-00", "7-7-00", 151, 126, "records 27 to 52 again");
  EXPECT_TRUE(Button("Prev").isEnabled());
  Click("Forward");
  ExpectPage(26, "14-7-00", "5-1-01", 125, 100, "records 1 to 26 again");
  // The same rule at the other end. A disabled button ignores the mouse, so the second beep also
  // shows that Forward was still enabled on the newest page.
  Click("Forward");  // nothing newer
  EXPECT_EQ(ui.beeps(), 2);
  EXPECT_FALSE(Button("Forward").isEnabled());
  EXPECT_EQ(Focused(), "Prev");
}

TEST_F(TrendGraphTest, ALoneLastRecordIsDrawnWithABlankPointToItsLeft) {
  Fill(27, *DateFromCivil(1998, 5, 15));
  Open();
  Click("Prev");
  // Row 27 is alone on the second page, 26 weeks before 15 May 1998. The chart gets two points,
  // with an empty label and a zero in front of the real one.
  EXPECT_EQ(Chart().Labels(), (Strings{"", "14-11-97"}));
  EXPECT_EQ(Chart().Values(), (Values{0, 126}));
}

TEST_F(TrendGraphTest, TheFormSwitchesAndPagingKeepsIt) {
  Fill(30, *DateFromCivil(1998, 5, 15));
  Open();
  Click("ThreeD");
  EXPECT_EQ(Chart().Form(), BarForm::ThreeDimensional);
  EXPECT_FALSE(Button("ThreeD").isEnabled());
  EXPECT_TRUE(Button("Oned").isEnabled());
  // The button just pressed is disabled and cannot keep the focus, so it passes to the other
  // form's button.
  EXPECT_EQ(Focused(), "Oned");
  Click("Prev");
  EXPECT_EQ(Chart().NumberOfPoints(), 4);  // records 27 to 30
  EXPECT_EQ(Chart().Form(), BarForm::ThreeDimensional);
  Click("Oned");
  EXPECT_EQ(Chart().Form(), BarForm::Flat);
  EXPECT_FALSE(Button("Oned").isEnabled());
  EXPECT_TRUE(Button("ThreeD").isEnabled());
  EXPECT_EQ(Focused(), "ThreeD");
  // Switching the form redraws the page on show and does not go back to the first: 30 - 26 = 4
  // records.
  EXPECT_EQ(Chart().NumberOfPoints(), 4);
}

TEST_F(TrendGraphTest, PrintingAsksTwiceAndKeepsTheColourAnswer) {
  struct Case {
    std::vector<bool> answers;
    size_t questions;
    size_t pictures;
    PrintStyle style;
  };
  // A No to the first question ends the printing, so the colour question is not asked. After a Yes
  // the picture is printed either way and the second answer chooses only the style.
  const Case cases[] = {
      {{false}, 1, 0, PrintStyle::Monochrome},
      {{true, false}, 2, 1, PrintStyle::Monochrome},
      {{true, true}, 2, 1, PrintStyle::Colour},
  };
  for (const auto& c : cases) {
    // A fresh ui drops the questions and pictures of the case before, so the counts belong to this
    // case alone.
    ui = ScriptedUi();
    Fill(12, *DateFromCivil(1998, 5, 15));
    Open();
    // The answers must be queued before the click, which asks its questions while it runs.
    for (const bool answer : c.answers) {
      ui.QueueYesNo(answer);
    }
    Click("Ptr");
    EXPECT_EQ(ui.questions().size(), c.questions);
    EXPECT_EQ(ui.questions().front(), (Message{"Continue with Printout.", "Printer"}));
    if (c.questions == 2) {
      EXPECT_EQ(ui.questions().back(), (Message{"Print in Color.", "Printer"}));
    }
    EXPECT_EQ(ui.printedImages().size(), c.pictures);
    EXPECT_EQ(Chart().Style(), c.style);
    Click("ThreeD");  // later drawings keep the answer
    EXPECT_EQ(Chart().Style(), c.style);
    // Printing must leave the screen at its full size.
    EXPECT_EQ(screen->size(), FullScreenGeometry().size());
  }
}

TEST_F(TrendGraphTest, AOneRecordGraphPrintsInTheChosenColours) {
  Fill(1, *DateFromCivil(1998, 5, 15));
  Open();
  // A graph of one record gets its blank point on the right, unlike a lone record on a later page,
  // which has it on the left.
  EXPECT_EQ(Chart().Labels(), (Strings{"15-5-98", ""}));
  EXPECT_FALSE(Button("Prev").isEnabled());
  EXPECT_FALSE(Button("Forward").isEnabled());
  ui.QueueYesNo(true);
  ui.QueueYesNo(true);
  Click("Ptr");
  EXPECT_EQ(Chart().Style(), PrintStyle::Colour);
  EXPECT_EQ(ui.printedImages().size(), 1u);
}

TEST_F(TrendGraphTest, ExitReturnsToTheScreenThatOpenedTheGraph) {
  struct Case {
    Int16 graphReturn;
    ScreenId back;
  };
  const Case cases[] = {{1, ScreenId::Averatios}, {2, ScreenId::Trendmenu}};
  Fill(5, *DateFromCivil(1998, 5, 15));
  for (const auto& c : cases) {
    host.trendScreens.clear();
    // Set anew for each case, because leaving the graph puts it back to 0.
    state.GraphReturn = c.graphReturn;
    Open();
    Click("ExitBut");
    EXPECT_EQ(host.trendScreens, (std::vector<ScreenId>{c.back})) << c.graphReturn;
    EXPECT_EQ(state.GraphReturn, 0);
  }
}

TEST_F(TrendGraphTest, ADateThatIsNoDateStopsTheDrawingWithItsMessage) {
  Fill(5, *DateFromCivil(1998, 5, 15));
  // Text in the date column makes row 3 undrawable. The message quotes the value of that row,
  // 102.5, and not the text.
  state.WorkTable(1, 3) = std::string("not a date");
  state.WorkTable(2, 3) = 102.5;
  Open();
  EXPECT_EQ(ui.messages(),
            (std::vector<Message>{{"Cannot complete graph, check data values for this error: 102.5", "Graph Error"}}));
}

TEST_F(TrendGraphTest, WithoutRecordsNothingIsDrawn) {
  // Fill is not called, so the state is as the reset in the constructor left it.
  Open();
  EXPECT_EQ(ui.messages(), (std::vector<Message>{{"No data to work with.", "Help"}}));
  EXPECT_EQ(Chart().NumberOfPoints(), 0);
}

// The graph of the sample database in both forms, and its printed picture,
// for the README (scripts/docs-pictures.sh); skipped otherwise.
TEST_F(TrendGraphTest, Screenshots) {
  const QString folder = qEnvironmentVariable("ZEPHORA_SCREENSHOT_DIR");
  if (folder.isEmpty()) {
    GTEST_SKIP() << "ZEPHORA_SCREENSHOT_DIR not set";
  }
  ASSERT_TRUE(LoadTrendDatabase(state, ZEPHORA_SOURCE_DIR "/data/Sample.zph").completed);
  Open();
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("trend-graph-2d.png")));
  Click("ThreeD");
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("trend-graph-3d.png")));
  ui.QueueYesNo(true);
  ui.QueueYesNo(false);
  Click("Ptr");
  // Fatal, because the picture is taken from the front of the list next. It shows the
  // three-dimensional form, without colour.
  ASSERT_EQ(ui.printedImages().size(), 1u);
  EXPECT_TRUE(WriteImageToPdf(ToQImage(ui.printedImages().front()), QDir(folder).filePath("trend-graph-print.pdf")));
}

}  // namespace
}  // namespace zephora
