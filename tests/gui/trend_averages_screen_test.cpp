// The averages and ratios screen. Expected figures are worked by hand from
// the values of each case (sums, means, ratios to two decimals).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/dates.hpp"
#include "desktop/print_pages_qt.hpp"
#include "gui/gui_fixtures.hpp"
#include "trend/averatios_screen.hpp"
#include "trend/trend_model.hpp"
#include "widgets/colours_qt.hpp"
#include "widgets/figure_label_widget.hpp"
#include "widgets/forms_qt.hpp"

namespace zephora {
namespace {

using testing::RecordingHost;
using Labels = std::map<std::string, std::string>;

// A printer that breaks down in the middle of the job.
class FailingPrinterUi : public ScriptedUi {
 public:
  // Only this call fails. The queued answer, the recorded messages and the busy state still come
  // from ScriptedUi, so a test can read them after the throw.
  void PrintImage(const PrintedImage& /*image*/) override { throw std::runtime_error("printer gone"); }
};

// Fixture for the averages screen. A test puts its records into state with Fill, then Open builds
// the screen on that state and shows it, and Reopen gives a second visit after the state has
// changed. Clicks act on the live screen, and their effects are read from the labels, from state,
// from ui (messages, questions, printed pictures) or from host (screens asked for). Because screen
// is declared last it is destroyed first, while state, ui and host still exist.
class AveragesScreenTest : public ::testing::Test {
 protected:
  // The dollar sign set here is the one the earnings label starts with: "$2.20  " with a figure,
  // and "$   " when there is none.
  AveragesScreenTest() {
    state.CurrencySymbol = "$";
    InitialTrendReset(state);
  }

  // Values latest first, weekly back from 15 May 1998; earnings (year,
  // earnings) latest year first.
  void Fill(const std::vector<double>& values, const std::vector<std::pair<double, double>>& earnings = {},
            Single factor = 10, const std::string& title = "Test Shares") {
    state.DatabaseTitle = title;
    state.EarningsFactor = factor;
    // The result is dereferenced without a check, which holds because 15 May 1998 is a real
    // calendar date.
    const Date latest = *DateFromCivil(1998, 5, 15);
    int r = 0;
    for (const double v : values) {
      // Records start at index 1, so r is raised before it is used. With three values the dates
      // are 15, 8 and 1 May 1998, and the first value given is the latest.
      ++r;
      state.WorkTable(0, r) = static_cast<Int16>(r);
      state.WorkTable(1, r) = AddDays(latest, -7 * (r - 1));
      state.WorkTable(2, r) = v;
    }
    // Rows left by an earlier, longer Fill are not wiped; the count alone marks where the records
    // end. After three values and then one, rows 2 and 3 still hold the old figures, which is what
    // the test on fewer than two records depends on.
    state.RecordCount = static_cast<Int16>(r);
    // A test may fill the same state several times, so all five slots go back to nought first.
    // Otherwise the years of an earlier case would stand behind a shorter list.
    for (int i = 1; i <= 5; ++i) {
      state.EarningsTable(0, i) = 0.0;
      state.EarningsTable(1, i) = 0.0;
    }
    int i = 0;
    // Slots are filled from 1 upwards, so the list must hold at most the five pairs cleared above.
    for (const auto& [year, eps] : earnings) {
      ++i;
      state.EarningsTable(0, i) = year;
      state.EarningsTable(1, i) = eps;
    }
    state.EarningsCount = static_cast<Int16>(i);
  }

  // The screen is built on the first call and kept. Services passed to a later call are therefore
  // not used, and a test that wants its own must pass them the first time.
  void Open(UiServices& services) {
    if (!screen) {
      screen = std::make_unique<AveratiosScreen>(state, services, host);
    }
    screen->show();
    screen->activateWindow();
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on to
    // its own checks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    QApplication::processEvents();  // a failure's message comes once the screen is up
  }
  void Open() { Open(ui); }
  // The navigator leaves the screen hidden between visits.
  void Reopen() {
    // Showing a widget that is already visible is no new show for Qt. Hiding it first makes Open a
    // real second visit, in which the changed state reaches the labels.
    screen->hide();
    Open();
  }

  // The name must be the object name of a label on the screen. findChild gives null for an unknown
  // one, and the result is dereferenced unchecked here and in the lookups below.
  QLabel& Label(const std::string& name) { return *screen->findChild<QLabel*>(QString::fromStdString(name)); }
  std::string Text(const std::string& name) { return Label(name).text().toStdString(); }
  QPushButton& Button(const char* name) { return *screen->findChild<QPushButton*>(name); }
  QCheckBox& WeekPoints() { return *screen->findChild<QCheckBox*>("WeekPoints"); }
  void Click(const char* name) { QTest::mouseClick(&Button(name), Qt::LeftButton); }
  // Uses EXPECT so that one run reports each label that differs, with the case and the label's
  // name. Texts are compared whole, including the blanks that pad them.
  void ExpectLabels(const Labels& want, const char* where) {
    for (const auto& [name, text] : want) {
      EXPECT_EQ(Text(name), text) << where << " " << name;
    }
  }
  // Colours are read from the palette, not from painted pixels. What really lands on paper is
  // tested separately through PixelAt.
  QColor TextColour(const std::string& name) { return Label(name).palette().color(QPalette::WindowText); }
  QColor Background(QWidget& widget) { return widget.palette().color(QPalette::Window); }

  SessionState state;
  ScriptedUi ui;
  RecordingHost host;
  std::unique_ptr<AveratiosScreen> screen;
};

// Every average label, shortest span first, then the one of all values.
const char* const kAverageLabels[] = {"Label11", "Label12", "Label13", "Label14",
                                      "Label15", "Label35", "Label29", "Label53"};

// A span longer than the records shows .00 instead of an average of the few there are. Label53
// takes whatever there is, here 96.50 / 5 = 19.30, and its caption in Label52 carries the count.
// The blanks at either end belong to the expected texts.
TEST_F(AveragesScreenTest, FiveRecordsFillTheShortSpansAndNeedEightForADirection) {
  // 21.50 20.00 19.25 18.00 17.75: S(2) 41.50, S(4) 78.75, S(5) 96.50.
  Fill({21.50, 20.00, 19.25, 18.00, 17.75});
  Open();
  ExpectLabels({{"Label2", "Test Shares"},
                {"Label11", "20.75 "},
                {"Label12", "19.69 "},  // 19.6875
                {"Label13", ".00 "},
                {"Label14", ".00 "},
                {"Label15", ".00 "},
                {"Label35", ".00 "},
                {"Label29", ".00 "},
                {"Label53", "19.30 "},
                {"Label52", " 5 Weeks (All)"},
                {"Label16", "Need 8 Points "},
                {"Label41", "21.50  "},
                {"Label19", "21.50  "},
                {"Label20", "17.75  "},
                {"Label37", ".00%"},     // the last is the highest
                {"Label38", "21.13%"},   // 21.50 / 17.75 - 1 = 0.21127
                {"Label27", "21.13%"}},  // high and low the same pair
               "five records");
}

// The largest averages show every digit: the type of a value shrinks until
// the figure fits its label, and a short figure keeps the screen's type.
TEST_F(AveragesScreenTest, ALargeAverageShrinksItsTypeAndShowsEveryDigit) {
  // (50,617,283,945.00 + 50,617,283,945.02) / 2 = 50,617,283,945.01
  Fill({50617283945.00, 50617283945.02, 3.0});
  // Only the first two values enter the two-value average. The third record leaves the longer
  // spans at .00, which supplies the short figure for the comparison below.
  Open();
  ASSERT_EQ(Text("Label11"), "50,617,283,945.01 ");
  // The cast gives null for a plain QLabel, and the ASSERT after it stops the test before the
  // pointer is used.
  auto* large = dynamic_cast<FigureLabel*>(&Label("Label11"));
  ASSERT_NE(large, nullptr);
  EXPECT_LT(large->FittedFont().pointSizeF(), large->font().pointSizeF());
  // The width is measured without the blank that ends the label's text, so it is the digits that
  // must fit the room.
  EXPECT_LE(QFontMetricsF(large->FittedFont()).horizontalAdvance("50,617,283,945.01"), large->TextRoom());
  auto* small = dynamic_cast<FigureLabel*>(&Label("Label13"));
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->FittedFont(), small->font());
  // Every value label of the screen is one that fits its figure.
  for (const char* const* name = AveratiosScreen::kValueLabels; *name != nullptr; ++name) {
    EXPECT_NE(dynamic_cast<FigureLabel*>(&Label(*name)), nullptr) << *name;
  }
}

// The direction comes from comparing the two-value average with the eight-value one: above is an
// upswing, equal is sideways, below is a downswing. Each case has exactly eight records, so the
// average of all values in Label53 must equal the eight-value one in Label14.
TEST_F(AveragesScreenTest, EightRecordsGiveTheMarketDirection) {
  struct Case {
    const char* name;
    std::vector<double> values;
    const char* a2;
    const char* a8;
    const char* direction;
  };
  const Case cases[] = {
      // A2 29 against A8 176 / 8 = 22.
      {"upswing", {30, 28, 20, 20, 20, 20, 20, 18}, "29.00 ", "22.00 ", "Upswing "},
      // A2 20 and A8 160 / 8 = 20.
      {"sideways", {22, 18, 25, 15, 20, 20, 21, 19}, "20.00 ", "20.00 ", "Sideways "},
      // A2 11 against A8 138 / 8 = 17.25.
      {"downswing", {10, 12, 20, 20, 20, 20, 20, 16}, "11.00 ", "17.25 ", "Downswing "},
  };
  for (const auto& c : cases) {
    Fill(c.values);
    // One screen serves the three cases. From the second on it is shown again, so figures and
    // direction must replace those of the case before.
    if (screen) {
      Reopen();
    } else {
      Open();
    }
    ExpectLabels({{"Label11", c.a2}, {"Label14", c.a8}, {"Label53", c.a8}, {"Label16", c.direction}}, c.name);
  }
}

// Three records give averages but no earnings year, so the ratio texts must be empty and not show
// a nought or a division by nothing. The earnings caption stays, without a year.
TEST_F(AveragesScreenTest, WithoutEarningsTheRatioRowsAreEmpty) {
  Fill({30, 29, 28});
  Open();
  ExpectLabels({{"Label42", " Annual Earnings "},
                {"Label43", ""},
                {"Label23", ""},
                {"Label24", ""},
                {"Label22", ""},
                {"Label10", ""},
                {"Label17", ""},
                {"Label49", ""},
                {"Label50", ""}},
               "no earnings");
  // The colour is checked although the text is empty, because the risk label turns red for a
  // negative figure.
  EXPECT_EQ(TextColour("Label17"), QColor(Qt::black));
}

// Three years give two changes, and the remaining two change rows stay empty. The risk can be
// cross-checked from the potential: 22.00 / 30 - 1 = -26.67 %, and since 22.00 lies below the last
// value the caption says the price could drop.
TEST_F(AveragesScreenTest, EarningsChangesFromYearToYear) {
  // 2.20 / 2.00 - 1 = 10 %, 2.00 / 1.60 - 1 = 25 %. With the last value 30
  // and the factor 10: PE 30 / 2.2 = 13.636..., risk (10 - 13.636) / 13.636
  // = -26.67 %, potential 10 x 2.20 = 22.00.
  Fill({30, 29, 28}, {{1997, 2.20}, {1996, 2.00}, {1995, 1.60}});
  Open();
  ExpectLabels({{"Label42", " Annual Earnings 1997"},
                {"Label43", "$2.20  "},
                {"Label23", " Change 1996 - 1997"},
                {"Label24", "10.00%"},
                {"Label44", " Change 1995 - 1996"},
                {"Label31", "25.00%"},
                {"Label46", ""},
                {"Label32", ""},
                {"Label47", ""},
                {"Label33", ""},
                {"Label22", "13.64  "},
                {"Label10", " Risk at 10 times Earnings"},
                {"Label17", "-26.67%"},
                {"Label49", " Could Drop to:"},
                {"Label50", "22.00  "}},
               "three earnings years");
}

// The sign of the risk decides both the colour and the caption. At 15.00 the potential of 20.00 is
// 20 / 15 - 1 = 33.33 % higher, so it could rise; at 20.00 the two are equal, and a risk of
// exactly nought stays black.
TEST_F(AveragesScreenTest, RiskIsRedOnlyBelowZero) {
  struct Case {
    double last;
    const char* pe;
    const char* risk;
    const char* direction;
    bool red;
  };
  // Earnings 2.00 and the factor 10, so the potential is always 20.00.
  const Case cases[] = {
      {30.00, "15.00  ", "-33.33%", " Could Drop to:", true},  // (10 - 15) / 15
      {15.00, "7.50  ", "33.33%", " Could Rise to:", false},   // (10 - 7.5) / 7.5
      {20.00, "10.00  ", ".00%", " Could Remain at:", false},  // PE equals the factor
      {30.00, "15.00  ", "-33.33%", " Could Drop to:", true},  // red again after black
  };
  for (const auto& c : cases) {
    // The 18.00 is there to make two records, since with fewer the screen shows no figures. It
    // does not enter the ratios, which use the latest value.
    Fill({c.last, 18.00}, {{1997, 2.00}});
    if (screen) {
      Reopen();
    } else {
      Open();
    }
    ExpectLabels({{"Label22", c.pe}, {"Label17", c.risk}, {"Label49", c.direction}, {"Label50", "20.00  "}},
                 c.direction);
    EXPECT_EQ(TextColour("Label17"), c.red ? QColor(Qt::red) : QColor(Qt::black)) << c.last;
  }
}

// First shows a database with figures and a red risk, then the same screen with one record and
// with none. Nothing of the first may remain except the captions, and the title must be the new
// one.
TEST_F(AveragesScreenTest, FewerThanTwoRecordsShowTheTitleAndNoFiguresOfAnEarlierDatabase) {
  Fill({30, 29, 28}, {{1997, 2.00}, {1996, 1.60}}, 10, "Earlier");
  Open();
  // These two checks make sure there is something to clear: 30 / 2.00 gives a PE of 15, and (10 -
  // 15) / 15 is below zero, hence red. Without them blank labels later would prove little.
  ASSERT_EQ(Text("Label41"), "30.00  ");
  ASSERT_EQ(TextColour("Label17"), QColor(Qt::red));

  for (const int records : {1, 0}) {
    // Parentheses choose the constructor that takes a count and a value, so this is one value of
    // 12.0 and then an empty list.
    Fill(std::vector<double>(static_cast<std::size_t>(records), 12.0), {}, 10, "Now " + std::to_string(records));
    Reopen();
    EXPECT_EQ(Text("Label2"), "Now " + std::to_string(records));
    for (const char* name : kAverageLabels) {
      EXPECT_EQ(Text(name), " ") << records << " " << name;
    }
    // The cleared labels differ in their blanks: some keep the padding or the currency sign of
    // their format, others are quite empty. The caption of all values still counts the records, as
    // in " 1 Weeks (All)".
    ExpectLabels({{"Label41", "   "},
                  {"Label19", "   "},
                  {"Label20", "   "},
                  {"Label27", ""},
                  {"Label43", "$   "},
                  {"Label24", ""},
                  {"Label22", "   "},
                  {"Label17", ""},
                  {"Label49", ""},
                  {"Label50", "   "},
                  {"Label16", " "},
                  {"Label42", " Annual Earnings "},
                  {"Label23", ""},
                  {"Label10", ""},
                  {"Label52", " " + std::to_string(records) + " Weeks (All)"}},
                 "fewer than two");
  }
  // Too few records is an ordinary state for this screen and raises no message.
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(AveragesScreenTest, AValueThatIsNoNumberIsNamedInTheMessage) {
  Fill({30, 29, 28});
  // A cell can hold text as well as a number. The decimal comma makes this one no number, and the
  // message must repeat it just as it stands along with its record number.
  state.WorkTable(2, 2) = std::string("29,5");
  Open();
  // Comparing the whole list also proves that the faulty value is reported once, not once for each
  // span it belongs to.
  EXPECT_EQ(ui.messages(),
            (std::vector<Message>{{"Check data values for this error: record 2, value 29,5", "Data Error"}}));
}

// The unit lives in state.AverageUnits, 0 for weeks and 1 for data values, and so outlasts a
// visit. The box's own text names the unit a click would change to, the opposite of what the
// captions show.
TEST_F(AveragesScreenTest, TheCheckBoxNamesTheSpansInWeeksOrDataValues) {
  Fill({21.50, 20.00, 19.25, 18.00, 17.75});
  Open();
  ExpectLabels({{"Label4", " 2 Weeks"}, {"Label28", " 104 Weeks"}, {"Label52", " 5 Weeks (All)"}}, "weeks");
  EXPECT_EQ(WeekPoints().text(), "Change to Data Values");
  EXPECT_FALSE(WeekPoints().isChecked());

  // A check box answers to clicks on its square and its text, not over its full width. The point 8
  // pixels from the left at half height hits the square, where the default click in the middle
  // could miss.
  QTest::mouseClick(&WeekPoints(), Qt::LeftButton, {}, QPoint(8, WeekPoints().height() / 2));
  EXPECT_EQ(state.AverageUnits, 1);
  ExpectLabels({{"Label4", " 2 Data values"},
                {"Label34", " 52 Data values"},
                {"Label52", " 5 Values (All)"},
                {"Label11", "20.75 "}},  // the figures stay
               "data values");
  EXPECT_EQ(WeekPoints().text(), "Change to Weeks");

  Reopen();  // shown again: still in data values
  EXPECT_TRUE(WeekPoints().isChecked());
  EXPECT_EQ(Text("Label52"), " 5 Values (All)");

  QTest::mouseClick(&WeekPoints(), Qt::LeftButton, {}, QPoint(8, WeekPoints().height() / 2));
  EXPECT_EQ(state.AverageUnits, 0);
  ExpectLabels({{"Label4", " 2 Weeks"}, {"Label52", " 5 Weeks (All)"}}, "weeks again");
  EXPECT_EQ(WeekPoints().text(), "Change to Data Values");
}

// Here the units change behind the screen's back, while it is hidden. On the next show the check
// mark, the box's text and the captions must follow the state and not the last click.
TEST_F(AveragesScreenTest, TheCheckBoxFollowsTheUnitsWhenTheDatabaseWasErased) {
  Fill({21.50, 20.00, 19.25});
  Open();
  QTest::mouseClick(&WeekPoints(), Qt::LeftButton, {}, QPoint(8, WeekPoints().height() / 2));
  ASSERT_TRUE(WeekPoints().isChecked());
  screen->hide();
  ResetAfterFailedLoad(state);  // units back to 0 and the screen cleared
  Open();
  EXPECT_FALSE(WeekPoints().isChecked());
  EXPECT_EQ(WeekPoints().text(), "Change to Data Values");
  EXPECT_EQ(Text("Label4"), " 2 Weeks");
}

// The host only records the screens asked for, so the three buttons can be pressed one after the
// other on the same screen and the order checked at the end.
TEST_F(AveragesScreenTest, ButtonsHandOverToTheOtherTrendScreens) {
  Fill({21.50, 20.00, 19.25});
  Open();
  // A line of text is planted so that its clearing by ShowSheet can be seen.
  state.SummaryLines.Dimension(3);
  state.SummaryLines[1] = "a summary line";
  Click("ShowSheet");
  EXPECT_EQ(state.SummaryLines[1], "");
  Click("Graphshow");
  EXPECT_EQ(state.GraphReturn, 1);
  Click("ExitBut");
  EXPECT_EQ(host.trendScreens, (std::vector<ScreenId>{ScreenId::Dbase, ScreenId::TrendGraph, ScreenId::Trendmenu}));
  EXPECT_TRUE(ui.messages().empty());
}

// Without records the button stops at the message: no screen is asked for, and the mark that the
// graph should return here stays 0.
TEST_F(AveragesScreenTest, ShowGraphWithoutRecordsShowsTheNoDataMessage) {
  Open();
  Click("Graphshow");
  EXPECT_EQ(ui.messages(), (std::vector<Message>{kNoDataMessage}));
  EXPECT_TRUE(host.trendScreens.empty());
  EXPECT_EQ(state.GraphReturn, 0);
}

// Three ways lead to the same page: the key on the screen itself, the key while a button has the
// focus, and a click on the label. The list must therefore hold the page three times.
TEST_F(AveragesScreenTest, F1AndTheHelpLabelOpenTheHelpPage) {
  Open();
  EXPECT_EQ(Text("Label39"), " F1 key for Help");
  QTest::keyClick(screen.get(), Qt::Key_F1);
  Button("Graphshow").setFocus();
  QTest::keyClick(&Button("Graphshow"), Qt::Key_F1);  // from a button as well
  QTest::mouseClick(&Label("Label39"), Qt::LeftButton);
  EXPECT_EQ(ui.helpPages(), (std::vector<std::string>(3, kTrendAveragesHelpPage)));
}

// A pixel of the printed picture at a point of the screen (the picture is
// taller than the screen, never wider).
QColor PixelAt(const PrintedImage& image, QWidget& screen, QPoint at) {
  // The scale comes from the widths alone and serves both directions. The picture's extra height
  // is more picture, not a stretched one, so a scale from the heights would miss the point.
  const double scale = static_cast<double>(image.width) / screen.width();
  return QColor::fromRgba(image.Pixel(static_cast<int>(at.x() * scale), static_cast<int>(at.y() * scale)));
}

// Covers the two ways out before anything is printed. Without records there is a message and no
// question; with records the question comes, and a No leaves the list of pictures empty.
TEST_F(AveragesScreenTest, PrintingAsksFirstAndNeedsRecords) {
  Open();
  Click("Print1");  // no records
  EXPECT_EQ(ui.messages(), (std::vector<Message>{{"No Data to Print", "Advisory"}}));
  EXPECT_TRUE(ui.questions().empty());

  Fill({21.50, 20.00, 19.25});
  Reopen();
  // The answer has to be queued before the click, because the question is asked while the click is
  // handled.
  ui.QueueYesNo(false);
  Click("Print1");
  EXPECT_EQ(ui.questions(), (std::vector<Message>{{"Continue with Printout.", "Printer"}}));
  EXPECT_TRUE(ui.printedImages().empty());
}

// For the printout the screen takes other colours and another height, is captured, and is then put
// back. The pixels prove the first part, and the palettes and the size at the end prove the
// second.
TEST_F(AveragesScreenTest, ThePictureHasCyanFiguresOnWhiteAndTheScreenIsGreyAgainAfter) {
  Fill({21.50, 20.00, 19.25});
  Open();
  ui.QueueYesNo(true);
  Click("Print1");
  ASSERT_EQ(ui.printedImages().size(), 1u);
  const PrintedImage& picture = ui.printedImages().front();
  EXPECT_EQ(picture.width, screen->width());
  QLabel& last = Label("Label41");  // its figure is right-aligned: the left end is background
  EXPECT_EQ(PixelAt(picture, *screen, last.geometry().topLeft() + QPoint(4, last.height() / 2)), kCyan);
  // A point level with the figure but between two columns, where the screen's own background shows
  // and must have been turned white.
  const QPoint betweenColumns(Twips(4080), Label("Label41").geometry().center().y());
  EXPECT_EQ(PixelAt(picture, *screen, betweenColumns), QColor(Qt::white));
  EXPECT_FALSE(ui.busy());

  EXPECT_EQ(Background(*screen), kGrey);
  for (const char* const* name = AveratiosScreen::kValueLabels; *name != nullptr; ++name) {
    EXPECT_EQ(Background(Label(*name)), QColor(Qt::white)) << *name;
  }
  // The picture is taller than the screen, so the size has to be restored as well as the colours.
  EXPECT_EQ(screen->size(), FullScreenGeometry().size());
}

// The exception must end inside the button's handler as a message. The colours and the busy state
// must come back on this path as they do after a good printout.
TEST_F(AveragesScreenTest, AFailedPrintoutStillGivesTheScreenItsColoursBack) {
  FailingPrinterUi failing;
  Fill({21.50, 20.00, 19.25});
  // This is the first Open of the test, so the screen is built with the failing services.
  Open(failing);
  failing.QueueYesNo(true);
  Click("Print1");
  EXPECT_EQ(failing.messages(), (std::vector<Message>{{"The printout could not be made.", "Printer"}}));
  EXPECT_EQ(Background(*screen), kGrey);
  for (const char* const* name = AveratiosScreen::kValueLabels; *name != nullptr; ++name) {
    EXPECT_EQ(Background(Label(*name)), QColor(Qt::white)) << *name;
  }
  EXPECT_FALSE(failing.busy());
}

// The screen with the sample database, and its printed picture as a PDF page,
// for the README (scripts/docs-pictures.sh); skipped otherwise.
TEST_F(AveragesScreenTest, Screenshots) {
  const QString folder = qEnvironmentVariable("ZEPHORA_SCREENSHOT_DIR");
  // An unset variable and an empty one both come back as an empty string, and both skip the test.
  if (folder.isEmpty()) {
    GTEST_SKIP() << "ZEPHORA_SCREENSHOT_DIR not set";
  }
  ASSERT_TRUE(LoadTrendDatabase(state, ZEPHORA_SOURCE_DIR "/data/Sample.zph").completed);
  Open();
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("trend-averages.png")));
  QTest::mouseClick(&WeekPoints(), Qt::LeftButton, {}, QPoint(8, WeekPoints().height() / 2));
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("trend-averages-data-values.png")));
  ui.QueueYesNo(true);
  Click("Print1");
  // Stops here if nothing was printed, since front() on an empty list is not allowed.
  ASSERT_EQ(ui.printedImages().size(), 1u);
  EXPECT_TRUE(WriteImageToPdf(ToQImage(ui.printedImages().front()), QDir(folder).filePath("trend-averages-print.pdf")));
}

}  // namespace
}  // namespace zephora
