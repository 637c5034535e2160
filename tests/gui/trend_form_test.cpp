// The trend database's entry form, its record-number dialog and its keys,
// driven by keystrokes and clicks as a person would.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "base/dates.hpp"
#include "base/format.hpp"
#include "gui_fixtures.hpp"
#include "paste_routes.hpp"
#include "support/scripted_ui.hpp"
#include "trend/database_form_screen.hpp"
#include "trend/record_number_dialog.hpp"
#include "trend/record_operations.hpp"
#include "trend/trend_boxes.hpp"
#include "trend/trend_model.hpp"

namespace zephora {
namespace {

using testing::RecordingHost;
using testing::WhenModalShows;

// Needs a real calendar date, as the result is dereferenced unchecked.
Date Ymd(int y, int m, int d) { return *DateFromCivil(y, m, d); }

// Fixture for the entry form. Records go into state first, then Open builds and shows the form on
// it. The helpers send keys and clicks, and results are read in two places: Values looks at the
// records in state, Cell at what the grid shows, so a change that reaches only one of them is
// noticed.
class TrendFormTest : public ::testing::Test {
 protected:
  // Some tests call this again inside a loop for a fresh state. It clears neither ui nor host, so
  // those loops clear the ui's records themselves, and the form is replaced by the next Open.
  void SetUp() override {
    // Pins the date form to month/day/year, so that expected texts such as "5/22/1998" hold
    // whatever the machine's own setting.
    SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'});
    state.CurrencySymbol = "$";
    InitialTrendReset(state);
  }
  // Weekly records from 29 May 1998 back: 100, 101, 102, ...
  void Weekly(int count) {
    // Record r is worth 99 + r and is dated r - 1 weeks before the latest. Record 3 is thus 101 +
    // 1 = 102, dated 15 May 1998.
    for (int r = 1; r <= count; ++r) {
      state.WorkTable(0, r) = static_cast<Int16>(r);
      state.WorkTable(1, r) = AddDays(Ymd(1998, 5, 29), -7 * (r - 1));
      state.WorkTable(2, r) = 99.0 + r;
    }
    state.RecordCount = static_cast<Int16>(count);
  }
  // Call it after the records are in place. A second call replaces the form with a new one.
  void Open() {
    form = std::make_unique<DatabaseFormScreen>(state, ui, host);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  QLineEdit& Box(const char* name) { return form->Box(name); }
  // Adds the keys to what the box holds. Focus given as by the mouse does not select the text in a
  // QLineEdit, whereas focus by Tab would, and typing would then replace it.
  void Type(const char* name, const char* keys) {
    Box(name).setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(&Box(name), keys);
  }
  // The key goes to whatever has the focus now, so a row of calls follows the focus from control
  // to control as Enter moves it.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
  }
  // Replaces a box's text by typing, as a person selecting it all first would.
  void Retype(const char* name, const char* keys) {
    Box(name).setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // The typed keys replace the selection. With an empty string nothing is typed, and the old
    // text stays, merely selected.
    QTest::keyClick(&Box(name), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&Box(name), keys);
  }
  // A real mouse press and not click(), so that the focus can leave the box being edited and the
  // check on leaving it can run.
  void Click(const char* button) {
    QTest::mouseClick(&form->Button(button), Qt::LeftButton);
    QApplication::processEvents();
  }
  // Some widget must have the focus, since the pointer is not checked.
  std::string Focused() { return QApplication::focusWidget()->objectName().toStdString(); }
  std::string Cell(int row, int column) { return form->Grid().Text(row, column).toStdString(); }
  std::vector<double> Values() {
    std::vector<double> values;
    for (int r = 1; r <= state.RecordCount; ++r) values.push_back(CellNumber(state.WorkTable(2, r)));
    return values;
  }
  // The four buttons are hidden and shown together while a correction or an insertion is pending.
  // One stands for the group, and the others are checked against it each time.
  bool EditButtonsVisible() {
    const bool shown = form->Button("Printit").isVisible();
    for (const char* name : {"ToRatios", "NewFile", "CorrRecord"}) EXPECT_EQ(form->Button(name).isVisible(), shown);
    return shown;
  }
  // Answers the record-number dialog: option 0 correct, 1 insert, 2 delete.
  void ChooseRecord(int option, const char* number) {
    // The answer has to be arranged before the click on CorrRecord: the dialog is modal, so that
    // click does not return until the dialog has closed. The option is chosen before the number is
    // typed, as it decides what the number means.
    WhenModalShows<RecordNumberDialog>([option, number](RecordNumberDialog& dialog) {
      dialog.Option(option).click();
      dialog.CurVal().setFocus();
      QTest::keyClicks(&dialog.CurVal(), number);
      QTest::mouseClick(dialog.findChild<QPushButton*>("Accept"), Qt::LeftButton);
    });
    Click("CorrRecord");
    // Back on the form once the dialog has gone, as after any modal dialog.
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  SessionState state;
  ScriptedUi ui;
  RecordingHost host;
  std::unique_ptr<DatabaseFormScreen> form;
};

// The table of records is one stop of the Tab chain: Tab and Shift+Tab
// leave it, the arrows move inside it, and the current cell shows as soon
// as the keyboard arrives.
TEST_F(TrendFormTest, TheTableIsOneTabStopAndShowsItsCurrentCellAtOnce) {
  // More records than the 24 rows an almost empty table has.
  Weekly(30);
  Open();
  ResultGridWidget& grid = form->Grid();
  grid.setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), &grid);
  ASSERT_TRUE(grid.currentIndex().isValid());
  EXPECT_TRUE(grid.viewport()->rect().intersects(grid.visualRect(grid.currentIndex())));
  const QModelIndex first = grid.currentIndex();
  Key(Qt::Key_Down);
  EXPECT_EQ(grid.currentIndex().row(), first.row() + 1);
  // Tab leaves the table at once and does not walk through its cells. Shift+Tab comes back into it
  // from the next control, and a second one leaves it at the other side.
  Key(Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), &grid);
  Key(Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget(), &grid);
  Key(Qt::Key_Backtab);
  EXPECT_NE(QApplication::focusWidget(), &grid);
}

// Enter carries the whole entry: from the value to the AddRecord button, then pressing that
// button, after which the focus is back in the value box. The date box already proposes the day
// one week after the record just added, so a series of weekly records needs nothing but values.
TEST_F(TrendFormTest, RecordsAreAddedOnTopByKeystrokesAlone) {
  Open();
  const std::string today = ShortDateText(Today());
  EXPECT_EQ(Box("InDate").text().toStdString(), today);
  EXPECT_EQ(form->InNew().text(), "New");
  EXPECT_EQ(Focused(), "InValue");
  // The third decimal is a 5 and a 6 follows, so rounding would give 12.35. The expected 12.34
  // shows that the digits are cut.
  QTest::keyClicks(&Box("InValue"), "12.3456");
  Key(Qt::Key_Return);
  EXPECT_EQ(Focused(), "AddRecord");
  Key(Qt::Key_Return);
  ASSERT_EQ(state.RecordCount, 1);
  EXPECT_EQ(Cell(1, 0), "     1");
  EXPECT_EQ(Cell(1, 1), today);
  EXPECT_EQ(Cell(1, 2), "        12.34") << "cut to two decimals, not rounded";
  EXPECT_EQ(state.DatabaseChanged, 1);
  EXPECT_EQ(Box("InDate").text().toStdString(), ShortDateText(AddDays(Today(), 7)));
  EXPECT_EQ(Focused(), "InValue");
  // One heading row and 24 rows for records, although there is just one record yet.
  EXPECT_EQ(form->Grid().Rows(), 1 + 24);

  // The next week: a value and Enter twice.
  QTest::keyClicks(&Box("InValue"), "1234567.8");
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  ASSERT_EQ(state.RecordCount, 2);
  // The newer record takes row 1 and pushes the first one down to number 2, since the table runs
  // from the latest date back.
  EXPECT_EQ(Cell(1, 1), ShortDateText(AddDays(Today(), 7)));
  EXPECT_EQ(Cell(1, 2), " 1,234,567.80");
  EXPECT_EQ(Cell(2, 0), "     2");
  EXPECT_EQ(Cell(2, 2), "        12.34");
}

// Nothing typed, a nought and a lone point are treated alike: the message comes and no record is
// made.
TEST_F(TrendFormTest, AValueOfNothingOrZeroIsNoCompleteRecord) {
  Open();
  for (const char* typed : {"", "0", "."}) {
    Retype("InValue", typed);
    Click("AddRecord");
    EXPECT_EQ(ui.messages().back(), kNoCompleteRecordMessage) << typed;
  }
  EXPECT_EQ(state.RecordCount, 0);
}

// 30 February looks like a date but is none. The attempt to leave must bring one message, not a
// second one when the focus is sent back. A date typed as year-month-day is accepted and
// rewritten.
TEST_F(TrendFormTest, ADateBoxLeftWithNoDateSaysSoAndKeepsTheFocus) {
  Weekly(2);
  Open();
  Retype("InDate", "2/30/1998");
  Box("InValue").setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(ui.messages(), std::vector<Message>{kNotAProperDateMessage});
  EXPECT_EQ(Focused(), "InDate");
  Retype("InDate", "1998-06-05");
  Box("InValue").setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(Box("InDate").text(), "6/5/1998") << "rewritten in the short date form";
}

// CorrRecord fetches record 2 into the boxes and marks a correction as pending (1). AddRecord then
// writes to that record instead of adding a new one, and ends the pending state, which brings the
// other buttons back.
TEST_F(TrendFormTest, CorrectingARecordHidesTheOtherButtonsUntilAddRecord) {
  Weekly(3);
  Open();
  ChooseRecord(0, "2");
  EXPECT_EQ(state.PendingEdit, 1);
  EXPECT_EQ(form->InNew().text(), "   2");
  EXPECT_EQ(Box("InDate").text(), "5/22/1998");
  EXPECT_EQ(Box("InValue").text(), "101");
  EXPECT_FALSE(EditButtonsVisible());
  EXPECT_TRUE(form->Button("AddRecord").isVisible());
  EXPECT_TRUE(form->Button("Exitbut").isVisible());

  Retype("InValue", "150.5");
  // 20 May still lies between the neighbours of 29 and 15 May, so the corrected record keeps its
  // place as number 2.
  Retype("InDate", "5/20/1998");
  Click("AddRecord");
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_TRUE(EditButtonsVisible());
  EXPECT_EQ(state.PendingEdit, 0);
  EXPECT_EQ(Values(), (std::vector<double>{100, 150.5, 102}));
  EXPECT_EQ(Cell(2, 1), "5/20/1998");
  EXPECT_EQ(Cell(2, 2), "       150.50");
  EXPECT_EQ(form->InNew().text(), "New");
  EXPECT_EQ(state.DatabaseChanged, 1);
}

// The date decides the place, not the number given in the dialog: 25 May falls between 29 and 22
// May, so the record becomes number 2 although 1 was typed.
TEST_F(TrendFormTest, InsertingPutsTheRecordInItsPlaceByDate) {
  Weekly(3);
  Open();
  ChooseRecord(1, "1");
  EXPECT_EQ(form->InNew().text(), "Insert");
  EXPECT_EQ(Box("InDate").text(), "");
  EXPECT_EQ(Focused(), "InDate");
  // The date box starts empty for an insertion and has the focus, so typing can begin at once.
  QTest::keyClicks(&Box("InDate"), "5/25/1998");
  Key(Qt::Key_Return);
  EXPECT_EQ(Focused(), "InValue");
  QTest::keyClicks(&Box("InValue"), "99");
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  ASSERT_EQ(state.RecordCount, 4);
  EXPECT_EQ(Values(), (std::vector<double>{100, 99, 101, 102}));
  // The records behind the new one have moved down and must be numbered without a gap or a repeat.
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(Cell(r, 0), "     " + std::to_string(r));
  EXPECT_TRUE(EditButtonsVisible());
  EXPECT_EQ(ui.busy(), false);
}

// Leaving Insert with the date box still empty is no entry: no message, the
// form closes, and adding a record without a date still says why not.
TEST_F(TrendFormTest, AnEmptyDateBoxLeftForExitSaysNothing) {
  // The click on the exit button takes the focus from the empty date box, which runs the same
  // check that complains about 2/30/1998. An empty box has to pass it quietly.
  Weekly(3);
  Open();
  ChooseRecord(1, "1");
  ASSERT_EQ(Focused(), "InDate");
  Click("Exitbut");
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(host.trendScreens, std::vector<ScreenId>{ScreenId::Trendmenu});
  EXPECT_EQ(state.RecordCount, 3);
}

// The latest record is of 29 May, so 1 June is too late for a correction (option 0) and for an
// insertion (option 1). The refusal leaves the records alone and also ends the pending edit, so
// the form is back to adding new records.
TEST_F(TrendFormTest, ADateAfterTheLatestRecordIsNeitherInsertedNorCorrected) {
  for (int option : {0, 1}) {
    SCOPED_TRACE(option);
    SetUp();
    Weekly(3);
    ui.ClearRecords();
    Open();
    ChooseRecord(option, option == 0 ? "3" : "1");
    Retype("InDate", "6/1/1998");
    Retype("InValue", "5");
    Click("AddRecord");
    EXPECT_EQ(ui.messages(), (std::vector<Message>{{" Date cannot be greater than last record.5/29/1998", "Help"}}));
    EXPECT_EQ(Values(), (std::vector<double>{100, 101, 102}));
    EXPECT_EQ(state.PendingEdit, 0);
    EXPECT_TRUE(EditButtonsVisible());
  }
}

// Record 3 is the one worth 102. Record 4, dated 29 May less 21 days, 8 May, moves up into its
// row, and the row behind the ninth record must be blank.
TEST_F(TrendFormTest, DeletingThroughTheDialogRenumbersTheRest) {
  Weekly(10);
  Open();
  ChooseRecord(2, "3");
  ASSERT_EQ(state.RecordCount, 9);
  // The list lacks 102 and nothing else.
  EXPECT_EQ(Values(), (std::vector<double>{100, 101, 103, 104, 105, 106, 107, 108, 109}));
  EXPECT_EQ(Cell(3, 1), "5/8/1998");
  EXPECT_EQ(Cell(9, 0), "     9");
  EXPECT_EQ(Cell(10, 0), "") << "no tenth record is shown";
  EXPECT_EQ(state.PendingEdit, 0);
  EXPECT_TRUE(EditButtonsVisible());
}

// A number that cannot be used must leave no edit pending and the buttons visible. A nought or an
// empty box is passed over without a message, while a number past the last record gets one.
TEST_F(TrendFormTest, TheDialogRefusesWhatItCannotUse) {
  struct Case {
    int option;
    const char* number;
    Int16 pendingAfter;
    std::vector<Message> messages;
  };
  // Halves go to the even number here: 2.5 means record 2, which exists, and 3.5 means 4, which
  // does not. The extract dialog's boxes round differently, where 2.5 becomes 3.
  const Case kCases[] = {
      {0, "4", 0, {kRecordDoesNotExistMessage}},  // past the last of three
      {0, "0", 0, {}},
      {1, "", 0, {}},                               // insert with nothing typed
      {0, "2.5", 1, {}},                            // halves to the even record: 2
      {0, "3.5", 0, {kRecordDoesNotExistMessage}},  // rounds to 4
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.number) + " option " + std::to_string(c.option));
    SetUp();
    Weekly(3);
    // SetUp leaves the ui as it was, so the messages of the case before must go.
    ui.ClearRecords();
    Open();
    ChooseRecord(c.option, c.number);
    EXPECT_EQ(state.PendingEdit, c.pendingAfter);
    EXPECT_EQ(ui.messages(), c.messages);
    EXPECT_EQ(EditButtonsVisible(), c.pendingAfter == 0);
  }
  // Cancel leaves nothing pending.
  WhenModalShows<RecordNumberDialog>([](RecordNumberDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QPushButton*>("NoAccept"), Qt::LeftButton);
  });
  // Cancel is tried on the form the last case left. The record number must be back at 0 as well as
  // the pending mark.
  Click("CorrRecord");
  EXPECT_EQ(state.PendingEdit, 0);
  EXPECT_EQ(state.EditRecordNumber, 0);
}

// The checks run inside the dialog while it is open, for the click on CorrRecord returns only
// after it has closed.
TEST_F(TrendFormTest, TheDialogsKeysAndPrompts) {
  Weekly(3);
  Open();
  WhenModalShows<RecordNumberDialog>([this](RecordNumberDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Input ");
    EXPECT_TRUE(dialog.Option(0).isChecked());
    EXPECT_EQ(dialog.Prompt().text(), " Type in the record          number to correct.");
    dialog.Option(1).click();
    EXPECT_EQ(dialog.Prompt().text(), " Type in 1. Automatic       insertion by date.");
    // Choosing an option sets the pending mark at once, 2 for an insertion, before anything is
    // accepted. That is why Cancel has to take it back.
    EXPECT_EQ(state.PendingEdit, 2);
    dialog.Option(2).click();
    EXPECT_EQ(dialog.Prompt().text(), " Type in the record          number to delete.");
    dialog.CurVal().setFocus();
    QTest::keyClicks(&dialog.CurVal(), "1x2");
    EXPECT_EQ(dialog.CurVal().text(), "12");
    EXPECT_EQ(ui.beeps(), 1);
    QTest::keyClick(&dialog.CurVal(), Qt::Key_Return);
    // The dialog's own focus: on a loaded machine the window system may not
    // have made the dialog the active window yet.
    ASSERT_NE(dialog.focusWidget(), nullptr);
    EXPECT_EQ(dialog.focusWidget()->objectName(), "Accept");
    QTest::mouseClick(dialog.findChild<QPushButton*>("NoAccept"), Qt::LeftButton);
  });
  Click("CorrRecord");
  // The delete option was chosen and a number typed, yet after Cancel no record is gone.
  EXPECT_EQ(state.RecordCount, 3);
}

// With no records the message comes instead of the dialog, so no answer for a dialog is arranged
// here.
TEST_F(TrendFormTest, CorrectingAnEmptyDatabaseIsRefused) {
  Open();
  Click("CorrRecord");
  EXPECT_EQ(ui.messages(), std::vector<Message>{kNoRecordsToCorrectMessage});
}

// The steps run in one go on the same box, so each expected text builds on the one before and the
// beeps add up. A digit too many is dropped without a sound, whereas letters, Enter and the point
// are refused with a beep. Backspace and Delete each empty the whole box and beep as well.
TEST_F(TrendFormTest, TheFactorBoxTakesTwoDigitsAndBackspaceEmptiesIt) {
  Open();
  auto& factor = Box("TEFName");
  EXPECT_EQ(factor.text(), "10");
  struct Step {
    Qt::Key key;
    const char* text;
    int beeps;  // beeps so far
  };
  const Step kSteps[] = {
      {Qt::Key_5, "10", 0},        // a third digit does not fit
      {Qt::Key_A, "10", 1},        // no letter
      {Qt::Key_Return, "10", 2},   // Enter is refused too
      {Qt::Key_Backspace, "", 3},  // empties the box and beeps
      {Qt::Key_7, "7", 3},        {Qt::Key_Period, "7", 4}, {Qt::Key_8, "78", 4},
      {Qt::Key_Delete, "", 5},    {Qt::Key_4, "4", 5},
  };
  factor.setFocus(Qt::MouseFocusReason);
  // The cursor stands behind the two digits of "10", as it would for a person typing on.
  factor.setCursorPosition(2);
  for (const Step& step : kSteps) {
    Key(step.key);
    EXPECT_EQ(factor.text().toStdString(), step.text) << step.key;
    EXPECT_EQ(ui.beeps(), step.beeps) << step.key;
  }
  Click("Exitbut");
  // The box ends with "4", and the factor is taken from it when the form is left.
  EXPECT_EQ(state.EarningsFactor, 4.0F);
  EXPECT_EQ(host.trendScreens, std::vector<ScreenId>{ScreenId::Trendmenu});
}

// An emptied box counts as nought and does not fall back to the former 10. The change is marked,
// so the database counts as altered.
TEST_F(TrendFormTest, AnEmptyFactorIsNoughtWhenTheFormIsLeft) {
  Open();
  Box("TEFName").setFocus(Qt::MouseFocusReason);
  Key(Qt::Key_Backspace);
  Click("Exitbut");
  EXPECT_EQ(state.EarningsFactor, 0.0F);
  EXPECT_EQ(state.DatabaseChanged, 1);
}

// Types five rows' worth of cases: complete in the first and third, a year without earnings in the
// second, earnings without a year in the fifth. On leaving, only the two complete pairs are kept,
// moved up to places 1 and 2, and the places behind them are nought.
TEST_F(TrendFormTest, EarningsAreCutAndCompactedWhenTheFormIsLeft) {
  Open();
  Type("InDatext(0)", "1997");
  Key(Qt::Key_Return);
  EXPECT_EQ(Focused(), "InEarnTxt(0)");
  QTest::keyClicks(&Box("InEarnTxt(0)"), "2.4567");
  Key(Qt::Key_Return);
  EXPECT_EQ(Focused(), "InDatext(1)");
  EXPECT_EQ(Box("InEarnTxt(0)").text(), "2.45");
  // The x is dropped with a beep and the digits around it go in, so the year reads 1996. No
  // earnings follow, which makes this the row to be left out.
  QTest::keyClicks(&Box("InDatext(1)"), "19x96");  // a letter is refused
  EXPECT_EQ(ui.beeps(), 1);
  Type("InDatext(2)", "1995");
  Type("InEarnTxt(2)", "1234.5");
  Key(Qt::Key_Return);
  EXPECT_EQ(Box("InEarnTxt(2)").text(), "1,234.50");
  Type("InEarnTxt(4)", "3");
  Key(Qt::Key_Return);
  EXPECT_EQ(Focused(), "InValue") << "from the last earnings box to the value";
  Click("Exitbut");
  EXPECT_EQ(state.EarningsCount, 2);
  EXPECT_EQ(CellNumber(state.EarningsTable(0, 1)), 1997);
  // The cut 2.45 is what gets stored, not the 2.4567 that was typed.
  EXPECT_EQ(CellNumber(state.EarningsTable(1, 1)), 2.45);
  EXPECT_EQ(CellNumber(state.EarningsTable(0, 2)), 1995);
  EXPECT_EQ(CellNumber(state.EarningsTable(1, 2)), 1234.5);
  for (int i = 3; i <= 5; ++i) {
    EXPECT_EQ(CellNumber(state.EarningsTable(0, i)), 0) << i;
    EXPECT_EQ(CellNumber(state.EarningsTable(1, i)), 0) << i;
  }
  EXPECT_EQ(state.DatabaseChanged, 1);
}

// The quotes vanish and the letters stay. There is no beep, unlike a letter refused in a number
// box. Enter then moves on, and by that time the title is in the state.
TEST_F(TrendFormTest, ATitleTakesNoDoubleQuote) {
  Open();
  Type("DBName", "My \"Fund\"");
  EXPECT_EQ(Box("DBName").text(), "My Fund");
  EXPECT_EQ(ui.beeps(), 0) << "dropped silently";
  Key(Qt::Key_Return);
  EXPECT_EQ(Focused(), "InValue");
  EXPECT_EQ(state.DatabaseTitle, "My Fund");
  EXPECT_EQ(state.DatabaseChanged, 1);
}

// A pasted line break would make every save fail: a title takes no control
// character, by key or by paste; the rest of a paste goes in as typed.
TEST_F(TrendFormTest, ATitleTakesNoControlCharacter) {
  struct Case {
    const char* name;
    QString clipboard;
    const char* want;
    int beeps;
  };
  // The beep is counted once for a paste, however much is dropped: the second text loses three
  // control characters and still gives one beep. A double quote is dropped without any. Accented
  // letters pass, and their expected texts are given in UTF-8, which is what toStdString returns.
  const Case cases[] = {
      {"a plain paste", "Stocks", "Stocks", 0},
      {"a line break", "Two\nlines\r\n", "Twolines", 1},
      {"a tab and a C1 control", QString("A\tB") + QChar(0x85) + "C", "ABC", 1},
      {"a double quote", "My \"Fund\"", "My Fund", 0},
      {"letters beyond ASCII", QString::fromUtf8("Soci\xC3\xA9t\xC3\xA9 G\xC3\xA9n\xC3\xA9rale"),
       "Soci\xC3\xA9t\xC3\xA9 G\xC3\xA9n\xC3\xA9rale", 0},
  };
  Open();
  for (const auto& c : cases) {
    ui.ClearRecords();
    // The box is emptied and given the focus for each case, so the paste alone makes up the text.
    Box("DBName").clear();
    Box("DBName").setFocus(Qt::MouseFocusReason);
    QGuiApplication::clipboard()->setText(c.clipboard);
    QTest::keySequence(&Box("DBName"), QKeySequence::Paste);
    EXPECT_EQ(Box("DBName").text().toStdString(), c.want) << c.name;
    EXPECT_EQ(ui.beeps(), c.beeps) << c.name;
  }
  // A control character typed is refused with a beep.
  ui.ClearRecords();
  Box("DBName").clear();
  Box("DBName").setFocus(Qt::MouseFocusReason);
  QTest::keyClick(&Box("DBName"), Qt::Key_A);
  // The event is built by hand so that it carries a line feed as its text, and is sent straight to
  // the box. This tests the way of a typed key, apart from the paste above.
  QKeyEvent lineFeed(QEvent::KeyPress, Qt::Key_J, Qt::NoModifier, QStringLiteral("\n"));
  QApplication::sendEvent(&Box("DBName"), &lineFeed);
  EXPECT_EQ(Box("DBName").text(), "a");
  EXPECT_EQ(ui.beeps(), 1);
}

// Runs through the table of boxes that the form is built from. Each must exist with its declared
// length, and Enter must lead to the control named as next. A misspelt name in the table would
// show here.
TEST_F(TrendFormTest, EveryDeclaredBoxIsOnTheFormAndEnterMovesToADeclaredControl) {
  Open();
  for (const BoxSpec& spec : EntryFormBoxes()) {
    SCOPED_TRACE(spec.name);
    auto* box = form->findChild<QLineEdit*>(spec.name);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->maxLength(), spec.maxLength);
    box->setFocus(Qt::MouseFocusReason);
    ui.ClearRecords();
    Key(Qt::Key_Return);
    // A null next means that Enter has no target, and the box answers it with a beep.
    if (spec.next != nullptr) {
      EXPECT_EQ(Focused(), spec.next);
    } else {
      EXPECT_EQ(ui.beeps(), 1);  // Enter goes nowhere
    }
  }
}

// The form's boxes take pasted, dropped and composed text as the calculators'
// fields do: key by key through the box's own keys, one beep for all that
// was dropped ("24.50" goes into a price box whole).
TEST_F(TrendFormTest, EveryPasteRouteTypesIntoABoxThroughItsKeys) {
  struct Case {
    const char* box;
    QString pasted;
    const char* typed;
    int beeps;
  };
  // Each box applies its own rules to the same kind of paste. The second text loses a comma and a
  // line break but gives one beep, while the quotes dropped from the title give none.
  const Case cases[] = {
      {"InValue", "24.50", "24.50", 0},
      {"InValue", "1,250.00\n", "1250.00", 1},
      {"InDatext(0)", "20x24", "2024", 1},
      {"InDate", "12/31/2024", "12/31/2024", 0},
      {"TEFName", "12", "12", 0},
      {"DBName", "My \"Fund\"", "My Fund", 0},  // the quote dropped without a sound
      {"InEarnTxt(1)", "$2.35", "2.35", 1},
  };
  Open();
  // Five routes times seven cases: the result must not depend on how the text arrived.
  for (const testing::PasteRoute route :
       {testing::PasteRoute::CtrlV, testing::PasteRoute::ShiftInsert, testing::PasteRoute::ContextMenu,
        testing::PasteRoute::Drop, testing::PasteRoute::InputMethod}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(testing::RouteName(route)) + " into " + c.box + " of " + c.pasted.toStdString());
      QLineEdit& box = Box(c.box);
      box.setFocus(Qt::MouseFocusReason);
      box.clear();
      // Moving the focus here makes the previous box run its check on leaving. Clearing afterwards
      // keeps any beep from that out of this case's count.
      ui.ClearRecords();
      testing::Paste(route, box, box, c.pasted);
      EXPECT_EQ(box.text().toStdString(), c.typed);
      EXPECT_EQ(ui.beeps(), c.beeps);
    }
  }
  // A pasted text stops at the box's length.
  Box("TEFName").clear();
  Box("TEFName").setFocus(Qt::MouseFocusReason);
  // The factor box holds two characters, so of "1234" only "12" goes in.
  testing::Paste(testing::PasteRoute::CtrlV, Box("TEFName"), Box("TEFName"), "1234");
  EXPECT_EQ(Box("TEFName").text(), "12");
}

// Alt with a letter no control takes never types the letter past the box's
// keys; an access key still presses its button.
TEST_F(TrendFormTest, AnAltLetterNoControlTakesIsRefusedNotTyped) {
  // Each box is tried with a letter that is no access key on the form, and must stay empty. Alt+X
  // is one, and it has to work from inside a box.
  Open();
  Box("InValue").setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  Key(Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(Box("InValue").text(), "");
  EXPECT_EQ(ui.beeps(), 1);
  Box("DBName").setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  Key(Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(Box("DBName").text(), "");
  Key(Qt::Key_X, Qt::AltModifier);  // "E&xit to Menu"
  QTest::qWait(300);                // an access key presses its button after a short animation
  EXPECT_EQ(host.trendScreens, std::vector<ScreenId>{ScreenId::Trendmenu});
}

// Both refuse typing, but in different ways: the grid swallows keys and Delete without a sound and
// keeps its cells, while the help text beeps once for each key.
TEST_F(TrendFormTest, TheGridDropsKeysAndTheHelpRefusesThem) {
  Weekly(3);
  Open();
  form->Grid().setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(&form->Grid(), "a1");
  QTest::keyClick(&form->Grid(), Qt::Key_Delete);
  EXPECT_EQ(ui.beeps(), 0);
  EXPECT_EQ(Cell(1, 0), "     1");
  form->HelpText().setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(&form->HelpText(), "ab");
  EXPECT_EQ(ui.beeps(), 2);
  EXPECT_TRUE(form->HelpText().toPlainText().startsWith("  To Create a new file.\n\nAll entries"));
  EXPECT_TRUE(form->HelpText().toPlainText().contains("Latest Annual Earnings.\nClick first box"));
  EXPECT_TRUE(form->HelpText().toPlainText().endsWith("\n\n            End"));
}

// The question asks whether to go back, so Yes keeps the data and No erases it. Swapping the two
// answers would lose the records.
TEST_F(TrendFormTest, DeleteAllAsksFirst) {
  Weekly(3);
  state.DatabaseTitle = "Shares";
  state.CurrentFileName = "Shares.zph";
  state.EarningsFactor = 14;
  state.EarningsCount = 1;
  state.EarningsTable(0, 1) = 1997.0;
  state.EarningsTable(1, 1) = 2.35;
  Open();
  ui.QueueYesNo(true);
  Click("NewFile");
  EXPECT_EQ(ui.questions(),
            (std::vector<Message>{
                {"Shares.zph will be erased from memory. Do you want to go back and save it?", "Delete All"}}));
  // After a Yes both the records and the earnings boxes are as they were.
  EXPECT_EQ(state.RecordCount, 3);
  EXPECT_EQ(Box("InDatext(0)").text(), "1997");

  ui.QueueYesNo(false);
  Click("NewFile");
  EXPECT_EQ(state.RecordCount, 0);
  EXPECT_EQ(state.EarningsCount, 0);
  EXPECT_EQ(Box("DBName").text(), "");
  EXPECT_EQ(Box("InDatext(0)").text(), "");
  EXPECT_EQ(Box("InEarnTxt(0)").text(), "");
  // The factor outlives the erasing: it stays at the 14 set above and does not return to the 10 a
  // fresh state starts with.
  EXPECT_EQ(Box("TEFName").text(), "14");
  EXPECT_EQ(Cell(1, 0), "");
  EXPECT_EQ(Box("InDate").text().toStdString(), ShortDateText(Today()));
}

// Two records are refused with a message and the focus goes to the table. A third one, added
// through the form, opens the way to the averages screen.
TEST_F(TrendFormTest, RatiosNeedThreeRecords) {
  Weekly(2);
  Open();
  Click("ToRatios");
  EXPECT_EQ(ui.messages(), std::vector<Message>{kRatiosNeedDataMessage});
  EXPECT_EQ(Focused(), "Grid8");
  EXPECT_TRUE(host.trendScreens.empty());
  Retype("InValue", "5");
  Click("AddRecord");
  // With no keys to type this only selects the old factor. The Backspace that follows empties the
  // box, so that 12 fits into its two places.
  Retype("TEFName", "");
  Key(Qt::Key_Backspace);
  QTest::keyClicks(&Box("TEFName"), "12");
  Click("ToRatios");
  EXPECT_EQ(host.trendScreens, std::vector<ScreenId>{ScreenId::Averatios});
  // The factor is taken over on the way to the ratios as well as on the way to the menu, so the
  // next screen reckons with the one just typed.
  EXPECT_EQ(state.EarningsFactor, 12.0F);
}

// The header is asked for at each printing and comes out on the second line of the first page,
// after one blank. An answer of "1" means declined, and the count of jobs stays at one.
TEST_F(TrendFormTest, ToPrinterPrintsTheListing) {
  Weekly(3);
  state.DatabaseTitle = "Shares";
  Open();
  ui.QueueReportHeader("Mine");
  Click("Printit");
  // Stops here if no job was made, since the next line reads the first one.
  ASSERT_EQ(ui.printedJobs().size(), 1U);
  EXPECT_EQ(ui.printedJobs()[0].Pages()[0].lines[1], " Mine");
  ui.QueueReportHeader("1");
  Click("Printit");
  EXPECT_EQ(ui.printedJobs().size(), 1U) << "a declined header prints nothing";
}

}  // namespace
}  // namespace zephora
