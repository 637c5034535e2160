/*
 * Turns the records and earnings in SessionState into the finished texts of the averages and
 * ratios screen, kept in AveragesLabels by label name. ComputeAndShowAverages lets Compute do the
 * work and then runs RelabelAverages, whatever the outcome, so that the span captions follow
 * AverageUnits. Compute reads the values and does its divisions before it writes the first figure,
 * so an error there leaves the earlier figures standing under the new title. Apart from the texts
 * it sets one flag, AveragesRiskInRed, for the colour of the risk figure.
 */
#include "trend/averages.hpp"

#include <array>
#include <optional>

#include "base/format.hpp"

namespace zephora {
namespace {

struct Span {
  const char* caption;  // caption label
  const char* value;    // value label
  int count;
};

// The moving averages, shortest span first.
constexpr std::array<Span, 7> kSpans = {{
    {"Label4", "Label11", 2},
    {"Label5", "Label12", 4},
    {"Label6", "Label13", 6},
    {"Label7", "Label14", 8},
    {"Label8", "Label15", 26},
    {"Label34", "Label35", 52},
    {"Label28", "Label29", 104},
}};

// The rows of the earnings changes, for years 2 to 5: caption and value label.
constexpr std::array<std::array<const char*, 2>, 4> kChangeRows = {{
    {"Label23", "Label24"},
    {"Label44", "Label31"},
    {"Label46", "Label32"},
    {"Label47", "Label33"},
}};

constexpr const char* kAverageMask = "####,,###.00";

// A mask applied to an empty value gives nothing: a cleared label shows no
// figure at all, and the risk row without earnings stays blank.
const std::string kEmptyForm;

std::string AllSpanCaption(const SessionState& state) {
  return StrText(static_cast<double>(state.RecordCount)) + (state.AverageUnits == 1 ? " Values (All)" : " Weeks (All)");
}

double Value(const SessionState& state, int row) { return CellNumber(state.WorkTable(2, row)); }
// Row 1 is the latest year and higher rows are older, which is why a change divides row i by row i
// + 1. Column 0 holds the year, column 1 the earnings.
double Year(const SessionState& state, int row) { return CellNumber(state.EarningsTable(0, row)); }
double Earnings(const SessionState& state, int row) { return CellNumber(state.EarningsTable(1, row)); }

}  // namespace

const std::vector<std::string>& AveragesLabelOrder() {
  static const std::vector<std::string> order = {
      "Label2",                                                                     // title
      "Label1",  "Label4",  "Label11", "Label5",  "Label12", "Label6",  "Label13",  // averages
      "Label7",  "Label14", "Label8",  "Label15", "Label34", "Label35", "Label28", "Label29", "Label52", "Label53",
      "Label9",  "Label16", "Label30", "Label40", "Label41", "Label48", "Label36", "Label37", "Label45",  // ratios
      "Label38", "Label18", "Label19", "Label3",  "Label20", "Label26", "Label27", "Label42", "Label43", "Label23",
      "Label24", "Label44", "Label31", "Label46", "Label32", "Label47", "Label33", "Label21", "Label22", "Label10",
      "Label17", "Label49", "Label50",
  };
  return order;
}

// The map is emptied first, so a text left by an earlier database cannot survive. RelabelAverages
// has to run after ClearAverages, because the latter writes Label52 in weeks whatever AverageUnits
// says.
void InitialAveragesLabels(SessionState& state) {
  auto& labels = state.AveragesLabels;
  labels.clear();
  labels["Label2"] = "";
  labels["Label1"] = " Averages";
  labels["Label9"] = " Market Direction";
  labels["Label30"] = "Ratios  ";
  labels["Label40"] = " Last Data Value";
  labels["Label48"] = " Difference between:";
  labels["Label36"] = " High and Last Data Value";
  labels["Label45"] = " Low and Last Data Value";
  labels["Label18"] = " High Value from all Data";
  labels["Label3"] = " Low Value from all Data";
  labels["Label26"] = " Difference        =";
  labels["Label42"] = " Annual Earnings ";
  for (const auto& row : kChangeRows) {
    labels[row[0]] = "";
  }
  labels["Label21"] = " Price/Earnings Ratio";
  labels["Label10"] = "";
  labels["Label39"] = " F1 key for Help";
  state.AveragesRiskInRed = false;
  ClearAverages(state);
  RelabelAverages(state);
}

// Label49 and Label52 are captions, but their wording depends on the data, so they are reset here
// with the values. The red flag is not touched; InitialAveragesLabels and Compute lower it
// themselves.
void ClearAverages(SessionState& state) {
  auto& labels = state.AveragesLabels;
  for (const auto& span : kSpans) {
    labels[span.value] = kEmptyForm + " ";
  }
  labels["Label53"] = kEmptyForm + " ";
  for (const char* name : {"Label41", "Label19", "Label20", "Label22", "Label50"}) {
    labels[name] = kEmptyForm + "   ";
  }
  labels["Label43"] = state.CurrencySymbol + kEmptyForm + "   ";
  for (const char* name : {"Label27", "Label37", "Label38", "Label17"}) {
    labels[name] = kEmptyForm;
  }
  for (const char* name : {"Label24", "Label31", "Label32", "Label33", "Label49"}) {
    labels[name] = "";
  }
  labels["Label16"].assign(1, ' ');
  labels["Label52"] = StrText(static_cast<double>(state.RecordCount)) + " Weeks (All)";
}

// The spans count records under either unit, so a switch changes words and no figures: count 26
// reads " 26 Weeks" or " 26 Data values". That lets the check box call this without computing
// again.
void RelabelAverages(SessionState& state) {
  auto& labels = state.AveragesLabels;
  const char* unit = state.AverageUnits == 1 ? " Data values" : " Weeks";
  for (const auto& span : kSpans) {
    labels[span.caption].assign(1, ' ').append(std::to_string(span.count)).append(unit);
  }
  labels["Label52"] = AllSpanCaption(state);
  labels["WeekPoints"] = WeekPointsCaption(state);
}

std::string WeekPointsCaption(const SessionState& state) {
  return state.AverageUnits == 1 ? "Change to Weeks" : "Change to Data Values";
}

namespace {

CalcOutcome Compute(SessionState& state) {
  auto& labels = state.AveragesLabels;
  labels["Label2"] = state.DatabaseTitle;
  const int n = state.RecordCount;
  if (n <= 1) {
    // Too few values for any figure. The figures and the earnings captions of
    // a database shown earlier must not stand under this title (nor be
    // printed with it), so the screen goes back to its empty form.
    ClearAverages(state);
    labels["Label42"] = " Annual Earnings ";
    for (const auto& row : kChangeRows) {
      labels[row[0]] = "";
    }
    labels["Label10"] = "";
    state.AveragesRiskInRed = false;
    return CalcOutcome::Done();
  }
  state.AveragesRiskInRed = false;

  // The record the summing loop has reached, named by the failure message;
  // past the loop no record is named.
  int reached = 1;
  try {
    double last = Value(state, 1);
    double high = last;
    double low = last;
    double sum = 0;
    std::array<double, kSpans.size()> spanSums{};  // a span longer than the data keeps 0
    double allSum = 0;
    // The comparison below is strict, so of several equal lowest values the first one met is the
    // record the message names.
    int lowRecord = 1;
    for (int r = 1; r <= n; ++r) {
      reached = r;
      const double v = Value(state, r);
      sum = CheckedDouble(sum + v);
      if (v > high) high = v;
      if (v < low) {
        low = v;
        lowRecord = r;
      }
      // The running sum is caught as it passes each span's length, so one pass serves the whole
      // table. Values 10, 12, 11 and 15 give 22 at record 2 and 48 at record 4, hence averages of
      // 11 and 12.
      for (std::size_t s = 0; s < kSpans.size(); ++s) {
        if (r == kSpans[s].count) spanSums[s] = sum;
      }
      if (r == n) allSum = sum;
    }
    reached = 0;

    std::array<double, kSpans.size()> averages{};
    for (std::size_t s = 0; s < kSpans.size(); ++s) {
      averages[s] = Divide(spanSums[s], kSpans[s].count);
    }
    const double allAverage = Divide(allSum, n);

    // A lowest value of 0 fails the ratios: its record is the one to check.
    reached = lowRecord;
    // Differences are fractions of the value divided by. With high 50, low 40 and last 45 they are
    // 0.25, -0.1 and 0.125.
    const double highToLow = Divide(high, low) - 1;
    const double lastToHigh = Divide(last, high) - 1;
    const double lastToLow = Divide(last, low) - 1;
    reached = 0;

    const double e1 = Earnings(state, 1);
    const double factor = static_cast<double>(state.EarningsFactor);
    double priceEarnings = 0;
    std::optional<double> RiskPercent;  // empty without earnings
    if (e1 != 0) {
      priceEarnings = Divide(last, e1);
      // This equals factor / ratio - 1. A last value of 45 with earnings of 3 gives a ratio of 15;
      // against a factor of 12 the result is -(15 - 12) / 15 = -0.2, a possible fall of a fifth.
      RiskPercent = -1 * Divide(priceEarnings - factor, priceEarnings);
    }

    std::array<std::optional<Currency>, 4> EarningsGrowth{};
    // Each change needs the next older year too, hence EarningsCount - 1, and there are four rows
    // to show them. Earnings of 6 after 5 give 6 / 5 - 1 = 0.2 in slot 0. Slots beyond the data
    // stay empty and are shown blank.
    for (int i = 1; i <= state.EarningsCount - 1 && i <= static_cast<int>(EarningsGrowth.size()); ++i) {
      EarningsGrowth[static_cast<std::size_t>(i - 1)] =
          ToCurrency(Divide(Earnings(state, i), Earnings(state, i + 1)) - 1);
    }

    // Positions 0 and 3 are the spans of 2 and 8 in kSpans; a change to that table's order has to
    // be followed here.
    const double a2 = averages[0];
    const double a8 = averages[3];
    std::string MarketDirection = a2 > a8 ? "Upswing" : (a2 < a8 ? "Downswing" : "Sideways");
    // With fewer than eight records the long average is 0 and the comparison above would call
    // positive values an upswing, so that answer is replaced.
    if (a8 == 0) {
      MarketDirection = "Need 8 Points";
    }

    // Everything is worked out; now the labels.
    for (std::size_t s = 0; s < kSpans.size(); ++s) {
      labels[kSpans[s].value] = Format(averages[s], kAverageMask) + " ";
    }
    labels["Label53"] = Format(allAverage, kAverageMask) + " ";
    labels["Label52"] = StrText(static_cast<double>(n)) + " Weeks (All)";
    labels["Label16"] = MarketDirection + " ";
    labels["Label41"] = Format(last, "####,,###.00") + "  ";
    labels["Label19"] = Format(high, "####,,###.00") + "  ";
    labels["Label20"] = Format(low, "####,,###.00") + "  ";
    labels["Label27"] = Format(highToLow, "###,,###.00%");
    labels["Label37"] = Format(lastToHigh, "#,,###.00%");
    labels["Label38"] = Format(lastToLow, "####.00%");

    const double y1 = Year(state, 1);
    if (y1 != 0) {
      labels["Label42"] = " Annual Earnings " + NumberText(y1);
      labels["Label43"] = state.CurrencySymbol + Format(e1, "#,,###.00") + "  ";
    } else {
      labels["Label42"] = " Annual Earnings ";
      labels["Label43"] = "";
    }
    // Row k of the earnings table belongs to entry k - 2 of both kChangeRows and EarningsGrowth:
    // for k = 2 the caption names the years of rows 2 and 1. A year of 0 blanks both labels.
    for (int k = 2; k <= 5; ++k) {
      const auto& row = kChangeRows[static_cast<std::size_t>(k - 2)];
      const double yk = Year(state, k);
      if (yk != 0) {
        labels[row[0]] = " Change " + NumberText(yk) + " - " + NumberText(Year(state, k - 1));
        const auto& growth = EarningsGrowth[static_cast<std::size_t>(k - 2)];
        labels[row[1]] = growth ? Format(*growth, "###.00%") : kEmptyForm;
      } else {
        labels[row[0]] = "";
        labels[row[1]] = "";
      }
    }

    if (RiskPercent && *RiskPercent < 0) {
      state.AveragesRiskInRed = true;
    }
    labels["Label17"] = RiskPercent ? Format(*RiskPercent, "###.00%") : kEmptyForm;

    // This return must stay ahead of Potential, which reads RiskPercent, and that is empty when
    // the latest earnings are 0.
    if (e1 == 0) {
      for (const char* name : {"Label49", "Label50", "Label10", "Label22"}) {
        labels[name] = "";
      }
      return CalcOutcome::Done();
    }
    // Comes to factor times earnings: with last value 45, earnings 3 and factor 12 it is 45 - 0.2
    // * 45 = 36 = 12 * 3.
    const double Potential = last + *RiskPercent * last;
    labels["Label49"] =
        *RiskPercent > 0 ? " Could Rise to:" : (*RiskPercent < 0 ? " Could Drop to:" : " Could Remain at:");
    labels["Label50"] = Format(Potential, "##,,###.00") + "  ";
    labels["Label10"] = " Risk at" + StrText(state.EarningsFactor) + " times Earnings";
    labels["Label22"] = Format(priceEarnings, "###,,###.00") + "  ";
    return CalcOutcome::Done();
  } catch (const std::runtime_error&) {
    // The record and its value, for the user to find and correct.
    std::string reachedText;
    if (reached > 0) {
      reachedText = "record " + std::to_string(reached) + ", value ";
      // Reading the cell again for its text may fail too; an IndexError here leaves the message
      // without the value instead of escaping the handler.
      try {
        reachedText += CellText(state.WorkTable(2, reached));
      } catch (const IndexError&) {
      }
    }
    return CalcOutcome::Failed(Message{"Check data values for this error: " + reachedText, "Data Error"});
  }
}

}  // namespace

CalcOutcome ComputeAndShowAverages(SessionState& state) {
  const CalcOutcome outcome = Compute(state);
  RelabelAverages(state);
  return outcome;
}

}  // namespace zephora
