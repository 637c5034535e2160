/*
 * Orders the trend records by date and cuts the table down to a chosen run. Both work on rows 1 to
 * RecordCount of WorkTable, with the date in column 1. For an extract, OpenExtractDialog sets the
 * starting range, the two Leave functions check each box and store ExtractLow and ExtractHigh, and
 * ExtractRecords uses those numbers. EditFlag tells the Leave functions whether a box needs
 * checking.
 */
#include "trend/sort_extract.hpp"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "base/format.hpp"
#include "base/number_text.hpp"
#include "trend/trend_model.hpp"

namespace zephora {
namespace {

void SwapRows(SessionState& state, int a, int b) {
  for (int column = 0; column <= 2; ++column) {
    std::swap(state.WorkTable(column, a), state.WorkTable(column, b));
  }
}

std::string RecordNumberBox(double number) { return RightJustify(Format(number, "####"), 4); }

}  // namespace

std::optional<Date> RecordDate(const SessionState& state, int row) {
  return ParseDate(CellText(state.WorkTable(1, row)));
}

CalcOutcome SortRecords(SessionState& state) {
  const int n = state.RecordCount;
  // Every date is read once, before the first swap: a date that cannot be
  // read leaves the records exactly as they were. The dates then travel with
  // their rows, so each comparison sees what reading the cells would give.
  std::vector<Date> dates(static_cast<std::size_t>(n) + 1);
  try {
    for (int r = 1; r <= n; ++r) {
      const auto date = RecordDate(state, r);
      if (!date) {
        return CalcOutcome::Failed(kCannotSortMessage);
      }
      dates[static_cast<std::size_t>(r)] = *date;
    }
  } catch (const IndexError&) {
    return CalcOutcome::Failed(kCannotSortMessage);
  }
  bool changed = false;
  // Five records give gaps 2 and 1. With gap 2, rows 1 and 3, 2 and 4, then 3 and 5 are compared,
  // and a later date climbs on in steps of 2 until j drops to 0 or below. The final gap of 1
  // leaves the whole table ordered.
  for (int gap = n / 2; gap > 0; gap /= 2) {
    for (int i = gap; i <= n - 1; ++i) {
      for (int j = i - gap + 1; j > 0; j -= gap) {
        const auto upper = static_cast<std::size_t>(j);
        const auto lower = static_cast<std::size_t>(j + gap);
        // Rows above in this chain are already in order, so the first pair that needs no swap ends
        // the climb. Equal dates are not swapped, so they alone never mark the database as
        // changed.
        if (dates[upper] >= dates[lower]) {
          break;
        }
        SwapRows(state, j, j + gap);
        std::swap(dates[upper], dates[lower]);
        changed = true;
      }
    }
  }
  for (int r = 1; r <= n; ++r) {
    state.WorkTable(0, r) = static_cast<Int16>(r);
  }
  // Only the last row is tested, so one sort drops at most one marked record. RecordCount shrinks,
  // but the row's cells stay filled.
  if (n > 0 && dates[static_cast<std::size_t>(n)] == DeletedDateMarker) {
    state.RecordCount = static_cast<Int16>(n - 1);
    changed = true;
  }
  if (changed) {
    state.DatabaseChanged = 1;
  }
  return CalcOutcome::Done();
}

ExtractBoxes OpenExtractDialog(SessionState& state) {
  state.ExtractLow = 1;
  state.ExtractHigh = state.RecordCount;
  return ExtractBoxes{RecordNumberBox(1), RecordNumberBox(state.RecordCount)};
}

namespace {

// The box's text shown again with the mask "####" in four places; nullopt
// when the number is beyond the range of a double and cannot be shown.
std::optional<std::string> ReformatBox(const std::string& text) {
  try {
    return RightJustify(Format(Cell{text}, "####"), 4);
  } catch (const OverflowError&) {
    return std::nullopt;
  }
}

Int16 BoxNumber(const std::string& boxText) {
  const double number = ReadNumber(boxText);
  return ToInt16(std::isfinite(number) ? number : 0.0);
}

}  // namespace

ExtractBoxLeft LeaveLowRecNo(SessionState& state, const std::string& text) {
  if (state.EditFlag == 0) {
    return ExtractBoxLeft{text, std::nullopt};
  }
  // Cleared before the checks, so leaving the box again without typing does not repeat the
  // message.
  state.EditFlag = 0;
  const auto shown = ReformatBox(text);
  if (!shown) {
    state.ExtractLow = 1;
    return ExtractBoxLeft{RecordNumberBox(1), kWrongEntryMessage};
  }
  ExtractBoxLeft left{*shown, std::nullopt};
  // The number comes from the reformatted text, so the range test and ExtractLow follow what the
  // box shows and not the raw input.
  const double number = ReadNumber(left.text);
  if (number < 1 || number > state.RecordCount) {
    left.message = Message{" Must be between 1 and " + StrText(static_cast<double>(state.RecordCount)), "Help"};
    left.text = RecordNumberBox(1);
  }
  state.ExtractLow = BoxNumber(left.text);
  return left;
}

ExtractBoxLeft LeaveHighRecNo(SessionState& state, const std::string& text, const std::string& lowBoxText) {
  if (state.EditFlag == 0) {
    return ExtractBoxLeft{text, std::nullopt};
  }
  state.EditFlag = 0;
  const auto shown = ReformatBox(text);
  if (!shown) {
    state.ExtractHigh = state.RecordCount;
    return ExtractBoxLeft{RecordNumberBox(state.RecordCount), kWrongEntryMessage};
  }
  ExtractBoxLeft left{*shown, std::nullopt};
  const double number = ReadNumber(left.text);
  if (number < ReadNumber(lowBoxText) || number > state.RecordCount) {
    left.message = Message{" Must be between " + StrText(static_cast<double>(state.ExtractLow)) + " and " +
                               StrText(static_cast<double>(state.RecordCount)),
                           "Help"};
    left.text = RecordNumberBox(state.RecordCount);
  }
  state.ExtractHigh = BoxNumber(left.text);
  return left;
}

CalcOutcome ExtractRecords(SessionState& state) {
  // The low box is checked only against RecordCount, so raising it to 8 after the high box was
  // left at 5 gets this far.
  if (state.ExtractLow > state.ExtractHigh) {
    return CalcOutcome::Failed(kInvertedExtractMessage);
  }
  try {
    // The run is built in a separate table so that an IndexError leaves the old one whole. With
    // records 3 to 5 chosen, i = 3 goes to row 1 and i = 5 to row 3.
    Table2D<Cell> kept;
    kept.Dimension(2, 1002);
    int n = 0;
    for (int i = 1; i <= state.RecordCount; ++i) {
      if (state.ExtractLow <= i && i <= state.ExtractHigh) {
        ++n;
        kept(0, n) = static_cast<Int16>(n);
        kept(1, n) = state.WorkTable(1, i);
        kept(2, n) = state.WorkTable(2, i);
      }
    }
    state.RecordCount = static_cast<Int16>(n);
    state.WorkTable = std::move(kept);
  } catch (const IndexError&) {
    // Nothing was replaced: the database keeps its records, title and file name.
    return CalcOutcome::Failed(kExtractFailedMessage);
  }
  state.DatabaseChanged = 1;
  // A later save offers a new name, so the original file is not overwritten.
  state.DatabaseTitle = "Extracted";
  state.CurrentFileName = "Extract.zph";
  return CalcOutcome::Done();
}

}  // namespace zephora
