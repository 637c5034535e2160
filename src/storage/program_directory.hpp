// Where the program keeps its settings and data files: the per-user data
// folder, $XDG_DATA_HOME/zephora or else ~/.local/share/zephora.
#pragma once

#include <filesystem>

namespace zephora {

std::filesystem::path ProgramDirectory();
// Creates the folder when needed and makes it the current directory.
// False when that fails; the program then goes on where it is.
bool EnterProgramDirectory();

}  // namespace zephora
