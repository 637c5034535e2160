// One test of a retirement plan against history, as the screen "Retirement
// Plan Tested Against History" and `zephora-cli retire|capital --history`
// run it: the entries, what the calculation found, and the texts both show
// (the summary, the table of start years, the report).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/outcome.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "printing/page_writer.hpp"
#include "retire/history_test_engine.hpp"
#include "retire/returns_data.hpp"

namespace zephora {

inline constexpr const char* kHistoryCaption = "Retirement Plan Tested Against History";

// The screen the plan comes from.
enum class HistoryCaller { RetirementIncome, CapitalRequired };

// What the test was asked for, beyond the plan itself.
struct HistoryRequest {
  HistoryCaller caller = HistoryCaller::RetirementIncome;
  HistoryPlan plan;
  int paths = 0;  // Monte Carlo paths; 0: none
  std::uint64_t seed = 1;
};

// The plan of the calling screen's inputs (InputValues and ScreenMode as
// that screen left them): the capital, the withdrawal (a percentage of the
// value, or twelve times the monthly amount) and, for a percentage, its
// years. The fixed amount lasts kDefaultFixedAmountYears by default. From
// the capital-required screen the plan is its capital with a yearly income
// of 4 % of it, rising with prices, for kDefaultFixedAmountYears.
HistoryRequest HistoryRequestFromCaller(const SessionState& state, HistoryCaller caller);

// The default yearly income of a capital wanted: 4 % of it.
inline constexpr double kDefaultIncomeShare = 0.04;

struct HistoryTestResult {
  HistoryRequest request;
  std::string dataName;
  std::string dataSource;
  int firstYear = 0;
  int lastYear = 0;
  HistoryResult history;
  std::optional<SimulationResult> simulation;
  // From the capital-required screen: the capital that succeeded in 90 %,
  // 95 % and 100 % of the periods (nullopt: none up to the bisection's limit).
  bool hasCapitals = false;
  std::optional<double> capital90, capital95, capital100;
  // The worst and the median period, year by year in today's money, for the chart.
  std::vector<double> worstValuesToday, medianValuesToday;
};

// Runs the test; a plan the data cannot run is refused with its message
// (title kHistoryCaption). The progress of a long Monte Carlo run may cancel
// it: the outcome then has no message and is not completed.
CalcOutcome RunHistoryTest(const HistoryRequest& request, const ReturnsData& data, HistoryTestResult& result,
                           const SimulationProgress& progress = {});

// The summary lines the screen shows above its table, in words.
std::vector<std::string> HistorySummaryLines(const HistoryTestResult& result, const std::string& currencySymbol);

// The table: one row a start year with the start year, the years paid in
// full, the end value and the end value in today's money, figures by `mask`.
std::vector<std::vector<std::string>> HistoryTableRows(const HistoryTestResult& result, const char* mask);
// The table's headings.
std::vector<std::string> HistoryTableHeadings();

// The command line's figures: the table with two decimals and no separators,
// tab-separated, a blank line, then NAME<TAB>value lines.
std::string HistoryCommandLineText(const HistoryTestResult& result);

// The report: the header dialog, the inputs, the summary and the table with
// the page-break rule. With no result: "No data to print. Calculate.".
bool PrintHistoryReport(SessionState& state, UiServices& ui, PageWriter& printer, const HistoryTestResult* result);

// The Quick Help panel's text: what each entry and each figure means.
std::string HistoryQuickHelpText(const std::string& currencySymbol);

}  // namespace zephora
