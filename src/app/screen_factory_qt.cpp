/*
 * Turns a screen id into a new screen by searching a table of ids and maker functions. Most
 * entries construct a class directly, while the two chart entries ask the graphics library, which
 * may fail to load. The caller owns the result and must accept null, which means that nothing was
 * opened.
 */
#include "app/screen_factory_qt.hpp"

#include "desktop/graphics_qt.hpp"
#include "growth/growth_screen.hpp"
#include "invest/savings_calc_screen.hpp"
#include "mortgage/mortgage_calc_screen.hpp"
#include "plan401k/plan401k_screen.hpp"
#include "retire/capital_reqd_screen.hpp"
#include "retire/retire_calc_screen.hpp"
#include "trend/averatios_screen.hpp"
#include "trend/database_form_screen.hpp"
#include "trend/trend_menu_screen.hpp"

namespace zephora {
namespace {

using ScreenMaker = std::unique_ptr<QWidget> (*)(SessionState&, UiServices&, ScreenHost&);

// Gives every screen class the same signature, so that a plain function pointer fits in the table.
// Screen must derive from QWidget and take the state, the services and the host in this order.
template <typename Screen>
std::unique_ptr<QWidget> Make(SessionState& state, UiServices& ui, ScreenHost& host) {
  return std::make_unique<Screen>(state, ui, host);
}

// A chart screen comes from the graphics library, loaded the first time one opens.
template <ScreenId id>
std::unique_ptr<QWidget> MakeChart(SessionState& state, UiServices& ui, ScreenHost& host) {
  const GraphicsServices* graphics = Graphics();
  // The user is told here, so a caller that receives null for a chart has no message left to show.
  if (graphics == nullptr) {
    ui.ShowMessage(GraphicsLoadError(), "Graph Error", MessageIcon::Critical);
    return nullptr;
  }
  return graphics->createChartScreen(id, state, ui, host);
}

// Every screen of the program and what builds it.
struct BuiltScreen {
  ScreenId id;
  ScreenMaker make;
};
// The search stops at the first match, so a second entry for an id would never be reached.
const BuiltScreen kBuiltScreens[] = {
    {ScreenId::SavingsCalc, &Make<SavingsCalcScreen>},
    {ScreenId::GraphsAll, &MakeChart<ScreenId::GraphsAll>},
    {ScreenId::RetireCalc, &Make<RetireCalcScreen>},
    {ScreenId::CapitalReqdCalc, &Make<CapitalReqdScreen>},
    {ScreenId::Plan401KCalc, &Make<Plan401KScreen>},
    {ScreenId::FindCompoundCalc, &Make<GrowthScreen>},
    {ScreenId::MortgageCalc, &Make<MortgageCalcScreen>},
    {ScreenId::Trendmenu, &Make<TrendMenuScreen>},
    {ScreenId::Dbase, &Make<DatabaseFormScreen>},
    {ScreenId::Averatios, &Make<AveratiosScreen>},
    {ScreenId::TrendGraph, &MakeChart<ScreenId::TrendGraph>},
};

}  // namespace

std::unique_ptr<QWidget> CreateScreen(ScreenId id, SessionState& state, UiServices& ui, ScreenHost& host) {
  for (const BuiltScreen& screen : kBuiltScreens) {
    if (screen.id == id) {
      return screen.make(state, ui, host);
    }
  }
  return nullptr;  // no such screen: the menu stays
}

}  // namespace zephora
