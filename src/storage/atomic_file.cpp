#include "storage/atomic_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <system_error>

namespace zephora {
namespace {

namespace fs = std::filesystem;

// ".NAME" + kMark + six letters or digits + kEnding.
constexpr std::string_view kMark = ".zephora-";
constexpr std::string_view kEnding = ".tmp";
constexpr std::size_t kRandomLength = 6;
// A target's name goes into its temporary file's name cut to this many bytes,
// so that the whole name stays within the 255 bytes a file system allows.
constexpr std::size_t kNamePartLength = 200;
// How many links a save follows before it calls the chain a circle.
constexpr int kMostLinks = 40;

bool WriteAll(int fd, std::string_view contents) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

bool IsLetterOrDigit(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  return byte < 0x80 && std::isalnum(byte) != 0;
}

std::string_view NamePart(std::string_view targetName) { return targetName.substr(0, kNamePartLength); }

// The target part of a temporary file's name, or an empty view when the name
// is not one of them.
std::string_view TemporaryTarget(std::string_view name) {
  const std::size_t tail = kMark.size() + kRandomLength + kEnding.size();
  if (name.size() < tail + 2 || name.front() != '.' || !name.ends_with(kEnding)) {
    return {};
  }
  const std::string_view random = name.substr(name.size() - kEnding.size() - kRandomLength, kRandomLength);
  if (name.substr(name.size() - tail, kMark.size()) != kMark ||
      !std::all_of(random.begin(), random.end(), IsLetterOrDigit)) {
    return {};
  }
  return name.substr(1, name.size() - tail - 1);
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) {
    return false;
  }
  return std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                    });
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Removes a temporary file unless a running save holds its lock. The file is
// removed only while this holds the lock itself and the name still belongs to
// the file locked.
void RemoveIfUnlocked(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return;
  }
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::lstat(file.c_str(), &named) == 0 && SameFile(opened, named)) {
    ::unlink(file.c_str());
  }
  ::close(fd);
}

// Removes the unlocked temporary files of `folder` whose target `wanted` accepts.
template <typename Test>
void RemoveUnlockedTemporaries(const fs::path& folder, Test wanted) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) {
    return;
  }
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    const std::string_view target = TemporaryTarget(name);
    if (!target.empty() && wanted(target) && entry.symlink_status(error).type() == fs::file_type::regular) {
      RemoveIfUnlocked(entry.path());
    }
  }
}

// Creates a new, empty temporary file beside the target with the given
// permissions less the umask, and locks it. Returns its descriptor, or -1
// with errno set.
int CreateTemporary(const fs::path& folder, std::string_view targetName, mode_t permissions, fs::path& temporary) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::mt19937 generator(seed());
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string name(1, '.');
    name.append(NamePart(targetName)).append(kMark);
    for (std::size_t i = 0; i < kRandomLength; ++i) {
      name.append(1, kLetters[pick(generator)]);
    }
    name.append(kEnding);
    temporary = folder / name;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, permissions);
    if (fd < 0) {
      if (errno == EEXIST) {
        continue;
      }
      return -1;
    }
    // A clean-up may have caught the file between its creation and the lock;
    // it then removes the file, and the save starts again with another name.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) {
        ::close(fd);
        continue;
      }
      return fd;  // a file system without locks: nothing can be done about it
    }
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && ::lstat(temporary.c_str(), &named) == 0 && SameFile(opened, named)) {
      return fd;
    }
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

// Makes a rename in the folder durable. A folder that cannot be synced does
// not undo the save: the new file is in place either way.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// What a failed creation, write or rename in the folder means.
SaveResult FailureOf(int error, const fs::path& written) {
  SaveFailure failure = SaveFailure::Other;
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      failure = SaveFailure::DiskFull;
      break;
    case EACCES:
    case EPERM:
      failure = SaveFailure::FolderNotWritable;
      break;
    case EROFS:
      failure = SaveFailure::ReadOnlyDisk;
      break;
    case ENOENT:
    case ENOTDIR:
      failure = SaveFailure::NoFolder;
      break;
    case EISDIR:
      failure = SaveFailure::NotAFile;
      break;
    default:
      break;
  }
  return SaveResult{failure, error, written};
}

// The checks before anything is written: what the target is and whether the
// user may replace it. Sets `kept` to the replaced file's status.
std::optional<SaveResult> RefusedTarget(const fs::path& file, const fs::path& folder,
                                        std::optional<struct stat>& kept) {
  struct stat status {};
  if (::lstat(file.c_str(), &status) != 0) {
    if (errno != ENOENT) {
      return FailureOf(errno, file);
    }
    struct stat folderStatus {};
    if (::stat(folder.c_str(), &folderStatus) != 0) {
      return FailureOf(errno, file);
    }
    if (!S_ISDIR(folderStatus.st_mode)) {
      return FailureOf(ENOTDIR, file);
    }
    return std::nullopt;  // a new file
  }
  if (S_ISLNK(status.st_mode)) {
    return SaveResult{SaveFailure::Other, ELOOP, file};  // links in a circle
  }
  if (!S_ISREG(status.st_mode)) {
    return SaveResult{SaveFailure::NotAFile, S_ISDIR(status.st_mode) ? EISDIR : 0, file};
  }
  // Without a single write permission bit the file is marked read-only, which
  // holds for every user, root included.
  if ((status.st_mode & 0222) == 0) {
    return SaveResult{SaveFailure::ReadOnlyFile, EACCES, file};
  }
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
    if (errno == EROFS) {
      return SaveResult{SaveFailure::ReadOnlyDisk, EROFS, file};
    }
    return SaveResult{SaveFailure::FileNotWritable, errno, file};
  }
  kept = status;
  return std::nullopt;
}

}  // namespace

fs::path SavedFilePath(const fs::path& target) {
  fs::path file = target;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      return file;
    }
    std::error_code error;
    const fs::path link = fs::read_symlink(file, error);
    if (error) {
      return file;
    }
    file = link.is_absolute() ? link : file.parent_path() / link;
  }
  return target;
}

bool IsTemporaryFileName(std::string_view name, std::string_view targetName) {
  return !targetName.empty() && TemporaryTarget(name) == NamePart(targetName);
}

void RemoveLeftoverTemporaryFiles(const fs::path& folder) {
  RemoveUnlockedTemporaries(folder, [](std::string_view) { return true; });
}

void RemoveLeftoverTemporaryFiles(const fs::path& folder, std::initializer_list<std::string_view> endings) {
  RemoveUnlockedTemporaries(folder, [&](std::string_view target) {
    return std::any_of(endings.begin(), endings.end(),
                       [&](std::string_view ending) { return EndsWithIgnoringCase(target, ending); });
  });
}

SaveResult SaveFileAtomically(const fs::path& target, std::string_view contents) {
  if (target.filename().empty()) {
    return SaveResult{SaveFailure::NotAFile, EISDIR, target};
  }
  const fs::path file = SavedFilePath(target);
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::optional<struct stat> kept;
  if (auto refused = RefusedTarget(file, folder, kept)) {
    return *refused;
  }
  const std::string fileName = file.filename().string();
  // What earlier saves of this file left when they were killed goes first;
  // a save still running holds its file locked and keeps it.
  RemoveUnlockedTemporaries(folder, [&](std::string_view name) { return name == NamePart(fileName); });

  // A replaced file keeps its permissions; a new file gets the usual ones,
  // 0666 less the umask. The temporary file is never more open than the file
  // it replaces, not even before its permissions are set exactly.
  const mode_t permissions = kept ? (kept->st_mode & 0777) : 0666;
  fs::path temporary;
  const int fd = CreateTemporary(folder, fileName, permissions, temporary);
  if (fd < 0) {
    return FailureOf(errno, file);
  }
  int error = 0;
  if (kept) {
    // The replaced file's owner and group stay where this user may keep them
    // (root keeps both, an owner the group); otherwise the file becomes the
    // saving user's, as any file the user writes.
    // A refused change of owner is no failure of the save.
    if (::geteuid() == 0) {
      if (::fchown(fd, kept->st_uid, kept->st_gid) != 0) {
      }
    } else if (kept->st_gid != ::getegid()) {
      if (::fchown(fd, static_cast<uid_t>(-1), kept->st_gid) != 0) {
      }
    }
    if (::fchmod(fd, permissions) != 0) {
      error = errno;
    }
  }
  if (error == 0 && !WriteAll(fd, contents)) {
    error = errno;
  }
  if (error == 0 && ::fsync(fd) != 0) {
    error = errno;
  }
  if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    ::unlink(temporary.c_str());
    ::close(fd);
    return FailureOf(error, file);
  }
  // The lock goes with the descriptor, after the rename: until then a
  // clean-up leaves the temporary file alone.
  ::close(fd);
  SyncFolder(folder);
  return SaveResult{SaveFailure::None, 0, file};
}

bool WriteFileAtomically(const fs::path& target, std::string_view contents) {
  return SaveFileAtomically(target, contents).ok();
}

std::string SaveFailureText(const SaveResult& result) {
  switch (result.failure) {
    case SaveFailure::None:
      return "";
    case SaveFailure::NotAFile:
      return "That is a folder or a device, not a file.";
    case SaveFailure::ReadOnlyFile:
      return "The file is read-only.";
    case SaveFailure::FileNotWritable:
      return "You may not change this file.";
    case SaveFailure::FolderNotWritable:
      return "You may not write in this folder.";
    case SaveFailure::ReadOnlyDisk:
      return "The disk is read-only.";
    case SaveFailure::DiskFull:
      return "The disk is full.";
    case SaveFailure::NoFolder:
      return "The folder does not exist.";
    case SaveFailure::Other:
      break;
  }
  return result.error != 0 ? "The system refused it: " + std::string(std::strerror(result.error)) + "."
                           : "The system refused it.";
}

}  // namespace zephora
