/*
 * Turns a plan taken from a calling screen into a test against yearly returns, and the test's
 * outcome into text for the screen, the command line and the printed report.
 * HistoryRequestFromCaller builds a request, RunHistoryTest checks it and fills one
 * HistoryTestResult through the engine's functions, and the text functions only read that result.
 * Simulation and capitals are optional there, so each text leaves out the parts that were not
 * calculated. Screen table, command line and report share HistoryTableRows and differ in the mask
 * they pass, which keeps their figures the same.
 */
#include "retire/history_test.hpp"

#include <string>

#include "base/format.hpp"
#include "base/number_text.hpp"
#include "printing/report_skeleton.hpp"

namespace zephora {
namespace {

constexpr const char* kMoneyMask = "####,,##0.00";
constexpr const char* kPlainMask = "0.00";

std::string Money(const std::string& symbol, double value) { return symbol + Format(value, kMoneyMask); }
std::string Percent(double percent) { return Format(percent, "##0.00") + " %"; }
// Plans hold rates and shares as fractions, while SuccessPercent() already gives a percentage.
// 0.04 prints here as 4.00 %, and passing it to Percent would print 0.04 %.
std::string PercentOfFraction(double fraction) { return Format(fraction * 100, "##0.00") + " %"; }

std::string PlainNumber(double value) { return Format(value, kPlainMask); }

// "1 year", "26 years".
std::string Years(int count) { return std::to_string(count) + (count == 1 ? " year" : " years"); }

// A failed period names the first year that could not be paid in full: a start in 1950 with 20
// years paid covers 1950 to 1969, so the money ran out in 1970. A period that lasted names its
// final year instead, hence the minus one: 30 years from 1950 end in 1979.
std::string PeriodText(const PeriodResult& period, int years, const std::string& symbol) {
  if (!period.succeeded) {
    return "from " + std::to_string(period.startYear) + ", the money ran out in " +
           std::to_string(period.startYear + period.yearsPaid) + " after " + Years(period.yearsPaid) + " paid in full";
  }
  return "from " + std::to_string(period.startYear) + " to " + std::to_string(period.startYear + years - 1) + ", " +
         Money(symbol, period.endValueToday) + " left in today's money";
}

}  // namespace

// The meaning of InputValues depends on the caller and on ScreenMode, so each branch reads only
// the entries that belong to its own case. The seed, the shares and the costs keep the defaults of
// their types.
HistoryRequest HistoryRequestFromCaller(const SessionState& state, HistoryCaller caller) {
  HistoryRequest request;
  request.caller = caller;
  HistoryPlan& plan = request.plan;
  plan.capital = state.InputValues[1].ToDouble();
  if (caller == HistoryCaller::CapitalRequired) {
    plan.percentage = false;
    // A capital of 500,000 gives a yearly income of 20,000.
    plan.yearlyAmount = plan.capital * kDefaultIncomeShare;
    plan.years = kDefaultFixedAmountYears;
  } else if (state.ScreenMode == 2) {
    plan.percentage = false;
    // The entry is a monthly amount and the engine withdraws once a year: 1,500 becomes 18,000.
    plan.yearlyAmount = 12 * state.InputValues[3].ToDouble();
    plan.years = kDefaultFixedAmountYears;
  } else {
    plan.percentage = true;
    // The entry is in percent and the plan wants a fraction: 4 becomes 0.04. The cast on the next
    // line cuts off a part of a year, so 30.9 gives 30.
    plan.withdrawalRate = state.InputValues[3].ToDouble() / 100;
    plan.years = static_cast<int>(state.InputValues[4].ToDouble());
  }
  plan.risesWithPrices = !plan.percentage;
  request.paths = kDefaultSimulationPaths;
  return request;
}

// The result is cleared before anything else, so after a refusal or a cancelled run it holds no
// figures of an earlier test. For the same reason the request must not be a reference to the
// result's own request.
CalcOutcome RunHistoryTest(const HistoryRequest& request, const ReturnsData& data, HistoryTestResult& result,
                           const SimulationProgress& progress) {
  result = HistoryTestResult{};
  const HistoryPlan& plan = request.plan;
  // Must come before the engine runs: the periods index the data by plan year without a check of
  // their own, and this refuses a plan longer than the data.
  if (auto problem = HistoryPlanProblem(plan, data)) {
    return CalcOutcome::Failed(Message{*problem, kHistoryCaption});
  }
  if (request.paths < 0 || request.paths > kMaxSimulationPaths) {
    return CalcOutcome::Failed(Message{"Monte Carlo paths: at most 100,000.", kHistoryCaption});
  }
  result.request = request;
  result.dataName = data.name;
  result.dataSource = data.source;
  result.firstYear = data.FirstYear();
  result.lastYear = data.LastYear();
  result.history = RunHistoricalPeriods(plan, data);
  // The engine sets worst and median only when there is at least one period. Periods are stored in
  // the order of the data's years, so a period's index is also the index of its first year, which
  // PeriodValuesToday expects.
  if (result.history.worst >= 0) {
    result.worstValuesToday = PeriodValuesToday(plan, data, result.history.worst);
    result.medianValuesToday = PeriodValuesToday(plan, data, result.history.median);
  }
  if (request.paths > 0) {
    SimulationResult simulation = RunSimulation(plan, data, request.paths, request.seed, progress);
    if (simulation.cancelled) {
      // The historical part is already filled in at this point and is dropped too, so a cancelled
      // run leaves no partial result. The empty message tells a cancellation from a refusal.
      result = HistoryTestResult{};
      return CalcOutcome{false, {}};
    }
    result.simulation = std::move(simulation);
  }
  // The search varies the capital against a fixed yearly amount. A percentage withdrawal scales
  // with the value, so more capital would not make such a plan last longer. Each call reruns the
  // periods for every capital it tries.
  if (request.caller == HistoryCaller::CapitalRequired && !plan.percentage) {
    result.hasCapitals = true;
    result.capital90 = CapitalForSuccess(plan, data, 90);
    result.capital95 = CapitalForSuccess(plan, data, 95);
    result.capital100 = CapitalForSuccess(plan, data, 100);
  }
  return CalcOutcome::Done();
}

std::vector<std::string> HistorySummaryLines(const HistoryTestResult& result, const std::string& currencySymbol) {
  std::vector<std::string> lines;
  const HistoryResult& history = result.history;
  const int years = result.request.plan.years;
  lines.push_back("Succeeded in " + std::to_string(history.succeeded) + " of " + std::to_string(history.Count()) +
                  " historical periods (" + Percent(history.SuccessPercent()) + ")");
  if (history.worst >= 0) {
    lines.push_back("Worst period: " + PeriodText(history.periods[history.worst], years, currencySymbol));
    lines.push_back("Best period: " + PeriodText(history.periods[history.best], years, currencySymbol));
  }
  // This median lies between the two middle values when the number of periods is even. With 4
  // periods it is halfway between the second and third end values, while the median period kept
  // for the chart is the second from the worst, so the two can differ.
  lines.push_back("Median value at the end in today's money: " + Money(currencySymbol, history.medianEndToday));
  if (result.simulation) {
    const SimulationResult& simulation = *result.simulation;
    lines.push_back("Monte Carlo: succeeded in " + Format(simulation.succeeded, "###,,##0") + " of " +
                    Format(simulation.paths, "###,,##0") + " paths (" + Percent(simulation.SuccessPercent()) + ")");
    lines.push_back("  at the end in today's money: 10th percentile " + Money(currencySymbol, simulation.p10EndToday));
    lines.push_back("  median " + Money(currencySymbol, simulation.p50EndToday) + ", 90th percentile " +
                    Money(currencySymbol, simulation.p90EndToday));
  }
  if (result.hasCapitals) {
    const auto capital = [&](const char* share, const std::optional<double>& value) {
      // Tests whether a value is present, not whether it is above zero: a capital of 0 is a real
      // answer and prints as money.
      lines.push_back(std::string("Capital that would have succeeded in ") + share +
                      " of the periods: " + (value ? Money(currencySymbol, *value) : std::string("none")));
    };
    capital("90 %", result.capital90);
    capital("95 %", result.capital95);
    capital("100 %", result.capital100);
  }
  return lines;
}

std::vector<std::string> HistoryTableHeadings() {
  return {"Start Year", "Years Paid in Full", "Value at the End", "Value at the End in Today's Money"};
}

// Callers pick cells by position, so the order of the columns must match HistoryTableHeadings, the
// report's headings and the command line.
std::vector<std::vector<std::string>> HistoryTableRows(const HistoryTestResult& result, const char* mask) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(result.history.periods.size());
  for (const PeriodResult& period : result.history.periods) {
    rows.push_back({std::to_string(period.startYear), std::to_string(period.yearsPaid), Format(period.endValue, mask),
                    Format(period.endValueToday, mask)});
  }
  return rows;
}

// Meant to be read by programs: the mask has no thousands separators and no currency symbol is
// added. Names such as paths or capital_90 are missing altogether when that part was not run,
// while a capital that was searched for and not found reads none.
std::string HistoryCommandLineText(const HistoryTestResult& result) {
  std::string text;
  for (const auto& row : HistoryTableRows(result, kPlainMask)) {
    text += row[0] + '\t' + row[1] + '\t' + row[2] + '\t' + row[3] + '\n';
  }
  text += '\n';
  const auto line = [&](const char* name, const std::string& value) {
    text += std::string(name) + '\t' + value + '\n';
  };
  const HistoryResult& history = result.history;
  line("periods", std::to_string(history.Count()));
  line("succeeded", std::to_string(history.succeeded));
  line("success_pct", PlainNumber(history.SuccessPercent()));
  if (history.worst >= 0) {
    line("worst_start", std::to_string(history.periods[history.worst].startYear));
    line("worst_years_paid", std::to_string(history.periods[history.worst].yearsPaid));
  }
  line("median_end_today", PlainNumber(history.medianEndToday));
  if (result.simulation) {
    const SimulationResult& simulation = *result.simulation;
    line("paths", std::to_string(simulation.paths));
    line("paths_succeeded", std::to_string(simulation.succeeded));
    line("p10_end_today", PlainNumber(simulation.p10EndToday));
    line("p50_end_today", PlainNumber(simulation.p50EndToday));
    line("p90_end_today", PlainNumber(simulation.p90EndToday));
  }
  if (result.hasCapitals) {
    const auto capital = [&](const char* name, const std::optional<double>& value) {
      line(name, value ? PlainNumber(*value) : std::string("none"));
    };
    capital("capital_90", result.capital90);
    capital("capital_95", result.capital95);
    capital("capital_100", result.capital100);
  }
  return text;
}

namespace {

const std::string kReportHeadings = "Start Year   Years Paid        Value at the End   Value in Today's Money";
// As wide as the heading text above, 72 characters; change both together.
const std::string kReportUnderline(72, '_');

// Counts the lines a page holds, for the page-break rule's start.
class LineCounter {
 public:
  // The second argument is the number of lines already on the page before counting starts.
  explicit LineCounter(PageWriter& printer, int used) : printer_(printer), lines_(used) {}
  void Line(int column, const std::string& text) {
    printer_.PrintAt(column, text);
    End();
  }
  void Input(const std::string& label, const std::string& value) {
    // Prints without going through End(), so the line is counted separately below.
    FigureLine().At(2, label).Figure(50, value, 22).Print(printer_);
    ++lines_;
  }
  void End() {
    printer_.EndLine();
    ++lines_;
  }
  int Lines() const { return lines_; }

 private:
  PageWriter& printer_;
  int lines_;
};

}  // namespace

// Returns true only when the report was printed. The missing result is handled before the header
// dialog, and the dialog before the first use of the printer, so neither early return leaves
// output behind. The dialog's answer stays in the session state, the cancel marker included.
bool PrintHistoryReport(SessionState& state, UiServices& ui, PageWriter& printer, const HistoryTestResult* result) {
  if (result == nullptr) {
    ui.ShowMessage(kNoDataToPrintMessage.text, kNoDataToPrintMessage.title);
    return false;
  }
  state.ReportHeaderName = ui.AskReportHeader();
  if (state.ReportHeaderName == kHeaderCancelled) {
    return false;
  }
  SetUpPrinterFont(state, printer);  // one empty line
  // Starts at 1 for the empty line the font setup has just printed.
  LineCounter page(printer, 1);
  page.Line(2, state.ReportHeaderName);
  page.End();
  page.Line(18, kHistoryCaption);
  page.End();
  const HistoryPlan& plan = result->request.plan;
  const std::string& cs = state.CurrencySymbol;
  page.Input("Capital at the start", Money(cs, plan.capital));
  if (plan.percentage) {
    page.Input("Withdrawn each year as a (%) of the value", PercentOfFraction(plan.withdrawalRate));
  } else {
    page.Input(result->request.caller == HistoryCaller::CapitalRequired ? "Yearly income wanted"
                                                                        : "Withdrawn in the first year",
               Money(cs, plan.yearlyAmount));
    page.Input("Withdrawals rise with prices", plan.risesWithPrices ? "Yes" : "No");
  }
  page.Input("Years the money must last", std::to_string(plan.years));
  page.Input("Stocks", PercentOfFraction(plan.stocks));
  page.Input("Bonds", PercentOfFraction(plan.bonds));
  page.Input("Bills", PercentOfFraction(plan.Bills()));
  page.Input("Yearly costs", PercentOfFraction(plan.costs));
  page.Input("Returns",
             result->dataName + " " + std::to_string(result->firstYear) + "-" + std::to_string(result->lastYear));
  if (result->simulation) {
    // The seed is printed with the paths because it starts the random generator: the same plan,
    // data, paths and seed draw the same years again.
    page.Input("Monte Carlo paths, seed",
               Format(result->simulation->paths, "###,,##0") + ", " + std::to_string(result->request.seed));
  }
  page.End();
  for (const auto& line : HistorySummaryLines(*result, cs)) {
    page.Line(2, line);
  }
  page.End();
  page.Line(2, kReportHeadings);
  page.Line(2, kReportUnderline);
  page.End();
  // Takes the count as it stands now, so it has to be created after the last heading line and
  // before the first row. Anything printed above it without the counter would shift the page
  // breaks.
  PageBreakRule pageBreaks(page.Lines(), {kReportHeadings, kReportUnderline});
  for (const auto& row : HistoryTableRows(*result, "####,,##0.00")) {
    FigureLine()
        .Figure(2, row[0], 10)
        .Figure(16, row[1], 10)
        .Figure(28, row[2], 20)
        .Figure(51, row[3], 22)
        .Print(printer);
    // Rows bypass the counter, so this call has to follow each one to keep the page-break rule in
    // step.
    pageBreaks.AfterTableLine(state, printer);
  }
  printer.PrintAt(2, kReportUnderline);
  printer.EndLine();
  EndReport(printer);
  return true;
}

}  // namespace zephora
