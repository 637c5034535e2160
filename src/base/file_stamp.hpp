// What identifies one version of a file on disk: its device and inode, its
// size and its modification time. A file saved again by another program (or
// replaced by a rename) has another stamp.
#pragma once

#include <cstdint>

namespace zephora {

struct FileStamp {
  bool exists = false;  // false: there was no regular file
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;

  bool operator==(const FileStamp&) const = default;
};

}  // namespace zephora
