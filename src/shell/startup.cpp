/*
 * Enters the program directory, reads the settings, then sets the short date form before today's
 * date is turned into text.
 */
#include "shell/startup.hpp"

#include "shell/dates.hpp"
#include "shell/program_directory.hpp"
#include "shell/settings_file.hpp"

namespace zephora {

void StartUp(SessionState& state, std::string_view systemShortDatePattern) {
  EnterProgramDirectory();
  ReadSettingsFile(state);
  SetShortDateForm(ShortDateFormFromPattern(systemShortDatePattern).value_or(ShortDateForm{}));
  state.TodayText = ShortDateText(Today());
}

}  // namespace zephora
