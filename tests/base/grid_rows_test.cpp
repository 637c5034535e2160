#include "base/grid_rows.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zephora {
namespace {

using Texts = std::vector<std::string>;

TEST(GridRowsTest, ACellWrittenThroughItsRowIsTheGridsCell) {
  GridRows rows(3, 2);
  auto row = rows[1];
  row[0] = "1";
  rows[2][1] = "2,000.00";
  EXPECT_EQ(rows, (GridRows{{"", ""}, {"1", ""}, {"", "2,000.00"}}));
}

// A heading list fills its row from the first cell; the cells after it are
// emptied, so a shorter list leaves no text of the row before.
TEST(GridRowsTest, AListOfTextsReplacesTheWholeRow) {
  GridRows rows(2, Texts{"a", "b", "c"});
  rows[0] = {"Year", "Amount"};
  rows[1] = Texts{"1"};
  EXPECT_EQ(rows[0], (Texts{"Year", "Amount", ""}));
  EXPECT_EQ(rows[1], (Texts{"1", "", ""}));
  EXPECT_THROW((rows[1] = {"1", "2", "3", "4"}), std::length_error);
  EXPECT_EQ(rows[1], (Texts{"1", "", ""}));  // a refused list changes nothing
}

// One row assigned to another copies its texts; it never makes the first a
// second view of the other's cells.
TEST(GridRowsTest, ARowAssignedFromAnotherCopiesItsTexts) {
  GridRows rows{{"a", "b"}, {"c", "d"}};
  rows[0] = rows[1];
  rows[1][0] = "e";
  EXPECT_EQ(rows, (GridRows{{"c", "d"}, {"e", "d"}}));

  rows[1] = rows[1];
  EXPECT_EQ(rows[1], (Texts{"e", "d"}));
  const GridRows wider{{"1", "2", "3"}};
  EXPECT_THROW(rows[0] = wider[0], std::length_error);  // never written past the row's end
}

TEST(GridRowsTest, EveryRowIsAsLongAsTheFirst) {
  GridRows rows;
  rows.push_back({"Year", "Amount"});
  EXPECT_EQ(rows.Columns(), 2U);
  EXPECT_THROW(rows.push_back({"1"}), std::length_error);
  EXPECT_THROW((GridRows{{"a", "b"}, {"c"}}), std::length_error);
  EXPECT_EQ(rows.size(), 1U);
}

TEST(GridRowsTest, ResizingKeepsTheRowsThatStayAndAddsEmptyOnes) {
  GridRows rows{{"H", "H"}, {"1", "x"}, {"2", "y"}};
  rows.resize(2);
  EXPECT_EQ(rows, (GridRows{{"H", "H"}, {"1", "x"}}));
  rows.resize(4);
  EXPECT_EQ(rows, (GridRows{{"H", "H"}, {"1", "x"}, {"", ""}, {"", ""}}));
}

// Rows without cells still count: a grid of three empty rows is walked
// three times.
TEST(GridRowsTest, WalkingTheRowsVisitsEachInOrder) {
  const GridRows rows{{"a", "b"}, {"c", "d"}, {"e", "f"}};
  std::vector<Texts> seen;
  for (const auto& row : rows) {
    seen.push_back(row);
  }
  EXPECT_EQ(seen, (std::vector<Texts>{{"a", "b"}, {"c", "d"}, {"e", "f"}}));

  int walked = 0;
  for ([[maybe_unused]] const auto& row : GridRows(3, 0)) {
    ++walked;
  }
  EXPECT_EQ(walked, 3);
}

TEST(GridRowsTest, CheckedAccessRefusesARowOrColumnBeyondTheGrid) {
  GridRows rows(2, 3);
  EXPECT_NO_THROW(rows.at(1).at(2));
  EXPECT_THROW(rows.at(2), std::out_of_range);
  EXPECT_THROW(rows.at(1).at(3), std::out_of_range);
}

}  // namespace
}  // namespace zephora
