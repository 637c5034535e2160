// Where the program keeps its settings and data files: the per-user data
// folder, $XDG_DATA_HOME/zephora or else ~/.local/share/zephora, where the
// home folder is $HOME or, when that is not set, the one the password
// database gives the user.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zephora {

// The folder as an absolute path, worked out from the environment; empty
// when neither variable nor the password database names a home folder.
std::filesystem::path ProgramDirectory();

// Makes sure `folder` exists and the program may write in it. nullopt when
// it may; otherwise what is wrong, as a sentence for a person.
std::optional<std::string> PrepareProgramDirectory(const std::filesystem::path& folder);

// Prepares ProgramDirectory() and makes it the current directory; false when
// that fails, and the current directory is then left as it was.
bool EnterProgramDirectory();

}  // namespace zephora
