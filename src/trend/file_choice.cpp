#include "trend/file_choice.hpp"

#include <filesystem>
#include <string>
#include <string_view>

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
  std::filesystem::path path(*chosen);
  // A name typed without an extension is saved as a database file, which
  // the open dialog then shows.
  if (job == FileJob::Save && !path.has_extension()) {
    const std::string_view pattern = kTrendFilePattern;
    path += std::string(pattern.substr(pattern.find('.')));
  }
  state.SelectedFilePath = path.string();
}

}  // namespace zephora
