/*
 * Sets up and releases the tables that screens share through SessionState. A screen's load
 * dimensions what it needs, and its exit erases tables and resets the mode and counts. Calculators
 * and the trend menu reuse WorkTable and SummaryLines, so loading one discards what another left
 * there. Screens that work on someone else's tables pass through both functions without touching
 * them.
 */
#include "base/session_state.hpp"

namespace zephora {

// Bounds are inclusive upper indexes from 0, so WorkTable.Dimension(5, 101) gives 6 columns and
// 102 rows. The switch names each ScreenId and has no default; a new screen needs its own case or
// it gets no tables.
void DimensionTablesFor(SessionState& state, ScreenId screen) {
  switch (screen) {
    case ScreenId::SavingsCalc:
      state.WorkTable.Dimension(5, 101);
      state.InputValues.Dimension(8);
      state.ChartValues.Dimension(5, 24);
      state.ChartLabels.Dimension(1, 24);
      state.SummaryLines.Dimension(3);
      break;
    case ScreenId::RetireCalc:
      state.WorkTable.Dimension(5, 362);
      state.InputValues.Dimension(5);
      state.SummaryLines.Dimension(3);
      break;
    case ScreenId::CapitalReqdCalc:
      state.WorkTable.Dimension(5, 101);
      state.InputValues.Dimension(3);
      break;
    case ScreenId::Plan401KCalc:
      state.WorkTable.Dimension(5, 101);
      state.InputValues.Dimension(8);
      state.SummaryLines.Dimension(3);
      break;
    case ScreenId::FindCompoundCalc:
      state.WorkTable.Dimension(5, 101);
      state.InputValues.Dimension(3);
      state.ChartValues.Dimension(6, 28);
      state.ChartLabels.Dimension(1, 28);
      state.SummaryLines.Dimension(3);
      break;
    case ScreenId::MortgageCalc:
      state.WorkTable.Dimension(7, 2100);
      state.InputValues.Dimension(5);
      state.ChartValues.Dimension(6, 45);
      state.SummaryLines.Dimension(3);
      state.YearlyTotals.Dimension(7, 45);
      state.AdditionalPayments.Dimension(2, 45);
      break;
    case ScreenId::Trendmenu:
      DimensionTrendTables(state);
      break;
    case ScreenId::Dbase:
    case ScreenId::Averatios:
    case ScreenId::TrendGraph:
      break;  // the trend screens work on the tables the trend menu dimensioned
    case ScreenId::GraphsAll:
      break;  // the chart screen reads the tables of the calculator that opened it
  }
}

void ReleaseTablesOnExit(SessionState& state, ScreenId screen) {
  if (screen == ScreenId::Trendmenu) {
    ReleaseTrendTables(state);
    return;
  }
  // Leaving the chart must also keep ChartSource and the counts, because the calculator that
  // opened it is shown again with its results.
  if (screen == ScreenId::GraphsAll || screen == ScreenId::Dbase || screen == ScreenId::Averatios ||
      screen == ScreenId::TrendGraph) {
    return;  // the trend menu's exit releases the trend tables
  }
  // Erasing a table the screen never dimensioned, such as SummaryLines for CapitalReqdCalc, is
  // harmless: it simply ends up empty.
  state.SummaryLines.Erase();
  state.InputValues.Erase();
  state.WorkTable.Erase();
  if (screen == ScreenId::MortgageCalc) {
    state.ChartValues.Erase();
    state.YearlyTotals.Erase();
    state.AdditionalPayments.Erase();
    state.EditFlag = 0;
    state.GridRowCount = 0;
  }
  state.ScreenMode = 0;
  state.ResultRowCount = 0;
  state.ChartSource = ChartSource::None;
}

void DimensionTrendTables(SessionState& state) {
  state.WorkTable.Dimension(2, 1002);
  state.SummaryLines.Dimension(3);
  state.EarningsTable.Dimension(1, 5);
}

// Undoes DimensionTrendTables table for table. Of the counts and modes only ScreenMode is reset;
// RecordCount and the other trend fields keep their values.
void ReleaseTrendTables(SessionState& state) {
  state.SummaryLines.Erase();
  state.EarningsTable.Erase();
  state.WorkTable.Erase();
  state.ScreenMode = 0;
}

}  // namespace zephora
