// zephora-cli mortgage / mortgage-chart: the mortgage and loan calculator,
// its lists picked by name, its dialogs (days in the year, additional
// payments, the first payment's date) filled as a user fills them.
#include <ostream>

#include "base/format.hpp"
#include "charts/mortgage_chart_series.hpp"
#include "cli/calculator_runner.hpp"
#include "cli/cli_commands.hpp"
#include "mortgage/mortgage_calculator.hpp"
#include "mortgage/mortgage_choices.hpp"
#include "mortgage/mortgage_defaults.hpp"
#include "mortgage/mortgage_plan.hpp"
#include "mortgage/payment_dates.hpp"

namespace zephora::cli {
namespace {

using Values = std::vector<std::string>;
using Problem = std::optional<std::string>;

// A pick from a list that takes no typing, then leaving it.
RunStep PickFromList(const char* control) {
  // The lambda keeps the pointer, not a copy of the text, so control must outlive the command. The
  // string literals passed below do.
  return [control](CalculatorRun& run, const Values& values) -> Problem {
    // The fields are asked for at the time of the pick, so the list fits the state left by the
    // steps before it.
    for (const auto& field : run.calculator.Fields(run.state)) {
      if (std::string_view(field.name) != control) continue;
      for (const auto& item : field.listItems) {
        if (ListItemName(item) == values.front()) {
          // The argument is matched against the item's short name, but the field is left with the
          // item's full text, as the list holds it.
          LeaveField(field, run.state, item, true);
          return std::nullopt;
        }
      }
    }
    // Also reached when the screen has no field with the name in control.
    return "no such item in the list: " + values.front();
  };
}

// The state is changed only after the text has been matched, so a refused value leaves the day
// count as it was.
Problem SetDays(CalculatorRun& run, const Values& values) {
  const auto choice = DayCountChoiceOf(values.front());
  if (!choice) {
    return "days is one of 365.25 365 364 363 362 361 360: " + values.front();
  }
  SetDayCount(run.state, *choice);
  return std::nullopt;
}

// Each YEAR:AMOUNT is typed into the additional-payments dialog, then OK.
Problem AddPayments(CalculatorRun& run, const Values& values) {
  // Two kinds of failure are kept apart: a list that cannot be read returns a problem, while
  // single refused items only add their messages and the run goes on.
  std::vector<RefusedItem> refused;
  if (!TakeAdditionalPayments(run.state, values.front(), refused)) {
    return "extra takes YEAR:AMOUNT items separated by commas: " + values.front();
  }
  for (const RefusedItem& item : refused) {
    run.messages.push_back(item.message);
  }
  return std::nullopt;
}

// "View payment date": the dialog's date field, left as typed.
Problem SetFirstPayment(CalculatorRun& run, const Values& values) {
  // A wrong shape is returned as a problem. Whatever the date field itself objects to comes back
  // as messages, which are added to the run's own without stopping it.
  if (!IsIsoDateShape(values.front())) {
    return "--first-payment takes a date as YYYY-MM-DD: " + values.front();
  }
  run.state.DateView = 1;
  const FieldLeave leave = LeaveFirstPaymentDateField(run.state, values.front());
  run.messages.insert(run.messages.end(), leave.messages.begin(), leave.messages.end());
  return std::nullopt;
}

// The base shared by both commands, returned by value so that each caller can add its own output
// steps. The name is held as a view, so it must outlive the command; both callers pass literals.
CalculatorCommand MortgageCommand(std::string_view name) {
  return CalculatorCommand{
      name,
      [] { return std::make_unique<MortgageCalculator>(); },
      {
          {{"--kind", "mortgage|loan"},
           true,
           [](CalculatorRun& run, const Values& values) -> Problem {
             // Any value other than "loan" selects the mortgage.
             run.state.LoanKind = values.front() == "loan" ? kLoanKind : kMortgageKind;
             return std::nullopt;
           }},
          {{"--view", "annual|all"},
           false,
           [](CalculatorRun& run, const Values& values) -> Problem {
             run.state.ScreenMode = values.front() == "all" ? 2 : 1;
             return std::nullopt;
           }},
          {{"--first-payment", "YYYY-MM-DD"}, false, SetFirstPayment},
      },
      {
          {"compounding", "Monthly|Bimonthly|Quarterly|Semiannual|Annual", PickFromList("Comperiod")},
          {"frequency", "Monthly|Semimonthly|2Weeks|1Week|BiweeklyAcc|WeeklyAcc", PickFromList("FreqPmt")},
          {"days", "365.25|365|364|363|362|361|360", SetDays},
          {"extra", "YEAR:AMOUNT,...", AddPayments},
      },
  };
}

}  // namespace

int RunMortgageCommand(const Args& args, std::ostream& out, std::ostream& err) {
  // Built by the lambda on the first call and kept for later ones; it is const once the output
  // step has been added.
  static const CalculatorCommand kMortgage = [] {
    CalculatorCommand command = MortgageCommand("mortgage");
    // The seven figures above the grid.
    command.afterMessages = [](CalculatorRun& run, std::ostream& out) {
      // The cast holds because this command's factory makes a MortgageCalculator.
      const MortgageResultBoxes boxes = static_cast<MortgageCalculator&>(run.calculator).ResultBoxes(run.state);
      out << '\n';
      out << "InDays\t" << boxes.InDays << '\n';
      out << "PeriodicR\t" << boxes.PeriodicR << '\n';
      out << "NumPmtsYear\t" << boxes.NumPmtsYear << '\n';
      out << "EndMortYear\t" << boxes.EndMortYear << '\n';
      out << "InMonthPI\t" << boxes.InMonthPI << '\n';
      out << "AllPayments\t" << boxes.AllPayments << '\n';
      out << "TotSavd\t" << boxes.TotSavd << '\n';
    };
    return command;
  }();
  return RunCalculatorCommand(kMortgage, args, out, err);
}

int RunMortgageChartCommand(const Args& args, std::ostream& out, std::ostream& err) {
  static const CalculatorCommand kMortgageChart = [] {
    CalculatorCommand command = MortgageCommand("mortgage-chart");
    // Plans carry the calculator name "mortgage", not "mortgage-chart", so the name to expect in a
    // plan is set apart from the command's own.
    command.planCalculator = "mortgage";
    // Show Graph: the chart screen builds the series on loading.
    command.results = [](CalculatorRun& run, std::ostream& out) {
      // A calculation that did not complete prints no points.
      if (!run.outcome.completed) return;
      // The order is fixed: the chart source goes into the state first, the series is built from
      // the state, and only then are the points read.
      run.state.ChartSource = run.calculator.Chart(run.state);
      BuildMortgageChartSeries(run.state);
      for (const auto& point : MortgageChartPointsShown(run.state)) {
        out << NumberText(point.label) << '\t' << NumberText(point.value) << '\n';
      }
    };
    return command;
  }();
  return RunCalculatorCommand(kMortgageChart, args, out, err);
}

}  // namespace zephora::cli
