// The report-header dialog: one line of text printed at the top of the next
// report. Cancel, or the text 1, means that nothing is printed.
#pragma once

#include <string>

#include "widgets/forms_qt.hpp"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zephora {

class PrinterHeaderInput : public ProgramDialog {
 public:
  explicit PrinterHeaderInput(QWidget* parent = nullptr);

  // The header typed, or "1" when the dialog was cancelled.
  std::string HeaderName() const { return headerName_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  void Continue();

  QLabel* label_;
  QLineEdit* field_;
  QPushButton* continueButton_;
  QPushButton* cancelButton_;
  std::string headerName_ = "1";
};

// Shows the dialog modally and returns what the report is to print as its
// header: the text typed (possibly empty), or "1" when cancelled.
std::string AskPrinterHeader(QWidget* parent);

}  // namespace zephora
