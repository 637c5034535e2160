#include "trend/record_number_dialog.hpp"

#include <QGroupBox>

#include "trend/record_operations.hpp"
#include "trend/trend_keys_qt.hpp"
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
    options_[i]->setGeometry(TwipsRect(240, 300 + i * 270, 1800, 255));
    connect(options_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) Choose(i);
    });
  }

  prompt_ = CyanLabel(this, QString(), TwipsRect(120, 1260, 2190, 570), "Label1");
  prompt_->setWordWrap(true);

  curVal_ = new QLineEdit(this);
  curVal_->setObjectName("CurVal");
  curVal_->setMaxLength(4);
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
    AcceptRecordNumber(state_, curVal_->text().toStdString());
    AllowClose();
    accept();
  });
  OnButtonClick(cancel, [this] {
    CancelRecordNumber(state_);
    AllowClose();
    reject();
  });

  // Enter moves on: from an option to the number, from the number to OK.
  for (QRadioButton* option : options_) {
    new BoxKeys(option, ui_, KeyRule::Number, [this] { curVal_->setFocus(Qt::TabFocusReason); });
  }
  new BoxKeys(curVal_, ui_, KeyRule::Number, [this] { accept_->setFocus(Qt::TabFocusReason); });

  OpenRecordNumberDialog(state_);
  options_[0]->setChecked(true);
  Choose(0);
  curVal_->setFocus();
}

void RecordNumberDialog::Choose(int option) {
  SelectRecordOption(state_, option);
  prompt_->setText(QString::fromStdString(RecordOptionPrompt(option)));
}

}  // namespace zephora
