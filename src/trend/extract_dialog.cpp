/*
 * Lets the user choose a run of record numbers and cuts the database in memory down to it. The
 * constructor builds the widgets, connects them and fills the boxes from OpenExtractDialog.
 * Leaving a box sends its text through a checking function and puts the answer back; the extract
 * button then runs ExtractRecords on the session state. EditFlag in that state is shared by both
 * boxes and tells whether the next key replaces the number shown. Both ways out call AllowClose
 * before accept or reject.
 */
#include "trend/extract_dialog.hpp"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

#include "fields/typing_box_widget.hpp"
#include "trend/sort_extract.hpp"
#include "trend/trend_boxes.hpp"
#include "trend/trend_help.hpp"
#include "trend/trend_keys_qt.hpp"
#include "widgets/buttons_qt.hpp"
#include "widgets/colours_qt.hpp"
#include "widgets/labels_qt.hpp"

namespace zephora {
namespace {

// The new box belongs to its parent, which deletes it; the place is relative to that parent.
QLineEdit* NumberBox(QWidget* parent, const QRect& place) {
  auto* box = new QLineEdit(parent);
  box->setGeometry(place);
  box->setAlignment(Qt::AlignRight);
  box->setAutoFillBackground(true);
  Paint(*box, QPalette::Base, kYellow);
  return box;
}

}  // namespace

ExtractDialog::ExtractDialog(SessionState& state, UiServices& ui, QWidget* parent)
    : ProgramDialog(parent), state_(state), ui_(ui) {
  setObjectName("Extract");
  setWindowTitle("Extract");
  setFixedSize(Twips(5505), Twips(3915));

  auto* frame = new QGroupBox("Extract records from between two dates.", this);
  frame->setObjectName("Frame1");
  frame->setGeometry(TwipsRect(240, 120, 5025, 1800));
  CyanLabel(frame, " Starting record number (Low)", TwipsRect(180, 420, 3000, 375), "Label1");
  low_ = NumberBox(frame, TwipsRect(3300, 420, 1500, 375));
  CyanLabel(frame, " Ending record number (High)", TwipsRect(180, 1080, 3000, 375), "Label2");
  high_ = NumberBox(frame, TwipsRect(3300, 1080, 1500, 375));

  help_ = new QPlainTextEdit(this);
  help_->setObjectName("HelpBoxE");
  help_->setReadOnly(true);
  help_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The help wraps within its box, a long word anywhere: it never scrolls sideways.
  help_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  help_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  help_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The same rectangle as Frame1, so the help covers the number boxes while it is shown.
  help_->setGeometry(TwipsRect(240, 120, 5025, 1800));
  help_->setAutoFillBackground(true);
  Paint(*help_, QPalette::Base, kCyan);
  help_->setPlainText(QString::fromStdString(ExtractHelpText()).replace("\r\n", "\n"));
  help_->hide();

  extract_ = new QPushButton("&Extract Records", this);
  // Button() finds the buttons by these object names, so a renamed one must be renamed at its
  // callers too.
  extract_->setObjectName("ExtractOk");
  extract_->setGeometry(TwipsRect(240, 2400, 1800, 495));
  helpButton_ = new QPushButton("Quick &Help", this);
  helpButton_->setObjectName("HelpBut1");
  helpButton_->setGeometry(TwipsRect(2160, 2400, 1500, 495));
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("ExitExtract");
  cancel->setGeometry(TwipsRect(3780, 2400, 1485, 495));
  for (QPushButton* button : {extract_, helpButton_, cancel}) {
    button->setAutoDefault(true);
  }
  OnButtonClick(extract_, [this] { ExtractClicked(); });
  OnButtonClick(helpButton_, [this] { HelpClicked(); });
  OnButtonClick(cancel, [this] { CancelClicked(); });

  // The first key typed or pasted into a box replaces the number it shows;
  // a click empties it.
  const auto replaceOnFirstKey = [this](QLineEdit* edit) {
    // With EditFlag 0 and a box showing 1, typing 5 empties it first and leaves 5; the flag is
    // then 1, so a following 2 gives 52. The box pointer is captured by value because the function
    // outlives this call.
    return [this, edit] {
      if (state_.EditFlag == 0) {
        edit->clear();
        state_.EditFlag = 1;
      }
    };
  };
  auto* low = new TextBox(low_, BoxNamed(RecordDialogBoxes(), "LowRecNo"), ui_, [this] { LeaveLow(); });
  low->SetBeforeTyping(replaceOnFirstKey(low_));
  auto* high = new TextBox(high_, BoxNamed(RecordDialogBoxes(), "HighRecNo"), ui_, [this] { LeaveHigh(); });
  high->SetBeforeTyping(replaceOnFirstKey(high_));
  // Qt runs the filter installed last first, so the dialog sees a click before any filter put on
  // the box earlier.
  low_->installEventFilter(this);
  high_->installEventFilter(this);
  TakeNoTyping(help_, ui_, ViewKeys::Refuse);

  const ExtractBoxes boxes = OpenExtractDialog(state_);
  low_->setText(QString::fromStdString(boxes.LowRecNo));
  high_->setText(QString::fromStdString(boxes.HighRecNo));
  // Reset once the boxes are filled, so that the first key replaces the proposed number instead of
  // adding to it.
  state_.EditFlag = 0;
  low_->setFocus();
}

// Each mouse press in a number box empties it, even one half typed. The flag is set to 1 as well,
// since there is no old number left to replace, and the event is passed on so that the click still
// places the cursor.
bool ExtractDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box != low_ && box != high_) {
    return ProgramDialog::eventFilter(watched, event);
  }
  if (event->type() == QEvent::MouseButtonPress) {
    state_.EditFlag = 1;
    box->clear();
  }
  return ProgramDialog::eventFilter(watched, event);
}

// The checked text goes back into the box before the message appears, so the user reads the
// message with the resulting number already in view.
void ExtractDialog::LeaveLow() {
  const ExtractBoxLeft left = LeaveLowRecNo(state_, low_->text().toStdString());
  low_->setText(QString::fromStdString(left.text));
  if (left.message) {
    ui_.ShowMessage(left.message->text, left.message->title);
  }
}

// The high number is judged together with the low box's present text, so both are passed.
void ExtractDialog::LeaveHigh() {
  const ExtractBoxLeft left = LeaveHighRecNo(state_, high_->text().toStdString(), low_->text().toStdString());
  high_->setText(QString::fromStdString(left.text));
  if (left.message) {
    ui_.ShowMessage(left.message->text, left.message->title);
  }
}

void ExtractDialog::ExtractClicked() {
  CalcOutcome outcome;
  {
    // The inner block ends the busy pointer before a message box can wait for the user.
    BusyPointer busy(ui_);
    outcome = ExtractRecords(state_);
  }
  ShowMessages(ui_, outcome.messages);
  // The limits left in the state decide the result: 12 and 5 keep the dialog open, while 5 and 5
  // close it. Focus given with the Tab reason makes the line edit select its text, so typing
  // replaces the number.
  if (state_.ExtractLow > state_.ExtractHigh) {
    // Nothing was kept: the numbers can be put right, or the dialog cancelled.
    low_->setFocus(Qt::TabFocusReason);
    return;
  }
  AllowClose();
  accept();
}

void ExtractDialog::CancelClicked() {
  AllowClose();
  reject();
}

// The button's caption is the only record of whether the help is open. It must match the
// constructor's caption letter for letter, ampersand included, or the help would no longer open.
void ExtractDialog::HelpClicked() {
  if (helpButton_->text() == "Quick &Help") {
    helpButton_->setText("Close &Help");
    help_->show();
    help_->raise();
    help_->setFocus();
  } else {
    helpButton_->setText("Quick &Help");
    help_->hide();
  }
}

}  // namespace zephora
