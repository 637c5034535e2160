// What a user meets first on a calculator screen: where the keyboard goes,
// how pasted text enters a field, a figure wider than its field, paging
// through the Quick Help, and where message boxes and the help window open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/number_text.hpp"
#include "desktop/ui_qt.hpp"
#include "gui_fixtures.hpp"
#include "invest/savings_calc_screen.hpp"
#include "paste_routes.hpp"
#include "widgets/forms_qt.hpp"

namespace zephora {
namespace {

using testing::CalculatorScreenTest;
using testing::Paste;
using testing::PasteRoute;
using testing::RouteName;
using testing::WhenModalShows;

class PlannerKeyboardTest : public CalculatorScreenTest<SavingsCalcScreen> {
 protected:
  void SetUp() override { state.ScreenMode = 1; }
  // Runs the planner once with a figure in every field, so that the grid
  // holds results a change of input must throw away.
  void CalculateSomething() {
    Type("InInvest", "1000");
    Type("InRate", "10");
    Type("InTerm", "5");
    Leave("SCalc");
    Click("SCalc");
    ASSERT_TRUE(GridHasData());
  }
};

TEST_F(PlannerKeyboardTest, TheScreenOpensWithTheFocusInItsFirstField) {
  Open();
  EXPECT_EQ(Focused(), "InLumpInv");
  // A digit typed at once goes into that field.
  QTest::keyClicks(QApplication::focusWidget(), "7");
  EXPECT_EQ(Editor("InLumpInv").text(), "7");
}

TEST_F(PlannerKeyboardTest, TabRunsThroughFieldsButtonsAndTheGridOnceAndBack) {
  Open();
  const std::vector<std::string> expected = {"InInvest",    "InIncrRate", "InRate",   "inInflatRate", "InTerm",
                                             "SCalc",       "SHelp",      "SGraphs",  "SPrinter",     "SExit",
                                             "YearSavings", "SGrid",      "InLumpInv"};
  std::vector<std::string> visited;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(Focused());
  }
  EXPECT_EQ(visited, expected);
  // Shift+Tab from the first field goes back to the grid and out of it again.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(Focused(), "SGrid");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(Focused(), "YearSavings");
}

TEST_F(PlannerKeyboardTest, EveryPasteRouteTypesTheTextThroughTheKeyFilter) {
  struct Case {
    QString pasted;
    QString typed;  // what the field then holds
    int beeps;      // one for all the keys the filter dropped
    const char* stored;
    const char* shown;  // on leaving
  };
  const Case cases[] = {
      {"12.5", "12.5", 0, "12.5", "         12.50%"}, {"1,250.00", "1250.00", 1, "1250", "       1250.00%"},
      {"abc12", "12", 1, "12", "         12.00%"},    {"$ 7\r\n", "7", 1, "7", "          7.00%"},
      {"xyz", "", 1, "0", "           .00%"},
  };
  Open();
  for (const PasteRoute route : {PasteRoute::CtrlV, PasteRoute::ShiftInsert, PasteRoute::ContextMenu, PasteRoute::Drop,
                                 PasteRoute::InputMethod}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(RouteName(route)) + " of " + c.pasted.toStdString());
      CalculateSomething();
      Focus("InRate");
      const QString before = Editor("InRate").text();
      ASSERT_TRUE(before.endsWith("%"));
      ui.ClearRecords();
      Paste(route, Combo("InRate"), Editor("InRate"), c.pasted);
      EXPECT_EQ(Editor("InRate").text(), c.typed);  // the formatted text went, as on a first keystroke
      EXPECT_EQ(ui.beeps(), c.beeps);
      EXPECT_FALSE(GridHasData());  // the results went with it
      Leave("SCalc");
      EXPECT_EQ(state.InputValues[3], *ReadCurrency(c.stored));
      EXPECT_EQ(Editor("InRate").text(), c.shown);
    }
  }
}

TEST_F(PlannerKeyboardTest, AnAltLetterNoControlTakesIsRefusedNotTyped) {
  Open();
  Type("InTerm", "1");
  QTest::keyClick(&Combo("InTerm"), Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(Editor("InTerm").text(), "1");
  EXPECT_EQ(ui.beeps(), 1);
}

TEST_F(PlannerKeyboardTest, PastingIntoAFieldBeingTypedAddsAtTheCursor) {
  Open();
  Type("InTerm", "1");
  QApplication::clipboard()->setText("5 years");
  QTest::keyClick(&Combo("InTerm"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Editor("InTerm").text(), "15");
  EXPECT_EQ(ui.beeps(), 1);
}

TEST_F(PlannerKeyboardTest, AMinusInPastedTextStartsANegativeNumberWhereTheFieldTakesOne) {
  Open();
  Focus("InIncrRate");  // takes a minus sign
  QApplication::clipboard()->setText("-2.5");
  QTest::keyClick(&Combo("InIncrRate"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Editor("InIncrRate").text(), "-2.5");
  EXPECT_EQ(ui.beeps(), 0);
  Focus("InRate");  // does not
  QTest::keyClick(&Combo("InRate"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Editor("InRate").text(), "2.5");
  EXPECT_EQ(ui.beeps(), 1);
}

// The leftmost character a line edit shows, once painted.
int FirstVisibleCharacter(QLineEdit& editor) {
  editor.grab();  // lays the text out and scrolls it as painting does
  return editor.cursorPositionAt(QPoint(1, editor.height() / 2));
}
int LastVisibleCharacter(QLineEdit& editor) {
  editor.grab();
  return editor.cursorPositionAt(QPoint(editor.width() - 2, editor.height() / 2));
}

TEST_F(PlannerKeyboardTest, AFigureWiderThanItsFieldShowsWhole) {
  struct Case {
    const char* field;
    const char* typed;
    const char* shown;
    bool smaller;  // shown in a smaller type
  };
  const Case cases[] = {
      {"InLumpInv", "99999999999", "$99,999,999,999.00", true},
      {"InLumpInv", "99999999999.99", "$99,999,999,999.99", true},
      {"InInvest", "1234567.89", "$1,234,567.89", false},
      {"InLumpInv", "12", "       $12.00", false},
  };
  Open();
  const double formSize = screen->font().pointSizeF();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.field, c.typed);
    QLineEdit& editor = Editor(c.field);
    // While typed, with the cursor at its end, the first digit stays in view.
    EXPECT_EQ(FirstVisibleCharacter(editor), 0);
    Leave("SCalc");
    EXPECT_EQ(editor.text(), c.shown);
    const int firstFigure = static_cast<int>(editor.text().indexOf(QRegularExpression("[^ ]")));
    editor.setCursorPosition(static_cast<int>(editor.text().size()));
    EXPECT_LE(FirstVisibleCharacter(editor), firstFigure);
    editor.setCursorPosition(0);
    EXPECT_EQ(LastVisibleCharacter(editor), editor.text().size());
    EXPECT_EQ(editor.font().pointSizeF() < formSize, c.smaller);
  }
  // A short figure after a long one is shown in the form's type again.
  Type("InLumpInv", "5");
  Leave("SCalc");
  EXPECT_EQ(Editor("InLumpInv").font().pointSizeF(), formSize);
}

// The lines of the Quick Help that hold one example value each, top to bottom.
std::vector<QTextBlock> ValueLines(QPlainTextEdit& panel) {
  static const QRegularExpression kValue("^ +-?[0-9,.]+%?$");
  std::vector<QTextBlock> lines;
  for (QTextBlock block = panel.document()->begin(); block.isValid(); block = block.next()) {
    if (kValue.match(block.text()).hasMatch()) {
      lines.push_back(block);
    }
  }
  return lines;
}

TEST_F(PlannerKeyboardTest, QuickHelpPagesByWholeExamplesSoEachValueStaysLevelWithItsField) {
  Open();
  Click("SHelp");
  auto& panel = *screen->findChild<QPlainTextEdit*>("STextBox");
  ASSERT_TRUE(panel.hasFocus());
  const std::vector<QTextBlock> values = ValueLines(panel);
  constexpr int kFields = 6;
  constexpr int kExamples = 5;
  ASSERT_EQ(values.size(), static_cast<std::size_t>(kFields * kExamples));
  const auto heightOf = [&panel](const QTextBlock& block) { return panel.cursorRect(QTextCursor(block)).top(); };
  std::vector<int> levels;
  for (int v = 0; v < kFields; ++v) {
    levels.push_back(heightOf(values[static_cast<std::size_t>(v)]));
  }
  for (int example = 1; example < kExamples; ++example) {
    QTest::keyClick(&panel, Qt::Key_PageDown);
    for (int v = 0; v < kFields; ++v) {
      EXPECT_EQ(heightOf(values[static_cast<std::size_t>(example * kFields + v)]), levels[static_cast<std::size_t>(v)])
          << "example " << example + 1 << ", value " << v + 1;
    }
  }
  // And back up, example by example, to the first.
  for (int example = kExamples - 2; example >= 0; --example) {
    QTest::keyClick(&panel, Qt::Key_PageUp);
    EXPECT_EQ(heightOf(values[static_cast<std::size_t>(example * kFields)]), levels[0]) << "example " << example + 1;
  }
  // Paging on from the last example reaches the end marker.
  for (int i = 0; i < 10; ++i) {
    QTest::keyClick(&panel, Qt::Key_PageDown);
  }
  EXPECT_EQ(panel.verticalScrollBar()->value(), panel.verticalScrollBar()->maximum());
  EXPECT_EQ(ui.beeps(), 0);
}

// A window of the program with one button that had the keyboard.
class OwnerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = std::make_unique<QWidget>();
    owner->setProperty(kFullScreenProperty, true);  // it stands for the program's screen
    owner->resize(632, 424);
    QRect place(QPoint(0, 0), owner->size());
    // Away from the display's centre, where a box without an owner opens.
    place.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center() + QPoint(40, 30));
    owner->move(place.topLeft());
    button = new QPushButton("Go", owner.get());
    new QLineEdit(owner.get());
    owner->show();
    owner->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(owner.get()));
    button->setFocus();
  }
  std::unique_ptr<QWidget> owner;
  QPushButton* button = nullptr;
};

TEST_F(OwnerWindowTest, MessageBoxesOpenCentredOnTheirWindowAndHandTheKeyboardBack) {
  QtUi ui;
  for (const bool question : {false, true}) {
    SCOPED_TRACE(question ? "question" : "message");
    QPoint centre;
    WhenModalShows<QMessageBox>([&centre](QMessageBox& box) {
      centre = box.geometry().center();
      box.button(box.standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)->click();
    });
    if (question) {
      EXPECT_TRUE(ui.AskYesNo("Print in Color.", "Printer"));
    } else {
      ui.ShowMessage("No Data to work with. Calculate.", "Advisory", MessageIcon::Information);
    }
    // Centred within a few pixels (the box settles its size as it shows);
    // the display's centre, where a box without its window opens, is 70 away.
    EXPECT_LE((centre - owner->geometry().center()).manhattanLength(), 8);
    // The window is active again with the keyboard where it was.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == button; }, 2000));
    EXPECT_EQ(QApplication::activeWindow(), owner.get());
  }
}

TEST_F(OwnerWindowTest, TheHelpWindowOpensCentredOnTheWindowThatAskedForIt) {
  // Near enough the display's centre for the help window to fit around it.
  owner->move(owner->pos() - QPoint(30, 20));
  QtUi ui;
  ui.ShowHelp(kHowToUseHelpPage);
  QTextBrowser* help = ui.HelpWindow();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  EXPECT_LE((help->geometry().center() - owner->geometry().center()).manhattanLength(), 8);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(help->geometry()));
}

}  // namespace
}  // namespace zephora
