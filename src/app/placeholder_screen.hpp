// A stand-in full-size screen for a calculator, the trend menu or the chart
// screen whose real screen has not been built yet. It loads and exits the way
// the real screen will (tables dimensioned on load, released on exit), so the
// navigation around it behaves as it will later.
#pragma once

#include <QString>

#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "widgets/forms_qt.hpp"

namespace zephora {

class PlaceholderScreen : public FullScreenForm {
 public:
  PlaceholderScreen(ScreenId id, SessionState& state, UiServices& ui, ScreenHost& host);

  ScreenId Id() const { return id_; }

 private:
  void ExitClicked();

  ScreenId id_;
  SessionState& state_;
  ScreenHost& host_;
};

// The form name and caption of each screen.
QString ScreenFormName(ScreenId id);
QString ScreenCaption(ScreenId id, const SessionState& state);

}  // namespace zephora
