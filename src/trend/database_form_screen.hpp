// The entry form of the trend database: the title, up to five years of
// earnings per share, the times-earnings factor, the New row where a record
// is typed and the grid of all records, latest first. The form is created
// afresh every time it is shown and fills itself from the database in memory.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "widgets/forms_qt.hpp"
#include "widgets/grid_widget.hpp"

namespace zephora {

class DatabaseFormScreen : public FullScreenForm {
 public:
  DatabaseFormScreen(SessionState& state, UiServices& ui, ScreenHost& host);

  ResultGridWidget& Grid() { return *grid_; }
  QLineEdit& Box(const char* name) { return *findChild<QLineEdit*>(name); }
  QPushButton& Button(const char* name) { return *findChild<QPushButton*>(name); }
  QLabel& InNew() { return *inNew_; }
  QPlainTextEdit& HelpText() { return *help_; }

 private:
  void BuildEarningsBlock();
  void BuildNewRowAndGrid();
  void BuildButtons();
  // The title, the factor, the earnings boxes, the grid and the New row, from the model.
  void FillFromModel();
  // The grid's records and the New row offering the next date.
  void ShowRecords();
  void SetEditButtonsVisible(bool visible);

  void LeaveDate();
  void AddRecord();
  void CorrRecord();
  void DeleteAll();
  void ToRatios();
  void ExitForm();
  void PrintListing();

  SessionState& state_;
  UiServices& ui_;
  ScreenHost& host_;
  QLineEdit* title_ = nullptr;
  std::array<QLineEdit*, 5> years_{};
  std::array<QLineEdit*, 5> earnings_{};
  QLineEdit* factor_ = nullptr;
  QLabel* inNew_ = nullptr;
  QLineEdit* date_ = nullptr;
  QLineEdit* value_ = nullptr;
  ResultGridWidget* grid_ = nullptr;
  QPlainTextEdit* help_ = nullptr;
  QPushButton* addRecord_ = nullptr;
  // The date box refused its text while being left: the click that left it
  // adds nothing.
  bool dateRefused_ = false;
};

}  // namespace zephora
