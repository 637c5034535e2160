// Saving a file so that a failed or interrupted save never damages the file
// that was there: the text goes to a temporary file beside the target, is
// flushed to disk, and only then renamed over the target; the folder is then
// synced so that the rename itself survives a crash. A replaced file keeps its
// permissions; a new file gets 0666 less the umask, as any new file does.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace zephora {

// True when the whole text is in place under `target`. On false the target is
// exactly as it was and no temporary file is left behind.
//
// A save killed before its rename leaves its temporary file behind; every save
// first removes those its target's earlier saves left.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents);

// True when `name` is the name of a temporary file a save of `targetName`
// makes: a dot, the target's name, a dot and six letters or digits
// (".Personal.zpp.k3Xa9Q").
bool IsTemporaryFileName(std::string_view name, std::string_view targetName);

// Removes from `folder` the temporary files left by saves of any file whose
// name ends in one of `endings` (case ignored, ".zph" takes "A.ZPH"). Only
// regular files of the exact temporary naming go; a failure is ignored.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder, std::initializer_list<std::string_view> endings);

}  // namespace zephora
