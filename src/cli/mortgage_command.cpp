// zephora-cli mortgage / mortgage-chart: the mortgage and loan calculator,
// its lists picked by name, its dialogs (days in the year, additional
// payments, the first payment's date) filled as a user fills them.
#include <algorithm>
#include <cctype>
#include <ostream>

#include "base/format.hpp"
#include "base/number_text.hpp"
#include "charts/mortgage_chart_series.hpp"
#include "cli/calculator_runner.hpp"
#include "cli/cli_commands.hpp"
#include "mortgage/additional_payments.hpp"
#include "mortgage/mortgage_calculator.hpp"
#include "mortgage/mortgage_choices.hpp"
#include "mortgage/mortgage_defaults.hpp"
#include "mortgage/payment_dates.hpp"

namespace zephora::cli {
namespace {

using Values = std::vector<std::string>;
using Problem = std::optional<std::string>;

bool AllDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) {
      return parts;
    }
    start = end + 1;
  }
}

// A list item by the letters and digits of its text: "2Weeks" for "      2 Weeks".
std::string ItemName(const std::string& item) {
  std::string name;
  for (const char ch : item) {
    if (std::isalnum(static_cast<unsigned char>(ch))) name.push_back(ch);
  }
  return name;
}

// A pick from a list that takes no typing, then leaving it.
RunStep PickFromList(const char* control) {
  return [control](CalculatorRun& run, const Values& values) -> Problem {
    for (const auto& field : run.calculator.Fields(run.state)) {
      if (std::string_view(field.name) != control) continue;
      for (const auto& item : field.listItems) {
        if (ItemName(item) == values.front()) {
          LeaveField(field, run.state, item, true);
          return std::nullopt;
        }
      }
    }
    return "no such item in the list: " + values.front();
  };
}

Problem SetDays(CalculatorRun& run, const Values& values) {
  const auto found = std::find(kDayCountCaptions.begin(), kDayCountCaptions.end(), values.front());
  if (found == kDayCountCaptions.end()) {
    return "days is one of 365.25 365 364 363 362 361 360: " + values.front();
  }
  SetDayCount(run.state, static_cast<Int16>(found - kDayCountCaptions.begin()));
  return std::nullopt;
}

// Each YEAR:AMOUNT is typed into the additional-payments dialog, then OK.
Problem AddPayments(CalculatorRun& run, const Values& values) {
  AdditionalPaymentsEntry dialog(run.state);
  for (const std::string& item : SplitAt(values.front(), ',')) {
    const auto parts = SplitAt(item, ':');
    if (parts.size() != 2 || parts[0].empty() || !AllDigits(parts[0]) || parts[0].size() > 4 ||
        parts[1].find_first_not_of("0123456789.") != std::string::npos || !ReadCurrency(parts[1])) {
      return "extra takes YEAR:AMOUNT items separated by commas: " + item;
    }
    if (const auto refused = dialog.LeaveYearField(parts[0])) {
      run.messages.push_back(*refused);
      continue;
    }
    bool stored = false;
    if (const auto refused = dialog.LeaveAmountField(parts[0], parts[1], stored)) {
      run.messages.push_back(*refused);
    }
  }
  dialog.Ok();
  return std::nullopt;
}

bool IsoDateShape(const std::string& text) {
  return text.size() == 10 && text[4] == '-' && text[7] == '-' && AllDigits(text.substr(0, 4)) &&
         AllDigits(text.substr(5, 2)) && AllDigits(text.substr(8, 2));
}

// "View payment date": the dialog's date field, left as typed.
Problem SetFirstPayment(CalculatorRun& run, const Values& values) {
  if (!IsoDateShape(values.front())) {
    return "--first-payment takes a date as YYYY-MM-DD: " + values.front();
  }
  run.state.DateView = 1;
  const FieldLeave leave = LeaveFirstPaymentDateField(run.state, values.front());
  run.messages.insert(run.messages.end(), leave.messages.begin(), leave.messages.end());
  return std::nullopt;
}

CalculatorCommand MortgageCommand(std::string_view name) {
  return CalculatorCommand{
      name,
      [] { return std::make_unique<MortgageCalculator>(); },
      {
          {{"--kind", "mortgage|loan"},
           true,
           [](CalculatorRun& run, const Values& values) -> Problem {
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
  static const CalculatorCommand kMortgage = [] {
    CalculatorCommand command = MortgageCommand("mortgage");
    // The seven figures above the grid.
    command.afterMessages = [](CalculatorRun& run, std::ostream& out) {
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
    command.planCalculator = "mortgage";
    // Show Graph: the chart screen builds the series on loading.
    command.results = [](CalculatorRun& run, std::ostream& out) {
      if (!run.outcome.completed) return;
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
