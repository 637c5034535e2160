// The trend database's menu: open and save data files, import a price file
// and export the records as one, the entry form, the
// sort, the extract, the averages and ratios, the trend graph, and the way
// back to the main menu, which erases the database in memory. The menu stays
// (hidden) while the other trend screens are in front; the navigator shows it
// again when they hand back.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "widgets/forms_qt.hpp"

namespace zephora {

class TrendMenuScreen : public FullScreenForm {
 public:
  // The menu's load: the trend database starts empty (factor 10, no title).
  TrendMenuScreen(SessionState& state, UiServices& ui, ScreenHost& host);

  QPushButton* Button(const char* name) const;
  QLabel& InfoLabel() { return *infoLabel_; }
  // " File in Memory = " and the title, shown; hidden when there is no title.
  void RefreshInfoLabel();

 protected:
  // Every return to the menu names the database in memory afresh.
  void showEvent(QShowEvent* event) override;

 private:
  void LoadaFile();
  void Saveafile();
  void OpenDbase();
  void SortDBase();
  void ShowRatios();
  void ShowTGraph();
  void SelectRec();
  void ImportPrices();
  void ExportCsv();
  void ExitMenu();
  // After an import (from the button or a dropped file): the entry form shows the records.
  void ShowImported();
  // Unsaved changes are about to be replaced: true when the user wants to go
  // back (Yes) and nothing is to happen.
  bool WantsToGoBackAndSave();
  bool RefuseWithoutRecords();
  void ShowAgain();

  SessionState& state_;
  UiServices& ui_;
  ScreenHost& host_;
  QLabel* infoLabel_ = nullptr;
};

}  // namespace zephora
