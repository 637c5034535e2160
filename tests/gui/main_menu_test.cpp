// The main menu and the navigation between screens.
#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "app/main_menu_screen.hpp"
#include "app/navigator_qt.hpp"
#include "app/settings_screen.hpp"
#include "gui_fixtures.hpp"
#include "storage/settings_file.hpp"
#include "support/scripted_ui.hpp"
#include "widgets/colours_qt.hpp"
#include "widgets/forms_qt.hpp"
#include "widgets/zoom_qt.hpp"

namespace zephora {
namespace {

using testing::InTemporaryDirectory;
using testing::ProcessDeletions;

// Runs the real navigator with scripted answers in place of dialogs, then presses buttons and
// checks which screen shows and what the shared state holds. The temporary directory as base keeps
// the settings file of each test apart. A test sets what it needs in `state` first, calls Start,
// and reaches later screens through CurrentScreen. Screens closed by their Exit are destroyed only
// when the deferred deletions run, so tests that check for this call ProcessDeletions first.
class MainMenuTest : public InTemporaryDirectory {
 protected:
  void Start() {
    state.CurrencySymbol = "$";
    state.ProgramFolder = std::filesystem::current_path().string();  // as start-up found it
    // The callback only counts, so that the exit button does not end the test run.
    navigator = std::make_unique<Navigator>(state, ui, [this] { ++endCalls; });
    navigator->Start();
  }
  MainMenuScreen& menu() { return navigator->Menu(); }
  // Finds the button by its name and clicks it directly, so neither the focus nor an active window
  // is needed.
  void Click(const char* button) {
    QPushButton* b = menu().Button(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
  }
  // Presses the screen's button with this caption, as a person would.
  static void ClickCaption(QWidget* screen, const char* caption) {
    ASSERT_NE(screen, nullptr);
    for (QPushButton* b : screen->findChildren<QPushButton*>()) {
      // The caption is compared with its & included. Hidden buttons are passed over, and the
      // search stops at the first hit because the click may close the screen whose buttons are
      // being walked.
      if (b->text() == caption && b->isVisible()) {
        b->click();
        return;
      }
    }
    FAIL() << "no button " << caption << " on " << screen->objectName().toStdString();
  }

  SessionState state;
  ScriptedUi ui;
  // Declared after `state` and `ui`, so it is destroyed before them.
  std::unique_ptr<Navigator> navigator;
  int endCalls = 0;
};

// A button's object name and its caption, in which & marks the access key.
struct Caption {
  const char* name;
  const char* caption;
};
// Left column top to bottom, then the right column.
const Caption kMenuButtons[] = {
    {"Savings", "Planning your &Investment"},
    {"Plan401", "Planning your &401(k)"},
    {"Retirement", "Planning your &Retirement"},
    {"SavComp", "Investment &Comparisons"},
    {"CapReq", "Amount of Capital R&equired"},
    {"LoanPmt", "&Payment on a Loan"},
    {"Canadian", "&Mortgage"},
    {"OpenPlan", "&Open a Plan\u2026"},
    {"Ratios", "&Zephora Menu"},
    {"CompCompare", "&Find Annual Compound Growth"},
    {"HowGetRich", "&How to Get Rich and Stay Rich"},
    {"HowtoUse", "How to Use the &Program"},
    {"About", "&About..."},
    {"PtrFnt", "Personalize &Settings"},
    {"Exit", "E&xit Program"},
    {"RecentPlans", "Recen&t Plans"},
};

TEST_F(MainMenuTest, SixteenSameSizeButtonsInTwoColumnsWithTheirCaptionsInOrder) {
  Start();
  EXPECT_EQ(menu().windowTitle(), "Zephora Win95");
  EXPECT_EQ(menu().objectName(), "MenuMain");
  auto buttons = menu().findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 16);
  // findChildren does not give the order on the screen. Sorting by x and then y walks down the
  // left column and then the right one, which is the order of the table above.
  std::sort(buttons.begin(), buttons.end(),
            [](QPushButton* a, QPushButton* b) { return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y()); });
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(buttons[i]->objectName(), kMenuButtons[i].name);
    // The captions are read as UTF-8 because the one for OpenPlan ends in an ellipsis character.
    EXPECT_EQ(buttons[i]->text(), QString::fromUtf8(kMenuButtons[i].caption));
    EXPECT_EQ(buttons[i]->size(), buttons[0]->size());
    // Each button is measured against the head of its column and the left button of its row:
    // number 11 must share x with number 8 and y with number 3.
    EXPECT_EQ(buttons[i]->x(), buttons[i < 8 ? 0 : 8]->x());  // two columns
    EXPECT_EQ(buttons[i]->y(), buttons[i % 8]->y());          // eight rows, side by side
  }
  EXPECT_LT(buttons[0]->x(), buttons[8]->x());
  auto* title = menu().findChild<QLabel*>("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Zephora Win95");
  EXPECT_TRUE(title->font().bold());
  EXPECT_EQ(title->font().pointSize(), 24);
}

// The style keeps one picture of a button face for each palette: the
// sixteen buttons share one palette, in the colours their panel gives them.
TEST_F(MainMenuTest, TheButtonsShareOnePaletteInTheirPanelsColours) {
  Start();
  const auto buttons = menu().findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 16);
  const QWidget* panel = buttons[0]->parentWidget();
  ASSERT_NE(panel, nullptr);
  for (QPushButton* button : buttons) {
    SCOPED_TRACE(button->objectName().toStdString());
    // Equal cache keys mean the same palette data, which is more than palettes that merely have
    // equal colours.
    EXPECT_EQ(button->palette().cacheKey(), buttons[0]->palette().cacheKey());
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::ButtonText, QPalette::Light, QPalette::Dark,
                            QPalette::Highlight}) {
      EXPECT_EQ(button->palette().color(role), panel->palette().color(role)) << role;
    }
  }
  // The loop compares buttons with their panel only, so this fixes what the shared colour really
  // is.
  EXPECT_EQ(buttons[0]->palette().color(QPalette::Window), kCyan);
}

TEST_F(MainMenuTest, AnAccessKeyPressesItsButton) {
  Start();
  // Access keys work only in the active window, so the key has to wait for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&menu()));
  QTest::keyClick(&menu(), Qt::Key_A, Qt::AltModifier);                  // "&About..."
  EXPECT_TRUE(QTest::qWaitFor([&] { return !ui.messages().empty(); }));  // the button shows itself pressed first
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].title, "Zephora Win95");
}

TEST_F(MainMenuTest, EnterPressesTheButtonThatHasTheFocus) {
  Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&menu()));
  menu().Button("About")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(menu().Button("About"), Qt::Key_Return);
  // Checked without waiting: unlike the access key, Enter has done its work when keyClick returns.
  EXPECT_EQ(ui.messages().size(), 1u);
}

// Watches a widget's first paint and notes whether the backdrop was showing then.
class FirstPaintNote : public QObject {
 public:
  // As an event filter it sees the watched widget's events before the widget does. Both widgets
  // must outlive it.
  FirstPaintNote(QWidget& watched, const QWidget& backdrop) : backdrop_(backdrop) { watched.installEventFilter(this); }
  bool painted = false;
  bool backdropShowingThen = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Only the first paint counts; later ones, when the backdrop may already be up, must not
    // overwrite the note.
    if (event->type() == QEvent::Paint && !painted) {
      painted = true;
      backdropShowingThen = backdrop_.isVisible();
    }
    // False passes the event on, so the widget still paints itself.
    return false;
  }

 private:
  const QWidget& backdrop_;
};

TEST_F(MainMenuTest, BackdropStandsBehindAtTheSamePlace) {
  state.CurrencySymbol = "$";
  // Does by hand what Start() does, because the note has to be in place after the menu exists and
  // before it is first shown.
  navigator = std::make_unique<Navigator>(state, ui, [this] { ++endCalls; });
  Backdrop& backdrop = navigator->BackdropScreen();
  FirstPaintNote note(menu(), backdrop);
  navigator->Start();
  // The menu is painted first and the backdrop shown after it, behind it,
  // without taking the keyboard.
  ASSERT_TRUE(QTest::qWaitFor([&] { return backdrop.isVisible(); }));
  EXPECT_TRUE(note.painted);
  EXPECT_FALSE(note.backdropShowingThen);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&menu()));
  EXPECT_TRUE(backdrop.testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(backdrop.objectName(), "bakgnd");
  EXPECT_EQ(backdrop.windowTitle(), "Zephora Win95");
  EXPECT_EQ(backdrop.geometry(), FullScreenGeometry());
  EXPECT_EQ(menu().geometry(), FullScreenGeometry());
  EXPECT_TRUE(backdrop.windowFlags().testFlag(Qt::Tool));  // not in the task bar
  EXPECT_EQ(backdrop.palette().color(QPalette::Window), QColor(0, 0, 255));
  // The backdrop is a bare coloured window with nothing in it.
  EXPECT_TRUE(backdrop.findChildren<QWidget*>().isEmpty());
}

TEST_F(MainMenuTest, AScreenOpenedBeforeTheMenuIsPaintedHasTheBackdropBehindIt) {
  Start();
  // No events have been processed since Start, so the menu is not painted and the backdrop still
  // waits. The click comes in exactly this gap, and opening the screen must bring the backdrop up
  // itself.
  ASSERT_FALSE(navigator->BackdropScreen().isVisible());
  Click("CompCompare");
  EXPECT_TRUE(navigator->BackdropScreen().isVisible());
  ASSERT_NE(navigator->CurrentScreen(), nullptr);
}

TEST_F(MainMenuTest, OwnerLabelShowsTheNameAndIsHiddenWithoutOne) {
  struct Case {
    const char* owner;
    bool shown;
  };
  for (const Case c : {Case{"", false}, Case{"Pat Example", true}}) {
    SCOPED_TRACE(c.owner);
    // Set before Start, so that the menu finds the name when it is built.
    state.OwnerName = c.owner;
    Start();
    QLabel* myName = menu().MyName();
    EXPECT_EQ(myName->isVisible(), c.shown);
    if (c.shown) {
      EXPECT_EQ(myName->text(), c.owner);
      EXPECT_GE(myName->width(), myName->fontMetrics().horizontalAdvance(c.owner));
      // The name stands below the panel and covers none of its buttons.
      EXPECT_GT(myName->y(), menu().findChild<QWidget*>("ButtonPanel")->geometry().bottom());
    }
    // Start() builds the new navigator before the old one is released by the assignment; the reset
    // keeps two from existing at once.
    navigator.reset();
  }
}

// At every zoom the whole name shows, sized to its grown type.
TEST_F(MainMenuTest, TheOwnersNameShowsWholeAtEveryZoom) {
  state.OwnerName = "Protected Name";
  Start();
  // Goes up and then down, so the label must also shrink again. The zoom is set for the whole
  // program, and ending on 100 leaves it there for the tests that follow.
  for (const int percent : {150, 200, 100}) {
    SetZoomPercent(percent);
    QLabel* myName = menu().MyName();
    // The contents rectangle leaves out the label's frame and margins, so this is the room the
    // text really has.
    EXPECT_GE(myName->contentsRect().width(), myName->fontMetrics().horizontalAdvance(myName->text())) << percent;
    EXPECT_LE(myName->geometry().right(), menu().width()) << percent;
  }
}

TEST_F(MainMenuTest, AboutShowsOnlyTheMessageAndTheMenuStays) {
  Start();
  Click("About");
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].title, "Zephora Win95");
  EXPECT_NE(ui.messages()[0].text.find("Zephora Win95 v4.17"), std::string::npos);
  EXPECT_EQ(ui.icons()[0], MessageIcon::Information);
  EXPECT_TRUE(menu().isVisible());
  // No screen was opened: About is a message over the menu.
  EXPECT_EQ(navigator->CurrentScreen(), nullptr);
}

TEST_F(MainMenuTest, HelpButtonsOpenTheirPagesAndTheMenuStays) {
  Start();
  Click("HowtoUse");
  Click("HowGetRich");
  EXPECT_EQ(ui.helpPages(), (std::vector<std::string>{"how-to-use", "how-to-get-rich"}));
  EXPECT_TRUE(menu().isVisible());
  EXPECT_TRUE(ui.messages().empty());
}

// A menu button, the object name of the screen it opens, and the mode and loan kind it must leave
// in the state.
struct Opening {
  const char* button;
  const char* screen;
  Int16 screenMode;
  Int16 loanKind;
};
// Two screens serve two buttons each. SavingsCalc is told apart by the mode, 1 or 2, and
// MortgageCalc by the loan kind, 2 for LoanPmt and 1 for Canadian.
const Opening kOpenings[] = {
    {"Savings", "SavingsCalc", 1, 0},   {"SavComp", "SavingsCalc", 2, 0},    {"Plan401", "Plan401KCalc", 0, 0},
    {"Retirement", "RetireCalc", 0, 0}, {"CapReq", "CapitalReqdCalc", 0, 0}, {"LoanPmt", "MortgageCalc", 1, 2},
    {"Canadian", "MortgageCalc", 1, 1}, {"Ratios", "Trendmenu", 0, 0},       {"CompCompare", "FindCompoundCalc", 0, 0},
};

TEST_F(MainMenuTest, EachButtonOpensItsScreenAndItsExitReturnsToTheMenu) {
  Start();
  for (const Opening& o : kOpenings) {
    SCOPED_TRACE(o.button);
    // Cleared for each button, so that a kind left by LoanPmt or Canadian is not taken for one set
    // by the next.
    state.LoanKind = 0;
    Click(o.button);
    // Turns null when the screen is destroyed, which is how the check after the exit can ask about
    // it.
    QPointer<QWidget> screen = navigator->CurrentScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->objectName(), o.screen);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(menu().isVisible());
    EXPECT_EQ(screen->geometry(), FullScreenGeometry());
    EXPECT_EQ(state.ScreenMode, o.screenMode);
    EXPECT_EQ(state.LoanKind, o.loanKind);

    // Whatever the screen left behind, its Exit resets the shared counters.
    state.ScreenMode = 2;
    // Values other than the reset ones, so that the zeros after the exit can come only from the
    // exit.
    state.ResultRowCount = 12;
    state.ChartSource = ChartSource::Mortgage;
    ClickCaption(screen, o.screen == std::string("Trendmenu") ? "E&xit to Main Menu" : "E&xit to Menu");
    // deleteLater waits for an event loop, and the test is not in one, so the deletions are run by
    // hand.
    ProcessDeletions();
    EXPECT_TRUE(screen.isNull()) << "the screen is destroyed on exit";
    EXPECT_TRUE(menu().isVisible());
    EXPECT_EQ(navigator->CurrentScreen(), nullptr);
    EXPECT_EQ(state.ScreenMode, 0);
    if (o.screen != std::string("Trendmenu")) {  // the trend menu resets only the mode
      EXPECT_EQ(state.ResultRowCount, 0);
      EXPECT_EQ(state.ChartSource, ChartSource::None);
    }
  }
}

TEST_F(MainMenuTest, ACalculatorOpensAfreshEachTimeInTheModeOfItsButton) {
  Start();
  Click("Savings");
  QPointer<QWidget> first = navigator->CurrentScreen();
  EXPECT_EQ(first->windowTitle(), "Investment Growth Calculations");
  EXPECT_EQ(state.InputValues.Upper(), 8);  // the load dimensioned the planner's tables
  ClickCaption(first, "E&xit to Menu");
  // The tables are released by the Exit itself, before the screen is destroyed.
  EXPECT_FALSE(state.InputValues.IsDimensioned());  // released on exit
  // The next calculator opens while the first still waits to be deleted. The deletion that follows
  // must take the first and leave the new one alone.
  Click("SavComp");
  ProcessDeletions();
  EXPECT_TRUE(first.isNull());
  ASSERT_NE(navigator->CurrentScreen(), nullptr);
  EXPECT_EQ(navigator->CurrentScreen()->windowTitle(), "Investment Growth Comparisons");
  EXPECT_EQ(state.ScreenMode, 2);
}

TEST_F(MainMenuTest, TheChartScreenReturnsToTheCalculatorThatOpenedIt) {
  Start();
  Click("Savings");
  QPointer<QWidget> calculator = navigator->CurrentScreen();
  ClickCaption(calculator, "&Calculate");
  // The graph is drawn from calculated rows, so there must be some before it is opened.
  ASSERT_GT(state.ResultRowCount, 0);
  ClickCaption(calculator, "&Show Graph");
  QPointer<QWidget> chart = navigator->CurrentScreen();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->objectName(), "GraphsAll");
  EXPECT_TRUE(chart->isVisible());
  EXPECT_EQ(state.ChartSource, ChartSource::Investment);
  EXPECT_FALSE(calculator->isVisible());
  EXPECT_FALSE(menu().isVisible());
  // The navigator keeps the hidden calculator aside while the chart is the current screen.
  EXPECT_EQ(navigator->WaitingCalculator(), calculator.data());

  // The chart's button has the same caption as the calculator's, but leads back to the calculator;
  // a second exit is needed to reach the menu.
  ClickCaption(chart, "E&xit to Menu");
  ProcessDeletions();
  EXPECT_TRUE(chart.isNull());
  ASSERT_FALSE(calculator.isNull()) << "the calculator is kept while the chart shows";
  EXPECT_EQ(navigator->CurrentScreen(), calculator.data());
  EXPECT_TRUE(calculator->isVisible());
  EXPECT_FALSE(menu().isVisible());
  EXPECT_GT(state.ResultRowCount, 0) << "the calculator comes back as it was";

  ClickCaption(calculator, "E&xit to Menu");
  ProcessDeletions();
  EXPECT_TRUE(calculator.isNull());
  EXPECT_TRUE(menu().isVisible());
  EXPECT_EQ(state.ChartSource, ChartSource::None);
}

TEST_F(MainMenuTest, FullSizeScreensIgnoreTheWindowManagersClose) {
  Start();
  // close() returns false when the window refuses, and the window then stays up. Only the screens'
  // own buttons lead out of them.
  EXPECT_FALSE(menu().close());
  EXPECT_TRUE(menu().isVisible());
  EXPECT_FALSE(navigator->BackdropScreen().close());
  Click("Retirement");
  QWidget* screen = navigator->CurrentScreen();
  EXPECT_FALSE(screen->close());
  EXPECT_TRUE(screen->isVisible());
  EXPECT_FALSE(menu().windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(screen->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
}

TEST_F(MainMenuTest, ExitProgramEndsTheRunAndLetsEveryScreenClose) {
  Start();
  Click("Exit");
  EXPECT_EQ(endCalls, 1);
  EXPECT_TRUE(ui.messages().empty() && ui.questions().empty());
  // The same call that is refused while the program runs succeeds once the exit button was
  // pressed, so no window can hold up the end.
  EXPECT_TRUE(menu().close());
  EXPECT_TRUE(navigator->BackdropScreen().close());
}

// The settings screen is modal: the test acts on it from inside its event loop.
TEST_F(MainMenuTest, SettingsScreenSavesAndUpdatesTheOwnerLabel) {
  state.OwnerName = "Old Name";
  Start();
  bool sawDialog = false;
  bool menuHiddenMeanwhile = false;
  // Set up before the click, because Click does not return until the dialog is closed. The local
  // variables captured by reference are still alive for the same reason.
  testing::WhenModalShows<SettingsScreen>([&](SettingsScreen& settings) {
    sawDialog = true;
    menuHiddenMeanwhile = !menu().isVisible();
    // The field opens with the old name, so it is emptied before typing.
    settings.NameField()->clear();
    QTest::keyClicks(settings.NameField(), "Robin Sample");
    settings.FontButton(3)->click();
    settings.ExitButton()->click();
  });
  Click("PtrFnt");
  EXPECT_TRUE(sawDialog);
  EXPECT_TRUE(menuHiddenMeanwhile);
  EXPECT_TRUE(menu().isVisible());
  EXPECT_EQ(menu().MyName()->text(), "Robin Sample");
  EXPECT_TRUE(menu().MyName()->isVisible());
  // The line holds the currency sign, the number of the font button pressed and the name. ReadFile
  // reads in binary, so the carriage return is checked too.
  EXPECT_EQ(ReadFile(kSettingsFileName), "\"$\",3,\"Robin Sample\"\r\n");

  // Leaving with an empty name hides the label.
  testing::WhenModalShows<SettingsScreen>([](SettingsScreen& settings) {
    settings.NameField()->clear();
    settings.ExitButton()->click();
  });
  Click("PtrFnt");
  EXPECT_FALSE(menu().MyName()->isVisible());
  // The 3 comes from the first visit: no font was chosen this time, and saving must not lose it.
  EXPECT_EQ(ReadFile(kSettingsFileName), "\"$\",3,\"\"\r\n");
}

}  // namespace
}  // namespace zephora
