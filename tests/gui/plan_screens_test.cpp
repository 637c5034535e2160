// Plans on the calculator screens: what a screen was given, saved with
// Ctrl+S and opened again, gives the same fields, options and grid on every
// calculator in every mode; leaving changed inputs asks whether to save;
// a plan that cannot be opened changes nothing.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/navigator_qt.hpp"
#include "base/dates.hpp"
#include "calculator/plan_file.hpp"
#include "gui/gui_fixtures.hpp"
#include "mortgage/mortgage_dialog.hpp"
#include "widgets/calculator_form_widget.hpp"

namespace zephora {
namespace {

using testing::InTemporaryDirectory;
using testing::ProcessDeletions;

// What a person sees of a calculator screen.
struct Picture {
  // Once a plan is saved or opened the title ends in its name, as in "Personal Loan Tables -
  // Loan", so equal pictures also mean the same plan name.
  std::string title;
  std::vector<std::string> fields;   // every entry box's text, visible ones only
  std::vector<bool> options;         // every option button's state
  std::vector<std::string> choices;  // every list's choice and button's caption, visible ones only
  std::vector<std::string> grid;     // the grid's rows, cells joined by tabs
  // The order inside each list counts as well; it is the order in which the form returns its child
  // widgets.
  friend bool operator==(const Picture&, const Picture&) = default;
};

// GoogleTest finds this by its name and namespace and calls it when a comparison of pictures
// fails. It prints the first four grid rows and leaves out the option buttons, so two pictures
// that differ further down or in an option look alike in the failure text.
void PrintTo(const Picture& picture, std::ostream* out) {
  *out << picture.title << " |";
  for (const auto& field : picture.fields) *out << " [" << field << "]";
  for (const auto& choice : picture.choices) *out << " <" << choice << ">";
  for (std::size_t r = 0; r < picture.grid.size() && r < 4; ++r) *out << "\n  " << picture.grid[r];
}

class PlanScreensTest : public InTemporaryDirectory {
 public:  // the cases of a table act on the fixture
  // A test that wants recent plans in the menu writes Display.zpf before this call. The currency
  // symbol is set first too, so that the navigator starts with it.
  void Start() {
    state.CurrencySymbol = "$";
    navigator = std::make_unique<Navigator>(state, ui, [] {});
    navigator->Start();
  }
  // Needs an open calculator screen. An ASSERT cannot be used in a function that returns a value,
  // so the check records a failure without leaving; callers make sure of the screen beforehand.
  CalculatorForm& Form() {
    auto* form = dynamic_cast<CalculatorForm*>(navigator->CurrentScreen());
    EXPECT_NE(form, nullptr);
    return *form;
  }
  // Keystrokes are later sent to the application's focus widget, and there is none until a window
  // is active, hence the wait.
  void OpenFromMenu(const char* button) {
    navigator->Menu().Button(button)->click();
    QWidget* screen = navigator->CurrentScreen();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
  }
  // Types into a field and leaves it for the Calculate button.
  void Type(const char* field, const char* keys) {
    // The keys go to the widget that really holds the focus after setFocus, which may be an editor
    // inside the named control. The text stays in the field with the focus on it; a following
    // Press or Pick moves the focus away.
    QWidget* control = Form().findChild<QWidget*>(field);
    ASSERT_NE(control, nullptr) << field;
    control->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), keys);
  }
  // Finds a button by its full caption, ampersand included, and passes over hidden ones. click()
  // alone does not move the focus, so the button is focused first: that leaves the field typed
  // into, and its text is taken over before the button acts. Nothing of the form is used after the
  // click, which may have closed it.
  void Press(const char* caption) {
    for (QPushButton* button : Form().findChildren<QPushButton*>()) {
      if (button->text() == caption && button->isVisible()) {
        button->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        button->click();
        return;
      }
    }
    FAIL() << "no button " << caption;
  }
  // Looks up the option by its object name, where Press goes by the caption.
  void Choose(const char* option) {
    auto* button = Form().findChild<QRadioButton*>(option);
    ASSERT_NE(button, nullptr) << option;
    button->click();
  }
  // Queue a file first if the screen has no plan file yet. A screen opened from a plan saves back
  // to that file without asking.
  void CtrlS() {
    QTest::keyClick(navigator->CurrentScreen(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
  }
  // Opening a plan can replace the current screen, and the old one is deleted later by the event
  // loop. Running those deletions here means that the next step meets just the new screen.
  void CtrlO() {
    QTest::keyClick(navigator->CurrentScreen(), Qt::Key_O, Qt::ControlModifier);
    QApplication::processEvents();
    ProcessDeletions();
  }
  Picture Take() {
    CalculatorForm& form = Form();
    Picture picture{form.windowTitle().toStdString(), {}, {}, {}, {}};
    for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
      if (box->isVisible()) picture.fields.push_back(box->text().toStdString());
    }
    // Options are recorded even when hidden, unlike the texts, so a mode that differs behind the
    // scenes still makes two pictures unequal.
    for (QRadioButton* option : form.findChildren<QRadioButton*>()) {
      picture.options.push_back(option->isChecked());
    }
    for (QComboBox* list : form.findChildren<QComboBox*>()) {
      if (list->isVisible()) picture.choices.push_back(list->currentText().toStdString());
    }
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
      if (button->isVisible()) picture.choices.push_back(button->text().toStdString());
    }
    // Starts at row 0, so the column headings are part of the picture.
    for (int r = 0; r < form.Grid().Rows(); ++r) {
      std::string row;
      for (int c = 0; c < form.Grid().Columns(); ++c) row += form.Grid().Text(r, c).toStdString() + "\t";
      picture.grid.push_back(row);
    }
    return picture;
  }
  // Picks a list's item as a mouse does.
  void Pick(const char* list, const char* item) {
    auto* box = Form().findChild<QComboBox*>(list);
    ASSERT_NE(box, nullptr) << list;
    // The match is exact, so the item has to be given with the leading blanks it has in the list,
    // as in "   Semiannual".
    const int index = box->findText(QString::fromLatin1(item));
    ASSERT_GE(index, 0) << item;
    box->setFocus(Qt::MouseFocusReason);  // the field typed into is left
    QApplication::processEvents();
    box->setCurrentIndex(index);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so it is emitted by hand.
    emit box->activated(index);
  }
  // Static, so that the dialog callbacks can call it without capturing the fixture. The Return
  // moves the focus on, and the caller types the next value into whatever field then has it.
  static void TypeInto(QWidget& dialog, const char* box, const char* keys) {
    auto* edit = dialog.findChild<QLineEdit*>(box);
    edit->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(edit, keys);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // leaving the field checks it
    QApplication::processEvents();
  }
  // A mortgage of 120,000.00 at 6 % over 10 years, compounded semiannually,
  // paid every two weeks with 364 days in the year, 1,000.00 more in year 2
  // and 2,500.50 in year 5, every payment shown by its date from 31 January 2027.
  void GiveMortgageChoices() {
    // The date typed below and the dates in the grid are written month first with slashes, so that
    // form is set before any of them is read or shown.
    SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'});
    Type("InPrincipal", "120000");
    Type("InRate", "6");
    Type("InTerm", "10");
    Pick("Comperiod", "   Semiannual");
    Pick("FreqPmt", "      2 Weeks");
    // Each dialog's answer is set up before its button is pressed, because a modal dialog keeps
    // Press from returning until it closes. For the same reason each callback has to end by
    // closing its dialog, with Exit or Ok.
    testing::WhenModalHasKeyboard<DaysInYearDialog>([](DaysInYearDialog& d) {
      QTest::mouseClick(d.findChild<QRadioButton*>("IRFactor2"), Qt::LeftButton);  // 364
      d.Exit();
    });
    Press("&Days in year");
    testing::WhenModalHasKeyboard<AdditionalPaymentsDialog>([](AdditionalPaymentsDialog& d) {
      TypeInto(d, "InYear", "2");
      // The Return inside TypeInto has moved the focus from the year to the amount, so these keys
      // give year 2 its 1,000.00.
      QTest::keyClicks(QApplication::focusWidget(), "1000");
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      TypeInto(d, "InYear", "5");
      QTest::keyClicks(QApplication::focusWidget(), "2500.50");
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      d.Ok();
    });
    Press("&Additional payment");
    Choose("Option1");  // every payment
    testing::WhenModalHasKeyboard<PaymentDateDialog>([](PaymentDateDialog& d) {
      TypeInto(d, "InDate", "1/31/2027");
      d.Ok();
    });
    // Once dates are shown, the caption of this button reads "&View payment No.", so this press
    // works from the view by payment number.
    Press("&View payment date");
    // The screen has the keyboard again once its dialogs closed.
    navigator->CurrentScreen()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(navigator->CurrentScreen()));
    Press("&Calculate");
  }
  // The navigator records a recent plan by its full path, and the tests compare Display.zpf with
  // the same text.
  std::string Absolute(const char* name) { return (std::filesystem::current_path() / name).string(); }
  // Binary mode keeps the line ends as written on every platform. The stream is a temporary that
  // closes at the end of the statement, so the file is complete before anything reads it.
  void WriteText(const char* name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

  SessionState state;
  ScriptedUi ui;
  // Declared last and therefore destroyed first, while the state and the UI it was given still
  // exist.
  std::unique_ptr<Navigator> navigator;
};

// Cases that leave out the last member count as calculated, and their whole picture has to match
// after reopening. With false, the fields have to match and the grid has to differ.
struct RoundTrip {
  const char* button;                          // the main menu's button
  std::function<void(PlanScreensTest&)> give;  // what the person gives the screen
  bool calculated = true;                      // else opening calculates what was never calculated
};

// Each case fills a screen, saves it, takes its picture, leaves, opens the file and takes a second
// picture. All cases share one navigator and one session state, so anything an earlier case leaves
// behind can show up in a later one.
TEST_F(PlanScreensTest, EveryCalculatorAndModeReopensAsItWasSaved) {
  using T = PlanScreensTest;
  const RoundTrip cases[] = {
      {"Savings",
       [](T& t) {
         t.Type("InLumpInv", "5000");
         t.Type("InRate", "6.125");  // shown rounded, kept whole
         t.Type("InTerm", "20");
         t.Press("&Calculate");
       }},
      {"SavComp",
       [](T& t) {
         // Three calculations on one screen, each after changing one field. The plan has to lead
         // back to the grid as it stood after the third, the negative rate included.
         t.Type("InInvest", "2000");
         t.Press("&Calculate");
         t.Type("InRate", "8");
         t.Press("&Calculate");
         t.Type("inInflatRate", "-1.5");
         t.Press("&Calculate");
       }},
      {"Plan401",
       [](T& t) {
         t.Type("InCurrSal", "55000");
         t.Press("&Calculate");
       }},
      {"Retirement",
       [](T& t) {
         t.Type("InInvest", "400000");
         t.Press("&Calculate");
       }},
      {"Retirement",
       [](T& t) {
         // The option is chosen before the amount is typed, so that the figure is entered in the
         // mode under test.
         t.Choose("Option2");  // a fixed amount
         t.Type("InInvest", "300000");
         t.Press("&Calculate");
       }},
      {"CapReq",
       [](T& t) {
         t.Type("InLumpInv", "250000");
         t.Press("&Calculate");
       }},
      {"CompCompare",
       [](T& t) {
         // The two blanks inside the name have to survive the file. The second entry changes the
         // name and the cost and calculates with the other fields as they stand.
         t.Type("NamInv", "House  bought");
         t.Press("&Calculate");
         t.Type("NamInv", "Bond");
         t.Type("InCost", "500");
         t.Press("&Calculate");
       }},
      {"Canadian",
       [](T& t) {
         t.Choose("Option1");  // every payment
         t.Type("InPrincipal", "180000");
         t.Type("InRate", "5.875");
         t.Press("&Calculate");
       }},
      {"Canadian", [](T& t) { t.GiveMortgageChoices(); }},
      {"LoanPmt",
       [](T& t) {
         t.Type("InTerm", "18");
         t.Press("&Calculate");
       }},
      {"LoanPmt",
       [](T& t) {
         t.Type("InPrincipal", "9000");  // changed, never calculated
       },
       false},
  };
  Start();
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " case " + std::to_string(++n));
    OpenFromMenu(c.button);
    c.give(*this);
    QApplication::processEvents();
    // The running number keeps the files of the eleven cases apart, also where two cases use the
    // same menu button.
    const std::string file = Absolute(("plan" + std::to_string(n) + ".zpl").c_str());
    ui.QueueFile(file);
    CtrlS();
    ASSERT_TRUE(std::filesystem::exists(file));
    ASSERT_FALSE(ui.fileRequests().empty());
    EXPECT_EQ(ui.fileRequests().back().filterText, "Zephora Plan (*.zpl)");
    // By now the title already ends in the plan's name, so it is cut at " - " to get back the
    // calculator's own title, which is the name the file chooser proposed.
    EXPECT_EQ(ui.fileRequests().back().proposedName,
              Form().windowTitle().toStdString().substr(0, Form().windowTitle().indexOf(" - ")) + ".zpl");
    const Picture saved = Take();
    EXPECT_NE(saved.title.find(" - plan" + std::to_string(n)), std::string::npos) << saved.title;
    EXPECT_FALSE(Form().InputsChanged());

    // The count is compared before and after leaving, so the check concerns this exit alone. No
    // answer is queued for a question here.
    const auto questions = ui.questions().size();
    Press("E&xit to Menu");  // saved: nothing to ask
    ProcessDeletions();
    EXPECT_EQ(ui.questions().size(), questions);
    ASSERT_EQ(navigator->CurrentScreen(), nullptr);

    navigator->OpenPlan(file);
    ProcessDeletions();
    ASSERT_NE(navigator->CurrentScreen(), nullptr);
    const Picture opened = Take();
    if (c.calculated) {
      EXPECT_EQ(opened, saved);
    } else {
      // Opening calculates the plan, so the grid fills where the saved screen had none of these
      // results. What was typed must still come back unchanged.
      EXPECT_EQ(opened.fields, saved.fields);
      EXPECT_NE(opened.grid, saved.grid);
    }
    // A plan just opened counts as unchanged, which lets the exit below go through without a
    // question.
    EXPECT_FALSE(Form().InputsChanged());
    Press("E&xit to Menu");
    ProcessDeletions();
  }
  // GoogleTest evaluates the text after << when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(ui.messages().empty()) << ui.messages().front().text;
}

// The mortgage's lists and dialogs go into the plan by the command line's
// names and come back from it; the command line runs the plan the screen saved
// to the same grid and figures.
TEST_F(PlanScreensTest, AMortgagePlanKeepsItsListsAndDialogsForTheScreenAndTheCommandLine) {
  Start();
  OpenFromMenu("Canadian");
  GiveMortgageChoices();
  const std::string file = Absolute("House.zpl");
  ui.QueueFile(file);
  CtrlS();
  const PlanReading saved = ReadPlanFile(file);
  ASSERT_TRUE(saved.plan) << saved.problem;
  // The file holds neutral values in place of the screen's captions: the date 1/31/2027 becomes
  // 2027-01-31, "      2 Weeks" becomes 2Weeks, and the amount typed as 2500.50 becomes 2500.5.
  EXPECT_EQ(saved.plan->options, (PlanEntries{{"kind", "mortgage"}, {"view", "all"}, {"first-payment", "2027-01-31"}}));
  EXPECT_EQ(saved.plan->runs.front(), (PlanEntries{{"principal", "120000"},
                                                   {"rate", "6"},
                                                   {"term", "10"},
                                                   {"compounding", "Semiannual"},
                                                   {"frequency", "2Weeks"},
                                                   {"days", "364"},
                                                   {"extra", "2:1000,5:2500.5"}}));
  Press("E&xit to Menu");
  ProcessDeletions();
  state.TodayText = "6/1/2026";  // another day: the plan brings its own first payment

  navigator->OpenPlan(file);
  ProcessDeletions();
  ASSERT_NE(navigator->CurrentScreen(), nullptr);
  EXPECT_TRUE(ui.messages().empty()) << ui.messages().front().text;
  EXPECT_EQ(Form().findChild<QComboBox*>("Comperiod")->currentText(), "   Semiannual");
  EXPECT_EQ(Form().findChild<QComboBox*>("FreqPmt")->currentText(), "      2 Weeks");
  EXPECT_EQ(Form().Control<QPushButton>("MDateNumber").text(), "&View payment No.");
  // The state keeps the number of the chosen button, here IRFactor2, where the file keeps the 364
  // days it stands for.
  EXPECT_EQ(state.DayCountChoice, 2);
  EXPECT_EQ(state.AdditionalPaymentCount, 2);
  // Worked out apart from the program: a = 1 + 0.06 / 2; the two-week rate
  // i = a^(2/26) - 1 = 0.00227634 (8 decimals); the monthly payment over 120
  // months at a^(2/12) - 1 with V = a^-20, times 12/26, is 612.83625 a payment.
  // Payment 1: interest 120000 i = 273.16, principal 339.68. Payment 27, the
  // first of year 2, two weeks short of a year on, carries the 1,000.00 more;
  // payment 105, the first of year 5, the 2,500.50 more.
  const auto cell = [this](int row, int column) { return Form().Grid().Text(row, column).trimmed().toStdString(); };
  EXPECT_EQ(Form().findChild<QLabel*>("PeriodicR")->text().toStdString(), "0.00227634");
  EXPECT_EQ(cell(1, 0), "1/31/2027");
  EXPECT_EQ(cell(1, 1), "273.16");
  EXPECT_EQ(cell(1, 2), "339.68");
  EXPECT_EQ(cell(1, 3), "119,660.32");
  // Payment 27 comes 26 periods of 14 days after the first: 364 days from 31 January 2027 is 30
  // January 2028.
  EXPECT_EQ(cell(27, 0), "1/30/2028");
  EXPECT_EQ(cell(27, 1), "252.47");
  // The balance before this payment is 110,912.50. Interest on it is 252.47, which leaves 360.36
  // of the regular payment, and the additional 1,000.00 makes 1,360.36.
  EXPECT_EQ(cell(27, 2), "1,360.36");
  EXPECT_EQ(cell(27, 3), "109,552.14");
  // 104 periods are 1,456 days. Four years with one leap day are 1,461, so the date falls five
  // days before 31 January 2031.
  EXPECT_EQ(cell(105, 0), "1/26/2031");
  // Without the additional 2,500.50 this payment brings 433.00 of principal.
  EXPECT_EQ(cell(105, 2), "2,933.50");
  EXPECT_EQ(cell(105, 3), "76,067.74");

  // The comparison with the command line runs when the variable is set. The checks of the screen
  // above have been made by then, though the test is reported as skipped.
  const char* cli = std::getenv("ZEPHORA_CLI");
  if (cli == nullptr) {
    GTEST_SKIP() << "ZEPHORA_CLI names the command line to run the plan with";
  }
  QProcess run;
  // The arguments go to the program as a list without a shell, so blanks in the path need no
  // quoting.
  run.start(QString::fromLocal8Bit(cli), {"plan", QString::fromStdString(file)});
  ASSERT_TRUE(run.waitForFinished(60000));
  EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
  // Builds the text the command line is expected to print. The heading row is left out, and tabs
  // stand between the cells, not after the last one as in Take.
  std::string shown;
  for (int r = 1; r < Form().Grid().Rows(); ++r) {
    std::string row;
    for (int c = 0; c < Form().Grid().Columns(); ++c) {
      row += (c > 0 ? "\t" : "") + Form().Grid().Text(r, c).toStdString();
    }
    shown += row + "\n";
  }
  while (shown.ends_with("\t\t\t\t\t\n")) shown.erase(shown.size() - 6);  // the empty rows below the table
  // One blank line parts the table from the figures below it, each of which is printed as its
  // label's object name, a tab and the text shown.
  shown += "\n";
  for (const char* box : {"InDays", "PeriodicR", "NumPmtsYear", "EndMortYear", "InMonthPI", "AllPayments", "TotSavd"}) {
    shown += std::string(box) + "\t" + Form().findChild<QLabel*>(box)->text().toStdString() + "\n";
  }
  EXPECT_EQ(run.readAllStandardOutput().toStdString(), shown);
}

TEST_F(PlanScreensTest, AMortgagePlanValueTheScreenRefusesIsNamedAndLeftAtItsDefault) {
  // Mixes values the screen takes with values it refuses. 30 February is no date, and year 40 lies
  // beyond the term of 10 years, while the frequency and the pair 3:500 are good.
  WriteText("Odd.zpl", R"({"format": "zephora-plan", "version": 1, "calculator": "mortgage",
    "options": {"first-payment": "2027-02-30"},
    "inputs": {"principal": "100000", "term": "10", "compounding": "Daily", "frequency": "1Week", "days": "366",
               "extra": "3:500,40:900"}})");
  Start();
  navigator->OpenPlan(Absolute("Odd.zpl"));
  ProcessDeletions();
  ASSERT_NE(navigator->CurrentScreen(), nullptr);
  std::vector<std::string> messages;
  for (const auto& message : ui.messages()) messages.push_back(message.text);
  // The comparison fixes the order too: the option comes first, then the refused inputs. Each
  // refusal has its own message, and none of them stops the rest of the plan from loading.
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "The plan's first-payment \"2027-02-30\" is not what the screen takes; it keeps what it held.",
                "The plan's compounding \"Daily\" is not what the screen takes; it keeps what it held.",
                "The plan's days \"366\" is not what the screen takes; it keeps what it held.",
                "The plan's additional payment \"40:900\" was not taken: Year number does not exist.",
            }));
  EXPECT_EQ(Form().findChild<QComboBox*>("Comperiod")->currentText(), "      Monthly");
  EXPECT_EQ(Form().findChild<QComboBox*>("FreqPmt")->currentText(), "      1 Week");
  // The caption offers the date view, which means that payment numbers are shown: the refused date
  // did not switch the view.
  EXPECT_EQ(Form().Control<QPushButton>("MDateNumber").text(), "&View payment date");
  EXPECT_EQ(state.DateView, 0);
  EXPECT_EQ(state.DayCountChoice, 1);  // 365
  // The list of additional payments is taken pair by pair, so 3:500 stays although 40:900 beside
  // it was refused.
  EXPECT_EQ(state.AdditionalPaymentCount, 1);
  EXPECT_EQ(state.AdditionalPayments(2, 3), Currency(500));
}

TEST_F(PlanScreensTest, LeavingChangedInputsAsksWhetherToSaveThem) {
  Start();
  OpenFromMenu("CapReq");
  Press("E&xit to Menu");  // nothing changed: nothing asked
  ProcessDeletions();
  EXPECT_TRUE(ui.questions().empty());

  OpenFromMenu("CapReq");
  // A QPointer turns null when its widget is destroyed, so the later comparisons do not work with
  // the address of a deleted screen.
  QPointer<QWidget> screen = navigator->CurrentScreen();
  Type("InLumpInv", "50000");
  ui.QueueYesNoCancel(YesNoCancel::Cancel);
  Press("E&xit to Menu");
  ProcessDeletions();
  ASSERT_EQ(ui.questions().size(), 1u);
  EXPECT_EQ(ui.questions().back().text, "The inputs have changed. Save them as a plan?");
  EXPECT_EQ(navigator->CurrentScreen(), screen.data()) << "Cancel stays on the screen";

  // Yes alone does not let the screen go: the save has to succeed as well, and here it ends at the
  // file chooser.
  ui.QueueYesNoCancel(YesNoCancel::Yes);
  ui.QueueFile(std::nullopt);  // and then the file chooser is cancelled
  Press("E&xit to Menu");
  ProcessDeletions();
  EXPECT_EQ(navigator->CurrentScreen(), screen.data()) << "an unsaved Yes stays on the screen";

  const std::string file = Absolute("Capital.zpl");
  ui.QueueYesNoCancel(YesNoCancel::Yes);
  ui.QueueFile(file);
  Press("E&xit to Menu");
  ProcessDeletions();
  EXPECT_EQ(navigator->CurrentScreen(), nullptr);
  const PlanReading reading = ReadPlanFile(file);
  ASSERT_TRUE(reading.plan) << reading.problem;
  // The file holds the plain figure, without the currency sign or padding of the box.
  EXPECT_EQ(*PlanEntryText(reading.plan->runs.front(), "capital"), "50000");

  navigator->OpenPlan(file);
  // The screen now belongs to a plan file, so the question below names the plan by its file name
  // without the ending.
  Type("InLumpInv", "60000");
  ui.QueueYesNoCancel(YesNoCancel::No);
  Press("E&xit to Menu");
  ProcessDeletions();
  EXPECT_EQ(ui.questions().back().text, "The plan Capital has changed. Save the changes?");
  EXPECT_EQ(navigator->CurrentScreen(), nullptr) << "No leaves without saving";
  // The file is read again to show that No left the saved 50000 in place and did not write the
  // 60000.
  EXPECT_EQ(*PlanEntryText(ReadPlanFile(file).plan->runs.front(), "capital"), "50000");
}

// The mortgage's lists and dialogs count among its inputs: the screen as it
// opens has nothing to save, a choice from a list has.
TEST_F(PlanScreensTest, AMortgageListChoiceIsAChangedInput) {
  Start();
  OpenFromMenu("Canadian");
  EXPECT_FALSE(Form().InputsChanged());
  Press("E&xit to Menu");
  ProcessDeletions();
  EXPECT_TRUE(ui.questions().empty());
  EXPECT_EQ(navigator->CurrentScreen(), nullptr);

  OpenFromMenu("Canadian");
  // One choice from a list, with nothing typed, is enough to make the inputs count as changed.
  Pick("Comperiod", "       Annual");
  EXPECT_TRUE(Form().InputsChanged());
  ui.QueueYesNoCancel(YesNoCancel::No);
  Press("E&xit to Menu");
  ProcessDeletions();
  // Exactly one question in the whole test: the first exit, from an untouched screen, asked
  // nothing.
  ASSERT_EQ(ui.questions().size(), 1u);
  EXPECT_EQ(ui.questions().back().text, "The inputs have changed. Save them as a plan?");
}

TEST_F(PlanScreensTest, CtrlOOpensAPlanOfAnotherCalculatorInItsMode) {
  // The calculator is named mortgage, and the kind among the options turns its screen into the
  // loan one.
  WriteText("Loan.zpl", R"({"format": "zephora-plan", "version": 1, "calculator": "mortgage",
    "options": {"kind": "loan", "view": "all"}, "inputs": {"principal": "9000", "rate": "8", "term": "36"}})");
  Start();
  OpenFromMenu("Savings");
  ui.QueueFile(Absolute("Loan.zpl"));
  // The savings screen is untouched, so no answer to a save question is queued.
  CtrlO();
  EXPECT_EQ(ui.fileRequests().back().job, FileJob::Open);
  EXPECT_EQ(navigator->CurrentScreen()->objectName(), "MortgageCalc");
  EXPECT_EQ(state.LoanKind, 2);
  EXPECT_EQ(state.ScreenMode, 2);
  // Showing every payment comes from the view "all" in the file.
  EXPECT_TRUE(Form().findChild<QRadioButton*>("Option1")->isChecked());
  EXPECT_EQ(Form().windowTitle().toStdString(), "Personal Loan Tables - Loan");
  // 36 monthly payments of a 9,000.00 loan at 8 %: the first month's interest is
  // 9000 * 0.08 / 12 = 60.00 of a payment of 282.03 (9000 r / (1 - (1 + r)^-36), r = 0.08 / 12).
  EXPECT_EQ(Form().Grid().Text(1, 1).trimmed().toStdString(), "60.00");
  // The rest of the first payment is principal: 282.03 less 60.00.
  EXPECT_EQ(Form().Grid().Text(1, 2).trimmed().toStdString(), "222.03");
  // The last of the 36 payments brings the balance to exactly zero, shown without a leading digit.
  EXPECT_EQ(Form().Grid().Text(36, 3).trimmed().toStdString(), ".00");
}

TEST_F(PlanScreensTest, APlanThatCannotBeOpenedChangesNothing) {
  struct Bad {
    const char* name;
    const char* text;
    const char* message;
  };
  // Each text fails at a different point: it breaks off in the middle, it has a higher plan
  // version, it names an unknown calculator, or it gives an option a value outside the permitted
  // ones.
  const Bad bad[] = {
      {"Cut.zpl", R"({"format": "zephora-plan", "version": 1, "calcul)",
       "The plan Cut.zpl was not opened: it is damaged (not a readable plan)."},
      {"Newer.zpl", R"({"format": "zephora-plan", "version": 2, "calculator": "capital", "inputs": {}})",
       "The plan Newer.zpl was not opened: it was saved by a newer version of Zephora (plan version 2); this "
       "version reads plan version 1."},
      {"Lottery.zpl", R"({"format": "zephora-plan", "version": 1, "calculator": "lottery", "inputs": {}})",
       "The plan Lottery.zpl was not opened: it is for a calculator this version does not have: \"lottery\"."},
      {"Mode.zpl", R"({"format": "zephora-plan", "version": 1, "calculator": "invest", "options": {"mode": "x"},
        "inputs": {}})",
       "The plan Mode.zpl was not opened: it is damaged (mode is planning or compare, not x)."},
  };
  Start();
  OpenFromMenu("CapReq");
  Type("InLumpInv", "70000");
  Press("&Calculate");
  // Taken after the calculation, so that the picture covers results as well as the typed figure.
  const Picture before = Take();
  QPointer<QWidget> screen = navigator->CurrentScreen();
  for (const auto& b : bad) {
    WriteText(b.name, b.text);
    // The typed capital has not been saved, so each pass queues No for the save question and then
    // the file to open. Even after that No, a failed opening has to leave the inputs and the
    // results as they were.
    ui.QueueYesNoCancel(YesNoCancel::No);
    ui.QueueFile(Absolute(b.name));
    CtrlO();
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back().text, b.message);
    EXPECT_EQ(navigator->CurrentScreen(), screen.data());
    EXPECT_EQ(Take(), before);
  }
}

TEST_F(PlanScreensTest, ARefusedTextIsNamedAndUnknownKeysSurviveTheNextSave) {
  // Holds three unknown names, one at each level: note at the top, shade among the options and
  // colour among the inputs. They are passed over without a message, so the single message below
  // is about the rate with the comma.
  WriteText("Odd.zpl", R"({"format": "zephora-plan", "version": 1, "calculator": "capital", "note": ["kept", 1],
    "options": {"shade": "dark"}, "inputs": {"capital": "80000", "rate": "6,5", "colour": "blue"}})");
  Start();
  navigator->OpenPlan(Absolute("Odd.zpl"));
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages().back().text,
            "The plan's rate \"6,5\" is not what the field takes; the field keeps what it held.");
  const PlanReading opened = ReadPlanFile("Odd.zpl");
  Type("InLumpInv", "90000");
  CtrlS();  // saved where it came from, without asking
  EXPECT_TRUE(ui.fileRequests().empty());
  const PlanReading saved = ReadPlanFile("Odd.zpl");
  ASSERT_TRUE(saved.plan) << saved.problem;
  // An unknown value is kept as JSON text, not as its exact characters: the blank after the comma
  // in the source is gone.
  EXPECT_EQ(saved.plan->unknownKeys, (PlanEntries{{"note", R"(["kept",1])"}}));
  // The capital typed just before Ctrl+S is in the file, although no step of the test leaves the
  // field first.
  EXPECT_EQ(*PlanEntryText(saved.plan->runs.front(), "capital"), "90000");
  // A field or an option of another version is written back as it was.
  const std::string* colour = PlanEntryText(saved.plan->runs.front(), "colour");
  // The lookup gives a null pointer for a key that is not there, so the test stops here before
  // reading through it.
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(*colour, "blue");
  const std::string* shade = PlanEntryText(saved.plan->options, "shade");
  ASSERT_NE(shade, nullptr);
  EXPECT_EQ(*shade, "dark");
}

TEST_F(PlanScreensTest, TheMainMenuOpensAPlanAndListsTheRecentOnes) {
  // The entry under runs gives just a name. Cost, value and years carry over from the inputs, so
  // Bond grows at the same rate as Fund.
  WriteText("Growth.zpl", R"({"format": "zephora-plan", "version": 1, "calculator": "growth",
    "inputs": {"name": "Fund", "cost": "1000", "value": "2000", "years": "10"}, "runs": [{"name": "Bond"}]})");
  Start();
  ui.QueueFile(Absolute("Growth.zpl"));
  navigator->Menu().Button("OpenPlan")->click();
  ProcessDeletions();
  ASSERT_NE(navigator->CurrentScreen(), nullptr);
  EXPECT_EQ(navigator->CurrentScreen()->objectName(), "FindCompoundCalc");
  // Two entries, each doubling in ten years: 2^(1/10) - 1 = 7.177 %.
  EXPECT_EQ(Form().Grid().Text(1, 0).toStdString(), "Fund");
  EXPECT_EQ(Form().Grid().Text(2, 0).toStdString(), "Bond");
  EXPECT_EQ(Form().Grid().Text(2, 4).trimmed().toStdString(), "7.177%");
  Press("E&xit to Menu");
  ProcessDeletions();

  const auto recent = navigator->Menu().RecentPlansList()->actions();
  ASSERT_EQ(recent.size(), 1);
  ASSERT_TRUE(ui.messages().empty()) << ui.messages().front().text;
  // The caption is the place in the list, marked as the shortcut key, followed by the file name
  // without its ending.
  EXPECT_EQ(recent.front()->text(), "&1 Growth");
  EXPECT_EQ(ReadFile("Display.zpf"), "plan=" + Absolute("Growth.zpl") + "\n");

  // Ctrl+O on the menu, and a plan that cannot be opened leaves the menu in front.
  WriteText("Bad.zpl", "{");
  ui.QueueFile(Absolute("Bad.zpl"));
  navigator->Menu().activateWindow();
  // The calculator screen was in front before, so the menu needs the keyboard back before it can
  // receive Ctrl+O.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&navigator->Menu()));
  QTest::keyClick(&navigator->Menu(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(navigator->CurrentScreen(), nullptr);
  ASSERT_FALSE(ui.messages().empty());
  EXPECT_EQ(ui.messages().back().text, "The plan Bad.zpl was not opened: it is damaged (not a readable plan).");
  // A plan that could not be opened is not added to the recent ones.
  EXPECT_EQ(navigator->Menu().RecentPlansList()->actions().size(), 1);

  recent.front()->trigger();  // a recent plan opens again
  ProcessDeletions();
  ASSERT_NE(navigator->CurrentScreen(), nullptr);
  EXPECT_EQ(Form().windowTitle().toStdString(), "Find Annual Compound Rate - Growth");
}

// A plan moved or deleted since it was opened leaves the list with its
// message; a plan that is there but damaged stays, to be mended.
TEST_F(PlanScreensTest, ARecentPlanThatIsGoneLeavesTheList) {
  WriteText("Bad.zpl", "{");
  // Lists three plans in three conditions: Gone.zpl is not written at all, Bad.zpl is cut short,
  // and Kept.zpl can be read.
  WriteText("Display.zpf",
            "plan=" + Absolute("Gone.zpl") + "\nplan=" + Absolute("Bad.zpl") + "\nplan=" + Absolute("Kept.zpl") + "\n");
  WriteText("Kept.zpl", R"({"format": "zephora-plan", "version": 1, "calculator": "growth",
    "inputs": {"name": "Fund", "cost": "1000", "value": "2000", "years": "10"}})");
  Start();
  // Reads the menu anew at each call, because the list changes during the test.
  const auto captions = [this] {
    std::vector<std::string> texts;
    for (QAction* item : navigator->Menu().RecentPlansList()->actions()) texts.push_back(item->text().toStdString());
    return texts;
  };
  // Starting does not check whether the files exist: the missing plan stays listed until someone
  // picks it.
  ASSERT_EQ(captions(), (std::vector<std::string>{"&1 Gone", "&2 Bad", "&3 Kept"}));

  navigator->Menu().RecentPlansList()->actions().at(0)->trigger();
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages().back().text,
            "The plan Gone.zpl was not opened: it cannot be opened (No such file or directory).");
  EXPECT_EQ(navigator->CurrentScreen(), nullptr);
  // The numbers go by position, so Bad moves up from 2 to 1 once Gone has left.
  EXPECT_EQ(captions(), (std::vector<std::string>{"&1 Bad", "&2 Kept"}));
  // The shortened list is already in the file at this point, without waiting for the program to
  // close.
  EXPECT_EQ(ReadFile("Display.zpf"), "plan=" + Absolute("Bad.zpl") + "\nplan=" + Absolute("Kept.zpl") + "\n");

  // The first place now belongs to Bad.zpl. Its file exists, so the failed opening adds a message
  // and leaves the list alone.
  navigator->Menu().RecentPlansList()->actions().at(0)->trigger();
  ASSERT_EQ(ui.messages().size(), 2u);
  EXPECT_EQ(ui.messages().back().text, "The plan Bad.zpl was not opened: it is damaged (not a readable plan).");
  EXPECT_EQ(captions(), (std::vector<std::string>{"&1 Bad", "&2 Kept"}));
}

}  // namespace
}  // namespace zephora
