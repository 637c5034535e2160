// Paging through a calculator's Quick Help never moves an example's figures
// off the fields they stand level with: a help of one example pages by whole
// pages, which takes its figures out of sight.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <vector>

#include "gui_fixtures.hpp"
#include "mortgage/mortgage_calc_screen.hpp"

namespace zephora {
namespace {

class MortgageHelpPagingTest : public testing::CalculatorScreenTest<MortgageCalcScreen> {};

TEST_F(MortgageHelpPagingTest, PageDownTakesTheExampleFiguresOutOfSightOrLeavesThemLevel) {
  for (const Int16 kind : {Int16{1}, Int16{2}}) {
    SCOPED_TRACE(kind == 1 ? "mortgage" : "loan");
    state.LoanKind = kind;
    Open();
    Click("MHelp");
    auto* panel = screen->findChild<QPlainTextEdit*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    // The three figures: the first three written lines after the first.
    std::vector<QTextBlock> figures;
    for (QTextBlock block = panel->document()->begin().next(); block.isValid() && figures.size() < 3;
         block = block.next()) {
      if (!block.text().trimmed().isEmpty()) {
        figures.push_back(block);
      }
    }
    ASSERT_EQ(figures.size(), 3U);
    std::vector<int> levels;
    for (const QTextBlock& figure : figures) {
      levels.push_back(panel->cursorRect(QTextCursor(figure)).top());
    }
    QTest::keyClick(panel, Qt::Key_PageDown);
    for (std::size_t f = 0; f < figures.size(); ++f) {
      const int top = panel->cursorRect(QTextCursor(figures[f])).top();
      EXPECT_TRUE(top == levels[f] || top < 0) << "figure " << f + 1 << " at " << top << ", was " << levels[f];
    }
    EXPECT_EQ(ui.beeps(), 0);
    screen.reset();
  }
}

}  // namespace
}  // namespace zephora
