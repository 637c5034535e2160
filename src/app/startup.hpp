// The start-up of a run, before the first screen shows.
#pragma once

#include <string_view>

#include "base/session_state.hpp"

namespace zephora {

// Makes the program's directory the current directory (a failure is ignored:
// the program then works where it is), removes there the temporary files
// that killed saves of the settings file or a data file (".zpp", ".zph") left,
// reads the settings file, takes the
// system's short date form from its pattern (M/d/yyyy when the pattern says
// nothing usable) and sets TodayText.
void StartUp(SessionState& state, std::string_view systemShortDatePattern);

}  // namespace zephora
