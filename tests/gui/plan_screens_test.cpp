// Plans on the calculator screens: what a screen was given, saved with
// Ctrl+S and opened again, gives the same fields, options and grid on every
// calculator in every mode; leaving changed inputs asks whether to save;
// a plan that cannot be opened changes nothing.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/navigator_qt.hpp"
#include "calculator/plan_file.hpp"
#include "gui/gui_fixtures.hpp"
#include "widgets/calculator_form_widget.hpp"

namespace zephora {
namespace {

using testing::InTemporaryDirectory;
using testing::ProcessDeletions;

// What a person sees of a calculator screen.
struct Picture {
  std::string title;
  std::vector<std::string> fields;  // every entry box's text, visible ones only
  std::vector<bool> options;        // every option button's state
  std::vector<std::string> grid;    // the grid's rows, cells joined by tabs
  friend bool operator==(const Picture&, const Picture&) = default;
};

void PrintTo(const Picture& picture, std::ostream* out) {
  *out << picture.title << " |";
  for (const auto& field : picture.fields) *out << " [" << field << "]";
  for (std::size_t r = 0; r < picture.grid.size() && r < 4; ++r) *out << "\n  " << picture.grid[r];
}

class PlanScreensTest : public InTemporaryDirectory {
 public:  // the cases of a table act on the fixture
  void Start() {
    state.CurrencySymbol = "$";
    navigator = std::make_unique<Navigator>(state, ui, [] {});
    navigator->Start();
  }
  CalculatorForm& Form() {
    auto* form = dynamic_cast<CalculatorForm*>(navigator->CurrentScreen());
    EXPECT_NE(form, nullptr);
    return *form;
  }
  void OpenFromMenu(const char* button) {
    navigator->Menu().Button(button)->click();
    QWidget* screen = navigator->CurrentScreen();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
  }
  // Types into a field and leaves it for the Calculate button.
  void Type(const char* field, const char* keys) {
    QWidget* control = Form().findChild<QWidget*>(field);
    ASSERT_NE(control, nullptr) << field;
    control->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), keys);
  }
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
  void Choose(const char* option) {
    auto* button = Form().findChild<QRadioButton*>(option);
    ASSERT_NE(button, nullptr) << option;
    button->click();
  }
  void CtrlS() {
    QTest::keyClick(navigator->CurrentScreen(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
  }
  void CtrlO() {
    QTest::keyClick(navigator->CurrentScreen(), Qt::Key_O, Qt::ControlModifier);
    QApplication::processEvents();
    ProcessDeletions();
  }
  Picture Take() {
    CalculatorForm& form = Form();
    Picture picture{form.windowTitle().toStdString(), {}, {}, {}};
    for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
      if (box->isVisible()) picture.fields.push_back(box->text().toStdString());
    }
    for (QRadioButton* option : form.findChildren<QRadioButton*>()) {
      picture.options.push_back(option->isChecked());
    }
    for (int r = 0; r < form.Grid().Rows(); ++r) {
      std::string row;
      for (int c = 0; c < form.Grid().Columns(); ++c) row += form.Grid().Text(r, c).toStdString() + "\t";
      picture.grid.push_back(row);
    }
    return picture;
  }
  std::string Absolute(const char* name) { return (std::filesystem::current_path() / name).string(); }
  void WriteText(const char* name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

  SessionState state;
  ScriptedUi ui;
  std::unique_ptr<Navigator> navigator;
};

struct RoundTrip {
  const char* button;                          // the main menu's button
  std::function<void(PlanScreensTest&)> give;  // what the person gives the screen
  bool calculated = true;                      // else opening calculates what was never calculated
};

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
    const std::string file = Absolute(("plan" + std::to_string(n) + ".zpl").c_str());
    ui.QueueFile(file);
    CtrlS();
    ASSERT_TRUE(std::filesystem::exists(file));
    ASSERT_FALSE(ui.fileRequests().empty());
    EXPECT_EQ(ui.fileRequests().back().filterText, "Zephora Plan (*.zpl)");
    EXPECT_EQ(ui.fileRequests().back().proposedName,
              Form().windowTitle().toStdString().substr(0, Form().windowTitle().indexOf(" - ")) + ".zpl");
    const Picture saved = Take();
    EXPECT_NE(saved.title.find(" - plan" + std::to_string(n)), std::string::npos) << saved.title;
    EXPECT_FALSE(Form().InputsChanged());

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
      EXPECT_EQ(opened.fields, saved.fields);
      EXPECT_NE(opened.grid, saved.grid);
    }
    EXPECT_FALSE(Form().InputsChanged());
    Press("E&xit to Menu");
    ProcessDeletions();
  }
  EXPECT_TRUE(ui.messages().empty()) << ui.messages().front().text;
}

TEST_F(PlanScreensTest, LeavingChangedInputsAsksWhetherToSaveThem) {
  Start();
  OpenFromMenu("CapReq");
  Press("E&xit to Menu");  // nothing changed: nothing asked
  ProcessDeletions();
  EXPECT_TRUE(ui.questions().empty());

  OpenFromMenu("CapReq");
  QPointer<QWidget> screen = navigator->CurrentScreen();
  Type("InLumpInv", "50000");
  ui.QueueYesNoCancel(YesNoCancel::Cancel);
  Press("E&xit to Menu");
  ProcessDeletions();
  ASSERT_EQ(ui.questions().size(), 1u);
  EXPECT_EQ(ui.questions().back().text, "The inputs have changed. Save them as a plan?");
  EXPECT_EQ(navigator->CurrentScreen(), screen.data()) << "Cancel stays on the screen";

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
  EXPECT_EQ(*PlanEntryText(reading.plan->runs.front(), "capital"), "50000");

  navigator->OpenPlan(file);
  Type("InLumpInv", "60000");
  ui.QueueYesNoCancel(YesNoCancel::No);
  Press("E&xit to Menu");
  ProcessDeletions();
  EXPECT_EQ(ui.questions().back().text, "The plan Capital has changed. Save the changes?");
  EXPECT_EQ(navigator->CurrentScreen(), nullptr) << "No leaves without saving";
  EXPECT_EQ(*PlanEntryText(ReadPlanFile(file).plan->runs.front(), "capital"), "50000");
}

TEST_F(PlanScreensTest, CtrlOOpensAPlanOfAnotherCalculatorInItsMode) {
  WriteText("Loan.zpl", R"({"format": "zephora-plan", "version": 1, "calculator": "mortgage",
    "options": {"kind": "loan", "view": "all"}, "inputs": {"principal": "9000", "rate": "8", "term": "36"}})");
  Start();
  OpenFromMenu("Savings");
  ui.QueueFile(Absolute("Loan.zpl"));
  CtrlO();
  EXPECT_EQ(ui.fileRequests().back().job, FileJob::Open);
  EXPECT_EQ(navigator->CurrentScreen()->objectName(), "MortgageCalc");
  EXPECT_EQ(state.LoanKind, 2);
  EXPECT_EQ(state.ScreenMode, 2);
  EXPECT_TRUE(Form().findChild<QRadioButton*>("Option1")->isChecked());
  EXPECT_EQ(Form().windowTitle().toStdString(), "Personal Loan Tables - Loan");
  // 36 monthly payments of a 9,000.00 loan at 8 %: the first month's interest is
  // 9000 * 0.08 / 12 = 60.00 of a payment of 282.03 (9000 r / (1 - (1 + r)^-36), r = 0.08 / 12).
  EXPECT_EQ(Form().Grid().Text(1, 1).trimmed().toStdString(), "60.00");
  EXPECT_EQ(Form().Grid().Text(1, 2).trimmed().toStdString(), "222.03");
  EXPECT_EQ(Form().Grid().Text(36, 3).trimmed().toStdString(), ".00");
}

TEST_F(PlanScreensTest, APlanThatCannotBeOpenedChangesNothing) {
  struct Bad {
    const char* name;
    const char* text;
    const char* message;
  };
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
  const Picture before = Take();
  QPointer<QWidget> screen = navigator->CurrentScreen();
  for (const auto& b : bad) {
    WriteText(b.name, b.text);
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
  WriteText("Odd.zpl", R"({"format": "zephora-plan", "version": 1, "calculator": "capital", "note": ["kept", 1],
    "inputs": {"capital": "80000", "rate": "6,5", "colour": "blue"}})");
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
  EXPECT_EQ(saved.plan->unknownKeys, (PlanEntries{{"note", R"(["kept",1])"}}));
  EXPECT_EQ(*PlanEntryText(saved.plan->runs.front(), "capital"), "90000");
}

TEST_F(PlanScreensTest, TheMainMenuOpensAPlanAndListsTheRecentOnes) {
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
  EXPECT_EQ(recent.front()->text(), "&1 Growth");
  EXPECT_EQ(ReadFile("Display.zpf"), "plan=" + Absolute("Growth.zpl") + "\n");

  // Ctrl+O on the menu, and a plan that cannot be opened leaves the menu in front.
  WriteText("Bad.zpl", "{");
  ui.QueueFile(Absolute("Bad.zpl"));
  navigator->Menu().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&navigator->Menu()));
  QTest::keyClick(&navigator->Menu(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(navigator->CurrentScreen(), nullptr);
  ASSERT_FALSE(ui.messages().empty());
  EXPECT_EQ(ui.messages().back().text, "The plan Bad.zpl was not opened: it is damaged (not a readable plan).");
  EXPECT_EQ(navigator->Menu().RecentPlansList()->actions().size(), 1);

  recent.front()->trigger();  // a recent plan opens again
  ProcessDeletions();
  ASSERT_NE(navigator->CurrentScreen(), nullptr);
  EXPECT_EQ(Form().windowTitle().toStdString(), "Find Annual Compound Rate - Growth");
}

}  // namespace
}  // namespace zephora
