// The file dialog of the trend database: ScreenMode says the job (1 open,
// 2 save), CurrentFileName is the name proposed, and the chosen path comes
// back in SelectedFilePath; a cancelled or failed dialog leaves ScreenMode 6
// and an empty path. The dialog opens in the program's folder (the current
// directory) and shows "Zephora Database (*.zph)" (and all files, to open).
// A name chosen for saving without an extension gets ".zph".
#pragma once

#include "base/session_state.hpp"
#include "base/ui_services.hpp"

namespace zephora {

void FileDialog(SessionState& state, UiServices& ui);

}  // namespace zephora
