#include "app/startup.hpp"

#include "base/dates.hpp"
#include "storage/program_directory.hpp"
#include "storage/settings_file.hpp"

namespace zephora {

void StartUp(SessionState& state, std::string_view systemShortDatePattern) {
  EnterProgramDirectory();
  ReadSettingsFile(state);
  SetShortDateForm(ShortDateFormFromPattern(systemShortDatePattern).value_or(ShortDateForm{}));
  state.TodayText = ShortDateText(Today());
}

}  // namespace zephora
