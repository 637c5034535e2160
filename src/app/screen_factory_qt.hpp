// The one place where the navigator's screen ids become screens.
#pragma once

#include <memory>

#include <QWidget>

#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"

namespace zephora {

// Creates the screen (its constructor is its load) but does not show it.
std::unique_ptr<QWidget> CreateScreen(ScreenId id, SessionState& state, UiServices& ui, ScreenHost& host);

}  // namespace zephora
