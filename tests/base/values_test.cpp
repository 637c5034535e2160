#include "base/values.hpp"

#include <gtest/gtest.h>

#include "base/cell.hpp"
#include "base/tables.hpp"

namespace zephora {
namespace {

Currency Scaled(std::int64_t s) { return Currency::FromScaled(s); }

struct ToCurrencyCase {
  double value;
  std::int64_t scaled;
  const char* why;
};

const ToCurrencyCase kToCurrency[] = {
    {1.00025, 10002, "a tie goes to the even neighbour, down"},
    {1.00035, 10004, "a tie goes to the even neighbour, up"},
    {-1.00025, -10002, "ties to even below zero too"},
    {0.00005, 0, "half a ten-thousandth to even zero"},
    {0.00015, 1, "times 10000 in double is just below the tie"},
    {0.00305, 31, "times 10000 in double is just above the tie"},
    {2.675, 26750, "exact enough at four decimals"},
    {900000000000000.0, 9000000000000000000, "near the top of the range"},
    {-900000000000000.0, -9000000000000000000, "near the bottom of the range"},
    // Scaled in double precision, which holds 53 bits: the product is not
    // exact this high, and the conversion keeps what the double holds.
    {922337203685477.0, 9223372036854769664, "the largest whole amount"},
};

TEST(Currency, ConversionFromDoubleRoundsTiesToEvenAfterScaling) {
  for (const auto& c : kToCurrency) {
    EXPECT_EQ(ToCurrency(c.value).Scaled(), c.scaled) << c.why;
  }
}

TEST(Currency, ConversionFromSingleWidensTheSingleFirst) {
  // 0.1f is 0.100000001490116..., 1000.0000149 ten-thousandths: rounds to 0.1.
  EXPECT_EQ(ToCurrency(0.1F), Scaled(1000));
  // 0.08f is 0.0799999982..., rounds to 0.08.
  EXPECT_EQ(ToCurrency(0.08F), Scaled(800));
  // 1.1f is 1.10000002384..., 11000.0002 rounds to 1.1.
  EXPECT_EQ(ToCurrency(1.1F), Scaled(11000));
}

TEST(Currency, ConversionsOutOfRangeOverflow) {
  EXPECT_THROW(ToCurrency(1e15), OverflowError);
  EXPECT_THROW(ToCurrency(-1e15), OverflowError);
  EXPECT_THROW(ToCurrency(std::numeric_limits<double>::infinity()), OverflowError);
  EXPECT_THROW(ToCurrency(std::numeric_limits<double>::quiet_NaN()), OverflowError);
}

TEST(Currency, SumsAreExactAndOverflowIsDetected) {
  EXPECT_EQ(Scaled(1) + Scaled(2), Scaled(3));
  EXPECT_EQ(Currency(5) - Currency(7), Currency(-2));
  EXPECT_THROW(Currency::Max() + Scaled(1), OverflowError);
  EXPECT_THROW(Currency::Min() - Scaled(1), OverflowError);
  EXPECT_THROW(-Currency::Min(), OverflowError);
}

TEST(Currency, SumWithADoubleConvertsTheDoubleFirst) {
  // 0.00005 becomes 0 before it is added; 0.00015 becomes 0.0001.
  EXPECT_EQ(Currency(1) + 0.00005, Currency(1));
  EXPECT_EQ(Currency(1) + 0.00015, Scaled(10001));
  EXPECT_EQ(Currency(1) - 0.00035, Scaled(9996));
}

TEST(Currency, ProductWithASingleConvertsTheSingleThenRoundsTheProduct) {
  // 0.1f as currency is exactly 0.1, so the product is exactly 100.
  EXPECT_EQ(Currency(1000) * 0.1F, Currency(100));
  // A product of 2.5 ten-thousandths rounds to the even 2; 7.5 to 8.
  EXPECT_EQ(Scaled(5) * ToCurrency(0.5), Scaled(2));
  EXPECT_EQ(Scaled(15) * ToCurrency(0.5), Scaled(8));
  EXPECT_EQ(Scaled(-15) * ToCurrency(0.5), Scaled(-8));
  // 0.1234 * 0.5f: 617 ten-thousandths exactly.
  EXPECT_EQ(Scaled(1234) * 0.5F, Scaled(617));
}

TEST(Currency, ProductWithAnInt16IsCurrency) {
  EXPECT_EQ(Scaled(12345) * Int16{3}, Scaled(37035));
  EXPECT_THROW(Currency::Max() * Int16{2}, OverflowError);
}

TEST(Currency, ProductWithADoubleIsADouble) {
  // The single widened to double is not 0.1, and the double product shows it.
  const double product = Currency(1000) * static_cast<double>(0.1F);
  EXPECT_DOUBLE_EQ(product, 100.00000149011612);
  EXPECT_NE(product, 100.0);
}

TEST(Currency, QuotientsAreDoublesAndZeroDivisorsRaise) {
  EXPECT_DOUBLE_EQ(Currency(1) / Currency(4), 0.25);
  EXPECT_THROW((void)(Currency(1) / Currency(0)), DivisionByZeroError);
  EXPECT_THROW((void)Divide(1.0, 0.0), DivisionByZeroError);
  EXPECT_THROW((void)DivideSingle(1.0F, 0.0F), DivisionByZeroError);
  EXPECT_THROW((void)Divide(1e300, 1e-300), OverflowError);
}

TEST(Int16Conversion, RoundsTiesToEvenAndChecksItsRange) {
  EXPECT_EQ(ToInt16(2.5), 2);
  EXPECT_EQ(ToInt16(3.5), 4);
  EXPECT_EQ(ToInt16(-2.5), -2);
  EXPECT_EQ(ToInt16(2.5000001), 3);
  EXPECT_EQ(ToInt16(32767.4), 32767);
  EXPECT_THROW(ToInt16(32767.5), OverflowError);  // rounds to 32768
  EXPECT_EQ(ToInt16(-32768.5), -32768);           // rounds to the even -32768
  EXPECT_THROW(ToInt16(-32769.0), OverflowError);
  EXPECT_EQ(ToInt16(ToCurrency(12.5)), 12);
  EXPECT_EQ(ToInt16(ToCurrency(13.5)), 14);
  EXPECT_EQ(ToInt16(ToCurrency(12.5001)), 13);
}

TEST(IntegerPart, RoundsDown) {
  EXPECT_EQ(IntPart(2.9), 2.0);
  EXPECT_EQ(IntPart(-2.1), -3.0);
  EXPECT_EQ(IntPart(Scaled(-1)), Currency(-1));
  EXPECT_EQ(IntPart(Scaled(29999)), Currency(2));
  EXPECT_EQ(FixPart(-2.9), -2.0);
}

TEST(Single, ConversionOverflowsBeyondItsRange) {
  EXPECT_THROW(ToSingle(1e39), OverflowError);
  EXPECT_EQ(ToSingle(0.1), 0.1F);
}

TEST(Cell, SumRanksCurrencyAboveDouble) {
  const Cell sum = Cell{1.00025} + Cell{Currency{}};
  ASSERT_TRUE(std::holds_alternative<Currency>(sum));
  EXPECT_EQ(std::get<Currency>(sum), Scaled(10002));  // the double was rounded to currency first
  const Cell fromInt = Cell{Int16{2}} + Cell{Scaled(5)};
  EXPECT_EQ(std::get<Currency>(fromInt), Scaled(20005));
  EXPECT_TRUE(std::holds_alternative<Double>(Cell{Int16{2}} + Cell{0.5}));
  EXPECT_TRUE(std::holds_alternative<Single>(Cell{Int16{2}} + Cell{0.5F}));
  EXPECT_TRUE(std::holds_alternative<Double>(Cell{0.5F} - Cell{0.5}));
}

TEST(Cell, ProductRanksDoubleAboveCurrency) {
  const Cell product = Cell{Currency(3)} * Cell{0.1};
  ASSERT_TRUE(std::holds_alternative<Double>(product));
  EXPECT_EQ(std::get<Double>(product), 3 * 0.1);  // 0.30000000000000004, not rounded
  const Cell bySingle = Cell{Currency(1000)} * Cell{0.1F};
  EXPECT_EQ(std::get<Currency>(bySingle), Currency(100));
  const Cell byInt = Cell{Scaled(5)} * Cell{Int16{3}};
  EXPECT_EQ(std::get<Currency>(byInt), Scaled(15));
}

TEST(Cell, QuotientOfSmallTypesIsASingle) {
  const Cell third = Cell{Int16{1}} / Cell{Int16{3}};
  ASSERT_TRUE(std::holds_alternative<Single>(third));
  EXPECT_EQ(std::get<Single>(third), 1.0F / 3.0F);
  EXPECT_TRUE(std::holds_alternative<Double>(Cell{Currency(1)} / Cell{Int16{3}}));
  EXPECT_TRUE(std::holds_alternative<Double>(Cell{1.0} / Cell{Int16{3}}));
}

TEST(Cell, EmptyCountsAsZeroAndErrorsRaise) {
  EXPECT_EQ(std::get<Int16>(Cell{} + Cell{}), 0);
  EXPECT_EQ(std::get<Currency>(Cell{} + Cell{Currency(4)}), Currency(4));
  EXPECT_THROW(Cell{Int16{1}} / Cell{}, DivisionByZeroError);
  EXPECT_THROW(Cell{Int16{32767}} + Cell{Int16{1}}, OverflowError);
  EXPECT_EQ(std::get<Double>(Cell{std::string(" 12.5")} + Cell{Int16{1}}), 13.5);
  EXPECT_THROW(Cell{std::string("abc")} + Cell{Int16{1}}, TypeMismatchError);
}

TEST(Tables, DimensionGivesEmptyElementsWithinTheBounds) {
  Table2D<Cell> table;
  EXPECT_THROW(table(0, 0), IndexError);
  table.Dimension(5, 101);
  EXPECT_EQ(table.UpperColumn(), 5);
  EXPECT_EQ(table.UpperRow(), 101);
  EXPECT_TRUE(IsEmpty(table(5, 101)));
  EXPECT_THROW(table(6, 0), IndexError);
  EXPECT_THROW(table(0, 102), IndexError);
  EXPECT_THROW(table(-1, 0), IndexError);
  table(1, 1) = Currency(3);
  table.Dimension(5, 101);
  EXPECT_TRUE(IsEmpty(table(1, 1)));  // dimensioning again discards the contents
  table.Erase();
  EXPECT_FALSE(table.IsDimensioned());
  EXPECT_THROW(table(0, 0), IndexError);

  Table1D<Currency> values;
  values.Dimension(8);
  EXPECT_EQ(values[8], Currency{});
  EXPECT_THROW(values[9], IndexError);
  values.Erase();
  EXPECT_THROW(values[0], IndexError);
}

// Elements are made when first written; what a screen holds on to must stay
// where it is while later rows are written, in the original and in a copy.
TEST(Tables, AnElementStaysPutWhileLaterRowsAreWritten) {
  Table2D<Cell> table;
  table.Dimension(6, 2099);
  const Table2D<Cell>& reading = table;
  EXPECT_TRUE(IsEmpty(reading(6, 2099)));  // never written: reads empty
  Cell& first = table(3, 1);
  first = std::string("kept");
  for (int row = 2; row <= 2099; ++row) {
    table(0, row) = Int16{static_cast<Int16>(row % 100)};
  }
  EXPECT_EQ(&first, &table(3, 1));
  EXPECT_EQ(std::get<std::string>(first), "kept");
  EXPECT_TRUE(IsEmpty(reading(1, 2099)));  // the written rows' other columns stay empty
  EXPECT_EQ(std::get<Int16>(reading(0, 2099)), 99);

  Table2D<Cell> copy(table);
  EXPECT_EQ(std::get<std::string>(copy(3, 1)), "kept");
  Table2D<Cell> small;
  small.Dimension(1, 3);
  small(0, 0) = Int16{1};
  Cell& held = small(0, 0);
  Table2D<Cell> assigned;
  assigned = small;
  Cell& heldCopy = assigned(0, 0);
  assigned(1, 3) = Int16{4};
  EXPECT_EQ(&heldCopy, &assigned(0, 0));
  EXPECT_EQ(std::get<Int16>(held), 1);
  EXPECT_EQ(std::get<Int16>(assigned(1, 3)), 4);
  EXPECT_THROW(assigned(2, 0), IndexError);
}

// A table dimensioned again (another database opened) starts empty in its new
// bounds, whether it keeps its room or needs a larger one, and what is held
// stays put while the rest is written.
TEST(Tables, DimensionedAgainItIsEmptyInItsNewBoundsAndNothingMoves) {
  struct Case {
    int columns, rows;  // upper bounds of the second dimensioning
  };
  for (const Case c : {Case{2, 1002}, Case{6, 10}, Case{1, 2099}, Case{6, 2099}, Case{9, 3000}}) {
    SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows);
    Table2D<Cell> table;
    table.Dimension(6, 2099);
    for (int row = 0; row <= 2099; ++row) {
      table(6, row) = Int16{7};
    }
    table.Dimension(c.columns, c.rows);
    EXPECT_EQ(table.UpperColumn(), c.columns);
    EXPECT_EQ(table.UpperRow(), c.rows);
    EXPECT_THROW(table(c.columns + 1, 0), IndexError);
    EXPECT_THROW(table(0, c.rows + 1), IndexError);
    Cell& held = table(0, 0);
    held = std::string("held");
    for (int row = 0; row <= c.rows; ++row) {
      EXPECT_TRUE(IsEmpty(table(c.columns, row))) << row;
      table(c.columns, row) = Int16{1};
    }
    EXPECT_EQ(&held, &table(0, 0));
    EXPECT_EQ(std::get<std::string>(held), "held");
  }
}

}  // namespace
}  // namespace zephora
