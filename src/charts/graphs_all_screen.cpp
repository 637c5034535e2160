/*
 * Shows the last calculation as a bar chart and lets the user switch its form, print it, save it
 * or leave. The constructor prepares the series once from the shared state, and later draws reuse
 * that copy. DrawFlatChart hands all points to the chart widget; ShowIn3D changes just the form
 * and relies on the points already there, so a flat draw has to come first. ChartKind_ records
 * which of the four charts is on show.
 */
#include "charts/graphs_all_screen.hpp"

#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include "desktop/screen_image_qt.hpp"
#include "widgets/chart_widget.hpp"

namespace zephora {

namespace {

constexpr Int16 kYearFlat = 3;
constexpr Int16 kYearThreeD = 5;
constexpr Int16 kComparisonFlat = 6;
constexpr Int16 kComparisonThreeD = 7;
constexpr double kPrintHeightFactor = 0.88;

// The buttons share one row and size, in twips. The callers' left edges are 2295 apart, which
// leaves a gap of 120 after a width of 2175.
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

  const ChartScreenBody body = LayOutChartScreen(*this);
  chart_ = body.chart;
  QWidget* strip = body.buttonStrip;
  exitButton_ = MakeButton(strip, "ExitBut", "E&xit to Menu", 240);
  printerButton_ = MakeButton(strip, "Ptr", "&To Printer", 2535);
  button2D_ = MakeButton(strip, "Sav2D", "Show Graph in &2D", 4830);
  button3D_ = MakeButton(strip, "ThreeDee", "Show Graph in &3D", 7125);
  button2D_->hide();

  connect(exitButton_, &QPushButton::clicked, this, [this] { host_.CloseChart(); });
  connect(printerButton_, &QPushButton::clicked, this, [this] { ToPrinter(); });
  connect(button2D_, &QPushButton::clicked, this, [this] { ShowIn2D(); });
  connect(button3D_, &QPushButton::clicked, this, [this] { ShowIn3D(); });

  chart_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(chart_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu* menu = CreateChartMenu(this);
    // popup returns at once, so the menu has to outlive this handler; it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(chart_->mapToGlobal(at));
  });
  auto* save = new QShortcut(QKeySequence::Save, this);
  connect(save, &QShortcut::activated, this, [this] { SaveChartAsImage(); });

  series_ = PrepareChartSeries(state_);
  DrawFlatChart();
}

QMenu* GraphsAllScreen::CreateChartMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->addAction(QStringLiteral("Save Chart as Image\u2026"), this, [this] { SaveChartAsImage(); });
  return menu;
}

bool GraphsAllScreen::SaveChartAsImage() {
  // The chart's title names the file, without the characters a file name cannot hold.
  std::string name;
  // A title "Gain: A/B" becomes "Gain A B", since simplified() joins the spaces left by the
  // replaced characters. The cast to unsigned keeps the bytes of non-ASCII letters, which could
  // otherwise count as below 32. A title with nothing left gives "Chart".
  for (const char c : series_.title) {
    name += std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos && static_cast<unsigned char>(c) >= 32
                ? c
                : ' ';
  }
  name = QString::fromStdString(name).simplified().toStdString();
  return SaveChartImageAs(*chart_, name.empty() ? "Chart" : name, ui_);
}

// A flat chart is drawn: 3D becomes the button to press, 2D is shown but off.
void GraphsAllScreen::StartFlatChart(Int16 kind) {
  ChartKind_ = kind;
  // The focus moves just on the way back from 3D, and before the 2D button, which was probably
  // pressed, is switched off.
  if (!button3D_->isEnabled()) {
    button3D_->setEnabled(true);
    button3D_->setFocus();
  }
  button2D_->show();
  button2D_->setEnabled(false);
}

void GraphsAllScreen::DrawFlatChart() {
  StartFlatChart(series_.comparison ? kComparisonFlat : kYearFlat);

  // The count goes first because it clears the texts and values written below.
  chart_->SetNumberOfPoints(series_.PointCount());
  chart_->SetTitle(series_.title);
  chart_->SetValueAxisTitle(series_.valueAxisTitle);
  chart_->SetValueAxisCurrency(series_.valueCurrency);
  chart_->SetPrintStyle(PrintInColour_ == 1 ? PrintStyle::Colour : PrintStyle::Monochrome);
  chart_->ResetPointPosition();
  chart_->SetDataSet(1);
  for (const auto& text : series_.texts) {
    // This choice also decides the layout: the widget draws a comparison chart when it finds
    // legend entries.
    if (series_.comparison) {
      chart_->WriteLegend(text);
    } else {
      chart_->WriteLabel(text);
    }
  }
  chart_->ResetPointPosition();
  for (const double value : series_.values) {
    chart_->WriteValue(value);
  }
  chart_->SetBarForm(BarForm::Flat);
  chart_->Draw();
}

void GraphsAllScreen::ShowIn3D() {
  button2D_->show();
  button2D_->setEnabled(true);
  button2D_->setFocus();
  button3D_->setEnabled(false);
  // Kind 3 becomes 5 and 6 becomes 7; a chart already in 3D keeps its kind.
  ChartKind_ = (ChartKind_ == kComparisonFlat || ChartKind_ == kComparisonThreeD) ? kComparisonThreeD : kYearThreeD;
  chart_->SetPrintStyle(PrintInColour_ == 1 ? PrintStyle::Colour : PrintStyle::Monochrome);
  chart_->SetBarForm(BarForm::ThreeDimensional);
  chart_->Draw();
}

void GraphsAllScreen::ShowIn2D() { DrawFlatChart(); }

// The chart on show is drawn again, so that a new print style takes effect.
void GraphsAllScreen::Redraw() {
  // Read before DrawFlatChart, which sets ChartKind_ to a flat kind.
  const bool threeDimensional = ChartKind_ == kYearThreeD || ChartKind_ == kComparisonThreeD;
  DrawFlatChart();
  if (threeDimensional) {
    ShowIn3D();
  }
}

void GraphsAllScreen::ToPrinter() {
  if (!ui_.AskYesNo("Continue with Printout.", "Printer")) {
    return;
  }
  // No here still prints, in monochrome; No to the first question ends without printing. The
  // answer stays in force for later draws on the screen.
  PrintInColour_ = ui_.AskYesNo("Print in Color.", "Printer") ? 1 : 0;
  Redraw();
  // The print look is on while PrintScreenImage runs and off again after it, and the chart is
  // rebuilt at both changes.
  chart_->SetPrintLook(true);
  PrintScreenImage(*this, kPrintHeightFactor, ui_);
  chart_->SetPrintLook(false);
}

}  // namespace zephora
