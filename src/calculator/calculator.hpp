// One shape for every calculator: the same verbs whether a screen or the
// command-line companion drives it. A calculator declares its fields and its
// grid, loads its defaults, calculates (leaving its results in the shared
// state and in whatever it keeps itself, such as comparison rows), hands out
// the grid's texts, says which chart its results make and writes its report.
// Nothing here shows anything: messages come back in the outcome.
#pragma once

#include <string>
#include <vector>

#include "base/outcome.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "fields/field_spec.hpp"
#include "printing/page_writer.hpp"

namespace zephora {

// The result grid's shape, in twips: the heading row's height and each
// column's width, with the alignment of its data and of its heading.
// A column the calculator does not widen is as wide as the grid's default.
inline constexpr int kDefaultGridColumnWidthTwips = 555;
struct GridColumn {
  int widthTwips;
  GridAlignment data;
  GridAlignment heading = GridAlignment::Centre;
};
struct GridLayout {
  int headingRowHeightTwips;
  std::vector<GridColumn> columns;
};

// The usual grid: every column the default width widened by its extra twips,
// the first `centredColumns` columns' data centred and the others' right-aligned,
// every heading centred.
GridLayout WidenedGridLayout(int headingRowHeightTwips, const std::vector<int>& extraWidths, int centredColumns);

// A Quick Help text laid out by line number (from 1): lines not given stay
// empty, so that the example figures stand level with their fields. Every
// line ends with a carriage return and a line feed.
struct HelpLine {
  int number;
  std::string text;
};
std::string HelpTextOfLines(const std::vector<HelpLine>& lines);

class Calculator {
 public:
  virtual ~Calculator() = default;

  // The screen it belongs to, and that screen's caption for the current mode.
  virtual ScreenId Screen() const = 0;
  virtual std::string Caption(const SessionState& state) const = 0;

  // Its entry fields in the order Enter moves through them, for the current
  // mode (ScreenMode, LoanKind).
  virtual std::vector<FieldSpec> Fields(const SessionState& state) const = 0;

  // The load: tables dimensioned, counters 0, default inputs stored and an
  // empty grid. The mode the screen opens in is set before.
  virtual void LoadDefaults(SessionState& state) = 0;
  // The text a field shows right after the load; by default its stored value
  // formatted by its kind (some calculators show a load-time format).
  virtual std::string LoadTimeText(const SessionState& state, const FieldSpec& field) const;

  // What the reset procedure forgets of the results besides the shared
  // counters: by default nothing kept by the calculator itself.
  virtual void ForgetResults(SessionState& /*state*/) {}

  // Calculate.
  virtual CalcOutcome Calculate(SessionState& state) = 0;

  // The grid: its layout and its texts (row 0 the headings), as they stand
  // after the last load, reset or Calculate.
  virtual GridLayout Grid(const SessionState& state) const = 0;
  virtual GridRows GridTexts(const SessionState& state) const = 0;

  // The chart "Show Graph" opens for the current results.
  virtual ChartSource Chart(const SessionState& state) const = 0;

  // "To Printer": with no results the message that there is nothing to print,
  // otherwise the header dialog and the report. True when a report was
  // written. A calculator without a report says so with HasReport.
  virtual bool HasReport() const { return false; }
  // The message "To Printer" answers with while there are no results.
  virtual Message NothingToPrint() const;
  virtual bool PrintReport(SessionState& /*state*/, UiServices& /*ui*/, PageWriter& /*printer*/) { return false; }

  // The Quick Help panel's text for the current mode.
  virtual std::string HelpText(const SessionState& state) const = 0;
  // The length in lines of each of the help text's worked examples, when it
  // holds several, laid out so that each stands level with the fields with
  // the text moved up by whole examples; 0 when it holds one or none.
  virtual int HelpExampleLines() const { return 0; }

  // Exit: the tables released and the shared counters back to 0.
  virtual void Release(SessionState& state) { ReleaseTablesOnExit(state, Screen()); }
};

// A calculator that keeps its grid's texts as the last load, reset or
// Calculate left them: the headings and, after a completed Calculate, the rows.
class KeptGridCalculator : public Calculator {
 public:
  void ForgetResults(SessionState& /*state*/) override { ClearGridData(grid_); }
  GridRows GridTexts(const SessionState& /*state*/) const override { return grid_; }

 protected:
  using Engine = CalcOutcome (*)(SessionState&);
  using GridOf = GridRows (*)(const SessionState&);
  // Calculate: the engine, then the grid of its rows when it completed, or
  // the empty grid when it refused.
  CalcOutcome CalculateAndShow(SessionState& state, Engine engine, GridOf rows, GridOf emptyGrid) {
    state.HelpShown = 0;
    state.EditFlag = 0;
    const CalcOutcome outcome = engine(state);
    grid_ = outcome.completed ? rows(state) : emptyGrid(state);
    return outcome;
  }

  GridRows grid_;
};

}  // namespace zephora
