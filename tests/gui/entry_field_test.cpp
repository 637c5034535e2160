// The entry protocol on plain line edits, configured as the other
// calculators configure theirs, and the result grid adapter.
#include "fields/entry_field_widget.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "base/number_text.hpp"
#include "support/scripted_ui.hpp"
#include "widgets/grid_widget.hpp"

namespace zephora {
namespace {

// Each test configures one line edit through Attach, types into it as a user would and then reads
// the text, the stored value, the beeps and the messages. The button beside it is where the
// keyboard goes when the field is left.
class EntryFieldTest : public ::testing::Test {
 protected:
  // The specs name "Other" as the control that Enter moves to, so the button needs that object
  // name. Slots 1, 3, 4 and 7 of InputValues are used below and must fit the dimension given here.
  void SetUp() override {
    state.InputValues.Dimension(8);
    state.CurrencySymbol = "$";
    window = std::make_unique<QWidget>();
    box = new QLineEdit(window.get());
    other = new QPushButton("Other", window.get());
    other->setObjectName("Other");
  }
  // Puts the entry protocol on the line edit and gives it the keyboard. The window has to be
  // active first, since a control in an inactive window does not get the focus. Call it before
  // using field, which is null until then.
  void Attach(FieldSpec spec, bool withReset = true) {
    field = new EntryField(box, std::move(spec), state, ui,
                           withReset ? EntryField::ResetProcedure([this] {
                             // The procedure sets EditFlag itself besides counting. With withReset
                             // false an empty procedure is passed, and the field has to set the
                             // flag on its own.
                             ++resets;
                             state.EditFlag = 1;
                           })
                                     : EntryField::ResetProcedure());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    box->setFocus();
    QApplication::processEvents();
  }
  // Moving the focus away is what makes the field check, store and format its text. Tests
  // therefore call this before they look at the stored value.
  void Leave() {
    other->setFocus();
    QApplication::processEvents();
  }

  // Members are destroyed in reverse order, so the window and its child controls go before the ui
  // and the state that the field works with.
  SessionState state;
  ScriptedUi ui;
  std::unique_ptr<QWidget> window;
  QLineEdit* box = nullptr;
  QPushButton* other = nullptr;
  EntryField* field = nullptr;
  int resets = 0;
};

// One Delete removes the whole formatted text, not a single character, and counts as one reset.
// Leaving the empty field then stores 0 over the 2,500.
TEST_F(EntryFieldTest, DeleteEmptiesTheFieldWhenConfiguredSo) {
  Attach({"InSalary",
          1,
          FieldKind::Money,
          "####,,###.00",
          13,
          KeyFilter::Number,
          false,
          std::nullopt,
          "Other",
          {},
          /*deleteEmpties=*/true});
  state.InputValues[1] = Currency(2500);
  field->ShowStoredValue();
  // The text is padded on the left to the 13 places of the spec: four blanks and the nine
  // characters of $2,500.00.
  EXPECT_EQ(box->text(), "    $2,500.00");
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_EQ(box->text(), "");
  EXPECT_EQ(resets, 1);
  Leave();
  EXPECT_EQ(state.InputValues[1], Currency(0));
}

// Two keys give two resets, as resetOnEveryKey asks, while the text already there is kept.
TEST_F(EntryFieldTest, AnyKeyFieldResetsOnEveryKeyAndStoresNothing) {
  Attach({"InName",
          0,
          FieldKind::Text,
          "",
          0,
          KeyFilter::Any,
          false,
          std::nullopt,
          "Other",
          {},
          false,
          /*resetOnEveryKey=*/true});
  box->setText("Shares");
  QTest::keyClicks(box, "ab");
  EXPECT_EQ(box->text(), "Sharesab");  // a free text is not emptied: the keys go in as typed
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(ui.beeps(), 0);
  Leave();
  EXPECT_EQ(box->text(), "Sharesab");
  // Both resets set EditFlag to 1, so 0 here shows that leaving the field cleared it.
  EXPECT_EQ(state.EditFlag, 0);
}

// Of the three keys the middle one is dropped with a beep; the letters around it pass.
TEST_F(EntryFieldTest, TheQuoteFilterRefusesOnlyTheDoubleQuote) {
  Attach({"OwnerName", 0, FieldKind::Text, "", 0, KeyFilter::NoQuote, false, std::nullopt, "Other", {}});
  QTest::keyClicks(box, "a\"b");
  EXPECT_EQ(box->text(), "ab");
  EXPECT_EQ(ui.beeps(), 1);
}

// KeyFilter::None refuses characters with one beep apiece, but Return is navigation and still
// moves on to the named control.
TEST_F(EntryFieldTest, AFieldThatTakesNoTypingBeepsAtEveryKeyButFollowsEnter) {
  Attach({"MFrequency", 3, FieldKind::Count, "###", 16, KeyFilter::None, false, std::nullopt, "Other", {}});
  QTest::keyClicks(box, "12");
  EXPECT_EQ(box->text(), "");
  EXPECT_EQ(ui.beeps(), 2);
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_TRUE(other->hasFocus());
}

// Twenty nines do not fit in a Currency. The field reports this on leaving, keeps the 700 in the
// state and shows it formatted again in place of what was typed.
TEST_F(EntryFieldTest, NumberBeyondTheCurrencyRangeKeepsTheEarlierValue) {
  Attach({"InLumpInv", 1, FieldKind::Money, "###,,###.00", 13, KeyFilter::Number, false, std::nullopt, "Other", {}});
  state.InputValues[1] = Currency(700);
  field->ShowStoredValue();
  QTest::keyClicks(box, "99999999999999999999");
  Leave();
  EXPECT_EQ(ui.messages().back(), (Message{"Wrong entry, try again", "Help"}));
  EXPECT_EQ(state.InputValues[1], Currency(700));
  EXPECT_EQ(box->text(), "      $700.00");
  EXPECT_EQ(state.EditFlag, 0);
}

// EditFlag is 1 from the first key on, before the field is left. Return then stores the rate as 8,
// not 0.08, and the percent sign follows the 15 padded places.
TEST_F(EntryFieldTest, WithoutAResetProcedureTheFieldSetsEditFlagItself) {
  Attach({"inRate", 7, FieldKind::Rate, "###.00", 15, KeyFilter::Number, false, std::nullopt, "Other", {}},
         /*withReset=*/false);
  QTest::keyClicks(box, "8");
  EXPECT_EQ(state.EditFlag, 1);
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_TRUE(other->hasFocus());
  EXPECT_EQ(state.InputValues[7], Currency(8));
  EXPECT_EQ(box->text(), "           8.00%");
}

TEST_F(EntryFieldTest, PastingTypesTheClipboardThroughTheKeyFilter) {
  // Shift+Insert and Ctrl+V type the clipboard's text key by key: the filter
  // drops what it refuses (one beep for the lot) and a formatted field is
  // emptied first, with its reset, as by any key.
  Attach({"InTerm", 4, FieldKind::Count, "###", 17, KeyFilter::Digit, false, std::nullopt, "Other", {}});
  state.InputValues[4] = Currency(25);
  QApplication::clipboard()->setText("-7x");
  for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier}) {
    SCOPED_TRACE(modifier == Qt::ShiftModifier ? "Shift+Insert" : "Ctrl+V");
    ui.ClearRecords();
    resets = 0;
    state.EditFlag = 0;
    // Each round starts again from the formatted 25 with cleared counters. The first paste
    // replaces that text; the second finds typed text and adds to it, so 7 becomes 77 with one
    // more beep.
    field->ShowStoredValue();
    QTest::keyClick(box, modifier == Qt::ShiftModifier ? Qt::Key_Insert : Qt::Key_V, modifier);
    EXPECT_EQ(box->text(), "7");
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(ui.beeps(), 1);
    QTest::keyClick(box, modifier == Qt::ShiftModifier ? Qt::Key_Insert : Qt::Key_V, modifier);
    EXPECT_EQ(box->text(), "77");
    EXPECT_EQ(ui.beeps(), 2);
  }
  // Nothing was stored during the rounds, which is why ShowStoredValue could bring back the 25;
  // leaving now stores 77.
  Leave();
  EXPECT_EQ(state.InputValues[4], Currency(77));
}

// The formatted text is emptied although the filter then refuses both pasted characters, and the
// two refusals make one beep, where typing them would make two.
TEST_F(EntryFieldTest, AFieldThatTakesNoTypingTakesNoPasteEither) {
  Attach({"MFrequency", 3, FieldKind::Count, "###", 16, KeyFilter::None, false, std::nullopt, "Other", {}});
  box->setText("12");
  QApplication::clipboard()->setText("34");
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box->text(), "");
  EXPECT_EQ(ui.beeps(), 1);
}

TEST_F(EntryFieldTest, ALimitChangedAtRunTimeApplies) {
  Attach({"InTerm",
          4,
          FieldKind::Count,
          "###",
          16,
          KeyFilter::Digit,
          false,
          FieldLimit{40, "Wrong entry, 40 year limit."},
          "Other",
          {}});
  // The limit given to Attach was 40. The message and the stored 480 both come from the new limit,
  // so the field reads its limit when it is left, and a number above it is replaced by the limit.
  field->SetLimit(FieldLimit{480, "Wrong entry, 480 months limit."});
  QTest::keyClicks(box, "500");
  Leave();
  EXPECT_EQ(ui.messages().back(), (Message{"Wrong entry, 480 months limit.", "Help"}));
  EXPECT_EQ(state.InputValues[4], Currency(480));
}

// Row 0 and column 0 of the grid are its headings, which the Qt model keeps outside its cells.
// Model section 0 is therefore grid column 1, and "H1" is the first horizontal heading.
TEST(ResultGrid, HoldsTextsWidthsAndClearsData) {
  ResultGridWidget grid;
  GridRows rows(2100, std::vector<std::string>(8, "1,234.56"));
  rows[0] = {"H0", "H1", "H2", "H3", "H4", "H5", "H6", "H7"};
  grid.SetAll(rows);
  grid.resize(640, 400);
  grid.show();
  QApplication::processEvents();
  EXPECT_EQ(grid.Rows(), 2100);
  EXPECT_EQ(grid.Columns(), 8);
  EXPECT_EQ(grid.Text(2099, 7), "1,234.56");
  EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "H1");
  EXPECT_EQ(grid.model()->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "1,234.56");

  grid.WidenColumn(2, 400);
  EXPECT_EQ(grid.ColumnWidthTwips(2), ResultGridWidget::kDefaultColumnWidthTwips + 400);
  // Section 1 is grid column 2. Twips become pixels at 15 to 1, and adding 7 before the
  // whole-number division rounds to the nearest: 510 twips give 517 / 15 = 34.
  EXPECT_EQ(grid.horizontalHeader()->sectionSize(1), (ResultGridWidget::kDefaultColumnWidthTwips + 400 + 7) / 15);
  grid.SetRowHeightTwips(0, 510);
  EXPECT_EQ(grid.horizontalHeader()->height(), (510 + 7) / 15);

  // Clearing keeps the heading row and empties the rows below it, their column 0 included.
  grid.ClearData();
  EXPECT_EQ(grid.Text(0, 3), "H3");
  EXPECT_EQ(grid.Text(1, 0), "");
  EXPECT_EQ(grid.Text(2099, 7), "");
  grid.SetText(5, 2, "x");
  EXPECT_EQ(grid.Text(5, 2), "x");
  // Cutting the grid from 2100 rows to 25 must keep the cells that remain and the widened column.
  grid.SetRows(25);
  EXPECT_EQ(grid.Rows(), 25);
  EXPECT_EQ(grid.Text(5, 2), "x");
  EXPECT_EQ(grid.ColumnWidthTwips(2), ResultGridWidget::kDefaultColumnWidthTwips + 400);
}

}  // namespace
}  // namespace zephora
