// The trend graph: the data values of the trend database against their dates,
// 26 records to a page, oldest on the left. "&Back" pages towards older
// records and "&Forward" towards newer ones; the graph is drawn flat or
// three-dimensional, printed as a picture of the screen, and left back to the
// screen that opened it (GraphReturn 1 the averages screen, 2 the trend menu).
//
// The navigator creates the screen afresh for every showing; creating it
// draws the first page.
#pragma once

#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "trend/graph_paging.hpp"
#include "widgets/chart_widget.hpp"
#include "widgets/forms_qt.hpp"

class QPushButton;

namespace zephora {

class TrendGraphScreen : public FullScreenForm {
 public:
  TrendGraphScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent = nullptr);

  const TrendGraphPage& Page() const { return page_; }
  // 1 when the last printing prompt was answered Yes to colour.
  Int16 PrintInColour() const { return PrintInColour_; }
  ChartWidget& Chart() { return *chart_; }

 private:
  void Draw(BarForm form);
  void Redraw();  // in the current style; nothing with GraphStyle 0
  void ApplyButtonStates();
  void Forward();
  void Back();
  void Show2D();
  void Show3D();
  void ToPrinter();
  void Exit();

  SessionState& state_;
  UiServices& ui_;
  ScreenHost& host_;
  TrendGraphPage page_;
  BarForm drawnForm_ = BarForm::Flat;
  ChartWidget* chart_;
  QPushButton* exitButton_;
  QPushButton* printerButton_;
  QPushButton* backButton_;
  QPushButton* forwardButton_;
  QPushButton* button2D_;
  QPushButton* button3D_;
  Int16 PrintInColour_ = 0;
};

}  // namespace zephora
