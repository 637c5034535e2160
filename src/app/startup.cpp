#include "app/startup.hpp"

#include "base/dates.hpp"
#include "storage/atomic_file.hpp"
#include "storage/program_directory.hpp"
#include "storage/settings_file.hpp"

namespace zephora {

void StartUp(SessionState& state, std::string_view systemShortDatePattern) {
  EnterProgramDirectory();
  // Saves killed in an earlier run may have left temporary files of the
  // settings file or a data file here.
  RemoveLeftoverTemporaryFiles(".", {".zpp", ".zph"});
  ReadSettingsFile(state);
  SetShortDateForm(ShortDateFormFromPattern(systemShortDatePattern).value_or(ShortDateForm{}));
  state.TodayText = ShortDateText(Today());
}

}  // namespace zephora
