// Shared tables: dynamic arrays with explicit upper bounds and lower bound 0.
// Dimension discards what was there and allocates empty elements; Erase
// releases the array. Reading outside the bounds, or an erased table, raises
// IndexError, which a calculation reports as its own error.
#pragma once

#include <cstddef>
#include <vector>

#include "base/values.hpp"

namespace zephora {

template <typename T>
class Table1D {
 public:
  // Elements 0 to upper, each a default (empty, 0, "").
  void Dimension(int upper) {
    if (upper < 0) {
      throw IndexError();
    }
    elements_.assign(static_cast<std::size_t>(upper) + 1, T{});
    dimensioned_ = true;
  }
  void Erase() {
    elements_.clear();
    elements_.shrink_to_fit();
    dimensioned_ = false;
  }
  bool IsDimensioned() const { return dimensioned_; }
  // The upper bound; -1 when not dimensioned.
  int Upper() const { return static_cast<int>(elements_.size()) - 1; }

  T& operator[](int index) { return elements_[Checked(index)]; }
  const T& operator[](int index) const { return elements_[Checked(index)]; }

 private:
  std::size_t Checked(int index) const {
    if (index < 0 || index > Upper()) {
      throw IndexError();
    }
    return static_cast<std::size_t>(index);
  }

  std::vector<T> elements_;
  bool dimensioned_ = false;
};

// Indexed [column][row], as the program's tables are.
template <typename T>
class Table2D {
 public:
  void Dimension(int upperColumn, int upperRow) {
    if (upperColumn < 0 || upperRow < 0) {
      throw IndexError();
    }
    columns_ = upperColumn + 1;
    rows_ = upperRow + 1;
    elements_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), T{});
    dimensioned_ = true;
  }
  void Erase() {
    elements_.clear();
    elements_.shrink_to_fit();
    columns_ = 0;
    rows_ = 0;
    dimensioned_ = false;
  }
  bool IsDimensioned() const { return dimensioned_; }
  int UpperColumn() const { return columns_ - 1; }
  int UpperRow() const { return rows_ - 1; }

  T& operator()(int column, int row) { return elements_[Checked(column, row)]; }
  const T& operator()(int column, int row) const { return elements_[Checked(column, row)]; }

 private:
  std::size_t Checked(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) {
      throw IndexError();
    }
    return static_cast<std::size_t>(column) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(row);
  }

  std::vector<T> elements_;
  int columns_ = 0;
  int rows_ = 0;
  bool dimensioned_ = false;
};

}  // namespace zephora
