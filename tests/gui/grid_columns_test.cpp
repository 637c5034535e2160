// A grid never cuts the figures and names a user came for: each column is at
// least as wide as its widest text (a heading's widest word), the screen's
// laid-out width is the least it shows, the user can drag a column wider,
// and the grid scrolls sideways when its columns no longer fit. Forgotten
// results leave the grid's rows and headings in place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "growth/growth_screen.hpp"
#include "gui_fixtures.hpp"
#include "mortgage/mortgage_calc_screen.hpp"
#include "plan401k/plan401k_screen.hpp"
#include "widgets/grid_widget.hpp"

namespace zephora {
namespace {

// The room a data cell's text has in a column this wide: the item margins on
// either side and the grid line at its right.
int CellTextRoom(const ResultGridWidget& grid, int columnWidth) {
  return columnWidth - 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) - 1;
}

// The room a heading's text has in a heading this wide.
int HeadingTextRoom(const ResultGridWidget& grid, int width) {
  return width - 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.horizontalHeader());
}

// Every text of every column shows whole: data cells in the grid's type, the
// heading column in the headers' type, a heading's every word.
void ExpectEveryTextWhole(ResultGridWidget& grid) {
  const QFontMetrics cells(grid.font());
  const QFontMetrics headings(grid.horizontalHeader()->font());
  for (int c = 0; c < grid.Columns(); ++c) {
    const int width = grid.ShownColumnWidth(c);
    EXPECT_GE(width, Twips(grid.ColumnWidthTwips(c))) << "column " << c;
    // A heading laid out with wide gaps shows each part on a line of its own, whole.
    const QStringList lines = grid.Text(0, c).trimmed().split(QRegularExpression(" {3,}"));
    for (const QString& line : lines) {
      for (const QString& part : lines.size() > 1 ? QStringList{line} : line.split(' ', Qt::SkipEmptyParts)) {
        EXPECT_LE(headings.horizontalAdvance(part), HeadingTextRoom(grid, width)) << part.toStdString();
      }
    }
    for (int r = 1; r < grid.Rows(); ++r) {
      const QString text = grid.Text(r, c);
      const int room = c == 0 ? HeadingTextRoom(grid, width) : CellTextRoom(grid, width);
      const int advance = (c == 0 ? headings : cells).horizontalAdvance(text);
      EXPECT_LE(advance, room) << "row " << r << ", column " << c << ": " << text.toStdString();
    }
  }
}

const GridRows kWideTexts = {
    {"     Name of      Investment", "Term in Years", "   Cost of     Investment", "Total Gain/Loss"},
    {"House bought 20 years ago", "20", "$12,345,678.00", "$1,395,085,123.45"},
    {"XYZ mutual fund.", "5", "$10,000.00", "100.00%"},
    {"", "", "", ""},
};

class GridColumnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.resize(300, 160);
    grid.SetAll(kWideTexts);
    for (int c = 0; c < grid.Columns(); ++c) {
      grid.SetColumnWidthTwips(c, ResultGridWidget::kDefaultColumnWidthTwips);
    }
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  }
  // Drags the border at the right of column `column`'s heading by `by` pixels.
  void DragBorder(int column, int by) {
    QHeaderView& header = *grid.horizontalHeader();
    const int border = header.sectionViewportPosition(column - 1) + header.sectionSize(column - 1) - 1;
    const QPoint from(border, header.height() / 2);
    const QPoint to(border + by, header.height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, from, header.viewport()->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header.viewport(), &press);
    QMouseEvent move(QEvent::MouseMove, to, header.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(header.viewport(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, header.viewport()->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(header.viewport(), &release);
  }

  ResultGridWidget grid;
};

TEST_F(GridColumnsTest, EachColumnIsAtLeastAsWideAsItsWidestTextAndTheGridScrollsSideways) {
  ExpectEveryTextWhole(grid);
  // The heading column's names stay on one line.
  EXPECT_FALSE(grid.Model().headerData(0, Qt::Vertical, Qt::TextAlignmentRole).toInt() & Qt::TextWordWrap);
  EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0);
}

// Every calculator's headings wrap alike: at their wide gaps, not only where
// the column happens to be too narrow for them.
TEST_F(GridColumnsTest, AHeadingBreaksAtItsWideGaps) {
  struct Case {
    const char* heading;
    const char* shown;
  };
  const Case cases[] = {
      {"       Current         Value", "Current\nValue"},
      {"   Cost of     Investment", "Cost of\nInvestment"},
      {"  Payment   No.  Year", "Payment\nNo.  Year"},
      {"Term in Years", "Term in Years"},
  };
  for (const Case& c : cases) {
    grid.SetText(0, 1, c.heading);
    EXPECT_EQ(grid.Model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), c.shown);
    // A screen reader reads the heading as one line.
    EXPECT_EQ(grid.Model().headerData(0, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
              QString(c.heading).simplified());
  }
  ExpectEveryTextWhole(grid);
}

TEST_F(GridColumnsTest, ColumnsFollowTheirTextsBothWaysAndNeverGoBelowTheLayout) {
  const int wide = grid.ShownColumnWidth(3);
  grid.ClearData();
  EXPECT_LT(grid.ShownColumnWidth(3), wide);
  ExpectEveryTextWhole(grid);
  // A cell written on its own widens its column once the screen is done writing.
  grid.SetText(2, 3, "$8,884,258,000.00");
  EXPECT_GE(CellTextRoom(grid, grid.ShownColumnWidth(3)),
            QFontMetrics(grid.font()).horizontalAdvance("$8,884,258,000.00"));
  // A wider layout is kept as it is.
  grid.SetColumnWidthTwips(1, 3000);
  EXPECT_EQ(grid.ShownColumnWidth(1), Twips(3000));
  EXPECT_EQ(grid.ColumnWidthTwips(1), 3000);
}

TEST_F(GridColumnsTest, AColumnIsDraggedWiderButNeverNarrowerThanItsTexts) {
  const int least = grid.ShownColumnWidth(2);
  DragBorder(2, 40);
  EXPECT_EQ(grid.ShownColumnWidth(2), least + 40);
  // The dragged width stays when the grid is written again.
  grid.SetAll(kWideTexts);
  EXPECT_EQ(grid.ShownColumnWidth(2), least + 40);
  DragBorder(2, -60);  // 20 pixels narrower than its texts need
  EXPECT_EQ(grid.ShownColumnWidth(2), least);
  ExpectEveryTextWhole(grid);
}

TEST_F(GridColumnsTest, ColumnsRefitWhenTheTypeGrows) {
  QFont larger = grid.font();
  larger.setPointSizeF(larger.pointSizeF() * 2);
  grid.setFont(larger);
  grid.horizontalHeader()->setFont(larger);
  grid.verticalHeader()->setFont(larger);
  ExpectEveryTextWhole(grid);
}

// The screens that cut figures before: a growth finder's long name and cost,
// a million-dollar mortgage, a 401(k) of a high earner in a two-letter currency.
class GrowthColumnsTest : public testing::CalculatorScreenTest<GrowthScreen> {};

TEST_F(GrowthColumnsTest, TheWholeNameAndCostShow) {
  Open();
  Focus("NamInv");
  Box("NamInv").clear();
  Type("NamInv", "House bought 20 years ago");
  Type("InCost", "12345678");
  Leave("FCalc");
  Click("FCalc");
  ASSERT_EQ(Cell(1, 0), "House bought 20 years ago");
  ASSERT_EQ(Cell(1, 2), "$12,345,678.00");
  ExpectEveryTextWhole(screen->Grid());
}

class MortgageColumnsTest : public testing::CalculatorScreenTest<MortgageCalcScreen> {};

TEST_F(MortgageColumnsTest, AMillionDollarMortgagesTotalsShowWhole) {
  state.LoanKind = 1;
  Open();
  Type("InPrincipal", "1000000");
  Type("InRate", "7");
  Type("InTerm", "30");
  Leave("MCalc");
  Click("MCalc");
  ASSERT_TRUE(GridHasData());
  ExpectEveryTextWhole(screen->Grid());
}

// A loan's grid keeps its rows and headings when a key forgets the results,
// and keeps them through every change that follows until the next
// Calculate, whichever field or list is changed and in whatever order.
TEST_F(MortgageColumnsTest, ForgottenResultsEmptyTheCellsAndKeepRowsAndHeadings) {
  const std::vector<std::function<void(MortgageColumnsTest&)>> changes = {
      [](MortgageColumnsTest& t) { t.Type("InPrincipal", "2"); },
      [](MortgageColumnsTest& t) { t.Type("InRate", "9"); },
      [](MortgageColumnsTest& t) { t.Type("InTerm", "3"); },
      [](MortgageColumnsTest& t) {
        t.Focus("Comperiod");
        QTest::keyClick(&t.Combo("Comperiod"), Qt::Key_X);  // refused, and the results go
      },
      [](MortgageColumnsTest& t) { QTest::mouseClick(&t.Option("Option1"), Qt::LeftButton); },
  };
  for (std::size_t first = 0; first < changes.size(); ++first) {
    SCOPED_TRACE(first);
    state = SessionState{};
    state.LoanKind = 2;
    Open();
    Click("MCalc");
    ASSERT_TRUE(GridHasData());
    const int rows = screen->Grid().Rows();
    std::vector<QString> headings;
    for (int c = 0; c < screen->Grid().Columns(); ++c) {
      headings.push_back(Cell(0, c));
    }
    ASSERT_EQ(headings[0].toStdString(), " Payment  Year");
    // Each change in turn, starting from a different one each time.
    for (std::size_t i = 0; i < changes.size(); ++i) {
      changes[(first + i) % changes.size()](*this);
      Leave("MCalc");
      EXPECT_FALSE(GridHasData()) << i;
      EXPECT_EQ(screen->Grid().Rows(), rows) << i;
      for (int c = 0; c < screen->Grid().Columns(); ++c) {
        EXPECT_EQ(Cell(0, c), headings[static_cast<std::size_t>(c)]) << i << " " << c;
      }
    }
    screen.reset();
  }
}

class Plan401KColumnsTest : public testing::CalculatorScreenTest<Plan401KScreen> {};

TEST_F(Plan401KColumnsTest, AHighEarnersTotalsShowWholeInATwoLetterCurrency) {
  Open("Fr");
  Type("InCurrBal", "2500000");
  Type("InCurrSal", "900000");
  Type("InNumYears", "40");
  Leave("KCalc");
  Click("KCalc");
  ASSERT_TRUE(GridHasData());
  ExpectEveryTextWhole(screen->Grid());
}

}  // namespace
}  // namespace zephora
