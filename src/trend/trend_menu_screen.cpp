/*
 * Runs the trend menu, whose buttons are built from a table that ties each name and caption to a
 * method. An action first checks whether it may go ahead, then lets the model functions work on
 * the shared session state, shows the messages they return and either stays on the menu or asks
 * the host for another screen. For loading and saving, ScreenMode tells the file dialog which job
 * it has (1 or 2), and a 6 found there afterwards means that no file is to be read or written.
 */
#include "trend/trend_menu_screen.hpp"

#include <QFrame>
#include <QShowEvent>
#include <algorithm>

#include "trend/extract_dialog.hpp"
#include "trend/file_choice.hpp"
#include "trend/price_export.hpp"
#include "trend/price_import_dialog.hpp"
#include "trend/sort_extract.hpp"
#include "trend/trend_model.hpp"
#include "widgets/buttons_qt.hpp"
#include "widgets/colours_qt.hpp"
#include "widgets/labels_qt.hpp"

namespace zephora {
namespace {

struct MenuButton {
  const char* name;
  const char* caption;
  void (TrendMenuScreen::*action)();
};

// Layout of the menu, in twips: two columns of five buttons on a cyan panel.
constexpr int kPanelLeft = 360;
constexpr int kPanelTop = 600;
constexpr int kPanelWidth = 8760;
constexpr int kButtonWidth = 3900;
constexpr int kButtonHeight = 600;
constexpr int kButtonPitch = 840;
constexpr int kButtonMargin = 300;
// Goes with the button table in the constructor: ten entries in two columns fill five rows. An
// eleventh entry would get row 5 and fall below the panel unless this grows too.
constexpr int kButtonRows = 5;
// Comes to 600 + 4 * 840 + 600 = 4560 twips. The 300 is the space above the first row and below
// the last, and is written out again where the buttons are placed, so both must change together.
constexpr int kPanelHeight = 2 * 300 + (kButtonRows - 1) * kButtonPitch + kButtonHeight;
constexpr int kInfoTop = kPanelTop + kPanelHeight + 360;

}  // namespace

TrendMenuScreen::TrendMenuScreen(SessionState& state, UiServices& ui, ScreenHost& host)
    : state_(state), ui_(ui), host_(host) {
  setObjectName("Trendmenu");
  setWindowTitle("Zephora Menu");
  setAutoFillBackground(true);
  Paint(*this, QPalette::Window, kBlue);

  // Done before the info label is filled at the end, so that the label describes the state after
  // the reset.
  InitialTrendReset(state_);

  auto* panel = new QFrame(this);
  panel->setObjectName("ButtonPanel");
  panel->setAutoFillBackground(true);
  Paint(*panel, QPalette::Window, kCyan);
  panel->setGeometry(TwipsRect(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight));

  // Left column and right column, row by row.
  const MenuButton buttons[] = {
      {"LoadaFile", "&Open a File from Disk", &TrendMenuScreen::LoadaFile},
      {"Saveafile", "&Save a File to Disk", &TrendMenuScreen::Saveafile},
      {"OpenDbase", "&Add and Edit Database", &TrendMenuScreen::OpenDbase},
      {"SortDBase", "Sort &Database", &TrendMenuScreen::SortDBase},
      {"ShowRatios", "&View Averages and Ratios", &TrendMenuScreen::ShowRatios},
      {"ShowTGraph", "Show Trend &Graph", &TrendMenuScreen::ShowTGraph},
      {"ImportPrices", "&Import Prices…", &TrendMenuScreen::ImportPrices},
      {"ExportCsv", "Export to &CSV…", &TrendMenuScreen::ExportCsv},
      {"SelectRec", "&Extract between two Dates", &TrendMenuScreen::SelectRec},
      {"ExitMenu", "E&xit to Main Menu", &TrendMenuScreen::ExitMenu},
  };
  const QFont buttonFont("DejaVu Sans", 10, QFont::Bold);
  int index = 0;
  for (const MenuButton& entry : buttons) {
    // Even entries go left and odd ones right: index 3 gives row 1 in the right column, at 8760 -
    // 300 - 3900 = 4560 twips from the left and 300 + 840 = 1140 from the top.
    const int row = index / 2;
    const int left = index % 2 == 0 ? kButtonMargin : kPanelWidth - kButtonMargin - kButtonWidth;
    auto* button = new QPushButton(entry.caption, panel);
    button->setObjectName(entry.name);
    button->setFont(buttonFont);
    button->setAutoDefault(true);  // Enter presses the button that has the focus
    button->setGeometry(TwipsRect(left, 300 + row * kButtonPitch, kButtonWidth, kButtonHeight));
    // The method pointer is copied into the handler because the table is local to the constructor
    // and gone by the time of a click.
    OnButtonClick(button, [this, action = entry.action] { (this->*action)(); });
    ++index;
  }
  ShareButtonColours(*panel);
  AcceptPriceFileDrops(*this, state_, ui_, [this] { ShowImported(); });

  infoLabel_ = CyanLabel(this, QString(), QRect(), "InfoLabel");
  infoLabel_->setFont(QFont("DejaVu Sans", 10, QFont::Bold));
  infoLabel_->setAlignment(Qt::AlignCenter);
  RefreshInfoLabel();
}

// Gives null when no button has that object name.
QPushButton* TrendMenuScreen::Button(const char* name) const { return findChild<QPushButton*>(name); }

void TrendMenuScreen::RefreshInfoLabel() {
  const auto text = InfoLabelText(state_);
  if (!text) {
    infoLabel_->clear();
    infoLabel_->hide();
    return;
  }
  infoLabel_->setText(QString::fromStdString(*text));
  // The label must take the size of its new text before its width and height are read below.
  infoLabel_->adjustSize();
  // Sized to its text and centred below the buttons; never wider than the screen.
  const int width = std::min(infoLabel_->width() + 16, this->width() - Twips(240));
  const int height = infoLabel_->height() + 8;
  infoLabel_->setGeometry((this->width() - width) / 2, Twips(kInfoTop), width, height);
  infoLabel_->show();
}

void TrendMenuScreen::showEvent(QShowEvent* event) {
  FullScreenForm::showEvent(event);
  // Text and position are worked out again at each showing, as the state or the screen's width may
  // differ from the time of construction.
  RefreshInfoLabel();
}

void TrendMenuScreen::ShowAgain() {
  show();
  raise();
  activateWindow();
}

// True means that the caller must stop. When there is no question to ask, the result is false and
// the user is not disturbed.
bool TrendMenuScreen::WantsToGoBackAndSave() {
  const auto question = LeaveMenuQuestion(state_);
  return question && ui_.AskYesNo(question->text, question->title);
}

// Callers return at once on true; the user has then already been told why.
bool TrendMenuScreen::RefuseWithoutRecords() {
  if (state_.RecordCount != 0) {
    return false;
  }
  ui_.ShowMessage(kNoDataMessage.text, kNoDataMessage.title);
  return true;
}

void TrendMenuScreen::LoadaFile() {
  if (WantsToGoBackAndSave()) {
    return;
  }
  // From here on each path ends at the Dbase screen, even when the file choice was cancelled or
  // the load failed.
  hide();
  state_.ScreenMode = 1;
  FileDialog(state_, ui_);
  CalcOutcome outcome;
  if (state_.ScreenMode == 6) {
    outcome = LoadAfterFileDialog(state_);  // nothing is read; the database stays
  } else {
    // Confined to this block so that the busy pointer is gone before any message appears.
    BusyPointer busy(ui_);
    outcome = LoadAfterFileDialog(state_);
  }
  ShowMessages(ui_, outcome.messages);
  RefreshInfoLabel();
  host_.ShowTrendScreen(ScreenId::Dbase);
}

void TrendMenuScreen::Saveafile() {
  hide();
  // Checked before the file dialog, so the user is not asked for a file name when the records
  // cannot be saved. This early way out has to call FinishSave and bring the hidden menu back
  // itself.
  const CalcOutcome records = CheckRecordsToSave(state_);
  if (!records.completed) {
    ShowMessages(ui_, records.messages);
    FinishSave(state_);
    ShowAgain();
    return;
  }
  state_.ScreenMode = 2;
  FileDialog(state_, ui_);
  CalcOutcome outcome;
  // Asked only when a file was chosen. Without a question the save goes ahead; with one, only a
  // Yes lets it.
  const auto changed = state_.ScreenMode == 6 ? std::nullopt : ChangedOnDiskQuestion(state_, state_.SelectedFilePath);
  if (state_.ScreenMode == 6 || (changed && !ui_.AskYesNoDefaultNo(changed->text, changed->title))) {
    FinishSave(state_);  // nothing is written; the changes in memory stay unsaved
  } else {
    BusyPointer busy(ui_);
    outcome = SaveAfterFileDialog(state_);
  }
  ShowMessages(ui_, outcome.messages);
  ShowAgain();
}

void TrendMenuScreen::OpenDbase() {
  state_.SummaryLines.Dimension(3);
  host_.ShowTrendScreen(ScreenId::Dbase);
}

void TrendMenuScreen::SortDBase() {
  if (RefuseWithoutRecords()) {
    return;
  }
  CalcOutcome outcome;
  {
    BusyPointer busy(ui_);
    outcome = SortRecords(state_);
  }
  ShowMessages(ui_, outcome.messages);
}

void TrendMenuScreen::ShowRatios() { host_.ShowTrendScreen(ScreenId::Averatios); }

void TrendMenuScreen::ShowTGraph() {
  if (RefuseWithoutRecords()) {
    return;
  }
  // Makes the graph's Exit come back to this menu; it has to be set before the screen is shown.
  state_.GraphReturn = 2;
  host_.ShowTrendScreen(ScreenId::TrendGraph);
}

void TrendMenuScreen::SelectRec() {
  // The check for records comes first, so an empty database is refused without the question about
  // saving.
  if (RefuseWithoutRecords() || WantsToGoBackAndSave()) {
    return;
  }
  hide();
  {
    ExtractDialog dialog(state_, ui_, this);
    // The dialog's result is not looked at: the Dbase screen follows whether or not records were
    // extracted.
    dialog.exec();
  }
  host_.ShowTrendScreen(ScreenId::Dbase);
}

void TrendMenuScreen::ImportPrices() {
  // On false the menu simply stays as it is, since nothing has been hidden yet.
  if (ChooseAndImportPrices(state_, ui_, this)) {
    ShowImported();
  }
}

void TrendMenuScreen::ShowImported() {
  RefreshInfoLabel();
  hide();
  host_.ShowTrendScreen(ScreenId::Dbase);
}

void TrendMenuScreen::ExportCsv() {
  if (RefuseWithoutRecords()) {
    return;
  }
  const auto chosen =
      ui_.ChooseFile(FileJob::Save, ProposedPriceCsvName(state_), kPriceCsvFilterText, kPriceCsvPattern);
  // No choice and an empty path are treated alike: nothing is written and no message appears.
  if (!chosen || chosen->empty()) {
    return;
  }
  CalcOutcome outcome;
  {
    BusyPointer busy(ui_);
    outcome = ExportPricesCsv(state_, *chosen);
  }
  ShowMessages(ui_, outcome.messages);
}

void TrendMenuScreen::ExitMenu() {
  if (WantsToGoBackAndSave()) {
    return;
  }
  // Reached only once the user has declined to go back and save, or there was nothing to ask,
  // because the trend data is erased here.
  EraseTrendOnLeaving(state_);
  state_.GraphReturn = 0;
  host_.ExitToMenu();
}

}  // namespace zephora
