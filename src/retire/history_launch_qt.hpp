// Opening the screen "Retirement Plan Tested Against History" from a
// calculator screen: the calculator is hidden while it is in front and shown
// again, as it was, by its Exit. The history screen belongs to the
// calculator: it goes when the calculator goes.
#pragma once

#include <QWidget>

#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "retire/history_test.hpp"

namespace zephora {

void OpenHistoryScreen(QWidget& caller, SessionState& state, UiServices& ui, const HistoryRequest& request);

// The history screen the calculator has open, or null.
class HistoryScreen;
HistoryScreen* OpenedHistoryScreen(const QWidget& caller);

}  // namespace zephora
