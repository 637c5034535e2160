/*
 * Runs the history test from a screen of its own: the request it was opened with is loaded into
 * private entries, edited in the fields, turned back into a request by Calculate and run against
 * the returns data. A completed run is kept in result_, from which the summary, table and chart
 * are filled; ResetResults empties them all together when an input or the returns file changes.
 * The table and the chart share one area, and ShowGraph switches between them. On exit the owner's
 * callback takes over.
 */
#include "retire/history_screen.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <initializer_list>
#include <vector>

#include "desktop/screen_image_qt.hpp"
#include "printing/text_pages.hpp"
#include "widgets/buttons_qt.hpp"
#include "widgets/colours_qt.hpp"
#include "widgets/focus_mark_qt.hpp"
#include "widgets/labels_qt.hpp"

namespace zephora {
namespace {

// Pairs a field's name with the caption of its label. Both strings are literals or come from
// WithdrawalCaption, so the plain pointers stay valid.
struct FieldPlace {
  const char* name;
  const char* caption;
};

// The wording must fit the unit LoadHistoryInputs puts in entry 2: percent, money a month or money
// a year.
const char* WithdrawalCaption(HistoryWithdrawal withdrawal) {
  switch (withdrawal) {
    case HistoryWithdrawal::Percentage:
      return " Withdrawn each year as a (%) of the value";
    case HistoryWithdrawal::MonthlyAmount:
      return " Monthly amount withdrawn";
    case HistoryWithdrawal::YearlyIncome:
      return " Yearly income wanted";
  }
  // Only a value outside the enum gets here; the switch handles each named one.
  return "";
}

// Down the left: one bordered label a field, its caption on the left and
// the field on the right, 555 twips apart.
constexpr int kRowTwips = 640;
// The difference, 3450 - 1710 = 1740 twips, becomes the label's right margin in BuildFields, so a
// caption wraps before it runs under its field.
constexpr int kLeftWidthTwips = 3450;
constexpr int kFieldLeftTwips = 1710;

// The top and height are fixed so that the buttons line up inside the frame, which spans 5940 to
// 6360 twips. The parent owns the button.
QPushButton* StripButton(QWidget* parent, const char* name, const char* caption, int left, int width) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(name);
  button->setGeometry(TwipsRect(left, 6000, width, 325));
  button->setAutoDefault(true);
  return button;
}

}  // namespace

// Builds the whole screen in an order the later steps rely on: entries before fields, fields
// before the help panel and the Tab chain. Nothing is calculated yet.
HistoryScreen::HistoryScreen(SessionState& state, UiServices& ui, const HistoryRequest& opened,
                             std::function<void()> onExit, QWidget* parent)
    : FullScreenForm(parent), state_(state), ui_(ui), opened_(opened), onExit_(std::move(onExit)) {
  setObjectName("HistoryTest");
  setWindowTitle(QString::fromLatin1(kHistoryCaption));
  QFont formFont = font();
  formFont.setPointSize(8);
  formFont.setBold(true);
  setFont(formFont);
  // The fields work on entries_, not on the caller's state, so the calculator's own inputs stay
  // untouched. It needs its own copy of the currency symbol.
  entries_.CurrencySymbol = state_.CurrencySymbol;
  // Must come before BuildFields, which shows the stored values.
  LoadHistoryInputs(entries_, opened_);

  // Made before the buttons because later siblings stack on top in Qt; the other way round the
  // frame would cover them and take their clicks. The check box follows its label below for the
  // same reason.
  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::Box);
  frame->setGeometry(TwipsRect(0, 5940, 9480, 420));
  auto* exitButton = StripButton(this, "HExit", "E&xit", 225, 1545);
  printerButton_ = StripButton(this, "HPrinter", "To &Printer", 2205, 1455);
  graphButton_ = StripButton(this, "HGraphs", "&Show Graph", 4095, 1500);
  helpButton_ = StripButton(this, "HHelp", "Quick &Help", 5985, 1455);
  calcButton_ = StripButton(this, "HCalc", "&Calculate", 7740, 1455);
  Paint(*helpButton_, QPalette::Button, kCyan);
  Paint(*calcButton_, QPalette::Button, kCyan);

  BuildFields();

  // Row 8 is the first below the eight fields: 60 + 8 * 640 = 5180 twips.
  auto* risesBox = CyanLabel(this, QString(), TwipsRect(0, 60 + 8 * kRowTwips, kLeftWidthTwips, 480));
  rises_ = new QCheckBox(QStringLiteral("Withdrawals rise with prices"), this);
  rises_->setObjectName("RisesWithPrices");
  rises_->setGeometry(TwipsRect(90, 60 + 8 * kRowTwips + 75, kLeftWidthTwips - 120, 330));
  rises_->setChecked(opened_.plan.risesWithPrices);
  // A percentage of the value follows the value: there is nothing to raise.
  risesBox->setVisible(!opened_.plan.percentage);
  rises_->setVisible(!opened_.plan.percentage);
  // Connected after setChecked, so setting the opening state does not call ResetResults before the
  // summary, grid, chart and help panel exist.
  connect(rises_, &QCheckBox::toggled, this, [this] { ResetResults(); });

  // The returns the plan is tested against, above the results.
  dataLabel_ = CyanLabel(this, QString(), TwipsRect(3495, 60, 4215, 375), "HReturns");
  auto* fileButton = new QPushButton(QStringLiteral("&Returns File\u2026"), this);
  fileButton->setObjectName("HReturnsFile");
  fileButton->setGeometry(TwipsRect(7755, 60, 1665, 375));
  fileButton->setAutoDefault(true);
  ShowDataName();

  // The results stand on the right: the summary over the table, or the chart.
  auto* results = new QWidget(this);
  results->setObjectName("HResults");
  results->setGeometry(TwipsRect(3495, 480, 5925, 5415));
  summary_ = new QPlainTextEdit(results);
  summary_->setObjectName("HSummary");
  summary_->setAccessibleName("Summary");
  summary_->setReadOnly(true);
  summary_->setGeometry(TwipsRect(0, 0, 5925, 1950));
  QFont plain = font();
  plain.setBold(false);
  summary_->setFont(plain);
  Paint(*summary_, QPalette::Base, kGreen);
  new FocusMark(*summary_);  // read-only: no cursor shows where the keyboard is
  grid_ = new ResultGridWidget(results);
  grid_->setObjectName("HGrid");
  // The grid starts 45 twips below the summary and ends at 1995 + 3420 = 5415, the height of the
  // container. The chart fills that same area, so the two views must not be shown together.
  grid_->setGeometry(TwipsRect(0, 1995, 5925, 3420));
  grid_->SetExportServices(ui_, state_);
  grid_->SetColumns(4);
  grid_->SetRows(25);
  grid_->SetRowHeightTwips(0, 500);
  const int widths[] = {850, 1100, 1800, 1850};
  for (int c = 0; c < 4; ++c) {
    grid_->SetColumnWidthTwips(c, widths[c]);
    grid_->SetDataAlignment(c, c == 0 ? GridAlignment::Centre : GridAlignment::Right);
    grid_->SetHeadingAlignment(c, GridAlignment::Centre);
    grid_->SetText(0, c, QString::fromStdString(HistoryTableHeadings()[c]));
  }
  chart_ = new FanChartWidget(results);
  chart_->setObjectName("HChart");
  chart_->setGeometry(TwipsRect(0, 0, 5925, 5415));
  chart_->hide();
  chart_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu lives on the stack, since exec returns only after it has closed.
  connect(chart_, &QWidget::customContextMenuRequested, this, [this](const QPoint& where) {
    QMenu menu(chart_);
    QAction* save = menu.addAction(QStringLiteral("Save Chart as Image\u2026"), this, [this] { SaveChartAsImage(); });
    save->setShortcut(QKeySequence::Save);  // named in the menu; the screen's Ctrl+S does it
    menu.exec(chart_->mapToGlobal(where));
  });
  // Ctrl+S saves the chart while it shows, as on the chart screen.
  auto* saveChart = new QShortcut(QKeySequence::Save, this);
  connect(saveChart, &QShortcut::activated, this, [this] {
    // isVisible is also false when the parent is hidden, so the shortcut beeps whenever the chart
    // is not really on show.
    if (chart_->isVisible()) {
      SaveChartAsImage();
    } else {
      ui_.Beep();  // the table shows: there is no chart to save
    }
  });

  help_ = new QuickHelpPanel(this, entries_, ui_);
  help_->setObjectName("HTextBox");
  help_->setAccessibleName("Quick Help");
  help_->hide();
  // The panel gets two callbacks, one for its text and one for clearing the results. firstField_
  // has been set by BuildFields by now.
  help_->Attach(
      {helpButton_, results, {printerButton_, graphButton_}, firstField_},
      [this] { return HistoryQuickHelpText(state_.CurrencySymbol); }, [this] { ResetResults(); });

  // Tab goes down the fields, to the check box and the returns, through the
  // results and along the buttons.
  std::vector<QWidget*> order;
  // These names must match those in HistoryFields, as `at` throws for a name that is missing.
  for (const char* name :
       {"InCapital", "InWithdraw", "InYears", "InStocks", "InBonds", "InCosts", "InPaths", "InSeed"}) {
    order.push_back(fields_.at(name)->Control());
  }
  for (QWidget* widget : std::initializer_list<QWidget*>{rises_, fileButton, summary_, grid_, chart_, help_, exitButton,
                                                         printerButton_, graphButton_, helpButton_, calcButton_}) {
    order.push_back(widget);
  }
  // setTabOrder links just two widgets, so the chain is built pair by pair from front to back.
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }

  OnButtonClick(exitButton, [this] { ExitScreen(); });
  OnButtonClick(printerButton_, [this] { ToPrinter(); });
  OnButtonClick(graphButton_, [this] { ShowGraph(); });
  OnButtonClick(helpButton_, [this] { help_->Toggle(); });
  OnButtonClick(calcButton_, [this] { Calculate(); });
  OnButtonClick(fileButton, [this] { ChooseReturnsFile(); });
  if (firstField_ != nullptr) firstField_->setFocus();
}

// Members such as entries_ are destroyed before QWidget's destructor deletes the child combo
// boxes. The fields are detached here, while what they were built with still exists.
HistoryScreen::~HistoryScreen() {
  for (auto& [name, entry] : fields_) {
    entry->Detach();
  }
}

// Lays out one label and one editable combo box a row, and ties each box to its entry through an
// EntryField. `places` gives the captions and HistoryFields the rules; they are matched by
// position, so a field added to one must go into the other at the same place.
void HistoryScreen::BuildFields() {
  const HistoryWithdrawal withdrawal = HistoryWithdrawalOf(opened_);
  const FieldPlace places[] = {
      {"InCapital", " Capital at the start"},
      {"InWithdraw", WithdrawalCaption(withdrawal)},
      {"InYears", " Years the money must last"},
      {"InStocks", " Stocks (%)"},
      {"InBonds", " Bonds (%); bills take the rest"},
      {"InCosts", " Yearly costs (%)"},
      {"InPaths", " Monte Carlo paths"},
      {"InSeed", " Seed"},
  };
  const std::vector<FieldSpec> specs = HistoryFields(withdrawal);
  int row = 0;
  for (const FieldPlace& place : places) {
    const FieldSpec& spec = specs[static_cast<std::size_t>(row)];  // the same order
    // The third field, row 2, starts at 60 + 2 * 640 = 1340 twips.
    const int top = 60 + row * kRowTwips;
    QLabel* label = CyanLabel(this, QString::fromLatin1(place.caption), TwipsRect(0, top, kLeftWidthTwips, 600));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setContentsMargins(0, 0, Twips(kLeftWidthTwips - kFieldLeftTwips), 0);
    auto* combo = new QComboBox(this);
    combo->setObjectName(spec.name);
    combo->setEditable(true);
    // The offset of 142 centres a field 315 high in its label of 600: (600 - 315) / 2, rounded
    // down.
    combo->setGeometry(TwipsRect(kFieldLeftTwips, top + 142, 1680, 315));
    Paint(*combo, QPalette::Base, kYellow);
    Paint(*combo->lineEdit(), QPalette::Base, kYellow);
    // simplified() removes the caption's leading blank, which is there only for spacing. The line
    // edit gets the name as well because it is the part that takes the typing.
    combo->setAccessibleName(QString::fromLatin1(place.caption).simplified());
    combo->lineEdit()->setAccessibleName(combo->accessibleName());
    auto* entry = new EntryField(combo, spec, entries_, ui_, [this] { ResetResults(); });
    entry->ShowStoredValue();
    fields_[spec.name] = entry;
    if (firstField_ == nullptr) firstField_ = combo;
    ++row;
  }
}

// Call this again whenever the returns change, as ChooseReturnsFile does; the label does not
// follow the data by itself.
void HistoryScreen::ShowDataName() {
  const ReturnsData& data = Data();
  dataLabel_->setText(QStringLiteral(" Returns: %1 %2-%3")
                          .arg(QString::fromStdString(data.name))
                          .arg(data.FirstYear())
                          .arg(data.LastYear()));
  dataLabel_->setToolTip(QString::fromStdString(data.source));
}

// Brings the results back to the state before a calculation, with the table in front and the
// button offering the graph again. Dropping result_ is what makes ShowGraph refuse until the next
// completed run.
void HistoryScreen::ResetResults() {
  StandardResetResults(entries_, *help_, [this] {
    result_.reset();
    summary_->clear();
    grid_->ClearData();
    grid_->SetRows(25);
    chart_->SetSeries({});
    chart_->hide();
    summary_->show();
    grid_->show();
    graphButton_->setText(QStringLiteral("&Show Graph"));
  });
}

// Clears the old results, runs the test and shows the new ones only if it completed; a failed or
// cancelled run leaves the table and chart empty.
void HistoryScreen::Calculate() {
  // Set before the reset, which is given entries_ and so finds HelpShown already 0.
  entries_.HelpShown = 0;
  ResetResults();
  entries_.EditFlag = 0;
  const HistoryRequest request = HistoryRequestOfInputs(entries_, opened_, rises_->isChecked());
  // Stays empty for a run with fewer paths than the threshold, which then has no progress window
  // and no way to cancel.
  SimulationProgress progress;
  std::unique_ptr<QProgressDialog> dialog;
  if (request.paths >= kProgressShownFromPaths) {
    dialog = std::make_unique<QProgressDialog>(QStringLiteral("Running the Monte Carlo paths\u2026"),
                                               QStringLiteral("Cancel"), 0, request.paths, this);
    dialog->setObjectName("HProgress");
    dialog->setWindowTitle(QString::fromLatin1(kHistoryCaption));
    dialog->setWindowModality(Qt::WindowModal);
    // Shows the window at once instead of after Qt's usual delay.
    dialog->setMinimumDuration(0);
    // By default the dialog resets and hides itself when the value reaches the maximum. Here it
    // stays until Calculate removes it after the run.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    progress_ = dialog.get();
    // Returning false tells the run that Cancel was pressed.
    progress = [this](int done) {
      progress_->setValue(done);  // a modal progress window lets the events through
      return !progress_->wasCanceled();
    };
  }
  ui_.SetBusy(true);
  // The run fills a local result, so result_ stays empty unless the outcome is completed.
  HistoryTestResult result;
  const CalcOutcome outcome = RunHistoryTest(request, Data(), result, progress);
  ui_.SetBusy(false);
  // progress_ only borrows the dialog, so it is cleared before the dialog is deleted. Both happen
  // before any message is shown.
  progress_ = nullptr;
  dialog.reset();
  // Messages are shown for completed runs too, so a run can bring both a message and results.
  for (const Message& message : outcome.messages) {
    ui_.ShowMessage(message.text, message.title);
  }
  if (!outcome.completed) {
    // A run stopped from its progress window is no error, but the results
    // say why they are empty.
    if (outcome.messages.empty()) {
      summary_->setPlainText(QString::fromLatin1(kMonteCarloCancelled));
    }
    return;
  }
  // Must come before ShowResults, which reads result_.
  result_ = std::move(result);
  ShowResults();
}

// Needs a filled result_. It fills the summary, the table and the chart in one go, whichever view
// is in front.
void HistoryScreen::ShowResults() {
  const HistoryTestResult& result = *result_;
  QString summary;
  for (const auto& line : HistorySummaryLines(result, state_.CurrencySymbol)) {
    summary += QString::fromStdString(line) + '\n';
  }
  summary_->setPlainText(summary.trimmed());
  const auto rows = HistoryTableRows(result, "####,,##0.00");
  // One row goes to the headings, so 24 periods just fit the usual 25 rows, while 60 periods need
  // 61.
  grid_->SetRows(std::max(25, static_cast<int>(rows.size()) + 1));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < 4; ++c) {
      grid_->SetText(r + 1, c, QString::fromStdString(rows[r][c]));
    }
  }
  grid_->CollapseSelection();

  FanChartSeries series;
  series.title = "Value in today's money, year by year";
  series.currencySymbol = state_.CurrencySymbol;
  // Without a simulation the percentile series stay empty, and the chart then leaves out the band,
  // the paths' median and their legend entries.
  if (result.simulation) {
    series.p10 = result.simulation->p10ByYear;
    series.p50 = result.simulation->p50ByYear;
    series.p90 = result.simulation->p90ByYear;
  }
  series.worst = result.worstValuesToday;
  series.median = result.medianValuesToday;
  // A negative index means there is no worst period to look up, so the labels stay empty.
  if (result.history.worst >= 0) {
    series.worstLabel = "Worst period, from " + std::to_string(result.history.periods[result.history.worst].startYear);
    series.medianLabel =
        "Median period, from " + std::to_string(result.history.periods[result.history.median].startYear);
  }
  chart_->SetSeries(std::move(series));
}

void HistoryScreen::ShowGraph() {
  if (!result_) {
    ui_.ShowMessage("No Data to work with. Calculate.", "Advisory");
    return;
  }
  // isHidden tells whether the chart itself was hidden, whatever its parent's state, so each press
  // flips the view. The data is already in the chart; only visibility and the caption change.
  const bool showChart = chart_->isHidden();
  chart_->setVisible(showChart);
  summary_->setVisible(!showChart);
  grid_->setVisible(!showChart);
  graphButton_->setText(showChart ? QStringLiteral("Show &Table") : QStringLiteral("&Show Graph"));
}

// The report is first recorded as text pages and goes to the printer only if PrintHistoryReport
// returns true. The window is activated again in either case.
void HistoryScreen::ToPrinter() {
  TextPages job;
  if (PrintHistoryReport(state_, ui_, job, Result())) {
    ui_.PrintPages(job);
  }
  activateWindow();
}

bool HistoryScreen::SaveChartAsImage() { return SaveChartImageAs(*chart_, "Plan tested against history", ui_); }

// Returns true only when new returns are in use. Cancelling the file dialog changes nothing and
// shows no message; a file that cannot be read brings up its problem and leaves the current
// returns and results as they are.
bool HistoryScreen::ChooseReturnsFile() {
  const auto chosen = ui_.ChooseFile(FileJob::Open, "", "Returns Files", "*.csv");
  if (!chosen) return false;
  ReturnsReading reading = ReadReturnsFile(*chosen);
  if (!reading.data) {
    ui_.ShowMessage(reading.problem, "Returns File", MessageIcon::Exclamation);
    return false;
  }
  ownData_ = std::move(*reading.data);
  ShowDataName();
  // The results on show were computed from the previous returns, so they go as soon as the data
  // changes.
  ResetResults();
  entries_.EditFlag = 0;
  return true;
}

// The callback runs last because it may hide this screen and schedule its deletion, as the
// launcher's does. AllowClose has to come before it.
void HistoryScreen::ExitScreen() {
  AllowClose();
  if (onExit_) onExit_();
}

// F1 ends here and opens the help page; other keys go on to the base form.
void HistoryScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ui_.ShowHelp(kHistoryHelpPage);
    return;
  }
  FullScreenForm::keyPressEvent(event);
}

}  // namespace zephora
