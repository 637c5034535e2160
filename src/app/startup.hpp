// The start-up of a run, before the first screen shows.
#pragma once

#include <optional>
#include <string_view>

#include "base/outcome.hpp"
#include "base/session_state.hpp"

namespace zephora {

// Works out the program's folder once, as an absolute path, and makes it the
// current directory; removes there the temporary files that killed saves
// left (only those no running save holds); reads the settings file and notes
// its stamp; takes the system's short date form from its pattern (M/d/yyyy
// when the pattern says nothing usable) and sets TodayText.
//
// When the folder cannot be made or written, the current directory stays as
// it is, nothing there is touched, the settings keep their defaults,
// ProgramFolder stays "" and the message returned names the folder.
std::optional<Message> StartUp(SessionState& state, std::string_view systemShortDatePattern);

}  // namespace zephora
