// The shared calculator form driven by a small calculator of its own, so that
// what the form does for every screen shows apart from the planner: controls
// built from the declaration, the standard reset, and each button's verb.
#include "widgets/calculator_form_widget.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "gui_fixtures.hpp"
#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

using testing::RecordingHost;

// Two fields (an amount and a number of years); Calculate writes one grid row
// a year. It can be told to keep its rows through a reset, to have no report
// and to answer with messages.
class TallyCalculator : public Calculator {
 public:
  ScreenId Screen() const override { return ScreenId::FindCompoundCalc; }
  std::string Caption(const SessionState& /*state*/) const override { return "Tally Calculations"; }
  std::vector<FieldSpec> Fields(const SessionState& /*state*/) const override {
    // The number after each name is the field's place in InputValues, the same 1 and 2 that
    // LoadDefaults writes and Calculate reads. "InYears" and "KCalc" near the end name where Tab
    // goes next.
    return {
        {"InAmount", 1, FieldKind::Money, "###,,###.00", 13, KeyFilter::Number, false, std::nullopt, "InYears", {}},
        {"InYears", 2, FieldKind::Count, "###", 17, KeyFilter::Digit, false, std::nullopt, "KCalc", {"5", "10"}},
    };
  }
  void LoadDefaults(SessionState& state) override {
    // The tables are dimensioned first because the two input values are then stored in them.
    DimensionTablesFor(state, Screen());
    state.InputValues[1] = Currency(100);
    state.InputValues[2] = Currency(3);
    // Four rows are the headings plus one blank row for each of the 3 default years, so the grid
    // has its full shape before the first Calculate.
    grid = GridRows(4, {"", ""});
    grid[0] = {"Year", "Amount"};
  }
  void ForgetResults(SessionState& /*state*/) override {
    if (!keepRows) {
      // Starts at row 1 so that the headings in row 0 survive, and blanks the cells without
      // shrinking the grid.
      for (std::size_t r = 1; r < grid.size(); ++r) {
        grid[r] = {"", ""};
      }
    }
  }
  CalcOutcome Calculate(SessionState& state) override {
    const int years = static_cast<int>(ToInt16(state.InputValues[2]));
    // One row more than the years, for the headings: 5 years give 6 rows, the last at index 5.
    // Resizing keeps row 0, and the loop rewrites the rows below it.
    grid.resize(static_cast<std::size_t>(years) + 1);
    for (int y = 1; y <= years; ++y) {
      grid[static_cast<std::size_t>(y)] = {std::to_string(y), "row"};
    }
    // ForgetResults leaves this count alone, so the zero the tests expect after a typed key comes
    // from the form's own reset.
    state.ResultRowCount = static_cast<Int16>(years);
    // The rows are written whatever the outcome holds, so a test can ask for messages and still
    // find a filled grid.
    return outcome;
  }
  GridLayout Grid(const SessionState& /*state*/) const override {
    return {450, {{600, GridAlignment::Centre}, {1500, GridAlignment::Right, GridAlignment::Right}}};
  }
  GridRows GridTexts(const SessionState& /*state*/) const override { return grid; }
  ChartSource Chart(const SessionState& /*state*/) const override { return ChartSource::CompoundGrowth; }
  bool HasReport() const override { return hasReport; }
  bool PrintReport(SessionState& /*state*/, UiServices& ui, PageWriter& printer) override {
    // An answer of "1" counts as the header dialog cancelled. It is checked before the first print
    // call, so a cancelled report leaves no job behind.
    if (ui.AskReportHeader() == "1") {
      return false;
    }
    printer.PrintAt(1, "Tally report");
    printer.EndLine();
    printer.EndDoc();
    return true;
  }
  std::string HelpText(const SessionState& /*state*/) const override { return "How the tally works."; }
  void Release(SessionState& state) override {
    // Counted here and then passed to the base class, so the Exit test sees the ordinary release
    // as well as the number of calls.
    ++releases;
    Calculator::Release(state);
  }

  // Row 0 holds the headings. The rows live in the calculator and not in SessionState, and
  // GridTexts hands out a copy, so a change here shows only once the form asks again.
  GridRows grid;
  bool keepRows = false;
  bool hasReport = true;
  CalcOutcome outcome = CalcOutcome::Done();
  int releases = 0;
};

// The field names must match those in TallyCalculator::Fields, or the form's constructor throws.
// InYears names no control and comes out as a combo box, while InAmount asks for a line edit.
// Positions are in twips.
CalculatorFormDeclaration TallyForm() {
  return {
      "TallyCalc",
      8,
      {
          {"InAmount", " Amount      to tally.", {0, 60, 2000, 480}, {200, 540, 1500, 300}, FieldControl::LineEdit},
          {"InYears", " Years.", {0, 900, 2000, 480}, {200, 1380, 1500, 300}},
      },
      "KGrid",
      {2100, 60, 7000, 5800},
      "KTextBox",
      {{0, 5940, 9480, 420},
       {"KExit", "E&xit to Menu", {150, 6000, 1445, 325}},
       {"KPrinter", "To &Printer", {2250, 6000, 1320, 325}},
       {"KGraphs", "&Show Graph", {4230, 6000, 1410, 325}},
       {"KHelp", "Quick &Help", {6075, 6000, 1365, 325}},
       {"KCalc", "&Calculate", {8100, 6000, 1230, 325}}},
      {
          {ExtraKind::CyanLabel, "Label5", " Choices:", {0, 4000, 2000, 1000}},
          {ExtraKind::Option, "Option1", "Yearly", {150, 4400, 1600, 330}},
      },
  };
}

class CalculatorFormTest : public ::testing::Test {
 protected:
  void Open() {
    // Set before the form is built, because the constructor already formats the amount as $100.00.
    state.CurrencySymbol = "$";
    form = std::make_unique<CalculatorForm>(calculator, TallyForm(), state, ui, host);
    form->show();
    form->activateWindow();
    // Until the window is active, focusWidget() can be null and the keys sent by Type would have
    // no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  QPushButton& Button(const char* name) { return form->Control<QPushButton>(name); }
  void Click(const char* name) { QTest::mouseClick(&Button(name), Qt::LeftButton); }
  void Type(const char* name, const char* keys) {
    form->Field(name).Editor()->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // Keys go to whichever widget holds the focus, not straight to the editor: the line edit of a
    // combo box passes its focus on to the combo box.
    QTest::keyClicks(QApplication::focusWidget(), keys);
  }
  QString Cell(int row, int column) { return form->Grid().Text(row, column); }

  SessionState state;
  ScriptedUi ui;
  RecordingHost host;
  TallyCalculator calculator;  // outlives the form
  // Declared last, so it is destroyed before the state, ui, host and calculator it was built with.
  std::unique_ptr<CalculatorForm> form;
};

TEST_F(CalculatorFormTest, BuildsTheDeclaredControlsWithTheCalculatorsLoad) {
  Open();
  EXPECT_EQ(form->objectName(), "TallyCalc");
  EXPECT_EQ(form->windowTitle(), "Tally Calculations");

  // The declaration chooses the control of each field; both show the load-time text.
  auto* amount = form->findChild<QLineEdit*>("InAmount");
  ASSERT_NE(amount, nullptr);
  // Right-aligned to the 13 characters given in Fields: six spaces and the seven of $100.00. The
  // years are padded to 17 in the same way.
  EXPECT_EQ(amount->text(), "      $100.00");
  auto* years = form->findChild<QComboBox*>("InYears");
  ASSERT_NE(years, nullptr);
  EXPECT_EQ(years->lineEdit()->text(), "                3");
  EXPECT_EQ(years->count(), 2);
  EXPECT_EQ(amount->geometry(), TwipsRect(200, 540, 1500, 300));

  // The grid's shape and headings come from the calculator, widths in twips as given.
  EXPECT_EQ(form->Grid().objectName(), "KGrid");
  EXPECT_EQ(form->Grid().Rows(), 4);
  EXPECT_EQ(form->Grid().Columns(), 2);
  EXPECT_EQ(Cell(0, 1), "Amount");
  EXPECT_EQ(form->Grid().RowHeightTwips(0), 450);
  EXPECT_EQ(form->Grid().ColumnWidthTwips(1), 1500);
  EXPECT_EQ(form->Help().objectName(), "KTextBox");

  // The screen's own controls stand where declared, under the names it gave.
  EXPECT_EQ(form->Control<QLabel>("Label5").text(), " Choices:");
  EXPECT_EQ(form->Control<QRadioButton>("Option1").geometry(), TwipsRect(150, 4400, 1600, 330));
  EXPECT_EQ(Button("KCalc").text(), "&Calculate");
}

TEST_F(CalculatorFormTest, TabGoesDownTheFieldsInTheirOrderAndThenToCalculate) {
  Open();
  form->Field("InAmount").Editor()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // In a combo box the focus may sit on the box itself or on a child within it, so either is
  // accepted.
  EXPECT_TRUE(form->Field("InYears").Control()->isAncestorOf(QApplication::focusWidget()) ||
              form->Field("InYears").Control() == QApplication::focusWidget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &Button("KCalc"));
}

TEST(CalculatorFormDeclaration, AFieldTheCalculatorDoesNotHaveIsRefused) {
  SessionState state;
  ScriptedUi ui;
  RecordingHost host;
  TallyCalculator calculator;
  CalculatorFormDeclaration declaration = TallyForm();
  // Only the name changes, so the exception can come from nothing but the lookup among the
  // calculator's fields.
  declaration.fields[1].name = "InRate";
  EXPECT_THROW(CalculatorForm(calculator, declaration, state, ui, host), std::logic_error);
}

TEST_F(CalculatorFormTest, CalculateShowsTheRowsAndTheOutcomesMessagesInOrder) {
  Open();
  calculator.outcome = CalcOutcome{false, {{"First", "Help"}, {"Second", "Advisory"}}};
  // The first key replaces the formatted 3 instead of adding to it, which is why 5 years are
  // calculated and not 35.
  Type("InYears", "5");
  Click("KCalc");  // leaving the field stores 5 years first
  EXPECT_EQ(form->Grid().Rows(), 6);
  EXPECT_EQ(Cell(5, 0), "5");
  EXPECT_EQ(ui.messages(), (std::vector<Message>{{"First", "Help"}, {"Second", "Advisory"}}));
  EXPECT_EQ(state.ResultRowCount, 5);
}

// The standard reset against what the calculator forgets: a calculator that
// forgets its rows leaves an empty grid; one that keeps them leaves the grid
// untouched, the user's place in it included.
TEST_F(CalculatorFormTest, ATypedKeyForgetsTheResultsTheCalculatorForgets) {
  struct Case {
    bool keepRows;
    const char* cellAfter;
    bool selectionKept;
  };
  // Row 2 reads "2" after calculating the default 3 years. It turns blank when the rows are
  // forgotten and stays "2" when they are kept.
  const Case cases[] = {{false, "", false}, {true, "2", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keepRows ? "keeps rows" : "forgets rows");
    calculator.keepRows = c.keepRows;
    Open();
    Click("KCalc");
    ASSERT_EQ(Cell(2, 0), "2");
    const QModelIndex picked = form->Grid().model()->index(1, 0);
    form->Grid().setCurrentIndex(picked);
    Type("InAmount", "7");
    EXPECT_EQ(Cell(2, 0).toStdString(), c.cellAfter);
    EXPECT_EQ(form->Grid().currentIndex() == picked, c.selectionKept);
    // Zero in both cases: even with the rows still on show, the results count as gone, so Show
    // Graph below answers with its advisory.
    EXPECT_EQ(state.ResultRowCount, 0);
    EXPECT_EQ(state.EditFlag, 1);
    Click("KGraphs");
    EXPECT_EQ(ui.messages().back(), (Message{"No Data to work with. Calculate.", "Advisory"}));
    // Destroys this form before the next round's Open, which would otherwise build the new one
    // while the old still used the same calculator and state.
    form.reset();
  }
}

TEST_F(CalculatorFormTest, ShowGraphOpensTheCalculatorsChart) {
  Open();
  Click("KGraphs");
  // Without a calculation there are no results to draw, so the host is not asked for a chart.
  EXPECT_EQ(host.charts, 0);
  Click("KCalc");
  Click("KGraphs");
  EXPECT_EQ(host.charts, 1);
  EXPECT_EQ(state.ChartSource, ChartSource::CompoundGrowth);
}

TEST_F(CalculatorFormTest, ToPrinterPrintsTheCalculatorsReportOnlyWithResultsAndAHeader) {
  Open();
  Click("KPrinter");
  EXPECT_EQ(ui.messages().back(), (Message{"No data to print. Calculate.", "Help"}));
  // The form looks for results before it asks for a header, so the user is not questioned about a
  // report that cannot be printed.
  EXPECT_EQ(ui.headerRequests(), 0);

  Click("KCalc");
  Click("KPrinter");  // the header dialog cancelled: nothing printed
  EXPECT_EQ(ui.headerRequests(), 1);
  EXPECT_TRUE(ui.printedJobs().empty());

  // With nothing queued the scripted dialog acts as cancelled, as in the step above; a queued
  // header lets PrintReport go on to its one line.
  ui.QueueReportHeader("Tally");
  Click("KPrinter");
  ASSERT_EQ(ui.printedJobs().size(), 1U);
  EXPECT_EQ(ui.printedJobs().front().Text(), "Tally report\n");
}

TEST_F(CalculatorFormTest, ToPrinterDoesNothingForACalculatorWithoutAReport) {
  calculator.hasReport = false;
  Open();
  // Pressed both before and after Calculate: without a report, neither the "No data to print"
  // message nor the header dialog may appear.
  Click("KPrinter");
  Click("KCalc");
  Click("KPrinter");
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(ui.headerRequests(), 0);
  EXPECT_TRUE(ui.printedJobs().empty());
}

TEST_F(CalculatorFormTest, ExitReleasesTheCalculatorAndReturnsToTheMenu) {
  Open();
  Click("KCalc");
  Click("KExit");
  // Exactly one release, read while the form still exists, so it comes from the button and not
  // from the form's destruction.
  EXPECT_EQ(calculator.releases, 1);
  EXPECT_EQ(host.exits, 1);
  EXPECT_EQ(state.ResultRowCount, 0);
  EXPECT_FALSE(state.InputValues.IsDimensioned());
}

}  // namespace
}  // namespace zephora
