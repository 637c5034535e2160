/*
 * Builds a grey full-size screen with a notice and one button, for whichever screen id it is
 * given. The constructor takes its object name and caption from the two lookup functions and
 * dimensions that id's tables in the shared session state. A click on the button ends the visit
 * through the host, and the id decides which way it goes: back to the menu, or back from a chart.
 */
#include "app/placeholder_screen.hpp"

#include <QLabel>
#include <QPushButton>

#include "widgets/colours_qt.hpp"

namespace zephora {

// The switch has no default, so a compiler that warns about unhandled enumerators can point at an
// id added without a name. A value outside the enum gives a null QString.
QString ScreenFormName(ScreenId id) {
  switch (id) {
    case ScreenId::SavingsCalc:
      return "SavingsCalc";
    case ScreenId::Plan401KCalc:
      return "Plan401KCalc";
    case ScreenId::RetireCalc:
      return "RetireCalc";
    case ScreenId::CapitalReqdCalc:
      return "CapitalReqdCalc";
    case ScreenId::MortgageCalc:
      return "MortgageCalc";
    case ScreenId::FindCompoundCalc:
      return "FindCompoundCalc";
    case ScreenId::Trendmenu:
      return "Trendmenu";
    case ScreenId::Dbase:
      return "Dbase";
    case ScreenId::Averatios:
      return "Averatios";
    case ScreenId::TrendGraph:
      return "TrendGraph";
    case ScreenId::GraphsAll:
      return "GraphsAll";
  }
  return {};
}

// Two ids have a second caption chosen by the session: ScreenMode 2 and LoanKind 2 select it, and
// any other value gives the first. The constructor reads the caption once, so both must be set
// before the screen is created.
QString ScreenCaption(ScreenId id, const SessionState& state) {
  switch (id) {
    case ScreenId::SavingsCalc:
      return state.ScreenMode == 2 ? "Investment Growth Comparisons" : "Investment Growth Calculations";
    case ScreenId::Plan401KCalc:
      return "401(k) Investment Growth Calculations";
    case ScreenId::RetireCalc:
      return "Retirement Income Calculation";
    case ScreenId::CapitalReqdCalc:
      return "Amount of Capital Required";
    case ScreenId::MortgageCalc:
      return state.LoanKind == 2 ? "Personal Loan Tables" : "Mortgage Tables";
    case ScreenId::FindCompoundCalc:
      return "Find Annual Compound Rate";
    case ScreenId::Trendmenu:
      return "Zephora Menu";
    case ScreenId::Dbase:
      return "Database";
    case ScreenId::Averatios:
      return "Averages and Ratios";
    case ScreenId::TrendGraph:
      return "Trend Graph";
    case ScreenId::GraphsAll:
      return "Graphs";
  }
  return {};
}

PlaceholderScreen::PlaceholderScreen(ScreenId id, SessionState& state, UiServices& /*ui*/, ScreenHost& host)
    : id_(id), state_(state), host_(host) {
  setObjectName(ScreenFormName(id));
  setWindowTitle(ScreenCaption(id, state));
  setAutoFillBackground(true);
  Paint(*this, QPalette::Window, kGrey);

  // The load of the real screen: its tables are dimensioned afresh.
  DimensionTablesFor(state_, id);

  auto* notice = new QLabel("Not yet available", this);
  notice->setObjectName("Notice");
  notice->setAlignment(Qt::AlignCenter);
  QFont noticeFont("DejaVu Sans", 16, QFont::Bold);
  notice->setFont(noticeFont);
  notice->setGeometry(TwipsRect(0, 1800, 9480, 900));

  auto* exitButton = new QPushButton("E&xit to Menu", this);
  exitButton->setObjectName("ExitButton");
  exitButton->setGeometry(TwipsRect(3540, 4800, 2400, 500));
  exitButton->setAutoDefault(true);
  connect(exitButton, &QPushButton::clicked, this, [this] { ExitClicked(); });
}

void PlaceholderScreen::ExitClicked() {
  // The chart goes back to the calculator that opened it, so the tables are left as they are.
  if (id_ == ScreenId::GraphsAll) {
    host_.CloseChart();
    return;
  }
  // The tables go before the host is called, because leaving to the menu ends this screen's life
  // and its members must not be needed after that.
  ReleaseTablesOnExit(state_, id_);
  host_.ExitToMenu();
}

}  // namespace zephora
