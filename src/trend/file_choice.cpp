#include "trend/file_choice.hpp"

#include "trend/trend_model.hpp"

namespace zephora {

void FileDialog(SessionState& state, UiServices& ui) {
  const FileJob job = state.ScreenMode == 2 ? FileJob::Save : FileJob::Open;
  const auto chosen = ui.ChooseFile(job, state.CurrentFileName, kTrendFileFilterText, kTrendFilePattern);
  if (!chosen || chosen->empty()) {
    state.ScreenMode = 6;
    state.SelectedFilePath.clear();
    return;
  }
  state.SelectedFilePath = *chosen;
}

}  // namespace zephora
