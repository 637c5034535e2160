// Shared tables: dynamic arrays with explicit upper bounds and lower bound 0.
// Dimension discards what was there and allocates empty elements; Erase
// releases the array. Reading outside the bounds, or an erased table, raises
// IndexError, which a calculation reports as its own error.
#pragma once

#include <cstddef>
#include <utility>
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
      ThrowIndexError();
    }
    return static_cast<std::size_t>(index);
  }

  std::vector<T> elements_;
  bool dimensioned_ = false;
};

// Indexed [column][row], as the program's tables are. A table is dimensioned
// for the largest case (a mortgage's 2,100 rows) but most calculations fill
// a few hundred rows: the room is reserved at once and its elements are made
// only when first written, row by row, so the untouched rest costs no memory.
// The room never moves, so a reference to an element stays good until the
// table is dimensioned again or erased.
template <typename T>
class Table2D {
 public:
  Table2D() = default;
  // A copy reserves the whole room again, so that it too never moves.
  Table2D(const Table2D& other) : columns_(other.columns_), rows_(other.rows_), dimensioned_(other.dimensioned_) {
    elements_.reserve(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    elements_.assign(other.elements_.begin(), other.elements_.end());
  }
  Table2D& operator=(const Table2D& other) {
    if (this != &other) {
      Table2D copy(other);
      Swap(copy);
    }
    return *this;
  }
  Table2D(Table2D&& other) noexcept { Swap(other); }
  Table2D& operator=(Table2D&& other) noexcept {
    Swap(other);
    return *this;
  }
  ~Table2D() = default;

  void Dimension(int upperColumn, int upperRow) {
    if (upperColumn < 0 || upperRow < 0) {
      throw IndexError();
    }
    columns_ = upperColumn + 1;
    rows_ = upperRow + 1;
    const std::size_t room = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    if (elements_.capacity() >= room) {
      // Dimensioned again within the room it has (a database opened after
      // another): the memory is kept, already touched, and never moves.
      elements_.clear();
    } else {
      std::vector<T> fresh;
      fresh.reserve(room);
      elements_.swap(fresh);
    }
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

  T& operator()(int column, int row) {
    const std::size_t at = Checked(column, row);
    if (at >= elements_.size()) {
      elements_.resize(at + 1);  // within the reserved room: nothing moves
    }
    return elements_[at];
  }
  const T& operator()(int column, int row) const {
    static const T kEmpty{};
    const std::size_t at = Checked(column, row);
    return at < elements_.size() ? elements_[at] : kEmpty;
  }

 private:
  void Swap(Table2D& other) noexcept {
    elements_.swap(other.elements_);
    std::swap(columns_, other.columns_);
    std::swap(rows_, other.rows_);
    std::swap(dimensioned_, other.dimensioned_);
  }
  std::size_t Checked(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) {
      ThrowIndexError();
    }
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
  }

  std::vector<T> elements_;
  int columns_ = 0;
  int rows_ = 0;
  bool dimensioned_ = false;
};

}  // namespace zephora
