/*
 * Shows the trend database as a bar chart, one page at a time, and prints it. The button handlers
 * let the paging functions change the page state, then copy its flags to the buttons and redraw
 * where needed. Drawing takes the points for that page from the session state afresh and fills the
 * chart from the beginning. The colour answer is kept between printouts, so later redraws on the
 * screen use it too.
 */
#include "trend/trend_graph_screen.hpp"

#include <QPushButton>
#include <exception>

#include "desktop/screen_image_qt.hpp"

namespace zephora {

namespace {

constexpr double kPrintHeightFactor = 0.88;
const Message kContinueQuestion{"Continue with Printout.", "Printer"};
const Message kColourQuestion{"Print in Color.", "Printer"};
const Message kPrintoutFailedMessage{"The printout could not be made.", "Printer"};

// Buttons stand in equal slots along the strip: with a step of 1545 twips and a width of 1455 a
// gap of 90 is left, so index 2 starts at 120 + 3090 = 3210. The parent widget owns the button.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int index) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(TwipsRect(120 + index * 1545, 105, 1455, 405));
  return button;
}

int RowCount(const SessionState& state) { return state.RecordCount; }

}  // namespace

TrendGraphScreen::TrendGraphScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent)
    : FullScreenForm(parent), state_(state), ui_(ui), host_(host) {
  setObjectName("TrendGraph");
  setWindowTitle("Graphs");

  const ChartScreenBody body = LayOutChartScreen(*this);
  chart_ = body.chart;
  QWidget* strip = body.buttonStrip;
  exitButton_ = MakeButton(strip, "ExitBut", "E&xit", 0);
  printerButton_ = MakeButton(strip, "Ptr", "To &Printer", 1);
  backButton_ = MakeButton(strip, "Prev", "&Back", 2);
  forwardButton_ = MakeButton(strip, "Forward", "&Forward", 3);
  button2D_ = MakeButton(strip, "Oned", "Show &2D Graph", 4);
  button3D_ = MakeButton(strip, "ThreeD", "Show &3D Graph", 5);

  // Connected before the check for data below, so that Exit works even when there is no graph to
  // show.
  connect(exitButton_, &QPushButton::clicked, this, [this] { Exit(); });
  connect(printerButton_, &QPushButton::clicked, this, [this] { ToPrinter(); });
  connect(backButton_, &QPushButton::clicked, this, [this] { Back(); });
  connect(forwardButton_, &QPushButton::clicked, this, [this] { Forward(); });
  connect(button2D_, &QPushButton::clicked, this, [this] { Show2D(); });
  connect(button3D_, &QPushButton::clicked, this, [this] { Show3D(); });

  const auto opened = OpenTrendGraph(RowCount(state_));
  if (!opened) {
    // Nothing to page through or draw: only Exit is of use.
    for (QPushButton* button : {printerButton_, backButton_, forwardButton_, button2D_, button3D_}) {
      button->setEnabled(false);
    }
    ui_.ShowMessage(kGraphNoDataMessage.text, kGraphNoDataMessage.title);
    return;
  }
  // Must be set before the next two calls, which both read it.
  page_ = *opened;
  ApplyButtonStates();
  Draw(BarForm::Flat);
}

// Has to follow each change of the page state, because the paging functions set flags only and do
// not touch the buttons.
void TrendGraphScreen::ApplyButtonStates() {
  forwardButton_->setEnabled(page_.forwardEnabled);
  backButton_->setEnabled(page_.backEnabled);
  button2D_->setEnabled(page_.show2DEnabled);
  button3D_->setEnabled(page_.show3DEnabled);
}

void TrendGraphScreen::Draw(BarForm form) {
  const GraphPagePoints page = PagePoints(state_, page_);
  // Returns before the chart is touched, so a page that cannot be built leaves the earlier picture
  // and its remembered form in place.
  if (!page.outcome.completed) {
    ShowMessages(ui_, page.outcome.messages);
    return;
  }
  const int pointCount = static_cast<int>(page_.PointCount);
  // Setting the number of points empties the chart's labels and values;
  // points not given below (the second of a one-record graph) stay blank.
  chart_->SetNumberOfPoints(pointCount);
  chart_->ResetPointPosition();
  chart_->SetTitle(state_.DatabaseTitle);
  chart_->SetDataSet(1);
  chart_->SetPrintStyle(PrintInColour_ == 1 ? PrintStyle::Colour : PrintStyle::Monochrome);
  for (const GraphPoint& point : page.points) {
    chart_->WriteLabel(point.label);
  }
  // Labels and values are written in two passes over the same points; going back to the start
  // pairs the first value with the first label.
  chart_->ResetPointPosition();
  for (const GraphPoint& point : page.points) {
    chart_->WriteValue(point.value);
  }
  chart_->SetBarForm(form);
  chart_->Draw();
  // Remembered for printing a graph whose style is 0, where the style does not tell which form is
  // on show.
  drawnForm_ = form;
}

void TrendGraphScreen::Redraw() {
  if (page_.GraphStyle == 1) {
    Draw(BarForm::Flat);
  } else if (page_.GraphStyle == 2) {
    Draw(BarForm::ThreeDimensional);
  }
}

void TrendGraphScreen::Forward() {
  const PagingStep step = PageForward(page_, RowCount(state_));
  // The states come before the focus, since Qt gives the focus to an enabled widget only.
  ApplyButtonStates();
  if (step.focusToBack) {
    backButton_->setFocus();
  }
  if (step.beep) {
    ui_.Beep();
  }
  if (step.redraw) {
    Redraw();
  }
}

void TrendGraphScreen::Back() {
  const PagingStep step = PageBack(page_, RowCount(state_));
  ApplyButtonStates();
  if (step.focusToForward) {
    forwardButton_->setFocus();
  }
  if (step.beep) {
    ui_.Beep();
  }
  if (step.redraw) {
    Redraw();
  }
}

void TrendGraphScreen::Show2D() {
  ShowFlatGraph(page_);
  ApplyButtonStates();
  button3D_->setFocus();
  Draw(BarForm::Flat);
}

void TrendGraphScreen::Show3D() {
  ShowThreeDGraph(page_);
  ApplyButtonStates();
  button2D_->setFocus();
  Draw(BarForm::ThreeDimensional);
}

void TrendGraphScreen::ToPrinter() {
  // A No here ends the job with nothing changed, while a No to the colour question still prints,
  // in monochrome.
  if (!ui_.AskYesNo(kContinueQuestion.text, kContinueQuestion.title)) {
    return;
  }
  PrintInColour_ = ui_.AskYesNo(kColourQuestion.text, kColourQuestion.title) ? 1 : 0;
  // The graph on show is drawn again so that it takes the colour answer; a
  // one-record graph, which has no style to redraw in, is drawn in the form
  // it stands in.
  if (page_.GraphStyle == 0) {
    Draw(drawnForm_);
  } else {
    Redraw();
  }
  // Puts the chart into its print look and takes it out again when the method ends, by whichever
  // path. Copying is forbidden so that a second object cannot switch the look off early.
  struct PrintLook {
    ChartWidget& chart;
    explicit PrintLook(ChartWidget& c) : chart(c) { chart.SetPrintLook(true); }
    ~PrintLook() { chart.SetPrintLook(false); }
    PrintLook(const PrintLook&) = delete;
    PrintLook& operator=(const PrintLook&) = delete;
  } look(*chart_);
  try {
    PrintScreenImage(*this, kPrintHeightFactor, ui_);
  } catch (const std::exception&) {
    ui_.ShowMessage(kPrintoutFailedMessage.text, kPrintoutFailedMessage.title);
  }
}

void TrendGraphScreen::Exit() {
  page_.GraphStyle = 0;
  // Read before GraphReturn is cleared below. Any value other than 1 leads to the trend menu.
  const ScreenId back = state_.GraphReturn == 1 ? ScreenId::Averatios : ScreenId::Trendmenu;
  state_.GraphReturn = 0;
  host_.ShowTrendScreen(back);
}

}  // namespace zephora
