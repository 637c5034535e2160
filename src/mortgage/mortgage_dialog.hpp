// The three small dialogs of the mortgage and loan screen: the additional
// payments by year, the date of the first payment and the days in the year.
// Each holds the screen until one of its own buttons closes it.
#pragma once

#include <string>

#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "mortgage/additional_payments.hpp"
#include "widgets/forms_qt.hpp"
#include "widgets/grid_widget.hpp"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zephora {

// "Additional Payments": a year and an amount typed in turn, the years the
// term offers in a grid with their amounts, "&OK" and "&Erase all".
class AdditionalPaymentsDialog : public ProgramDialog {
 public:
  AdditionalPaymentsDialog(QWidget* parent, SessionState& state, UiServices& ui);

  void Ok();
  void EraseAll();
  ResultGridWidget& Grid() { return *grid_; }

 protected:
  // Escape: the payments as they were when the dialog opened.
  void reject() override;

 private:
  void LeaveYear();
  void LeaveAmount();
  void Close();

  UiServices& ui_;
  AdditionalPaymentsEntry entry_;
  QLineEdit* year_ = nullptr;
  QLineEdit* amount_ = nullptr;
  ResultGridWidget* grid_ = nullptr;
  bool leaving_ = false;
};

// "Date Input": the date of the first payment, checked when the field is left.
class PaymentDateDialog : public ProgramDialog {
 public:
  PaymentDateDialog(QWidget* parent, SessionState& state, UiServices& ui);

  void Ok();

 protected:
  // Escape: the date as it was when the dialog opened.
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LeaveDate();

  SessionState& state_;
  std::string openedWith_;
  UiServices& ui_;
  QLineEdit* date_ = nullptr;
  QPushButton* ok_ = nullptr;
  bool leaving_ = false;
};

// "Accelerated payments": the seven day counts from which the two-week and
// weekly rates are derived.
class DaysInYearDialog : public ProgramDialog {
 public:
  DaysInYearDialog(QWidget* parent, SessionState& state);

  void Exit();

 protected:
  // Escape: the day count chosen when the dialog opened.
  void reject() override;

 private:
  SessionState& state_;
  Int16 openedWith_;
};

}  // namespace zephora
