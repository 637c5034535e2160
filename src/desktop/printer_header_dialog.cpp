#include "desktop/printer_header_dialog.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "printing/report_skeleton.hpp"
#include "widgets/forms_qt.hpp"

namespace zephora {

namespace {
const char* const kLabelText = " Type in one line header information.";
}  // namespace

PrinterHeaderInput::PrinterHeaderInput(QWidget* parent) : ProgramDialog(parent) {
  // Modal, closed only through its own buttons; a dialog with a parent has no
  // entry of its own in the task bar.
  setWindowTitle("Input");
  setObjectName("PrinterHeaderInput");
  setFixedSize(Twips(5670), Twips(1860));

  label_ = new QLabel(kLabelText, this);
  label_->setObjectName("Label1");
  label_->setGeometry(TwipsRect(240, 180, 5190, 285));
  label_->setAutoFillBackground(true);
  label_->setStyleSheet("background-color: #00ffff; color: black;");

  field_ = new QLineEdit(this);
  field_->setObjectName("InFName");
  field_->setGeometry(TwipsRect(240, 585, 5190, 360));
  field_->setStyleSheet("background-color: #ffff00; color: black;");
  // A double quote cannot be typed, nor pasted.
  field_->setValidator(new QRegularExpressionValidator(QRegularExpression("[^\"]*"), field_));
  field_->installEventFilter(this);

  continueButton_ = new QPushButton("Continue &Printout", this);
  continueButton_->setObjectName("Acept");
  continueButton_->setGeometry(TwipsRect(240, 1185, 2535, 435));
  cancelButton_ = new QPushButton("&Cancel", this);
  cancelButton_->setObjectName("NAcept");
  cancelButton_->setGeometry(TwipsRect(2895, 1185, 2535, 435));
  connect(continueButton_, &QPushButton::clicked, this, [this] { Continue(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { reject(); });
  // Enter, from the header typed or from either button's neighbour, continues the printout.
  continueButton_->setDefault(true);

  setTabOrder(field_, continueButton_);
  setTabOrder(continueButton_, cancelButton_);
  field_->setFocus();
}

bool PrinterHeaderInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->text() == "\"") {
      QApplication::beep();
      return true;
    }
  }
  return ProgramDialog::eventFilter(watched, event);
}

void PrinterHeaderInput::Continue() {
  headerName_ = field_->text().toStdString();
  accept();
}

void PrinterHeaderInput::reject() {
  // Assigned through a string of its own: GCC 12 at -O3 takes assigning the
  // literal itself for an overlapping copy and warns.
  headerName_ = std::string(kHeaderCancelled);
  ProgramDialog::reject();
}

std::string AskPrinterHeader(QWidget* parent) {
  PrinterHeaderInput dialog(parent);
  dialog.exec();
  return dialog.HeaderName();
}

}  // namespace zephora
