// The averages and ratios screen's figures: moving averages of the latest 2,
// 4, 6, 8, 26, 52 and 104 values and of all values, the market direction, the
// last, highest and lowest values and the differences between them, the
// earnings and their yearly changes, the price/earnings ratio and the value at
// the times-earnings factor. The texts go into SessionState::AveragesLabels by
// label name, exactly as the screen shows and prints them.
#pragma once

#include <string>
#include <vector>

#include "base/outcome.hpp"
#include "base/session_state.hpp"

namespace zephora {

// Every label of the screen, in the order the screen lists them: the title,
// the averages column (each caption before its value) and the ratios column.
const std::vector<std::string>& AveragesLabelOrder();

// The screen as it is first shown: its fixed captions, the spans in weeks and
// the value labels in their cleared form.
void InitialAveragesLabels(SessionState& state);

// Compute and show: the title, then, with two or more records, every figure.
// With fewer than two records the value labels and the earnings captions go
// back to their empty form, so no earlier database's figures remain.
// A value that is not a number, a lowest value of 0 or a price/earnings ratio
// of 0 ends it with "Check data values for this error: " and the record to
// check with its value ("record 2, value 29,5": the one the summing loop had
// reached, or the one holding the lowest value of 0) ("Data Error"); labels
// not yet written keep their text.
CalcOutcome ComputeAndShowAverages(SessionState& state);

// The span captions in weeks (AverageUnits 0) or data values (1).
void RelabelAverages(SessionState& state);

// The caption of the check box that switches the spans.
std::string WeekPointsCaption(const SessionState& state);

// The value labels in their cleared form; the captions keep their texts.
void ClearAverages(SessionState& state);

}  // namespace zephora
