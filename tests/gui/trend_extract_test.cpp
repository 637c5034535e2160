// The extract dialog's boxes, their checks and its Quick Help.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "base/dates.hpp"
#include "support/scripted_ui.hpp"
#include "trend/extract_dialog.hpp"
#include "trend/sort_extract.hpp"
#include "trend/trend_model.hpp"

namespace zephora {
namespace {

// Fixture for the extract dialog: 25 weekly records, latest first, each with its own record number
// as its value. After an extract, the value in a row therefore tells which old record landed
// there. The dialog works on state and reports through ui.
class TrendExtractTest : public ::testing::Test {
 protected:
  // Also called by a test itself, once for each case, so it has to set up state and dialog afresh.
  // It does not clear what ui has recorded.
  void SetUp() override {
    state.CurrencySymbol = "$";
    InitialTrendReset(state);
    for (int r = 1; r <= 25; ++r) {
      state.WorkTable(0, r) = static_cast<Int16>(r);
      state.WorkTable(1, r) = AddDays(*DateFromCivil(1998, 5, 29), -7 * (r - 1));
      state.WorkTable(2, r) = static_cast<double>(r);
    }
    state.RecordCount = 25;
    dialog = std::make_unique<ExtractDialog>(state, ui);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }
  // A real mouse click, because entering a box by mouse empties it, while entering by Tab keeps
  // the number until the first key.
  void Click(QWidget& box) {
    QTest::mouseClick(&box, Qt::LeftButton);
    QApplication::processEvents();
  }
  // Moves the focus to the Cancel button without pressing it. Losing the focus is what makes a box
  // check, round and pad its number.
  void Leave() {
    dialog->Button("ExitExtract").setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }

  SessionState state;
  ScriptedUi ui;
  std::unique_ptr<ExtractDialog> dialog;
};

// Numbers are padded to four places in the boxes, hence three blanks before 1 and two before 25.
TEST_F(TrendExtractTest, OpensWithTheFirstAndLastRecordNumbers) {
  EXPECT_EQ(dialog->windowTitle(), "Extract");
  EXPECT_EQ(dialog->LowRecNo().text(), "   1");
  EXPECT_EQ(dialog->HighRecNo().text(), "  25");
  EXPECT_EQ(state.ExtractLow, 1);
  EXPECT_EQ(state.ExtractHigh, 25);
  EXPECT_FALSE(dialog->HelpBoxE().isVisible());
}

// The low box is checked against 1 and the last record, the high box against the current low
// number and the last record. So 5 is refused as the high number once the low one is 10, and the
// message then names 10 as its lower limit. A refused number goes back to what stood there before.
TEST_F(TrendExtractTest, NumbersOutsideTheRecordsArePutBack) {
  struct Case {
    const char* low;   // typed into the low box, or nullptr
    const char* high;  // typed into the high box, or nullptr
    std::string lowAfter;
    std::string highAfter;
    std::vector<Message> messages;
  };
  const std::vector<Case> kCases = {
      {"30", nullptr, "   1", "  25", {{" Must be between 1 and  25", "Help"}}},
      {"0", nullptr, "   1", "  25", {{" Must be between 1 and  25", "Help"}}},
      {"7", nullptr, "   7", "  25", {}},
      {"10", "5", "  10", "  25", {{" Must be between  10 and  25", "Help"}}},
      {"10", "26", "  10", "  25", {{" Must be between  10 and  25", "Help"}}},
      {"3", "7", "   3", "   7", {}},
      {nullptr, "2.5", "   1", "   3", {}},  // the mask rounds half away from nought
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.low ? c.low : "-") + " / " + (c.high ? c.high : "-"));
    // Gives each case a new dialog, so a number left by one does not move the limits of the next.
    SetUp();
    if (c.low != nullptr) {
      Click(dialog->LowRecNo());
      EXPECT_EQ(dialog->LowRecNo().text(), "") << "a click empties the box";
      QTest::keyClicks(&dialog->LowRecNo(), c.low);
      Leave();
    }
    if (c.high != nullptr) {
      Click(dialog->HighRecNo());
      QTest::keyClicks(&dialog->HighRecNo(), c.high);
      Leave();
    }
    EXPECT_EQ(dialog->LowRecNo().text().toStdString(), c.lowAfter);
    EXPECT_EQ(dialog->HighRecNo().text().toStdString(), c.highAfter);
    EXPECT_EQ(ui.messages(), c.messages);
    // The ui is not rebuilt by SetUp, so its messages are cleared here before the next case.
    ui.ClearRecords();
  }
}

// Walks the dialog by keyboard alone. Records 4 to 9 are kept, 9 - 4 + 1 = 6 of them, and
// renumbered from 1: the value 4 is now in row 1, and row 6 has the number 6.
TEST_F(TrendExtractTest, TheFirstKeyReplacesTheNumberAndEnterMovesOn) {
  dialog->LowRecNo().setFocus(Qt::TabFocusReason);
  QTest::keyClicks(&dialog->LowRecNo(), "4");
  EXPECT_EQ(dialog->LowRecNo().text(), "4");
  QTest::keyClicks(&dialog->LowRecNo(), "x");
  EXPECT_EQ(ui.beeps(), 1);
  QTest::keyClick(&dialog->LowRecNo(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), &dialog->HighRecNo());
  EXPECT_EQ(dialog->LowRecNo().text(), "   4");
  EXPECT_EQ(state.ExtractLow, 4);
  QTest::keyClicks(&dialog->HighRecNo(), "9");
  QTest::keyClick(&dialog->HighRecNo(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "ExtractOk");
  EXPECT_EQ(state.ExtractHigh, 9);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(state.RecordCount, 6);
  EXPECT_EQ(CellNumber(state.WorkTable(2, 1)), 4);
  EXPECT_EQ(CellNumber(state.WorkTable(0, 6)), 6);
  EXPECT_EQ(state.DatabaseTitle, "Extracted");
  EXPECT_EQ(state.CurrentFileName, "Extract.zph");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// The paste goes in key by key: the 1 replaces the padded number, the comma is refused with a
// beep, and the 2 follows.
TEST_F(TrendExtractTest, APasteReplacesTheNumberAsTheFirstKeyDoes) {
  dialog->LowRecNo().setFocus(Qt::TabFocusReason);
  QApplication::clipboard()->setText("1,2");
  QTest::keyClick(&dialog->LowRecNo(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(dialog->LowRecNo().text(), "12");
  EXPECT_EQ(ui.beeps(), 1);  // for the comma
  Leave();
  EXPECT_EQ(state.ExtractLow, 12);
}

// The high number goes in first, since the high box would refuse a 5 below a low number of 10. The
// low box looks only at the full range and lets 10 pass, so the inverted pair is caught by the OK
// button.
TEST_F(TrendExtractTest, ALowNumberAboveTheHighOneExtractsNothing) {
  state.DatabaseTitle = "Whole";
  Click(dialog->HighRecNo());
  QTest::keyClicks(&dialog->HighRecNo(), "5");
  Click(dialog->LowRecNo());
  QTest::keyClicks(&dialog->LowRecNo(), "10");
  // click() presses the button without moving the focus to it, so the low number is still being
  // edited when the button acts.
  dialog->Button("ExtractOk").click();
  EXPECT_EQ(ui.messages().back(), kInvertedExtractMessage);
  EXPECT_EQ(state.RecordCount, 25);
  EXPECT_EQ(state.DatabaseTitle, "Whole");
  EXPECT_TRUE(dialog->isVisible()) << "the numbers can be put right";
}

// One button opens and closes the help, and its text names what the next press will do.
TEST_F(TrendExtractTest, QuickHelpOpensAndCloses) {
  auto& help = dialog->Button("HelpBut1");
  help.click();
  EXPECT_EQ(help.text(), "Close &Help");
  EXPECT_TRUE(dialog->HelpBoxE().isVisible());
  EXPECT_TRUE(dialog->HelpBoxE().toPlainText().startsWith("To view a group of records"));
  EXPECT_TRUE(dialog->HelpBoxE().toPlainText().endsWith("The original database in memory is deleted."));
  // It wraps within its box: nothing lies out of sight to the side.
  QApplication::processEvents();
  EXPECT_FALSE(dialog->HelpBoxE().horizontalScrollBar()->isVisible());
  EXPECT_EQ(dialog->HelpBoxE().horizontalScrollBar()->maximum(), 0);
  help.click();
  EXPECT_EQ(help.text(), "Quick &Help");
  EXPECT_FALSE(dialog->HelpBoxE().isVisible());
}

// Compares the title as well as the count, because a completed extract changes both.
TEST_F(TrendExtractTest, CancelChangesNothing) {
  state.DatabaseTitle = "Whole";
  dialog->Button("ExitExtract").click();
  EXPECT_EQ(state.RecordCount, 25);
  EXPECT_EQ(state.DatabaseTitle, "Whole");
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

}  // namespace
}  // namespace zephora
