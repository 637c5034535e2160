#include "charts/graphs_all_screen.hpp"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/format.hpp"
#include "charts/mortgage_chart_series.hpp"
#include "desktop/print_pages_qt.hpp"
#include "widgets/chart_widget.hpp"

namespace zephora {

namespace {

constexpr Int16 kYearFlat = 3;
constexpr Int16 kYearThreeD = 5;
constexpr Int16 kComparisonFlat = 6;
constexpr Int16 kComparisonThreeD = 7;
constexpr double kPrintHeightFactor = 0.88;

// A chart point past the end of a table shows as an empty label and 0, as an
// empty cell does: the chart screen reports nothing of its own.
template <typename Read>
auto ReadOrDefault(Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const IndexError&) {
    return {};
  }
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int left) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(TwipsRect(left, 105, 2175, 405));
  return button;
}

}  // namespace

GraphsAllScreen::GraphsAllScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent)
    : FullScreenForm(parent), state_(state), ui_(ui), host_(host) {
  setObjectName("GraphsAll");
  setWindowTitle("Graphs");

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  chart_ = new ChartWidget(this);
  chart_->setObjectName("Graph1");
  layout->addWidget(chart_, 1);

  auto* strip = new QFrame(this);
  strip->setObjectName("ButtonStrip");
  strip->setFrameStyle(QFrame::Box | QFrame::Plain);
  strip->setFixedHeight(Twips(615));
  layout->addWidget(strip);
  exitButton_ = MakeButton(strip, "ExitBut", "E&xit to Menu", 240);
  printerButton_ = MakeButton(strip, "Ptr", "&To Printer", 2535);
  button2D_ = MakeButton(strip, "Sav2D", "Show Graph in &2D", 4830);
  button3D_ = MakeButton(strip, "ThreeDee", "Show Graph in &3D", 7125);
  button2D_->hide();

  connect(exitButton_, &QPushButton::clicked, this, [this] { host_.CloseChart(); });
  connect(printerButton_, &QPushButton::clicked, this, [this] { ToPrinter(); });
  connect(button2D_, &QPushButton::clicked, this, [this] { ShowIn2D(); });
  connect(button3D_, &QPushButton::clicked, this, [this] { ShowIn3D(); });

  if (DrawsComparisons()) {
    DrawComparisonChart();
  } else {
    PrepareYearSeries();
    DrawYearChart();
  }
}

bool GraphsAllScreen::DrawsComparisons() const {
  return state_.ChartSource == ChartSource::CompoundGrowth ||
         (state_.ChartSource == ChartSource::Investment && state_.ScreenMode != 1);
}

void GraphsAllScreen::PrepareYearSeries() {
  try {
    if (state_.ChartSource == ChartSource::Mortgage) {
      BuildMortgageChartSeries(state_);
      return;
    }
    auto& table = state_.WorkTable;
    if (state_.ChartSource == ChartSource::RetirementFixed) {
      // Each bar is the value at the start of its year: the capital, then the
      // value at the end of the year before.
      for (int row = state_.ResultRowCount; row >= 2; --row) {
        table(5, row) = table(4, row - 1);
      }
      if (state_.ResultRowCount >= 1) {
        table(5, 1) = Cell(state_.InputValues[1]);
      }
      return;
    }
    for (int row = 1; row <= state_.ResultRowCount; ++row) {
      table(5, row) = table(4, row);
    }
  } catch (const IndexError&) {
  } catch (const OverflowError&) {
  }
}

// A flat chart is drawn: 3D becomes the button to press, 2D is shown but off.
void GraphsAllScreen::StartFlatChart(Int16 kind) {
  ChartKind_ = kind;
  if (!button3D_->isEnabled()) {
    button3D_->setEnabled(true);
    button3D_->setFocus();
  }
  button2D_->show();
  button2D_->setEnabled(false);
}

void GraphsAllScreen::DrawYearChart() {
  StartFlatChart(kYearFlat);

  // The chart always has at least two points; the second then shows whatever
  // the next row of the table holds.
  const int points = state_.ResultRowCount == 1 ? 2 : state_.ResultRowCount;
  const bool mortgage = state_.ChartSource == ChartSource::Mortgage;
  chart_->SetNumberOfPoints(points);
  chart_->SetTitle(state_.ChartTitle);
  chart_->SetValueAxisTitle("");
  chart_->SetPrintStyle(PrintInColour_ == 1 ? PrintStyle::Colour : PrintStyle::Monochrome);
  chart_->ResetPointPosition();
  chart_->SetDataSet(1);
  for (int i = 1; i <= points; ++i) {
    chart_->WriteLabel(ReadOrDefault([&]() -> std::string {
      return mortgage ? NumberText(state_.ChartValues(1, i)) : CellText(state_.WorkTable(1, i));
    }));
  }
  chart_->ResetPointPosition();
  for (int i = 1; i <= points; ++i) {
    chart_->WriteValue(ReadOrDefault([&]() -> double {
      return mortgage ? ToDouble(state_.ChartValues(5, i)) : CellNumber(state_.WorkTable(5, i));
    }));
  }
  chart_->SetBarForm(BarForm::Flat);
  chart_->Draw();
}

void GraphsAllScreen::DrawComparisonChart() {
  StartFlatChart(kComparisonFlat);

  const int points = state_.ResultRowCount == 1 ? 2 : state_.ResultRowCount;
  chart_->SetNumberOfPoints(points);
  chart_->SetTitle(state_.ChartTitle);
  chart_->SetValueAxisTitle(state_.ScreenMode == 2 ? "Value " + state_.CurrencySymbol : "Gain %");
  chart_->SetPrintStyle(PrintInColour_ == 1 ? PrintStyle::Colour : PrintStyle::Monochrome);
  chart_->ResetPointPosition();
  chart_->SetDataSet(1);
  for (int i = 1; i <= points; ++i) {
    chart_->WriteLegend(ReadOrDefault([&]() -> std::string { return state_.ChartLabels(0, i); }));
  }
  chart_->ResetPointPosition();
  for (int i = 1; i <= points; ++i) {
    chart_->WriteValue(ReadOrDefault([&]() -> double { return ToDouble(state_.ChartValues(5, i)); }));
  }
  chart_->SetBarForm(BarForm::Flat);
  chart_->Draw();
}

void GraphsAllScreen::ShowIn3D() {
  button2D_->show();
  button2D_->setEnabled(true);
  button2D_->setFocus();
  button3D_->setEnabled(false);
  ChartKind_ = (ChartKind_ == kComparisonFlat || ChartKind_ == kComparisonThreeD) ? kComparisonThreeD : kYearThreeD;
  chart_->SetPrintStyle(PrintInColour_ == 1 ? PrintStyle::Colour : PrintStyle::Monochrome);
  chart_->SetBarForm(BarForm::ThreeDimensional);
  chart_->Draw();
}

void GraphsAllScreen::ShowIn2D() {
  if (ChartKind_ == kComparisonFlat || ChartKind_ == kComparisonThreeD) {
    DrawComparisonChart();
  } else {
    DrawYearChart();
  }
}

void GraphsAllScreen::Redraw() {
  switch (ChartKind_) {
    case kYearThreeD:
      DrawYearChart();
      ShowIn3D();
      break;
    case kComparisonThreeD:
      DrawComparisonChart();
      ShowIn3D();
      break;
    case kComparisonFlat:
      DrawComparisonChart();
      break;
    default:
      DrawYearChart();
      break;
  }
}

void GraphsAllScreen::ToPrinter() {
  if (!ui_.AskYesNo("Continue with Printout.", "Printer")) {
    return;
  }
  PrintInColour_ = ui_.AskYesNo("Print in Color.", "Printer") ? 1 : 0;
  Redraw();
  chart_->SetPrintLook(true);
  PrintScreenImage(*this, kPrintHeightFactor, ui_);
  chart_->SetPrintLook(false);
}

}  // namespace zephora
