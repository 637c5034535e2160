/*
 * Asks for a record number and whether to correct, insert or delete that record. The dialog does
 * none of this work itself: it tells the session state when it opens, which option is chosen, and
 * whether the number was accepted or cancelled. Each choice of an option also changes the prompt
 * and the Tab order, and both ways out report to the state before the dialog closes.
 */
#include "trend/record_number_dialog.hpp"

#include <QGroupBox>
#include <QKeyEvent>
#include <algorithm>
#include <iterator>

#include "fields/typing_box_widget.hpp"
#include "trend/record_operations.hpp"
#include "trend/trend_boxes.hpp"
#include "widgets/buttons_qt.hpp"
#include "widgets/colours_qt.hpp"
#include "widgets/labels_qt.hpp"

namespace zephora {

RecordNumberDialog::RecordNumberDialog(SessionState& state, UiServices& ui, QWidget* parent)
    : ProgramDialog(parent), state_(state), ui_(ui) {
  setObjectName("InRecNum");
  setWindowTitle("Input ");
  setFixedSize(Twips(2430), Twips(3000));

  auto* frame = new QGroupBox(" Select Option", this);
  frame->setObjectName("Frame1");
  frame->setGeometry(TwipsRect(120, 60, 2190, 1140));
  const char* captions[] = {" Correct", " Insert", " Delete"};
  for (int i = 0; i < 3; ++i) {
    options_[i] = new QRadioButton(captions[i], frame);
    options_[i]->setObjectName(QString("CorInsDel(%1)").arg(i));
    // The options start at 300, 570 and 840 twips; the last ends at 1095, inside the frame's
    // height of 1140.
    options_[i]->setGeometry(TwipsRect(240, 300 + i * 270, 1800, 255));
    // The index is captured by value, since the loop variable is gone when the signal comes. The
    // button being turned off is ignored.
    connect(options_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) Choose(i);
    });
  }

  prompt_ = CyanLabel(this, QString(), TwipsRect(120, 1260, 2190, 570), "Label1");
  prompt_->setWordWrap(true);

  curVal_ = new QLineEdit(this);
  curVal_->setAlignment(Qt::AlignRight);
  curVal_->setGeometry(TwipsRect(720, 1890, 990, 345));
  Paint(*curVal_, QPalette::Base, kYellow);

  accept_ = new QPushButton("&OK", this);
  accept_->setObjectName("Accept");
  accept_->setGeometry(TwipsRect(120, 2340, 1035, 435));
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("NoAccept");
  cancel->setGeometry(TwipsRect(1275, 2340, 1035, 435));
  accept_->setAutoDefault(true);
  cancel->setAutoDefault(true);
  OnButtonClick(accept_, [this] {
    // The text goes over as typed, without a check here, and the dialog closes whatever it holds.
    AcceptRecordNumber(state_, curVal_->text().toStdString());
    AllowClose();
    accept();
  });
  // Calls the override below, so Cancel shares its path with any other call of reject(), such as
  // the one QDialog makes for Escape.
  OnButtonClick(cancel, [this] { reject(); });

  // The three options are one group: Tab and Shift+Tab stop at the chosen
  // one only, the arrows move and choose, Space chooses. Enter moves on from
  // an option to the number, from the number to OK.
  for (QRadioButton* option : options_) {
    option->installEventFilter(this);
  }
  new TextBox(curVal_, BoxNamed(RecordDialogBoxes(), "CurVal"), ui_);

  // Comes before the first Choose(), which already writes an option into the state. The options
  // and the prompt must exist by then too, as checking the first option fires its signal at once.
  OpenRecordNumberDialog(state_);
  options_[0]->setChecked(true);
  Choose(0);
  curVal_->setFocus();
}

// Takes Return and the keypad's Enter on an option and moves to the number. Returning true stops
// the key there, so it does not also press a default button; other keys go to the base class.
bool RecordNumberDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool isOption = std::find(std::begin(options_), std::end(options_), watched) != std::end(options_);
    if (isOption && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      curVal_->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  return ProgramDialog::eventFilter(watched, event);
}

// The state learns of the cancel first, then closing is allowed, then the base class closes: the
// same order as for OK.
void RecordNumberDialog::reject() {
  CancelRecordNumber(state_);
  AllowClose();
  ProgramDialog::reject();
}

// Expects 0, 1 or 2, the index into options_. With 1, Insert gets StrongFocus while Correct and
// Delete keep ClickFocus.
void RecordNumberDialog::Choose(int option) {
  // Only the chosen option is a stop of the Tab chain; a click reaches the others.
  for (int i = 0; i < 3; ++i) {
    options_[i]->setFocusPolicy(i == option ? Qt::StrongFocus : Qt::ClickFocus);
  }
  SelectRecordOption(state_, option);
  prompt_->setText(QString::fromStdString(RecordOptionPrompt(option)));
}

}  // namespace zephora
