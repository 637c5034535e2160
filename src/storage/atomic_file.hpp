// Saving a file so that a failed or interrupted save never damages the file
// that was there: the text goes to a temporary file beside the target, is
// flushed to disk, and only then renamed over the target; the folder is then
// synced so that the rename itself survives a crash. A replaced file keeps its
// permissions; a new file gets 0666 less the umask, as any new file does.
#pragma once

#include <filesystem>
#include <string_view>

namespace zephora {

// True when the whole text is in place under `target`. On false the target is
// exactly as it was and no temporary file is left behind.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents);

}  // namespace zephora
