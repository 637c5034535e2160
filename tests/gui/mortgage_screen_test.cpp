// The mortgage and loan screen and its three dialogs driven by keystrokes and
// clicks, dialogs answered by the scripted UI. Figures are those of the
// independent model in tests/mortgage/worked_values.py.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <functional>
#include <string>
#include <vector>

#include <QDir>

#include "base/dates.hpp"
#include "desktop/print_pages_qt.hpp"
#include "gui_fixtures.hpp"
#include "mortgage/mortgage_calc_screen.hpp"
#include "mortgage/mortgage_dialog.hpp"
#include "printing/text_pages.hpp"
#include "support/scripted_ui.hpp"
#include "widgets/quick_help_widget.hpp"

namespace zephora {
namespace {

// Fixture for the tests below. A test opens the screen for one kind, acts on it by control name,
// then compares the displayed text and the shared state. Both are checked because the state
// outlives a screen that is reset.
class MortgageScreenTest : public testing::CalculatorScreenTest<MortgageCalcScreen> {
 public:
  // Date form, today's text and kind are all set before Open, because the screen takes its
  // captions and defaults from them while loading. The fixed date keeps the results the same on
  // whatever day the tests run.
  void OpenKind(Int16 kind) {
    SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'});
    state.TodayText = "1/15/2024";
    state.LoanKind = kind;
    Open();
  }
  std::string Figure(const char* name) { return screen->ResultBox(name).text().toStdString(); }
  std::string Label(const char* name) { return screen->Control<QLabel>(name).text().toStdString(); }
  // Looks for three separate traces of a calculation: grid text, the payment figure and the row
  // count. One trace is enough for true, so expecting false demands that all three are gone.
  bool ResultsShown() { return GridHasData() || !Figure("InMonthPI").empty() || state.ResultRowCount != 0; }
  // Finds the field by object name, which must exist in the dialog. Events are processed between
  // focus and typing, so whatever the field does on receiving focus is finished before the first
  // key arrives.
  static void TypeInto(QWidget& dialog, const char* box, const char* keys) {
    auto* edit = dialog.findChild<QLineEdit*>(box);
    edit->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(edit, keys);
  }
  // The key goes to whichever widget has the focus at that moment, not to a named one. Focus moves
  // that Enter sets off are processed before returning, so a following key reaches the next field.
  static void PressEnter() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
  }
};

// What one kind must show on opening. The strings are compared exactly, so the leading blanks and
// the gaps inside the labels are part of the expectation.
struct KindCase {
  Int16 kind;
  const char* caption;
  const char* principal;
  const char* rate;
  const char* term;
  const char* principalLabel;
  const char* termLabel;
  const char* totalPaidLabel;
  const char* finalPaymentLabel;
  std::vector<std::string> terms;
};

TEST_F(MortgageScreenTest, EachKindOpensWithItsCaptionsAndDefaults) {
  const KindCase cases[] = {
      {1,
       "Mortgage Tables",
       "   $100,000.00",
       "        10.125%",
       "            25",
       " Principal amount of    mortgage.",
       " Amortization period    in years.",
       " Total paid over   life of mortgage",
       " No. of years to  final payment.",
       {"25", "30", "40"}},
      {2,
       "Personal Loan Tables",
       "   $20,000.00",
       "         10.125%",
       "            48",
       " Principal amount of    the loan.",
       " Payback period of     the loan in months.",
       " Total paid over   life of the loan.",
       " No. months to   final payment.",
       {"24", "36", "48", "60"}},
  };
  for (const auto& c : cases) {
    state.AdditionalPaymentCount = 3;  // left by an earlier screen: the load starts the payments afresh
    OpenKind(c.kind);
    EXPECT_EQ(state.AdditionalPaymentCount, 0);
    EXPECT_EQ(screen->windowTitle(), c.caption);
    EXPECT_EQ(Box("InPrincipal").text(), c.principal);
    EXPECT_EQ(Editor("InRate").text(), c.rate);
    EXPECT_EQ(Editor("InTerm").text(), c.term);
    EXPECT_EQ(screen->FieldLabel("InPrincipal").text(), c.principalLabel);
    EXPECT_EQ(screen->FieldLabel("InTerm").text(), c.termLabel);
    EXPECT_EQ(Label("Label8"), c.totalPaidLabel);
    EXPECT_EQ(Label("Label11"), c.finalPaymentLabel);
    EXPECT_EQ(ListOf("InTerm"), c.terms);
    EXPECT_EQ(ListOf("InRate"), (std::vector<std::string>{"6 ", "7 ", "8 ", "9 ", "10 "}));
    EXPECT_EQ(Combo("Comperiod").currentText(), "      Monthly");
    EXPECT_EQ(Combo("FreqPmt").currentText(), "      Monthly");
    EXPECT_EQ(ListOf("FreqPmt"), (std::vector<std::string>{"      Monthly", "  Semimonthly", "      2 Weeks",
                                                           "      1 Week", " Biweekly(Acc)", "   Weekly(Acc)"}));
    EXPECT_TRUE(Option("Option2").isChecked());
    EXPECT_EQ(Button("MDateNumber").text(), "&View payment date");
    // The grid has 26 rows for both kinds before anything is calculated, though the default terms
    // are 25 years and 48 months.
    EXPECT_EQ(screen->Grid().Rows(), 26);
    EXPECT_FALSE(GridHasData());
    EXPECT_EQ(screen->ResultBox("InDays").palette().color(QPalette::WindowText), QColor(Qt::red));
    // The screen is destroyed before the next kind opens, while the state stays. That is what lets
    // the leftover payment count at the top of the loop be a real test of loading.
    screen.reset();
  }
}

TEST_F(MortgageScreenTest, CalculateFillsTheGridAndTheSevenFigures) {
  OpenKind(1);
  Click("MCalc");
  // The busy sign must have appeared at least once during the calculation and be gone again at its
  // end.
  EXPECT_GE(ui.busyCount(), 1);
  EXPECT_FALSE(ui.busy());
  EXPECT_EQ(Figure("InDays"), "Normal");
  // With monthly compounding and monthly payments the rate is simply divided: 10.125% / 12 =
  // 0.84375%, or 0.0084375.
  EXPECT_EQ(Figure("PeriodicR"), "0.0084375");
  EXPECT_EQ(Figure("NumPmtsYear"), "          12");
  EXPECT_EQ(Figure("EndMortYear"), "       25.00");
  EXPECT_EQ(Figure("InMonthPI"), "     $917.53");
  // The total comes from the unrounded payment: 300 times the displayed 917.53 would be
  // 275,259.00, while 275,258.20 / 300 is about 917.5273.
  EXPECT_EQ(Figure("AllPayments"), " $275,258.20");
  EXPECT_EQ(Figure("TotSavd"), "        $.00");
  EXPECT_EQ(Cell(0, 0), " Payment  Year");
  // Row 0 holds the heading, so row n is year n and row 25 is the last year, where the principal
  // repaid reaches the full 100,000.00.
  EXPECT_EQ(Cell(1, 0), "   1");
  EXPECT_EQ(Cell(1, 1), "10,082.74");
  EXPECT_EQ(Cell(25, 5), "100,000.00");
  EXPECT_EQ(Cell(27, 0), "Total:");
  // Total interest is everything paid less the principal: 275,258.20 - 100,000.00 = 175,258.20.
  EXPECT_EQ(Cell(27, 4), "$175,258.20");
}

TEST_F(MortgageScreenTest, TheLoanCountsMonthsInBothViews) {
  struct Case {
    const char* option;
    int rows;
  };
  // The same 48 months give 4 yearly rows or 48 single payments. The view changes the rows only;
  // the term, payment and total must be identical in both.
  for (const Case c : {Case{"Option2", 4}, Case{"Option1", 48}}) {
    OpenKind(2);
    QTest::mouseClick(&Option(c.option), Qt::LeftButton);
    Click("MCalc");
    EXPECT_EQ(state.GridRowCount, c.rows) << c.option;
    EXPECT_EQ(Figure("EndMortYear"), "       48.00") << c.option;
    EXPECT_EQ(Figure("InMonthPI"), "     $508.45") << c.option;
    EXPECT_EQ(Figure("AllPayments"), "  $24,405.75") << c.option;
    // The totals stand two rows below the last data row, so they are read from row 6 in the yearly
    // view and from row 50 in the other.
    EXPECT_EQ(Cell(c.rows + 2, 5), "$20,000.00") << c.option;
    screen.reset();
  }
}

TEST_F(MortgageScreenTest, TheTermKeepsItsLimitAndALoanStoresMonthsAsYears) {
  struct Case {
    Int16 kind;
    const char* typed;
    const char* message;  // "" for none
    const char* shown;
    // The term in years, whatever unit the field shows. A loan of 500 months is cut to 480 and
    // stored as 480 / 12 = 40; 50 months become 4.1667, which is 41667 ten-thousandths.
    Currency stored;
  };
  const Case cases[] = {
      {1, "45", "Wrong entry, 40 Years limit.", "40", Currency(40)},
      {1, "30", "", "            30", Currency(30)},
      {2, "500", "Wrong entry, 480 Month limit.", "480", Currency(40)},
      {2, "50", "", "            50", Currency::FromScaled(41667)},  // 50 / 12 to four decimals
  };
  for (const auto& c : cases) {
    OpenKind(c.kind);
    // The scripted UI is shared by all cases, so earlier messages are dropped. Otherwise a case
    // that expects no message would fail on one left by the case before.
    ui.ClearRecords();
    Type("InTerm", c.typed);
    Leave("MCalc");
    if (std::string(c.message).empty()) {
      EXPECT_TRUE(ui.messages().empty()) << c.typed;
    } else {
      ASSERT_FALSE(ui.messages().empty()) << c.typed;
      EXPECT_EQ(ui.messages().back(), (Message{c.message, "Help"}));
    }
    // Only the digits are compared, since a corrected term and an accepted one differ in their
    // leading blanks.
    EXPECT_EQ(Editor("InTerm").text().trimmed(), QString(c.shown).trimmed()) << c.typed;
    EXPECT_EQ(state.InputValues[3], c.stored) << c.typed;
    screen.reset();
  }
}

TEST_F(MortgageScreenTest, TheListOnlyBoxesTakeNoTypingAndEnterMovesOn) {
  OpenKind(1);
  Click("MCalc");
  ASSERT_TRUE(ResultsShown());
  // Beeps add up over the whole test, so the count at this point serves as the base for the
  // comparison.
  const int beeps = ui.beeps();
  Focus("Comperiod");
  QTest::keyClicks(&Combo("Comperiod"), "x");
  // The refused key beeps once and leaves the choice as it was, yet it still clears the results,
  // unlike a modifier pressed alone.
  EXPECT_EQ(ui.beeps(), beeps + 1);
  EXPECT_EQ(Combo("Comperiod").currentText(), "      Monthly");
  EXPECT_FALSE(ResultsShown());
  Enter();
  EXPECT_EQ(Focused(), "FreqPmt");
  QTest::keyClick(&Combo("FreqPmt"), Qt::Key_Down);  // arrows do not step the list either
  EXPECT_EQ(Combo("FreqPmt").currentText(), "      Monthly");
  Enter();
  EXPECT_EQ(Focused(), "MCalc");
}

// A modifier pressed alone (Shift on the way to Shift+Tab, Ctrl, Alt) is no
// key typed: in no field or list does it forget the results or beep.
TEST_F(MortgageScreenTest, AModifierAloneKeepsTheResultsInEveryFieldAndList) {
  OpenKind(1);
  Click("MCalc");
  ASSERT_TRUE(ResultsShown());
  const int beeps = ui.beeps();
  for (const char* control : {"FreqPmt", "Comperiod", "InTerm", "InRate", "InPrincipal"}) {
    Focus(control);
    // Five modifiers in five controls make 25 presses. The results are checked after each one, so
    // a failure names the control and the key; the beeps are compared once at the end.
    for (const Qt::Key modifier : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_CapsLock}) {
      QTest::keyClick(QApplication::focusWidget(), modifier);
      EXPECT_TRUE(ResultsShown()) << control << " " << modifier;
    }
  }
  EXPECT_EQ(ui.beeps(), beeps);
  // Shift+Tab back from Calculate through both lists to the term.
  Focus("MCalc");
  for (const char* expected : {"FreqPmt", "Comperiod", "InTerm"}) {
    // Shift is sent by itself first, as a keyboard does, and then Backtab, which is how Qt reports
    // Shift+Tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    // An editable combo box gives the focus to the line edit inside it. The expected name may
    // therefore belong to the focused widget or to its parent.
    EXPECT_TRUE(Focused() == expected || QApplication::focusWidget()->parentWidget()->objectName() == expected)
        << Focused();
  }
  EXPECT_TRUE(ResultsShown());
}

// The results reached by Tab show their current cell at once; Tab leaves them.
TEST_F(MortgageScreenTest, TheGridReachedByTabShowsItsCurrentCellAtOnce) {
  OpenKind(1);
  Click("MCalc");
  ResultGridWidget& grid = screen->Grid();
  // Starts from the checked view option, the stop just before the grid in the Tab order, so that a
  // single Tab must land on the results.
  Option("Option2").setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &grid);
  ASSERT_TRUE(grid.currentIndex().isValid());
  EXPECT_EQ(grid.currentIndex().row(), 0);
  // A second Tab has to go on to another control instead of stepping from cell to cell, or the
  // keyboard would be caught in the table.
  QTest::keyClick(&grid, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), &grid);
}

TEST_F(MortgageScreenTest, APickFromAListBecomesTheChoice) {
  OpenKind(1);
  Click("MCalc");
  Combo("Comperiod").setCurrentIndex(3);
  // Setting the index in code does not emit activated, which Qt sends only for a choice made by
  // the user. The signal is emitted by hand so that the screen sees a pick.
  emit Combo("Comperiod").activated(3);
  EXPECT_FALSE(ResultsShown());
  Click("MCalc");
  // Half the yearly rate is earned in six months, so the monthly rate is the sixth root: (1 +
  // 0.10125 / 2)^(1/6) - 1 = 0.00826484, a little below the 0.0084375 of monthly compounding.
  EXPECT_EQ(Figure("PeriodicR"), "0.00826484");  // monthly rate of semiannual compounding
}

// Each action forgets the results; none of them leaves the principal field
// reading its formatted text as a typed number when it is merely passed through.
struct ResetAction {
  const char* name;
  // Gets the fixture as an argument, because the table is built of lambdas that capture nothing.
  std::function<void(MortgageScreenTest&)> act;
};

TEST_F(MortgageScreenTest, OptionsTogglesAndDialogsClearTheResultsAndLeaveTheFieldsAlone) {
  const ResetAction actions[] = {
      {"All option", [](MortgageScreenTest& t) { QTest::mouseClick(&t.Option("Option1"), Qt::LeftButton); }},
      {"Annual option",
       [](MortgageScreenTest& t) {
         // The annual view is already checked when the screen opens. The action first moves to the
         // other view and calculates there, so that the last click is a real change with results
         // to clear.
         QTest::mouseClick(&t.Option("Option1"), Qt::LeftButton);
         t.Click("MCalc");
         QTest::mouseClick(&t.Option("Option2"), Qt::LeftButton);
       }},
      {"a key in the frequency box",
       [](MortgageScreenTest& t) {
         t.Focus("FreqPmt");
         QTest::keyClicks(&t.Combo("FreqPmt"), "7");
       }},
      {"a pick from the compounding list",
       [](MortgageScreenTest& t) {
         t.Combo("Comperiod").setCurrentIndex(0);
         emit t.Combo("Comperiod").activated(0);
       }},
      {"the days in year dialog",
       [](MortgageScreenTest& t) {
         // The handler must be set before the click: a modal dialog holds up the click until it is
         // closed. Here it is closed without choosing anything, and the results must go all the
         // same.
         testing::WhenModalHasKeyboard<DaysInYearDialog>([](DaysInYearDialog& d) { d.Exit(); });
         t.Click("MShowIRF");
       }},
      {"the date toggle",
       [](MortgageScreenTest& t) {
         testing::WhenModalHasKeyboard<PaymentDateDialog>([](PaymentDateDialog& d) { d.Ok(); });
         t.Click("MDateNumber");
       }},
      {"the date toggle back",
       [](MortgageScreenTest& t) {
         testing::WhenModalHasKeyboard<PaymentDateDialog>([](PaymentDateDialog& d) { d.Ok(); });
         t.Click("MDateNumber");
         t.Click("MCalc");
         // No handler is set for this second click, since switching back to payment numbers asks
         // for no date.
         t.Click("MDateNumber");
       }},
      {"the additional payments dialog",
       [](MortgageScreenTest& t) {
         testing::WhenModalHasKeyboard<AdditionalPaymentsDialog>([](AdditionalPaymentsDialog& d) { d.Ok(); });
         t.Click("MAddPrePay");
       }},
  };
  for (const auto& action : actions) {
    OpenKind(1);
    Click("MCalc");
    ASSERT_TRUE(ResultsShown()) << action.name;
    // Each action starts from a freshly opened screen with results showing, so what is cleared can
    // only be the work of this one action.
    action.act(*this);
    EXPECT_FALSE(ResultsShown()) << action.name;
    EXPECT_EQ(state.EditFlag, 0) << action.name;
    // Entering the principal and leaving it untouched keeps 100,000.00.
    Focus("InPrincipal");
    Leave("MCalc");
    EXPECT_EQ(state.InputValues[1], Currency(100000)) << action.name;
    EXPECT_EQ(Box("InPrincipal").text(), "   $100,000.00") << action.name;
    Click("MCalc");
    // Had the formatted principal been misread as zero, the new payment would come out as $.00.
    EXPECT_NE(Figure("InMonthPI"), "        $.00") << action.name;
    screen.reset();
  }
}

TEST_F(MortgageScreenTest, APickedTermErasesTheAdditionalPaymentsATypedOneKeepsThem) {
  struct Case {
    const char* name;
    bool picked;
    Int16 count;
  };
  // Both cases end with a term of 30 years; only the way it was entered differs, and that alone
  // decides whether the payments survive.
  for (const Case c : {Case{"typed 30", false, 1}, Case{"picked 30", true, 0}}) {
    OpenKind(1);
    // The second index is the year, so this is 500 in year 3. It is set after opening, because
    // loading the screen starts the payments afresh.
    state.AdditionalPayments(2, 3) = Currency(500);
    state.AdditionalPaymentCount = 1;
    if (c.picked) {
      Focus("InTerm");
      // Index 1 is the 30 in the mortgage list of 25, 30 and 40.
      Combo("InTerm").setCurrentIndex(1);
      emit Combo("InTerm").activated(1);
    } else {
      Type("InTerm", "30");
    }
    Leave("MCalc");
    EXPECT_EQ(state.InputValues[3], Currency(30)) << c.name;
    EXPECT_EQ(state.AdditionalPaymentCount, c.count) << c.name;
    EXPECT_EQ(state.AdditionalPayments(2, 3), c.picked ? Currency(0) : Currency(500)) << c.name;
    screen.reset();
  }
}

TEST_F(MortgageScreenTest, AdditionalPaymentsAreTypedByYearAndListedUnderTheTable) {
  OpenKind(1);
  QTest::mouseClick(&Option("Option1"), Qt::LeftButton);
  std::vector<std::string> focusAfterRefusal;
  std::string row3;
  int gridRows = 0;
  testing::WhenModalHasKeyboard<AdditionalPaymentsDialog>([&](AdditionalPaymentsDialog& d) {
    // Row 0 is the heading and row n is year n, which makes 26 rows for the default 25 years.
    gridRows = d.Grid().Rows();
    // Year 26 is the first one past the 25-year term, the nearest value that must be refused.
    TypeInto(d, "InYear", "26");
    PressEnter();  // leaving the year field checks it
    QApplication::processEvents();
    focusAfterRefusal.push_back(QApplication::focusWidget()->objectName().toStdString());
    TypeInto(d, "InYear", "x");  // refused keys
    d.findChild<QLineEdit*>("InYear")->clear();
    TypeInto(d, "InYear", "3");
    // An accepted year lets Enter move on to the amount, so the next keys are sent to whatever has
    // the focus.
    PressEnter();
    // The letter is refused on its own and the digits around it stay, leaving 500 to be stored.
    QTest::keyClicks(QApplication::focusWidget(), "500a");
    PressEnter();  // the amount is stored when its field is left
    row3 = d.Grid().Text(3, 1).toStdString() + "|" + d.Grid().Text(3, 0).toStdString();
    d.Ok();
  });
  Click("MAddPrePay");
  EXPECT_EQ(gridRows, 26);
  ASSERT_FALSE(ui.messages().empty());
  EXPECT_EQ(ui.messages().front(), (Message{" Year number does not exist.", "Help"}));
  EXPECT_EQ(focusAfterRefusal, std::vector<std::string>{"InYear"});
  EXPECT_EQ(row3, "500.00|3");
  EXPECT_EQ(state.AdditionalPaymentCount, 1);
  EXPECT_EQ(state.AdditionalPayments(2, 3), Currency(500));
  EXPECT_GE(ui.beeps(), 2);  // "x" in the year box and "a" in the amount box

  Click("MCalc");
  // 295 payments: the total two rows below, the list two rows further down.
  ASSERT_EQ(state.GridRowCount, 295);
  EXPECT_EQ(Cell(297, 0), "Total:");
  EXPECT_EQ(Cell(299, 0), "Additional ");
  EXPECT_EQ(Cell(299, 1), "Payments  ");
  EXPECT_EQ(Cell(299, 2), "Applied  ");
  EXPECT_EQ(Cell(301, 0), "Year    3");
  EXPECT_EQ(Cell(301, 2), "500.00");
  EXPECT_EQ(Figure("TotSavd"), "   $4,446.65");
}

TEST_F(MortgageScreenTest, EraseAllEmptiesEveryAmount) {
  OpenKind(1);
  state.AdditionalPayments(2, 3) = Currency(500);
  state.AdditionalPayments(2, 30) = Currency(900);  // a year the 25-year term does not offer
  state.AdditionalPaymentCount = 2;
  std::string shown;
  testing::WhenModalHasKeyboard<AdditionalPaymentsDialog>([&](AdditionalPaymentsDialog& d) {
    shown = d.Grid().Text(3, 1).toStdString();
    // Erasing has to reach the whole array and not just the years listed in the grid, otherwise
    // year 30 would come back when a longer term is chosen.
    d.EraseAll();
  });
  Click("MAddPrePay");
  EXPECT_EQ(shown, "500.00");  // reopening shows what was entered
  EXPECT_EQ(state.AdditionalPaymentCount, 0);
  EXPECT_EQ(state.AdditionalPayments(2, 3), Currency(0));
  EXPECT_EQ(state.AdditionalPayments(2, 30), Currency(0));
}

TEST_F(MortgageScreenTest, ADayCountChangesTheTwoWeekRate) {
  struct Case {
    int option;
    const char* rate;
    const char* days;
    const char* years;
  };
  // 2 Weeks: the rate per payment over 26.07142857 (365 days) or 26 (364) periods.
  for (const Case c : {Case{1, "0.00387476", "365", "       24.54"}, Case{2, "0.00388542", "364", "       24.77"}}) {
    OpenKind(1);
    Combo("FreqPmt").setCurrentIndex(2);
    emit Combo("FreqPmt").activated(2);
    bool checkedOnOpen = false;
    testing::WhenModalHasKeyboard<DaysInYearDialog>([&](DaysInYearDialog& d) {
      // Read before the click on an option, so it records the 365-day choice that the dialog opens
      // with.
      checkedOnOpen = d.findChild<QRadioButton*>("IRFactor1")->isChecked();
      QTest::mouseClick(d.findChild<QRadioButton*>(QStringLiteral("IRFactor%1").arg(c.option)), Qt::LeftButton);
      d.Exit();
    });
    Click("MShowIRF");
    EXPECT_TRUE(checkedOnOpen);
    Click("MCalc");
    EXPECT_EQ(Figure("PeriodicR"), c.rate);
    // The chosen day count takes the place of the word Normal that a monthly schedule shows here.
    EXPECT_EQ(Figure("InDays"), c.days);
    EXPECT_EQ(Figure("EndMortYear"), c.years);
    screen.reset();
  }
}

TEST_F(MortgageScreenTest, TheDateDialogRefusesADayThatDoesNotExist) {
  OpenKind(1);
  QTest::mouseClick(&Option("Option1"), Qt::LeftButton);
  std::vector<std::string> shown;
  testing::WhenModalHasKeyboard<PaymentDateDialog>([&](PaymentDateDialog& d) {
    auto* date = d.findChild<QLineEdit*>("InDate");
    // The text is noted at three points: on opening, after the refused date and after the accepted
    // one. The refused entry must bring back 1/15/2024 and keep the focus in the field.
    shown.push_back(date->text().toStdString());
    TypeInto(d, "InDate", "2/31/2024");
    PressEnter();
    QApplication::processEvents();
    shown.push_back(date->text().toStdString());
    shown.push_back(QApplication::focusWidget()->objectName().toStdString());
    TypeInto(d, "InDate", "3/31/2024");
    PressEnter();
    shown.push_back(date->text().toStdString());
    d.Ok();
  });
  Click("MDateNumber");
  EXPECT_EQ(shown, (std::vector<std::string>{"1/15/2024", "1/15/2024", "InDate", "3/31/2024"}));
  ASSERT_FALSE(ui.messages().empty());
  EXPECT_EQ(ui.messages().front(), (Message{"Not a valid date, try again. ", "Entry error"}));
  EXPECT_EQ(state.TodayText, "3/31/2024");
  // The caption names the view that the next click would bring, so it changes once dates are
  // showing.
  EXPECT_EQ(Button("MDateNumber").text(), "&View payment No.");
  Click("MCalc");
  EXPECT_EQ(Cell(0, 0), " Payment  Date");
  // The first payment falls on the entered date itself. Later dates keep to the 31st rather than
  // following the row above, so 4/30 is followed by 5/31 and not by 5/30.
  EXPECT_EQ(Cell(1, 0), "3/31/2024");
  EXPECT_EQ(Cell(2, 0), "4/30/2024");  // a shorter month ends on its last day
  EXPECT_EQ(Cell(3, 0), "5/31/2024");
}

TEST_F(MortgageScreenTest, GraphPrinterAndHelpAskForResults) {
  OpenKind(1);
  Click("MGraphs");
  EXPECT_EQ(ui.messages().back(), (Message{"No Data to work with. Calculate.", "Advisory"}));
  Click("MPrinter");
  EXPECT_EQ(ui.messages().back(), (Message{" No data to Print. Calculate.", "Help"}));
  // The refused request must not have reached the host; the same click after a calculation raises
  // the count to one.
  EXPECT_EQ(host.charts, 0);
  Click("MCalc");
  Click("MGraphs");
  EXPECT_EQ(host.charts, 1);
  EXPECT_EQ(state.ChartSource, ChartSource::Mortgage);
  // The header answer is queued before the click, because printing asks for it while the click is
  // still being handled.
  ui.QueueReportHeader("Ours");
  Click("MPrinter");
  ASSERT_EQ(ui.printedJobs().size(), 1U);
  EXPECT_EQ(ui.printedJobs().front().Pages().front().lines[3], std::string(31, ' ') + " Mortgage Table");

  Click("MHelp");
  EXPECT_EQ(Button("MHelp").text(), "Close &Help");
  // Printing is disabled as long as the help is open and comes back when the same button closes
  // it.
  EXPECT_FALSE(Button("MPrinter").isEnabled());
  EXPECT_TRUE(screen->Help().toPlainText().startsWith("To change any pre-programmed number"));
  Click("MHelp");
  EXPECT_EQ(Button("MHelp").text(), "Quick &Help");
  EXPECT_TRUE(Button("MPrinter").isEnabled());
}

TEST_F(MortgageScreenTest, TheLoanHasItsOwnQuickHelp) {
  OpenKind(2);
  Click("MHelp");
  EXPECT_TRUE(screen->Help().toPlainText().contains("How to use for Car, Consumer or Personal loans."));
}

// The mortgage and loan helps hold one example each: Page Down moves them by
// a whole panel, never by a couple of lines that would set the figures
// between their fields, and Page Up brings them back level.
TEST_F(MortgageScreenTest, QuickHelpPagesByWholePanelsAndComesBackLevel) {
  const struct {
    Int16 kind;
    // A figure from the example in the help text, used as a landmark. It need not match the
    // field's default: the loan help shows 10,000.00 while the screen opens with 20,000.00.
    const char* principal;
  } cases[] = {{1, "100,000.00"}, {2, "10,000.00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    OpenKind(c.kind);
    Click("MHelp");
    QuickHelpPanel& panel = screen->Help();
    panel.resize(panel.width(), panel.height() / 2);  // room to scroll on any type
    QApplication::processEvents();
    QScrollBar& bar = *panel.verticalScrollBar();
    // There must be more than one page to scroll. With less, Page Down would stop at the end of
    // the bar and its value would not equal a full page step.
    ASSERT_GT(bar.maximum(), bar.pageStep());
    const QTextBlock figure = panel.document()->find(c.principal).block();
    ASSERT_TRUE(figure.isValid());
    // The position is measured within the visible area, so it shifts with scrolling. Finding the
    // same value after Page Up proves that the text is level again.
    const int level = panel.cursorRect(QTextCursor(figure)).top();
    QTest::keyClick(&panel, Qt::Key_PageDown);
    EXPECT_EQ(bar.value(), bar.pageStep());
    QTest::keyClick(&panel, Qt::Key_PageUp);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(panel.cursorRect(QTextCursor(figure)).top(), level);
    EXPECT_EQ(ui.beeps(), 0);
  }
}

TEST_F(MortgageScreenTest, ExitForgetsEverythingAndTheScreenOpensAgainWithItsDefaults) {
  OpenKind(1);
  // The principal, payments and view are all moved off their defaults first; otherwise reopening
  // with defaults would prove nothing.
  Type("InPrincipal", "5000");
  Leave("MCalc");
  state.AdditionalPayments(2, 3) = Currency(500);
  state.AdditionalPaymentCount = 1;
  QTest::mouseClick(&Option("Option1"), Qt::LeftButton);
  Click("MCalc");
  Click("MExit");
  EXPECT_EQ(host.exits, 1);
  EXPECT_EQ(state.ScreenMode, 0);
  EXPECT_EQ(state.ResultRowCount, 0);
  EXPECT_EQ(state.AdditionalPaymentCount, 0);
  EXPECT_EQ(state.SummaryEntryCount, 0);
  EXPECT_EQ(state.GridRowCount, 0);
  screen.reset();
  // Deletions that Qt has put off are carried out now, so nothing of the old screen is left when
  // the new one opens.
  testing::ProcessDeletions();
  OpenKind(1);
  EXPECT_EQ(Box("InPrincipal").text(), "   $100,000.00");
  EXPECT_EQ(state.ScreenMode, 1);
  EXPECT_EQ(state.AdditionalPayments(2, 3), Currency(0));
}

// The pictures of the README when ZEPHORA_SCREENSHOT_DIR names a folder
// (scripts/docs-pictures.sh): both kinds with results, each dialog and a
// printed page.
TEST_F(MortgageScreenTest, Screenshots) {
  const QString folder = qEnvironmentVariable("ZEPHORA_SCREENSHOT_DIR");
  if (folder.isEmpty()) {
    // The skip also returns from the test, so no picture is written without a folder.
    GTEST_SKIP() << "ZEPHORA_SCREENSHOT_DIR not set";
  }
  OpenKind(1);
  state.AdditionalPayments(2, 3) = Currency(5000);
  testing::WhenModalHasKeyboard<AdditionalPaymentsDialog>([&](AdditionalPaymentsDialog& d) {
    TypeInto(d, "InYear", "5");
    PressEnter();
    QTest::keyClicks(QApplication::focusWidget(), "2500");
    PressEnter();
    // The picture is taken inside the handler, while the dialog is still open and its entries are
    // in place.
    EXPECT_TRUE(d.grab().save(QDir(folder).filePath("mortgage-additional-payments.png")));
    d.Ok();
  });
  Click("MAddPrePay");
  QTest::mouseClick(&Option("Option1"), Qt::LeftButton);
  testing::WhenModalHasKeyboard<PaymentDateDialog>([&](PaymentDateDialog& d) {
    TypeInto(d, "InDate", "6/1/2024");
    PressEnter();
    EXPECT_TRUE(d.grab().save(QDir(folder).filePath("mortgage-date-input.png")));
    d.Ok();
  });
  Click("MDateNumber");
  Click("MCalc");
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("mortgage-all-dates.png")));
  // The additional payments are listed below the totals, so the grid is scrolled down before the
  // second picture.
  screen->Grid().scrollToBottom();
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("mortgage-additional-applied.png")));
  testing::WhenModalHasKeyboard<DaysInYearDialog>([&](DaysInYearDialog& d) {
    EXPECT_TRUE(d.grab().save(QDir(folder).filePath("mortgage-days-in-year.png")));
    d.Exit();
  });
  Click("MShowIRF");
  // Visiting the days in year dialog has cleared the results, and printing refuses without them,
  // hence the second calculation.
  Click("MCalc");
  ui.QueueReportHeader("The Smiths, 12 Elm Street");
  Click("MPrinter");
  ASSERT_EQ(ui.printedJobs().size(), 1U);
  EXPECT_TRUE(WriteTextPagesToPdf(ui.printedJobs().back(), QDir(folder).filePath("mortgage-report.pdf")));
  Click("MHelp");
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("mortgage-quick-help.png")));
  screen.reset();

  OpenKind(2);
  // The loan is left in the yearly view it opens with, in contrast to the mortgage pictures above.
  Click("MCalc");
  EXPECT_TRUE(screen->grab().save(QDir(folder).filePath("loan-annual.png")));
}

}  // namespace
}  // namespace zephora
