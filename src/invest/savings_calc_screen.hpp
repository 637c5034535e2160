// SavingsCalc, the investment planner: six entry fields on the left, the
// result grid (or its Quick Help panel) on the right, the button strip along
// the bottom. Opened for planning (ScreenMode 1) or comparisons (ScreenMode 2).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "fields/entry_field_widget.hpp"
#include "invest/savings_engine.hpp"
#include "widgets/forms_qt.hpp"
#include "widgets/grid_widget.hpp"
#include "widgets/quick_help_widget.hpp"

class QPushButton;

namespace zephora {

class SavingsCalcScreen : public FullScreenForm {
 public:
  SavingsCalcScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent = nullptr);

  // What "To &Printer" does once there are results, instead of the
  // planner's printed report.

  // The screen's reset procedure: forget the results shown.
  void ResetResults();

  void Calculate();
  void ShowGraph();
  void ToPrinter();
  void OpenYearDialog();
  void ExitToMenu();

  EntryField& Field(const std::string& name) { return *fields_.at(name); }
  ResultGridWidget& Grid() { return *grid_; }
  QuickHelpPanel& Help() { return *help_; }
  Int16 ComparisonCount() const { return planner_.ComparisonCount; }

 private:
  void BuildFields();
  void SetUpGrid();
  void ShowGridTexts();

  SessionState& state_;
  UiServices& ui_;
  ScreenHost& host_;
  SavingsPlanner planner_;
  std::map<std::string, EntryField*> fields_;
  ResultGridWidget* grid_ = nullptr;
  QuickHelpPanel* help_ = nullptr;
  QPushButton* calcButton_ = nullptr;
  QPushButton* helpButton_ = nullptr;
  QPushButton* graphButton_ = nullptr;
  QPushButton* printerButton_ = nullptr;
  QPushButton* exitButton_ = nullptr;
  QPushButton* yearButton_ = nullptr;
};

}  // namespace zephora
