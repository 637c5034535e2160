// Noticing that a file changed on disk since the program read it.
#pragma once

#include <filesystem>

#include "base/file_stamp.hpp"

namespace zephora {

// The stamp of the file `path` names (links followed); a stamp with exists
// false when there is no regular file.
FileStamp StampOfFile(const std::filesystem::path& path);

// The file's full path, links and "." and ".." resolved as far as the file
// system has them, for telling whether two paths name the same file.
std::filesystem::path ComparablePath(const std::filesystem::path& path);

}  // namespace zephora
