// "Investments made during each Year": turns one year of equal monthly,
// quarterly or semi-annual investments into their value at the end of the
// year, and can insert it into the planner as its yearly amount.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "fields/entry_field_widget.hpp"
#include "widgets/forms_qt.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zephora {

class YearSaveDialog : public ProgramDialog {
 public:
  // `insertYearlyAmount` shows the planner's yearly amount after "&Insert"
  // has stored it.
  YearSaveDialog(QWidget* parent, SessionState& state, UiServices& ui, std::function<void()> insertYearlyAmount);

  Currency YearEndAmount() const { return yearEndAmount_; }

  void Calculate();
  void Insert();
  void Exit();

 protected:
  void reject() override { Exit(); }  // Escape leaves as "E&xit" does

 private:
  Int16 PeriodsPerYear() const;

  SessionState& state_;
  UiServices& ui_;
  std::function<void()> insertYearlyAmount_;
  Currency yearEndAmount_;
  QLabel* resultAnt_ = nullptr;
  QRadioButton* monthly_ = nullptr;
  QRadioButton* quarterly_ = nullptr;
  QRadioButton* semiannually_ = nullptr;
  std::vector<EntryField*> fields_;
};

}  // namespace zephora
