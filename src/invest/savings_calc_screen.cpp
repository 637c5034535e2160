#include "invest/savings_calc_screen.hpp"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "invest/savings_report.hpp"
#include "invest/year_save_dialog.hpp"
#include "printing/report_skeleton.hpp"
#include "printing/text_pages.hpp"
#include "widgets/buttons_qt.hpp"
#include "widgets/colours_qt.hpp"

namespace zephora {
namespace {

// The entry fields, top to bottom, each with the label above it.
struct PlannerField {
  const char* label;
  FieldSpec spec;
};

std::vector<PlannerField> PlannerFields() {
  const FieldLimit yearLimit{50, "Wrong entry, 50 year limit."};
  // clang-format off
  return {
    // label caption (its blanks make it wrap)                 control         element          kind              mask            width filter             minus  limit      next
    {" Amount of  Lump Sum      Invested at Start.",          {"InLumpInv",    kLumpSum,        FieldKind::Money, "###,,###.00",  13,   KeyFilter::Number, false, {},        "InInvest",     SavingsListItems(kLumpSum)}},
    {" Annual Amount Invested   each Year.",                  {"InInvest",     kYearlyAmount,   FieldKind::Money, "####,,###.00", 13,   KeyFilter::Number, false, {},        "InIncrRate",   SavingsListItems(kYearlyAmount)}},
    {" Increase the annual         Investment rate(%) by",    {"InIncrRate",   kIncreaseRate,   FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, true,  {},        "InRate",       SavingsListItems(kIncreaseRate)}},
    {" Annual Interest/Growth     Rate (%).",                 {"InRate",       kGrowthRate,     FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, false, {},        "inInflatRate", SavingsListItems(kGrowthRate)}},
    {" Adjust for Annual             Inflation Rate (%).     ", {"inInflatRate", kInflationRate,  FieldKind::Rate,  "###.00",       14,   KeyFilter::Number, true,  {},        "InTerm",       SavingsListItems(kInflationRate)}},
    {" Time in Years.",                                       {"InTerm",       kYears,          FieldKind::Count, "###",          17,   KeyFilter::Digit,  false, yearLimit, "SCalc",        SavingsListItems(kYears)}},
  };
  // clang-format on
}

// Layout, in twips.
constexpr int kLabelWidth = 2265;
constexpr int kLabelHeight = 480;
constexpr int kFieldLeft = 282;
constexpr int kFieldWidth = 1700;
constexpr int kFieldHeight = 315;
constexpr int kFieldPitch = 800;
constexpr int kTop = 60;
constexpr int kGridLeft = 2280;
constexpr int kGridWidth = 7170;
constexpr int kGridHeight = 5835;
constexpr int kStripTop = 5940;
constexpr int kStripHeight = 420;
constexpr int kButtonWidth = 1740;
constexpr int kButtonHeight = 330;

QLabel* CyanLabel(QWidget* parent, const QString& caption, QRect place) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(place);
  label->setWordWrap(true);
  label->setFrameShape(QFrame::Box);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(true);
  Paint(*label, QPalette::Window, kCyan);
  return label;
}

}  // namespace

SavingsCalcScreen::SavingsCalcScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent)
    : FullScreenForm(parent), state_(state), ui_(ui), host_(host) {
  setObjectName("SavingsCalc");
  QFont small = font();
  small.setPointSize(8);
  setFont(small);

  LoadSavingsPlanner(state_, planner_);
  setWindowTitle(QString::fromStdString(SavingsCaption(state_.ScreenMode)));

  grid_ = new ResultGridWidget(this);
  grid_->setObjectName("SGrid");
  grid_->setGeometry(TwipsRect(kGridLeft, kTop, kGridWidth, kGridHeight));

  // The button strip.
  auto* strip = new QFrame(this);
  strip->setFrameShape(QFrame::Box);
  strip->setGeometry(TwipsRect(0, kStripTop, 9480, kStripHeight));
  struct ButtonSpec {
    QPushButton** button;
    const char* name;
    const char* caption;
  };
  const ButtonSpec buttons[] = {
      {&exitButton_, "SExit", "E&xit to Menu"},  {&printerButton_, "SPrinter", "To &Printer"},
      {&graphButton_, "SGraphs", "&Show Graph"}, {&helpButton_, "SHelp", "Quick &Help"},
      {&calcButton_, "SCalc", "&Calculate"},
  };
  int left = 180;
  for (const auto& spec : buttons) {
    *spec.button = new QPushButton(QString::fromLatin1(spec.caption), strip);
    (*spec.button)->setObjectName(spec.name);
    (*spec.button)->setGeometry(TwipsRect(left, (kStripHeight - kButtonHeight) / 2, kButtonWidth, kButtonHeight));
    (*spec.button)->setAutoDefault(true);  // Enter on a focused button presses it
    left += kButtonWidth + 90;
  }

  BuildFields();

  const int yearTop = kTop + 6 * kFieldPitch;
  CyanLabel(this,
            " Calculate for Amounts      Invested throughout         each:", TwipsRect(0, yearTop, kLabelWidth, 690));
  yearButton_ = new QPushButton("&Year", this);
  yearButton_->setObjectName("YearSavings");
  yearButton_->setGeometry(TwipsRect(kFieldLeft, yearTop + 720, kFieldWidth / 2, kButtonHeight));
  yearButton_->setAutoDefault(true);

  help_ = new QuickHelpPanel(this, state_, ui_);
  help_->Attach(
      {helpButton_, grid_, {printerButton_, graphButton_}, fields_.at("InLumpInv")->Control()},
      [this] { return SavingsHelpText(state_.ScreenMode, state_.CurrencySymbol); }, [this] { ResetResults(); });

  SetUpGrid();

  OnButtonClick(calcButton_, [this] { Calculate(); });
  OnButtonClick(graphButton_, [this] { ShowGraph(); });
  OnButtonClick(printerButton_, [this] { ToPrinter(); });
  OnButtonClick(helpButton_, [this] { help_->Toggle(); });
  OnButtonClick(yearButton_, [this] { OpenYearDialog(); });
  OnButtonClick(exitButton_, [this] { ExitToMenu(); });

  setTabOrder(fields_.at("InTerm")->Control(), calcButton_);
}

void SavingsCalcScreen::BuildFields() {
  int top = kTop;
  QWidget* previous = nullptr;
  for (auto& field : PlannerFields()) {
    CyanLabel(this, QString::fromLatin1(field.label), TwipsRect(0, top, kLabelWidth, kLabelHeight));
    auto* combo = new QComboBox(this);
    combo->setEditable(true);
    combo->setGeometry(TwipsRect(kFieldLeft, top + kLabelHeight, kFieldWidth, kFieldHeight));
    Paint(*combo, QPalette::Base, kYellow);
    Paint(*combo->lineEdit(), QPalette::Base, kYellow);
    const std::string name = field.spec.name;
    const int element = field.spec.element;
    auto* entry = new EntryField(combo, std::move(field.spec), state_, ui_, [this] { ResetResults(); });
    // A freshly opened planner shows its defaults in their load-time format.
    entry->ShowText(QString::fromStdString(SavingsFieldText(state_, element, true)));
    fields_[name] = entry;
    if (previous != nullptr) {
      setTabOrder(previous, combo);
    }
    previous = combo;
    top += kFieldPitch;
  }
}

void SavingsCalcScreen::SetUpGrid() {
  const auto layout = SavingsGridLayoutFor(state_.ScreenMode);
  grid_->SetAll(planner_.Grid);
  grid_->SetColumns(layout.columns);
  grid_->SetRowHeightTwips(0, layout.headingRowHeight);
  for (int c = 0; c < layout.columns; ++c) {
    grid_->SetColumnWidthTwips(c, ResultGridWidget::kDefaultColumnWidthTwips);
    grid_->WidenColumn(c, layout.extraWidths[static_cast<std::size_t>(c)]);
    grid_->SetDataAlignment(c, c == 0 ? GridAlignment::Centre : GridAlignment::Right);
    grid_->SetHeadingAlignment(c, GridAlignment::Centre);
  }
}

void SavingsCalcScreen::ShowGridTexts() {
  grid_->SetAll(planner_.Grid);
  grid_->CollapseSelection();
}

void SavingsCalcScreen::ResetResults() {
  StandardResetResults(state_, *help_, [this] {
    // Comparison rows stay once the first comparison is made.
    if (planner_.ComparisonCount == 0) {
      ClearGridData(planner_.Grid);
      grid_->ClearData();
    }
  });
}

void SavingsCalcScreen::Calculate() {
  state_.HelpShown = 0;
  ResetResults();
  const CalcOutcome outcome = CalculateSavings(state_, planner_);
  ShowGridTexts();
  for (const auto& message : outcome.messages) {
    ui_.ShowMessage(message.text, message.title);
  }
}

void SavingsCalcScreen::ShowGraph() {
  if (state_.ResultRowCount == 0) {
    ui_.ShowMessage("No Data to work with. Calculate.", "Advisory");
    return;
  }
  state_.ChartSource = ChartSource::Investment;
  host_.OpenChart();
}

void SavingsCalcScreen::ToPrinter() {
  if (state_.ResultRowCount == 0) {
    ui_.ShowMessage(kNoDataToPrintMessage.text, kNoDataToPrintMessage.title);
    return;
  }
  // The header dialog, the printer font, then the planning or comparison lines.
  TextPages job;
  if (PrintSavingsReport(state_, ui_, job)) {
    ui_.PrintPages(job);
  }
}

void SavingsCalcScreen::OpenYearDialog() {
  YearSaveDialog dialog(this, state_, ui_, [this] { fields_.at("InInvest")->ShowStoredValue(); });
  dialog.exec();
  // Back to the planner's window for the keyboard, also where no window
  // manager hands the focus back after a dialog.
  activateWindow();
  ResetResults();
  state_.EditFlag = 0;
}

void SavingsCalcScreen::ExitToMenu() {
  ReleaseTablesOnExit(state_, ScreenId::SavingsCalc);
  AllowClose();
  host_.ExitToMenu();
}

}  // namespace zephora
