#include "app/screen_factory_qt.hpp"

#include "app/placeholder_screen.hpp"
#include "charts/graphs_all_screen.hpp"
#include "invest/savings_calc_screen.hpp"

namespace zephora {

// One case per screen. A subsystem that delivers its screen replaces its
// placeholder here.
std::unique_ptr<QWidget> CreateScreen(ScreenId id, SessionState& state, UiServices& ui, ScreenHost& host) {
  switch (id) {
    case ScreenId::SavingsCalc:
      return std::make_unique<SavingsCalcScreen>(state, ui, host);
    case ScreenId::Plan401KCalc:
      return std::make_unique<PlaceholderScreen>(id, state, ui, host);
    case ScreenId::RetireCalc:
      return std::make_unique<PlaceholderScreen>(id, state, ui, host);
    case ScreenId::CapitalReqdCalc:
      return std::make_unique<PlaceholderScreen>(id, state, ui, host);
    case ScreenId::MortgageCalc:
      return std::make_unique<PlaceholderScreen>(id, state, ui, host);
    case ScreenId::FindCompoundCalc:
      return std::make_unique<PlaceholderScreen>(id, state, ui, host);
    case ScreenId::Trendmenu:
      return std::make_unique<PlaceholderScreen>(id, state, ui, host);
    case ScreenId::GraphsAll:
      return std::make_unique<GraphsAllScreen>(state, ui, host);
  }
  return nullptr;
}

}  // namespace zephora
