/*
 * Gives a file a stamp from one stat call and a path a form fit for comparison.
 */
#include "storage/file_stamp.hpp"

#include <sys/stat.h>

#include <system_error>

namespace zephora {

FileStamp StampOfFile(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return FileStamp{};
  }
  // A save that renames a new file over the old one changes the inode, even where size and times
  // agree.
  return FileStamp{true,
                   static_cast<std::uint64_t>(status.st_dev),
                   static_cast<std::uint64_t>(status.st_ino),
                   static_cast<std::int64_t>(status.st_size),
                   static_cast<std::int64_t>(status.st_mtim.tv_sec),
                   static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

std::filesystem::path ComparablePath(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
  if (error) {
    // The fallback works on the text alone, so links stay unresolved; the result is empty if this
    // fails too.
    resolved = std::filesystem::absolute(path, error).lexically_normal();
  }
  return resolved;
}

}  // namespace zephora
