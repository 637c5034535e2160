// The extract dialog: the first and last record numbers of the run of records
// to keep. "&Extract Records" replaces the database in memory by that run.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "widgets/forms_qt.hpp"

namespace zephora {

class ExtractDialog : public ProgramDialog {
 public:
  ExtractDialog(SessionState& state, UiServices& ui, QWidget* parent = nullptr);

  QLineEdit& LowRecNo() { return *low_; }
  QLineEdit& HighRecNo() { return *high_; }
  QPlainTextEdit& HelpBoxE() { return *help_; }
  QPushButton& Button(const char* name) { return *findChild<QPushButton*>(name); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LeaveLow();
  void LeaveHigh();
  void ExtractClicked();
  void CancelClicked();
  void HelpClicked();

  SessionState& state_;
  UiServices& ui_;
  QLineEdit* low_ = nullptr;
  QLineEdit* high_ = nullptr;
  QPlainTextEdit* help_ = nullptr;
  QPushButton* extract_ = nullptr;
  QPushButton* helpButton_ = nullptr;
};

}  // namespace zephora
