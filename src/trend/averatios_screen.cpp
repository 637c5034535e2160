/*
 * Builds the averages page and shows on it the texts that the averages code keeps in SessionState.
 * The constructor registers the text labels in labels_ by name, and ShowLabels walks that map, so
 * a label gets its text by having the same name in both maps. A showing that is not spontaneous
 * runs from showEvent through ComputeAndShow to ShowLabels; a click on the check box skips the
 * computing and renews the captions. The buttons hand over to another screen through the host or
 * print the page.
 */
#include "trend/averatios_screen.hpp"

#include <QCheckBox>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <array>
#include <exception>
#include <vector>

#include "desktop/screen_image_qt.hpp"
#include "trend/averages.hpp"
#include "trend/trend_model.hpp"
#include "widgets/buttons_qt.hpp"
#include "widgets/colours_qt.hpp"
#include "widgets/figure_label_widget.hpp"
#include "widgets/labels_qt.hpp"

namespace zephora {

namespace {

constexpr double kPrintHeightFactor = 0.83;
const Message kNoDataToPrintMessage{"No Data to Print", "Advisory"};
const Message kContinueQuestion{"Continue with Printout.", "Printer"};
const Message kPrintoutFailedMessage{"The printout could not be made.", "Printer"};

// One row of a column: a caption on cyan and, beside it, its figure on white.
struct Row {
  const char* caption;
  const char* value;  // nullptr for a caption that heads the rows below it
};

constexpr std::array<Row, 9> kAveragesColumn = {{
    {"Label4", "Label11"},
    {"Label5", "Label12"},
    {"Label6", "Label13"},
    {"Label7", "Label14"},
    {"Label8", "Label15"},
    {"Label34", "Label35"},
    {"Label28", "Label29"},
    {"Label52", "Label53"},
    {"Label9", "Label16"},
}};

constexpr std::array<Row, 15> kRatiosColumn = {{
    {"Label40", "Label41"},
    {"Label48", nullptr},
    {"Label36", "Label37"},
    {"Label45", "Label38"},
    {"Label18", "Label19"},
    {"Label3", "Label20"},
    {"Label26", "Label27"},
    {"Label42", "Label43"},
    {"Label23", "Label24"},
    {"Label44", "Label31"},
    {"Label46", "Label32"},
    {"Label47", "Label33"},
    {"Label21", "Label22"},
    {"Label10", "Label17"},
    {"Label49", "Label50"},
}};

// Places in twips: each column is a caption and a value, one row under the other.
struct Column {
  int left;
  int captionWidth;
  int valueWidth;
};
constexpr Column kLeftColumn{240, 2160, 1560};
constexpr Column kRightColumn{4200, 3300, 1740};
constexpr int kHeadingTop = 570;
constexpr int kFirstRowTop = 900;
// Pitch and height of a row are the same, so rows touch. The fifteen rows of the right column end
// at 900 + 15 * 285 = 5175, above the buttons at 5475; there is room for one more.
constexpr int kRowHeight = 285;
constexpr int kButtonTop = 5475;
constexpr int kButtonWidth = 2100;
constexpr int kButtonHeight = 405;

// A figure's label shrinks its type until the figure fits.
QLabel* ValueLabel(QWidget* parent, const char* name, const QRect& place) {
  auto* label = new FigureLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(place);
  label->setFrameShape(QFrame::Box);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setAutoFillBackground(true);
  Paint(*label, QPalette::Window, Qt::white);
  Paint(*label, QPalette::WindowText, Qt::black);
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int index) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(TwipsRect(240 + index * (kButtonWidth + 200), kButtonTop, kButtonWidth, kButtonHeight));
  return button;
}

}  // namespace

// The closing nullptr ends the loop in PaintForPrinting. Each name must also be a value in one of
// the two columns, because the loop looks it up with at(), which throws for an unknown name.
const char* const AveratiosScreen::kValueLabels[] = {
    "Label11", "Label12", "Label13", "Label14", "Label15", "Label35", "Label29", "Label53",
    "Label16", "Label41", "Label37", "Label38", "Label19", "Label20", "Label27", "Label43",
    "Label24", "Label31", "Label32", "Label33", "Label22", "Label17", "Label50", nullptr,
};

AveratiosScreen::AveratiosScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent)
    : FullScreenForm(parent), state_(state), ui_(ui), host_(host) {
  setObjectName("Averatios");
  setWindowTitle("Zephora");
  setAutoFillBackground(true);
  Paint(*this, QPalette::Window, kGrey);
  // Texts already in the shared state are kept; the first form is needed just when nothing has
  // filled the map yet.
  if (state_.AveragesLabels.empty()) {
    InitialAveragesLabels(state_);
  }

  auto* title = new QLabel(this);
  title->setObjectName("Label2");
  title->setTextFormat(Qt::PlainText);
  title->setGeometry(TwipsRect(240, 90, 9000, 390));
  title->setAlignment(Qt::AlignCenter);
  QFont titleFont = title->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
  title->setFont(titleFont);
  labels_["Label2"] = title;

  // Labels start empty here since ShowLabels fills them at the end of the constructor. Headings
  // and captions go into labels_ under their own names, the same names the averages code writes
  // to.
  auto addColumn = [this](const Column& column, const char* headingName, const auto& rows) {
    QLabel* heading =
        CyanLabel(this, "", TwipsRect(column.left, kHeadingTop, column.captionWidth + column.valueWidth, kRowHeight),
                  headingName);
    heading->setTextFormat(Qt::PlainText);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    labels_[headingName] = heading;
    int top = kFirstRowTop;
    for (const Row& row : rows) {
      QLabel* caption = CyanLabel(this, "", TwipsRect(column.left, top, column.captionWidth, kRowHeight), row.caption);
      caption->setTextFormat(Qt::PlainText);
      labels_[row.caption] = caption;
      if (row.value != nullptr) {
        labels_[row.value] = ValueLabel(
            this, row.value, TwipsRect(column.left + column.captionWidth, top, column.valueWidth, kRowHeight));
      }
      // A row without a value still takes its full height, so the place beside that caption stays
      // free.
      top += kRowHeight;
    }
  };
  addColumn(kLeftColumn, "Label1", kAveragesColumn);
  addColumn(kRightColumn, "Label30", kRatiosColumn);

  // The check box sits on a framed panel below the averages.
  auto* panel = new QLabel(this);
  panel->setObjectName("Label51");
  panel->setGeometry(TwipsRect(kLeftColumn.left, 3720, 3720, 555));
  panel->setFrameShape(QFrame::Box);
  // Made after the panel because Qt stacks later siblings on top; the other way round the panel
  // would lie over the box.
  weekPoints_ = new QCheckBox(this);
  weekPoints_->setObjectName("WeekPoints");
  weekPoints_->setGeometry(TwipsRect(kLeftColumn.left + 120, 3810, 3480, 375));
  weekPoints_->setBackgroundRole(QPalette::Window);  // a button's own role would paint it grey
  weekPoints_->setAutoFillBackground(true);
  Paint(*weekPoints_, QPalette::Window, kCyan);
  Paint(*weekPoints_, QPalette::WindowText, Qt::black);
  // The clicked signal fires for the user's own action and not for setChecked, so the setChecked
  // in showEvent does not come back through WeekPointsClicked.
  connect(weekPoints_, &QCheckBox::clicked, this, [this](bool checked) { WeekPointsClicked(checked); });

  helpLabel_ = new QLabel(this);
  helpLabel_->setObjectName("Label39");
  helpLabel_->setTextFormat(Qt::PlainText);
  helpLabel_->setGeometry(TwipsRect(kLeftColumn.left, 4440, 3720, kRowHeight));
  helpLabel_->setCursor(Qt::PointingHandCursor);
  // A QLabel has no click signal of its own; the filter brings its mouse events to eventFilter of
  // this screen.
  helpLabel_->installEventFilter(this);
  labels_["Label39"] = helpLabel_;

  QPushButton* exitButton = Button(this, "ExitBut", "E&xit to Menu", 0);
  QPushButton* printButton = Button(this, "Print1", "To &Printer", 1);
  QPushButton* databaseButton = Button(this, "ShowSheet", "&Database", 2);
  QPushButton* graphButton = Button(this, "Graphshow", "&Show Graph", 3);
  OnButtonClick(exitButton, [this] { ExitToTrendMenu(); });
  OnButtonClick(printButton, [this] { PrintPicture(); });
  OnButtonClick(databaseButton, [this] { ShowDatabase(); });
  OnButtonClick(graphButton, [this] { ShowGraph(); });

  // Needs Label17 and the check box to exist, as ShowLabels paints the one and captions the other.
  ShowLabels();
}

void AveratiosScreen::showEvent(QShowEvent* event) {
  FullScreenForm::showEvent(event);
  if (event->spontaneous()) {
    return;  // the window system showing it again is no new way in
  }
  // The box follows AverageUnits, which the trend menu sets back to 0 when
  // it erases the database.
  weekPoints_->setChecked(state_.AverageUnits == 1);
  ComputeAndShow();
}

void AveratiosScreen::ComputeAndShow() {
  const CalcOutcome outcome = ComputeAndShowAverages(state_);
  ShowLabels();
  if (!outcome.messages.empty()) {
    // The message comes once the screen stands in front of the user.
    QTimer::singleShot(0, this, [this, messages = outcome.messages] { ShowMessages(ui_, messages); });
  }
}

// A name missing from the shared texts blanks its label, so no old text lingers.
void AveratiosScreen::ShowLabels() {
  for (auto& [name, label] : labels_) {
    const auto text = state_.AveragesLabels.find(name);
    label->setText(text == state_.AveragesLabels.end() ? QString() : QString::fromStdString(text->second));
  }
  // Painted on both outcomes, as the red of an earlier showing would otherwise stay.
  Paint(*labels_.at("Label17"), QPalette::WindowText, state_.AveragesRiskInRed ? Qt::red : Qt::black);
  weekPoints_->setText(QString::fromStdString(WeekPointsCaption(state_)));
}

void AveratiosScreen::WeekPointsClicked(bool checked) {
  state_.AverageUnits = checked ? 1 : 0;
  RelabelAverages(state_);
  ShowLabels();
}

void AveratiosScreen::ShowDatabase() {
  state_.SummaryLines.Dimension(3);  // the entry form starts without summary lines
  host_.ShowTrendScreen(ScreenId::Dbase);
}

void AveratiosScreen::ShowGraph() {
  if (state_.RecordCount == 0) {
    ui_.ShowMessage(kNoDataMessage.text, kNoDataMessage.title);
    return;
  }
  // Set before the change of screen, so the value is in place when the graph is shown.
  state_.GraphReturn = 1;
  host_.ShowTrendScreen(ScreenId::TrendGraph);
}

void AveratiosScreen::ExitToTrendMenu() { host_.ShowTrendScreen(ScreenId::Trendmenu); }

// Swaps the page between two sets of colours: white ground with cyan figures for paper, grey
// ground with white figures on screen. The captions keep their cyan in both.
void AveratiosScreen::PaintForPrinting(bool printing) {
  Paint(*this, QPalette::Window, printing ? Qt::white : kGrey);
  for (const char* const* name = kValueLabels; *name != nullptr; ++name) {
    Paint(*labels_.at(*name), QPalette::Window, printing ? kCyan : Qt::white);
  }
}

// The check for data and the question both come before the colours change, so turning back at
// either does not repaint the screen.
void AveratiosScreen::PrintPicture() {
  if (state_.RecordCount == 0) {
    ui_.ShowMessage(kNoDataToPrintMessage.text, kNoDataToPrintMessage.title);
    return;
  }
  if (!ui_.AskYesNo(kContinueQuestion.text, kContinueQuestion.title)) {
    return;
  }
  // The screen's own colours come back however the printing ends.
  struct PrintColours {
    AveratiosScreen& screen;
    explicit PrintColours(AveratiosScreen& s) : screen(s) { screen.PaintForPrinting(true); }
    ~PrintColours() { screen.PaintForPrinting(false); }
    // A copy would put the screen colours back when it ended, while the printing might still be
    // running.
    PrintColours(const PrintColours&) = delete;
    PrintColours& operator=(const PrintColours&) = delete;
  } colours(*this);
  // The colour guard lives outside this try block, so the print colours last until the function
  // ends, past the failure message as well.
  try {
    PrintScreenImage(*this, kPrintHeightFactor, ui_);
  } catch (const std::exception&) {
    ui_.ShowMessage(kPrintoutFailedMessage.text, kPrintoutFailedMessage.title);
  }
}

void AveratiosScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ui_.ShowHelp(kTrendAveragesHelpPage);
    return;
  }
  FullScreenForm::keyPressEvent(event);
}

// Acts on the release of the left button over the help label and returns true, which ends that
// event; anything else goes on to the base class.
bool AveratiosScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == helpLabel_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    ui_.ShowHelp(kTrendAveragesHelpPage);
    return true;
  }
  return FullScreenForm::eventFilter(watched, event);
}

}  // namespace zephora
