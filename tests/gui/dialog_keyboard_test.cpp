// The keyboard is never lost to a dialog: however a modal dialog closes, the
// control that opened it has the keyboard again (also where no window
// manager hands the activation back: this suite runs once more under a bare
// X server); the record-number dialog's options are one radio group.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

#include "desktop/ui_qt.hpp"
#include "gui_fixtures.hpp"
#include "mortgage/mortgage_calc_screen.hpp"
#include "mortgage/mortgage_choices.hpp"
#include "mortgage/mortgage_dialog.hpp"
#include "trend/record_number_dialog.hpp"

namespace zephora {
namespace {

class DialogKeyboardTest : public testing::CalculatorScreenTest<MortgageCalcScreen> {};

// Opens a dialog from a button by the keyboard and closes it as a user would.
struct DialogCase {
  const char* name;
  const char* opener;
  std::function<void()> answer;  // queues what closes the dialog
};

TEST_F(DialogKeyboardTest, EveryDialogHandsTheKeyboardBackToTheButtonThatOpenedIt) {
  const auto pressButton = [](QWidget& dialog, const char* caption) {
    for (auto* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == caption) {
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        return;
      }
    }
    ADD_FAILURE() << "no button " << caption;
  };
  const DialogCase cases[] = {
      {"additional payments, OK by key", "MAddPrePay",
       [&] { testing::WhenModalShows<AdditionalPaymentsDialog>([&](auto& d) { pressButton(d, "&OK"); }); }},
      {"additional payments, Erase all by click", "MAddPrePay",
       [] { testing::WhenModalShows<AdditionalPaymentsDialog>([](auto& d) { d.EraseAll(); }); }},
      {"payment date, OK", "MDateNumber", [] { testing::WhenModalShows<PaymentDateDialog>([](auto& d) { d.Ok(); }); }},
      {"days in year, by key", "MShowIRF",
       [&] { testing::WhenModalShows<DaysInYearDialog>([&](auto& d) { d.Exit(); }); }},
  };
  Open();
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.name);
    QPushButton& opener = Button(c.opener);
    opener.setFocus(Qt::TabFocusReason);
    c.answer();
    QTest::keyClick(&opener, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&opener] { return QApplication::focusWidget() == &opener; }, 2000))
        << "the keyboard is with " << (QApplication::focusWidget() ? Focused() : std::string("no control"));
    EXPECT_EQ(QApplication::activeWindow(), screen.get());
    // A key reaches the screen: Tab moves on from the button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), &opener);
  }
}

// Escape closes each of the mortgage's dialogs as a Cancel would: what was
// typed or chosen in it is forgotten, whichever box has the keyboard, and the
// keyboard is back on the button that opened it.
struct EscapeCase {
  const char* name;
  const char* opener;
  std::function<void()> typeThenEscape;  // queues the keys, Escape last
  std::function<void(const SessionState&)> expectUnchanged;
};

void KeysToFocused(const char* keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
void KeyToFocused(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

TEST_F(DialogKeyboardTest, EscapeClosesEachDialogAsCancelWouldWhereverTheKeyboardIs) {
  const EscapeCase cases[] = {
      {"additional payments, amounts typed, Escape in the amount box", "MAddPrePay",
       [] {
         testing::WhenModalHasKeyboard<AdditionalPaymentsDialog>([](AdditionalPaymentsDialog&) {
           KeysToFocused("3");
           KeyToFocused(Qt::Key_Return);
           KeysToFocused("500");
           KeyToFocused(Qt::Key_Return);  // stored for year 3
           KeysToFocused("2");
           KeyToFocused(Qt::Key_Return);
           KeysToFocused("700");  // in the box still
           KeyToFocused(Qt::Key_Escape);
         });
       },
       [](const SessionState& s) {
         EXPECT_EQ(s.AdditionalPayments(2, 3), Currency(0));
         EXPECT_EQ(s.AdditionalPayments(2, 2), Currency(0));
         EXPECT_EQ(s.AdditionalPaymentCount, 0);
       }},
      {"additional payments, Escape in the year box", "MAddPrePay",
       [] {
         testing::WhenModalHasKeyboard<AdditionalPaymentsDialog>([](AdditionalPaymentsDialog&) {
           KeysToFocused("4");
           KeyToFocused(Qt::Key_Escape);
         });
       },
       [](const SessionState& s) { EXPECT_EQ(s.AdditionalPaymentCount, 0); }},
      {"payment date, a date typed", "MDateNumber",
       [] {
         testing::WhenModalHasKeyboard<PaymentDateDialog>([](PaymentDateDialog&) {
           KeysToFocused("1/1/2031");
           KeyToFocused(Qt::Key_Escape);
         });
       },
       [](const SessionState& s) { EXPECT_EQ(s.TodayText, "6/15/2024"); }},
      {"days in year, another count chosen", "MShowIRF",
       [] {
         testing::WhenModalHasKeyboard<DaysInYearDialog>([](DaysInYearDialog& d) {
           d.findChild<QRadioButton*>("IRFactor3")->click();
           KeyToFocused(Qt::Key_Escape);
         });
       },
       [](const SessionState& s) { EXPECT_EQ(s.DayCountChoice, kDefaultDayCountChoice); }},
  };
  Open();
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    state.TodayText = "6/15/2024";
    if (state.DateView != 0) {
      Click("MDateNumber");  // back to payment numbers: the next press opens the date dialog
    }
    const int beeps = ui.beeps();
    QPushButton& opener = Button(c.opener);
    opener.setFocus(Qt::TabFocusReason);
    c.typeThenEscape();
    QTest::keyClick(&opener, Qt::Key_Space);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    c.expectUnchanged(state);
    EXPECT_EQ(ui.beeps(), beeps);  // Escape is no refused key
    EXPECT_TRUE(QTest::qWaitFor([&opener] { return QApplication::focusWidget() == &opener; }, 2000));
  }
}

class RecordNumberGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog = std::make_unique<RecordNumberDialog>(state, ui);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }
  QWidget* Focused() { return QApplication::focusWidget(); }

  SessionState state;
  ScriptedUi ui;
  std::unique_ptr<RecordNumberDialog> dialog;
};

TEST_F(RecordNumberGroupTest, TabAndShiftTabStopAtTheChosenOptionOnly) {
  ASSERT_EQ(Focused(), &dialog->CurVal());
  QTest::keyClick(Focused(), Qt::Key_Backtab);
  EXPECT_EQ(Focused(), &dialog->Option(0));
  EXPECT_TRUE(dialog->Option(0).isChecked());
  QTest::keyClick(Focused(), Qt::Key_Tab);
  EXPECT_EQ(Focused(), &dialog->CurVal());
  EXPECT_EQ(state.PendingEdit, 1);
}

// Escape cancels as "&Cancel" does, also while the number box has the keyboard.
TEST_F(RecordNumberGroupTest, EscapeInTheNumberBoxCancels) {
  ASSERT_EQ(Focused(), &dialog->CurVal());
  QTest::keyClicks(&dialog->CurVal(), "12");
  QTest::keyClick(&dialog->CurVal(), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(state.PendingEdit, 0);  // no record is corrected
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(RecordNumberGroupTest, ArrowsMoveAndChooseSpaceChoosesEnterMovesToTheNumber) {
  dialog->Option(0).setFocus(Qt::TabFocusReason);
  QTest::keyClick(Focused(), Qt::Key_Down);
  EXPECT_EQ(Focused(), &dialog->Option(1));
  EXPECT_TRUE(dialog->Option(1).isChecked());
  EXPECT_EQ(state.PendingEdit, 2);
  EXPECT_EQ(dialog->Prompt().text().toStdString(), " Type in 1. Automatic       insertion by date.");
  QTest::keyClick(Focused(), Qt::Key_Down);
  EXPECT_TRUE(dialog->Option(2).isChecked());
  EXPECT_EQ(state.PendingEdit, 3);
  QTest::keyClick(Focused(), Qt::Key_Up);
  EXPECT_TRUE(dialog->Option(1).isChecked());
  // Space chooses the option with the keyboard, without a beep.
  dialog->Option(0).setFocus(Qt::MouseFocusReason);
  QTest::keyClick(Focused(), Qt::Key_Space);
  EXPECT_TRUE(dialog->Option(0).isChecked());
  EXPECT_EQ(state.PendingEdit, 1);
  EXPECT_EQ(ui.beeps(), 0);
  // Shift+Tab out of the number lands on the chosen option, Tab leaves the group.
  QTest::keyClick(Focused(), Qt::Key_Return);
  EXPECT_EQ(Focused(), &dialog->CurVal());
  QTest::keyClick(Focused(), Qt::Key_Backtab);
  EXPECT_EQ(Focused(), &dialog->Option(0));
  QTest::keyClick(Focused(), Qt::Key_Backtab);
  EXPECT_NE(Focused(), &dialog->Option(1));
  EXPECT_NE(Focused(), &dialog->Option(2));
}

// A message a screen shows as it hides itself (a file that failed to load on
// the way to another screen) opens centred on the program's window still on
// view, not in the middle of the display.
TEST(MessageOwner, AScreenThatHidItselfLeavesTheBoxToTheVisibleWindow) {
  QWidget visible;
  visible.resize(400, 300);
  QRect place(QPoint(0, 0), visible.size());
  place.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center() + QPoint(120, 90));
  visible.move(place.topLeft());
  visible.show();
  QWidget hiding;
  hiding.resize(632, 424);
  hiding.move(visible.pos() - QPoint(150, 100));
  auto* box = new QLineEdit(&hiding);
  hiding.show();
  hiding.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&hiding));
  box->setFocus();
  QtUi ui;
  QPoint centre;
  testing::WhenModalShows<QMessageBox>([&centre](QMessageBox& message) {
    centre = message.geometry().center();
    message.button(QMessageBox::Ok)->click();
  });
  hiding.hide();
  ui.ShowMessage("The file could not be read.", "Loading Error", MessageIcon::Exclamation);
  EXPECT_LE((centre - visible.geometry().center()).manhattanLength(), 8);
}

}  // namespace
}  // namespace zephora
