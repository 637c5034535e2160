// The texts of a result grid, row by row.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace zephora {

// One row of a GridRows: a view of its cells, written through when `Text` is
// std::string. Assigning a list of texts fills the row from its first cell
// and empties the cells after them.
template <typename Text>
class GridRowView {
 public:
  using value_type = std::string;
  using iterator = Text*;
  using const_iterator = Text*;

  GridRowView(Text* cells, std::size_t count) : cells_(cells), count_(count) {}
  // A row to write is also a row to read.
  template <typename Other>
  requires(!std::is_same_v<Other, Text> && std::is_convertible_v<Other*, Text*>)
      GridRowView(const GridRowView<Other>& row)
      : cells_(row.begin()), count_(row.size()) {}

  // A view is never re-pointed by assignment: `rows[1] = rows[2]` copies texts.
  const GridRowView& operator=(const GridRowView& other) const {
    return other.begin() == begin() ? *this : Fill(other);
  }
  const GridRowView& operator=(std::initializer_list<std::string> texts) const { return Fill(texts); }
  const GridRowView& operator=(const std::vector<std::string>& texts) const { return Fill(texts); }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  Text& operator[](std::size_t column) const { return cells_[column]; }
  Text& at(std::size_t column) const {
    if (column >= count_) {
      throw std::out_of_range("no such grid column");
    }
    return cells_[column];
  }
  Text* begin() const { return cells_; }
  Text* end() const { return cells_ + count_; }

  operator std::vector<std::string>() const { return std::vector<std::string>(begin(), end()); }

  template <typename Other>
  friend bool operator==(const GridRowView& row, const GridRowView<Other>& other) {
    return std::equal(row.begin(), row.end(), other.begin(), other.end());
  }
  friend bool operator==(const GridRowView& row, const std::vector<std::string>& texts) {
    return std::equal(row.begin(), row.end(), texts.begin(), texts.end());
  }

 private:
  template <typename Texts>
  const GridRowView& Fill(const Texts& texts) const {
    if (texts.size() > count_) {
      throw std::length_error("more texts than cells in a grid row");
    }
    std::fill(std::copy(texts.begin(), texts.end(), begin()), end(), std::string());
    return *this;
  }

  Text* cells_;
  std::size_t count_;
};

// Rows of a result grid as texts: rows[r][c] is grid row r, column c, row 0
// being the heading row. Screens copy them; the command-line companion prints
// them. Every row has the same number of cells, and the cells lie in one
// block: a mortgage table has two thousand rows, and a block of memory per
// row cost more than writing all of their figures.
class GridRows {
 public:
  using Row = GridRowView<std::string>;
  using ConstRow = GridRowView<const std::string>;

  // Row `row` of the rows whose cells start at `cells`: rows of no cells all
  // start at the same place, so the row's number is what tells them apart.
  template <typename View, typename Cells>
  class RowIterator {
   public:
    using value_type = View;
    using difference_type = std::ptrdiff_t;
    RowIterator() = default;
    RowIterator(Cells* cells, std::size_t columns, std::size_t row) : cells_(cells), columns_(columns), row_(row) {}
    View operator*() const { return View(cells_ + row_ * columns_, columns_); }
    RowIterator& operator++() {
      ++row_;
      return *this;
    }
    RowIterator operator++(int) {
      RowIterator before = *this;
      ++row_;
      return before;
    }
    friend bool operator==(const RowIterator& a, const RowIterator& b) {
      return a.cells_ == b.cells_ && a.row_ == b.row_;
    }

   private:
    Cells* cells_ = nullptr;
    std::size_t columns_ = 0;
    std::size_t row_ = 0;
  };
  using iterator = RowIterator<Row, std::string>;
  using const_iterator = RowIterator<ConstRow, const std::string>;

  GridRows() = default;
  // `rows` rows of `columns` empty cells.
  GridRows(std::size_t rows, std::size_t columns) : rows_(rows), columns_(columns), cells_(rows * columns) {}
  // `rows` copies of `row`.
  GridRows(std::size_t rows, const std::vector<std::string>& row) : rows_(rows), columns_(row.size()) {
    cells_.reserve(rows * columns_);
    for (std::size_t r = 0; r < rows; ++r) {
      cells_.insert(cells_.end(), row.begin(), row.end());
    }
  }
  // Rows given in full; they must all be as long as the first.
  GridRows(std::initializer_list<std::vector<std::string>> rows) {
    for (const auto& row : rows) {
      push_back(row);
    }
  }

  std::size_t size() const { return rows_; }
  bool empty() const { return rows_ == 0; }
  std::size_t Columns() const { return columns_; }

  Row operator[](std::size_t row) { return Row(cells_.data() + row * columns_, columns_); }
  ConstRow operator[](std::size_t row) const { return ConstRow(cells_.data() + row * columns_, columns_); }

  Row at(std::size_t row) {
    CheckRow(row);
    return (*this)[row];
  }
  ConstRow at(std::size_t row) const {
    CheckRow(row);
    return (*this)[row];
  }

  iterator begin() { return iterator(cells_.data(), columns_, 0); }
  iterator end() { return iterator(cells_.data(), columns_, rows_); }
  const_iterator begin() const { return const_iterator(cells_.data(), columns_, 0); }
  const_iterator end() const { return const_iterator(cells_.data(), columns_, rows_); }

  // More rows are empty; fewer drop the last ones.
  void resize(std::size_t rows) {
    cells_.resize(rows * columns_);
    rows_ = rows;
  }

  // The first row added to an empty grid sets the number of columns.
  void push_back(const std::vector<std::string>& row) {
    if (rows_ == 0) {
      columns_ = row.size();
    } else if (row.size() != columns_) {
      throw std::length_error("a grid row of another length");
    }
    cells_.insert(cells_.end(), row.begin(), row.end());
    ++rows_;
  }

  friend bool operator==(const GridRows&, const GridRows&) = default;

 private:
  void CheckRow(std::size_t row) const {
    if (row >= rows_) {
      throw std::out_of_range("no such grid row");
    }
  }

  std::size_t rows_ = 0;
  std::size_t columns_ = 0;
  std::vector<std::string> cells_;  // row after row
};

}  // namespace zephora
