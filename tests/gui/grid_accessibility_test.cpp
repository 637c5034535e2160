// A calculator screen worked through the accessibility interface only, as a
// screen reader does: every control has a name (a field its label's caption
// on one line, a button its caption without the access-key marker), a
// button is pressed by its action, and the grid is read cell by cell with
// its heading row and column as headers.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/ui_qt.hpp"
#include "growth/growth_screen.hpp"
#include "gui_fixtures.hpp"

namespace zephora {
namespace {

std::string Name(QAccessibleInterface* item) { return item->text(QAccessible::Name).toStdString(); }

// Every control below `root`, depth first; a table's cells are read through
// its table interface.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    if (child == nullptr) continue;
    visit(child);
    if (child->role() != QAccessible::Table) Walk(child, visit);
  }
}

QAccessibleInterface* Find(QAccessibleInterface* root, QAccessible::Role role, const std::string& name) {
  QAccessibleInterface* found = nullptr;
  Walk(root, [&](QAccessibleInterface* item) {
    if (found == nullptr && item->role() == role && (name.empty() || Name(item) == name)) found = item;
  });
  return found;
}

class GrowthAccessibilityTest : public testing::CalculatorScreenTest<GrowthScreen> {
 protected:
  QAccessibleInterface* Screen() { return QAccessible::queryAccessibleInterface(screen.get()); }
  void Press(const std::string& button) {
    QAccessibleInterface* item = Find(Screen(), QAccessible::Button, button);
    ASSERT_NE(item, nullptr) << button;
    ASSERT_NE(item->actionInterface(), nullptr);
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(400);  // the press is animated: the click follows a moment later
  }
};

// An interface Qt handed over: its destructor is Qt's to call, through the
// accessibility cache.
struct ReleaseInterface {
  void operator()(QAccessibleInterface* item) const {
    QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(item));
  }
};
using OwnedInterface = std::unique_ptr<QAccessibleInterface, ReleaseInterface>;

std::vector<OwnedInterface> Owned(const QList<QAccessibleInterface*>& interfaces) {
  std::vector<OwnedInterface> owned;
  for (QAccessibleInterface* item : interfaces) {
    owned.emplace_back(item);
  }
  return owned;
}

TEST_F(GrowthAccessibilityTest, FieldsAndButtonsAreNamedAsTheyRead) {
  Open();
  // A field's name is its label with the blanks that wrap it folded.
  const std::vector<std::string> fields = {"Purchase Cost of your Investment.", "Present or Future Value.",
                                           "Term in Years.", "Optional: Name of your Investment."};
  for (const auto& field : fields) {
    EXPECT_NE(Find(Screen(), QAccessible::EditableText, field), nullptr) << field;
  }
  for (const char* button : {"Calculate", "Show Graph"}) {
    EXPECT_NE(Find(Screen(), QAccessible::Button, button), nullptr) << button;
  }
  // No control goes unnamed.
  Walk(Screen(), [](QAccessibleInterface* item) {
    const auto role = item->role();
    if (role == QAccessible::Button || role == QAccessible::EditableText || role == QAccessible::Table ||
        role == QAccessible::ComboBox || role == QAccessible::RadioButton) {
      EXPECT_FALSE(item->text(QAccessible::Name).trimmed().isEmpty())
          << "role " << role << " of " << (item->object() ? item->object()->objectName().toStdString() : "");
    }
  });
  QAccessibleInterface* help = Find(Screen(), QAccessible::EditableText, "Quick Help");
  ASSERT_NE(help, nullptr);
}

TEST_F(GrowthAccessibilityTest, CalculatePressedAndTheGridReadWithItsHeaders) {
  Open();
  Press("Calculate");
  QAccessibleInterface* grid = Find(Screen(), QAccessible::Table, "Results");
  ASSERT_NE(grid, nullptr);
  QAccessibleTableInterface* table = grid->tableInterface();
  ASSERT_NE(table, nullptr);
  ASSERT_GE(table->rowCount(), 1);
  ASSERT_EQ(table->columnCount(), 5);
  ASSERT_EQ(screen->Grid().Text(1, 1).toStdString(), "5") << "Calculate was not pressed";
  // The default entry doubles in 5 years: 2^(1/5) - 1 = 14.870 %.
  const std::vector<std::string> headings = {"Term in Years", "Cost of Investment", "Current or Future Value",
                                             "Annual Compound", "Total Gain/Loss"};
  const std::vector<std::string> figures = {"5", "$10,000.00", "$20,000.00", "14.870%", "100.00%"};
  for (int column = 0; column < 5; ++column) {
    QAccessibleInterface* cell = table->cellAt(0, column);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Name(cell), figures[static_cast<std::size_t>(column)]) << column;
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    // Qt hands the header cells to the caller, who deletes them.
    const auto columnHeaders = Owned(place->columnHeaderCells());
    ASSERT_EQ(columnHeaders.size(), 1u);
    EXPECT_EQ(Name(columnHeaders.front().get()), headings[static_cast<std::size_t>(column)]) << column;
    const auto rowHeaders = Owned(place->rowHeaderCells());
    ASSERT_EQ(rowHeaders.size(), 1u);
    EXPECT_EQ(Name(rowHeaders.front().get()), "XYZ mutual fund.");
  }
}

TEST(MessageBoxAccessibility, AMessageBoxReadsItsTextAndTitle) {
  QtUi ui;
  std::string read;
  testing::WhenModalShows<QMessageBox>([&read](QMessageBox& box) {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&box);
    for (const auto text : {QAccessible::Name, QAccessible::Value, QAccessible::Description}) {
      read += item->text(text).toStdString() + "|";
    }
    box.accept();
  });
  ui.ShowMessage("All three boxes must contain figures", "Help", MessageIcon::Exclamation);
  EXPECT_NE(read.find("All three boxes must contain figures"), std::string::npos) << read;
  EXPECT_NE(read.find("Help"), std::string::npos) << read;
}

}  // namespace
}  // namespace zephora
