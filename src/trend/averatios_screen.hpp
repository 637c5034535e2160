// The averages and ratios screen of the value-trend database: one page of
// figures (moving averages, market direction, last, highest and lowest
// values, earnings and their changes, price/earnings ratio, risk and
// potential), a check box that names the spans in weeks or in data values,
// and the ways on to the entry form, the trend graph, the printer and the
// trend menu.
//
// The navigator creates the screen once and keeps it hidden between visits.
// It computes and labels itself every time it is shown (its showEvent): the
// navigator only shows it, and nothing else needs calling. The check box is
// set from AverageUnits on every showing as well.
#pragma once

#include <QLabel>
#include <map>
#include <string>

#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "widgets/forms_qt.hpp"

class QCheckBox;
class QPushButton;

namespace zephora {

class AveratiosScreen : public FullScreenForm {
 public:
  AveratiosScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent = nullptr);

  // Computes the figures from the database and shows them; a failure shows
  // its message once the screen is up. Called by every non-spontaneous show.
  void ComputeAndShow();
  // Shows what the labels hold in the shared state, without computing.
  void ShowLabels();

  // The value labels, printed as the picture of the screen.
  static const char* const kValueLabels[];

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WeekPointsClicked(bool checked);
  void ShowDatabase();
  void ShowGraph();
  void ExitToTrendMenu();
  void PrintPicture();
  void PaintForPrinting(bool printing);

  SessionState& state_;
  UiServices& ui_;
  ScreenHost& host_;
  std::map<std::string, QLabel*> labels_;
  QCheckBox* weekPoints_;
  QLabel* helpLabel_;
};

}  // namespace zephora
