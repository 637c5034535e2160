/*
 * Runs the entry form of the trend database: it shows the title, earnings, factor and records held
 * in SessionState, and passes what is typed to functions outside the class that check and store
 * it. FillFromModel loads the form and ends in ShowRecords, which renews the grid and the New row.
 * PendingEdit carries a correction or insertion from CorrRecord to AddRecord, with four buttons
 * hidden in between. The ways to the ratios, to the menu and back in after an import call
 * CompactEarnings before the screen changes.
 */
#include "trend/database_form_screen.hpp"

#include <QTimer>

#include "base/format.hpp"
#include "fields/typing_box_widget.hpp"
#include "printing/text_pages.hpp"
#include "trend/database_report.hpp"
#include "trend/price_import_dialog.hpp"
#include "trend/record_number_dialog.hpp"
#include "trend/record_operations.hpp"
#include "trend/trend_boxes.hpp"
#include "trend/trend_help.hpp"
#include "trend/trend_keys_qt.hpp"
#include "trend/trend_model.hpp"
#include "widgets/buttons_qt.hpp"
#include "widgets/colours_qt.hpp"
#include "widgets/labels_qt.hpp"

namespace zephora {
namespace {

// Layout, in twips.
constexpr int kEarningsLeft = 120;
constexpr int kYearWidth = 1080;
constexpr int kEarningsWidth = 1620;
constexpr int kBoxHeight = 330;
constexpr int kRowPitch = 375;
constexpr int kGridLeft = 3000;
constexpr int kNewRowTop = 600;
// 600 + 330 + 60 = 990, so the grid stands just under the New row and, 4260 high, ends at 5250,
// above the buttons at 5400.
constexpr int kGridTop = kNewRowTop + kBoxHeight + 60;
constexpr int kGridHeight = 4260;
constexpr int kHelpLeft = 7140;
constexpr int kButtonTop = 5400;
constexpr int kButtonWidth = 1455;
constexpr int kButtonPitch = 1530;
// The record grid's columns grow from the grid's default width by these.
constexpr int kColumnExtra[] = {280, 910, 880};

// A box of the form; its keys and length are those declared under its name.
QLineEdit* YellowBox(QWidget* parent, const QString& name, const QRect& place, Qt::Alignment alignment) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(place);
  box->setAlignment(alignment);
  Paint(*box, QPalette::Base, kYellow);
  return box;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

DatabaseFormScreen::DatabaseFormScreen(SessionState& state, UiServices& ui, ScreenHost& host)
    : state_(state), ui_(ui), host_(host) {
  setObjectName("Dbase");
  setWindowTitle("Entry Form for Database");
  setAutoFillBackground(true);
  Paint(*this, QPalette::Window, kBlue);

  title_ = YellowBox(this, "DBName", TwipsRect(1440, 120, 6600, 375), Qt::AlignCenter);
  QFont titleFont = title_->font();
  titleFont.setBold(true);
  title_->setFont(titleFont);

  BuildEarningsBlock();
  BuildNewRowAndGrid();

  help_ = new QPlainTextEdit(this);
  help_->setObjectName("HelpText");
  help_->setReadOnly(true);
  help_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  help_->setGeometry(TwipsRect(kHelpLeft, kNewRowTop, 9480 - kHelpLeft - 120, kGridTop + kGridHeight - kNewRowTop));
  Paint(*help_, QPalette::Base, kCyan);
  help_->setPlainText(Q(EntryFormHelpText(Format(Today(), "Short Date"))).replace("\r\n", "\n"));

  BuildButtons();

  // Keys and leaving, box by box.
  const auto box = [this](QLineEdit* edit, std::function<void()> onLeave = {}) {
    // The lookup goes by object name, so the names given when the boxes are built have to match
    // those in EntryFormBoxes.
    new TextBox(edit, BoxNamed(EntryFormBoxes(), edit->objectName().toStdString()), ui_, std::move(onLeave));
  };
  box(title_, [this] { LeaveTitleBox(state_, title_->text().toStdString()); });
  for (int i = 0; i < 5; ++i) {
    // The year and earnings boxes show what their leave function returns, so a box may read
    // differently after it is left. The index is captured by value, as the loop is long over by
    // then.
    box(years_[i], [this, i] { years_[i]->setText(Q(LeaveYearBox(state_, i, years_[i]->text().toStdString()))); });
    box(earnings_[i],
        [this, i] { earnings_[i]->setText(Q(LeaveEarningsBox(state_, i, earnings_[i]->text().toStdString()))); });
  }
  // No leave action: the factor's text is read when the form is left, and handed to
  // CompactEarnings.
  box(factor_);
  box(date_, [this] { LeaveDate(); });
  box(value_);
  TakeNoTyping(grid_, ui_, ViewKeys::Drop);
  TakeNoTyping(help_, ui_, ViewKeys::Refuse);

  // A price file dropped on the form is imported; the form is then left as
  // Exit leaves it and opens afresh on the imported records.
  AcceptPriceFileDrops(*this, state_, ui_, [this] {
    // An edit still pending would refer to the records as they were before the import.
    state_.PendingEdit = 0;
    state_.EditRecordNumber = 0;
    CompactEarnings(state_, factor_->text().toStdString());
    host_.ShowTrendScreen(ScreenId::Dbase);
  });

  // Comes after the building steps, since it writes into their boxes and grid. The focus goes to
  // the value box because ShowRecords has already proposed a date where it could.
  FillFromModel();
  value_->setFocus();
}

void DatabaseFormScreen::BuildEarningsBlock() {
  CyanLabel(this, "Latest Annual Earnings", TwipsRect(kEarningsLeft, kNewRowTop, kYearWidth + kEarningsWidth + 60, 300),
            "Label2")
      ->setAlignment(Qt::AlignCenter);
  CyanLabel(this, "Year", TwipsRect(kEarningsLeft, 930, kYearWidth, 285), "Label3")->setAlignment(Qt::AlignCenter);
  CyanLabel(this, "Earnings", TwipsRect(kEarningsLeft + kYearWidth + 60, 930, kEarningsWidth, 285), "Label4")
      ->setAlignment(Qt::AlignCenter);
  for (int i = 0; i < 5; ++i) {
    const int top = 1260 + i * kRowPitch;
    years_[i] = YellowBox(this, QString("InDatext(%1)").arg(i), TwipsRect(kEarningsLeft, top, kYearWidth, kBoxHeight),
                          Qt::AlignCenter);
    earnings_[i] =
        YellowBox(this, QString("InEarnTxt(%1)").arg(i),
                  TwipsRect(kEarningsLeft + kYearWidth + 60, top, kEarningsWidth, kBoxHeight), Qt::AlignRight);
  }
  CyanLabel(this, " Times Earnings Factor", TwipsRect(kEarningsLeft, 3300, kYearWidth + kEarningsWidth + 60, 900),
            "Label6")
      ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Placed over the lower part of the label just made, whose text is aligned to the top to leave
  // room. Being created later, the box lies in front.
  factor_ = YellowBox(this, "TEFName", TwipsRect(kEarningsLeft + 1020, 3690, 720, 375), Qt::AlignCenter);
}

void DatabaseFormScreen::BuildNewRowAndGrid() {
  grid_ = new ResultGridWidget(this);
  grid_->setObjectName("Grid8");
  grid_->SetColumns(3);
  grid_->SetRows(25);
  for (int column = 0; column < 3; ++column) {
    grid_->WidenColumn(column, kColumnExtra[column]);
  }
  grid_->SetRowHeightTwips(0, 310);
  grid_->SetDataAlignment(1, GridAlignment::Centre);
  grid_->SetDataAlignment(2, GridAlignment::Right);
  // Read back after the widening, because the New row and the grid's own width are laid out from
  // these figures.
  const int width0 = grid_->ColumnWidthTwips(0);
  const int width1 = grid_->ColumnWidthTwips(1);
  const int width2 = grid_->ColumnWidthTwips(2);
  // Room for the borders and the vertical scroll bar.
  grid_->setGeometry(TwipsRect(kGridLeft, kGridTop, width0 + width1 + width2 + 330, kGridHeight));

  // The New row stands over the grid's three columns.
  inNew_ = new QLabel(this);
  inNew_->setObjectName("InNew");
  inNew_->setGeometry(TwipsRect(kGridLeft, kNewRowTop, width0, kBoxHeight));
  inNew_->setAlignment(Qt::AlignCenter);
  inNew_->setAutoFillBackground(true);
  Paint(*inNew_, QPalette::Window, Qt::white);
  Paint(*inNew_, QPalette::WindowText, Qt::red);
  QFont bold = inNew_->font();
  bold.setBold(true);
  inNew_->setFont(bold);
  date_ = YellowBox(this, "InDate", TwipsRect(kGridLeft + width0, kNewRowTop, width1, kBoxHeight), Qt::AlignCenter);
  // The added 330 matches the grid's allowance for borders and scroll bar, so both end at the same
  // right edge.
  value_ = YellowBox(this, "InValue", TwipsRect(kGridLeft + width0 + width1, kNewRowTop, width2 + 330, kBoxHeight),
                     Qt::AlignRight);
}

void DatabaseFormScreen::BuildButtons() {
  struct ButtonSpec {
    const char* name;
    const char* caption;
    void (DatabaseFormScreen::*action)();
  };
  const ButtonSpec buttons[] = {
      {"Exitbut", "E&xit to Menu", &DatabaseFormScreen::ExitForm},
      {"Printit", "To &Printer", &DatabaseFormScreen::PrintListing},
      {"ToRatios", "&Ratios", &DatabaseFormScreen::ToRatios},
      {"NewFile", "&Delete All", &DatabaseFormScreen::DeleteAll},
      {"CorrRecord", "&Correct Record", &DatabaseFormScreen::CorrRecord},
      {"AddRecord", "&Add Record", &DatabaseFormScreen::AddRecord},
  };
  int index = 0;
  for (const ButtonSpec& spec : buttons) {
    auto* button = new QPushButton(spec.caption, this);
    button->setObjectName(spec.name);
    button->setAutoDefault(true);
    button->setGeometry(TwipsRect(120 + index * kButtonPitch, kButtonTop, kButtonWidth, 495));
    // The pointer to the method is copied into the closure; the table it comes from is local and
    // gone by the time of a click.
    OnButtonClick(button, [this, action = spec.action] { (this->*action)(); });
    ++index;
  }
  addRecord_ = &Button("AddRecord");
}

// Typed text that has not been stored is overwritten, so this belongs after a change that has gone
// through.
void DatabaseFormScreen::FillFromModel() {
  title_->setText(Q(state_.DatabaseTitle));
  factor_->setText(Q(FactorBoxText(state_)));
  const auto years = YearBoxTexts(state_);
  const auto earnings = EarningsBoxTexts(state_);
  for (int i = 0; i < 5; ++i) {
    years_[i]->setText(Q(years[static_cast<std::size_t>(i)]));
    earnings_[i]->setText(Q(earnings[static_cast<std::size_t>(i)]));
  }
  ShowRecords();
}

void DatabaseFormScreen::ShowRecords() {
  grid_->SetAll(FillRecordGrid(state_));
  grid_->CollapseSelection();
  inNew_->setText("New");
  value_->clear();
  // There may be no date to propose; then the box is left empty and a message is shown, while the
  // grid above is already filled.
  const auto next = NextDate(state_);
  if (next) {
    date_->setText(Q(Format(*next, "Short Date")));
  } else {
    date_->clear();
    ui_.ShowMessage(kShowRecordsFailedMessage.text, kShowRecordsFailedMessage.title);
  }
}

// Exit and Add Record stay in view, so a pending edit can be finished or given up but not mixed
// with another button's task.
void DatabaseFormScreen::SetEditButtonsVisible(bool visible) {
  for (const char* name : {"Printit", "ToRatios", "NewFile", "CorrRecord"}) {
    Button(name).setVisible(visible);
  }
}

void DatabaseFormScreen::LeaveDate() {
  // An empty box is no entry: leaving it (for Exit, say) says nothing.
  if (date_->text().trimmed().isEmpty()) {
    dateRefused_ = false;
    return;
  }
  // No result means the text was refused as a date; otherwise the result is the date rewritten,
  // and it replaces what was typed.
  const auto rewritten = LeaveDateBox(date_->text().toStdString());
  if (rewritten) {
    dateRefused_ = false;
    date_->setText(Q(*rewritten));
    return;
  }
  // When pressing Add Record takes the focus out of the date box, this method runs before the
  // click arrives. The refusal is noted here for AddRecord, which then drops that one click.
  dateRefused_ = true;
  ui_.ShowMessage(kNotAProperDateMessage.text, kNotAProperDateMessage.title);
  // Back to the date box once the focus has finished moving away from it.
  QTimer::singleShot(0, date_, [this] { date_->setFocus(Qt::OtherFocusReason); });
}

void DatabaseFormScreen::AddRecord() {
  if (dateRefused_) {
    dateRefused_ = false;  // the date box has just said why
    return;
  }
  // Taken before the call, because AddRecordClicked may set PendingEdit back to 0; comparing
  // before and after shows that an edit has ended.
  const bool editing = state_.PendingEdit == 1 || state_.PendingEdit == 2;
  CalcOutcome outcome;
  if (editing && ReadDataValue(value_->text().toStdString()) != 0) {
    BusyPointer busy(ui_);
    outcome = AddRecordClicked(state_, date_->text().toStdString(), value_->text().toStdString());
  } else {
    outcome = AddRecordClicked(state_, date_->text().toStdString(), value_->text().toStdString());
  }
  ShowMessages(ui_, outcome.messages);
  if (editing && state_.PendingEdit == 0) {
    // The correction or insertion is done (or dropped): the records are shown sorted.
    SetEditButtonsVisible(true);
    ShowRecords();
    value_->setFocus();
    return;
  }
  // A new record that was refused leaves the typed date and value in place for another try.
  if (!editing && outcome.completed) {
    FillFromModel();
    value_->setFocus();
  }
}

void DatabaseFormScreen::CorrRecord() {
  const CalcOutcome check = CheckRecordsToCorrect(state_);
  if (!check.completed) {
    ShowMessages(ui_, check.messages);
    return;
  }
  {
    // The inner block destroys the dialog before the form is activated. Its choice comes back
    // through the shared state, in PendingEdit and EditRecordNumber.
    RecordNumberDialog dialog(state_, ui_, this);
    if (dialog.exec() != QDialog::Accepted) {
      CancelRecordNumber(state_);  // closed without OK, by Escape: nothing is pending
    }
  }
  // The keys go to the form again, also where no window manager hands them back.
  activateWindow();
  RecordChoice choice;
  if (state_.PendingEdit == 3 && state_.EditRecordNumber != 0) {
    BusyPointer busy(ui_);
    choice = AfterRecordNumberChosen(state_);
  } else {
    choice = AfterRecordNumberChosen(state_);
  }
  ShowMessages(ui_, choice.outcome.messages);
  // A correction starts from prepared texts with the focus on the value; an insertion starts blank
  // on the date. Both hide the other buttons until AddRecord ends the edit. A deletion is finished
  // already and just needs the records shown again.
  switch (choice.step) {
    case RecordEditStep::EditCorrection: {
      SetEditButtonsVisible(false);
      const NewRowTexts texts = CorrectionRowTexts(state_);
      inNew_->setText(Q(texts.InNew));
      date_->setText(Q(texts.InDate));
      value_->setText(Q(texts.InValue));
      value_->setFocus();
      break;
    }
    case RecordEditStep::EditInsertion:
      SetEditButtonsVisible(false);
      inNew_->setText("Insert");
      date_->clear();
      value_->clear();
      date_->setFocus();
      break;
    case RecordEditStep::Deleted:
      ShowRecords();
      break;
    case RecordEditStep::Nothing:
      break;
  }
}

void DatabaseFormScreen::DeleteAll() {
  const Message question = DeleteAllQuestion(state_);
  if (ui_.AskYesNo(question.text, question.title)) {
    return;  // Yes: go back and save it first
  }
  EraseAllRecords(state_);
  for (int i = 0; i < 5; ++i) {
    years_[i]->clear();
    earnings_[i]->clear();
  }
  FillFromModel();
}

void DatabaseFormScreen::ToRatios() {
  const CalcOutcome allowed = CheckRatiosAllowed(state_);
  if (!allowed.completed) {
    ShowMessages(ui_, allowed.messages);
    grid_->setFocus();
    return;
  }
  // Must run before the change of screen: the averages are computed as soon as that screen is
  // shown, from the earnings in the shared state.
  CompactEarnings(state_, factor_->text().toStdString());
  host_.ShowTrendScreen(ScreenId::Averatios);
}

void DatabaseFormScreen::ExitForm() {
  // Leaving by Exit gives up a pending correction or insertion, so it cannot be taken up by a
  // later Add Record.
  state_.PendingEdit = 0;
  state_.EditRecordNumber = 0;
  CompactEarnings(state_, factor_->text().toStdString());
  host_.ShowTrendScreen(ScreenId::Trendmenu);
}

void DatabaseFormScreen::PrintListing() {
  TextPages job;
  // The listing is built in memory first; when PrintDatabaseListing returns false the job is
  // dropped and PrintPages is not called.
  if (PrintDatabaseListing(state_, ui_, job)) {
    ui_.PrintPages(job);
  }
}

}  // namespace zephora
