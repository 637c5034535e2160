/*
 * Works out the yearly rate that carries a cost to a value over a term, and files each result as
 * one entry. An entry goes to four places: the grid row, the chart label, the chart value and the
 * report text. Two counts run side by side: the session's ResultRowCount numbers the entry for
 * chart, report and limit, while the table's GrowthRowCount finds the next grid row. The load must
 * come first, as it dimensions the session's tables and sets the blank grid.
 */
#include "growth/growth_engine.hpp"

#include <cmath>

#include "base/format.hpp"
#include "base/number_text.hpp"

namespace zephora {
namespace {

// Row 0 holds the headings and 22 entries fill rows 1 to 22, so one row stays blank at the end.
constexpr int kGridRows = 24;
constexpr Int16 kEntryLimit = 22;
constexpr Int16 kEntriesOnFirstPage = 12;
const Message kMissingFiguresMessage{"All three boxes must contain figures", "Help"};
const Message kEntryLimitMessage{"Limit of 22 entries", "Help"};
constexpr const char* kLineBreak = "\r\n";

GridRows BlankGrid() {
  GridRows rows(kGridRows, 6);
  rows[0] = {"     Name of      Investment", "Term in Years",   "   Cost of     Investment",
             "  Current or    Future Value", "Annual Compound", "Total Gain/Loss"};
  return rows;
}

double NaturalLog(double x) {
  // Written as a negated test so that NaN, which fails every comparison, is refused along with
  // zero and negative ratios.
  if (!(x > 0)) {
    throw OverflowError();  // no logarithm: the calculation's wrong-entry message
  }
  return std::log(x);
}

}  // namespace

void LoadFindCompoundDefaults(SessionState& state, FindCompoundTable& table) {
  DimensionTablesFor(state, ScreenId::FindCompoundCalc);
  state.HelpShown = 0;
  state.EditFlag = 0;
  state.GridRowCount = kGridRows;
  table.Grid = BlankGrid();
  table.GrowthRowCount = 0;
  state.InputValues[1] = Currency(10000);
  state.InputValues[2] = Currency(20000);
  state.InputValues[3] = Currency(5);
}

CalcOutcome RunFindCompound(SessionState& state, FindCompoundTable& table, const std::string& investmentName) {
  return RunGuarded([&]() {
    const Currency cost = state.InputValues[1];
    const Currency value = state.InputValues[2];
    const Currency term = state.InputValues[3];
    // Zero stands for an empty box here. The test also keeps the divisions by cost and by term
    // below from dividing by zero.
    if (cost == Currency(0) || value == Currency(0) || term == Currency(0)) {
      return CalcOutcome::Failed(kMissingFiguresMessage);
    }
    if (state.ResultRowCount >= kEntryLimit) {
      return CalcOutcome::Failed(kEntryLimitMessage);
    }
    const Int16 entry = static_cast<Int16>(state.ResultRowCount + 1);

    // Everything the entry shows is worked out before any of it is stored, so
    // that a runtime error adds nothing.
    const double valueRatio = value / cost;                                                  // double
    // The term-th root of the ratio, taken through logarithms, less one. With the defaults, 20,000
    // / 10,000 = 2, ln 2 = 0.693147, a fifth of it is 0.138629, and exp gives 1.148698, so the
    // rate is 0.148698.
    const double rate = CheckedDouble(std::exp(NaturalLog(valueRatio) * (1.0 / term))) - 1;  // double
    const Currency gainAmount = value - cost;
    // The gain over the whole term as a fraction of the cost: 10,000 / 10,000 = 1, shown as 100%.
    const double gain = gainAmount / cost;                              // double
    const Currency chartValue = ToCurrency(CheckedDouble(100 * rate));  // the rate in percent, four decimals
    const std::string costText = state.CurrencySymbol + Format(cost, "####,,###.00");
    const std::string valueText = state.CurrencySymbol + Format(value, "####,,###.00");
    const std::vector<std::string> gridRow = {
        investmentName, NumberText(term), costText, valueText, Format(rate, "#,,###.000%"), Format(gain, "#,,###.00%")};
    std::string reportLines;
    // An unnamed entry gets no name line, so the report has no blank line in its place.
    if (!investmentName.empty()) {
      reportLines += kLineBreak;
      reportLines += " " + investmentName;
    }
    reportLines += kLineBreak;
    reportLines += RightJustifyWhole(Format(term, "###"), 5) + std::string(6, ' ') + RightJustifyWhole(costText, 14) +
                   std::string(5, ' ') + RightJustifyWhole(valueText, 14) + std::string(7, ' ') +
                   RightJustifyWhole(Format(rate, "#,,###.0000%"), 12) + std::string(4, ' ') +
                   RightJustifyWhole(Format(gain, "#,,###.0000%"), 12);
    reportLines += kLineBreak;
    reportLines += " " + std::string(78, '_') + " ";
    reportLines += kLineBreak;
    // Entries 1 to 12 go into the first page's text and 13 to 22 into the second's; the report
    // prints a second page only when block 2 has text.
    const int block = entry <= kEntriesOnFirstPage ? 1 : 2;
    // Every place the entry goes must exist before the first store.
    const auto nextGridRow = static_cast<std::size_t>(table.GrowthRowCount <= 0 ? 1 : table.GrowthRowCount + 1);
    if (entry > state.ChartLabels.UpperRow() || entry > state.ChartValues.UpperRow() ||
        block > state.SummaryLines.Upper() || nextGridRow >= static_cast<std::size_t>(kGridRows)) {
      throw IndexError();
    }

    state.ResultRowCount = entry;
    // The first entry starts from a fresh grid with its headings, whatever the grid held before.
    if (table.GrowthRowCount <= 0) {
      table.Grid = BlankGrid();
    }
    table.GrowthRowCount = table.GrowthRowCount + 1;
    table.Grid[nextGridRow] = gridRow;
    state.ChartLabels(0, entry) = investmentName;
    state.ChartValues(5, entry) = chartValue;
    // Appended, not assigned, because a block gathers the lines of all its entries.
    state.SummaryLines[block] += reportLines;
    return CalcOutcome::Done();
  });
}

GridRows FindCompoundGridRows(const FindCompoundTable& table) { return table.Grid; }

}  // namespace zephora
