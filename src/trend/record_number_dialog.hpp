// The record-number dialog of the entry form's "&Correct Record": correct,
// insert or delete, and the number of the record.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "widgets/forms_qt.hpp"

namespace zephora {

class RecordNumberDialog : public ProgramDialog {
 public:
  // Opens with " Correct" chosen (PendingEdit 1).
  RecordNumberDialog(SessionState& state, UiServices& ui, QWidget* parent = nullptr);

  QRadioButton& Option(int index) { return *options_[index]; }
  QLineEdit& CurVal() { return *curVal_; }
  QLabel& Prompt() { return *prompt_; }
  // "&Cancel" and Escape: no record is corrected, inserted or deleted.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Choose(int option);

  SessionState& state_;
  UiServices& ui_;
  QRadioButton* options_[3] = {};
  QLineEdit* curVal_ = nullptr;
  QLabel* prompt_ = nullptr;
  QPushButton* accept_ = nullptr;
};

}  // namespace zephora
