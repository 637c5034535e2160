// What a calculation or an operation tells its screen: whether it completed,
// and the message boxes to show, in order. Engines never show anything.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/grid_rows.hpp"
#include "base/values.hpp"

namespace zephora {

struct Message {
  std::string text;
  std::string title;
  friend bool operator==(const Message&, const Message&) = default;
};

struct CalcOutcome {
  bool completed = true;
  std::vector<Message> messages;

  static CalcOutcome Done() { return CalcOutcome{}; }
  static CalcOutcome Failed(Message message) { return CalcOutcome{false, {std::move(message)}}; }
};

// Any runtime error inside a Calculate ends it with this message.
inline const Message kWrongEntryMessage{"Wrong entry, try again", "Help"};

// Runs one calculation step by step; an overflow, a division by zero, a table
// bound or a type mismatch ends it with the wrong-entry message. The rows
// written before the error stay where they are.
template <typename Body>
CalcOutcome RunGuarded(Body&& body) {
  try {
    return std::forward<Body>(body)();
  } catch (const OverflowError&) {
  } catch (const DivisionByZeroError&) {
  } catch (const IndexError&) {
  } catch (const TypeMismatchError&) {
  }
  return CalcOutcome::Failed(kWrongEntryMessage);
}

// Empties every cell below the heading row; the grid keeps its size.
inline void ClearGridData(GridRows& grid) {
  for (std::size_t r = 1; r < grid.size(); ++r) {
    for (auto& cell : grid[r]) {
      cell.clear();
    }
  }
}

// How a grid column sets its texts.
enum class GridAlignment { Right = 1, Centre = 2 };

}  // namespace zephora
