#include "storage/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <system_error>

namespace zephora {
namespace {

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

// The permission bits of the file a save replaces; none for a new file.
std::optional<mode_t> ExistingPermissions(const std::filesystem::path& target) {
  struct stat status {};
  if (::stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return status.st_mode & 0777;
}

// Creates a new, empty temporary file beside the target, named after it
// (".settings.dat.k3Xa9Q"), with the given permissions less the umask.
// Returns its descriptor, or -1.
int CreateTemporary(const std::filesystem::path& folder, const std::string& targetName, mode_t permissions,
                    std::filesystem::path& temporary) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::mt19937 generator(seed());
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string name(1, '.');
    name.append(targetName).append(1, '.');
    for (int i = 0; i < 6; ++i) {
      name.append(1, kLetters[pick(generator)]);
    }
    temporary = folder / name;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, permissions);
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  return -1;
}

// Makes a rename in the folder durable. A folder that cannot be synced does
// not undo the save: the new file is in place either way.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

constexpr std::size_t kTemporarySuffixLength = 6;

bool IsLetterOrDigit(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  return byte < 0x80 && std::isalnum(byte) != 0;
}

// The target a temporary file name belongs to, or an empty view.
std::string_view TemporaryTarget(std::string_view name) {
  // "." + target + "." + six letters or digits, the target at least one character.
  if (name.size() < kTemporarySuffixLength + 3 || name.front() != '.') {
    return {};
  }
  const std::string_view suffix = name.substr(name.size() - kTemporarySuffixLength);
  if (name[name.size() - kTemporarySuffixLength - 1] != '.' ||
      !std::all_of(suffix.begin(), suffix.end(), IsLetterOrDigit)) {
    return {};
  }
  return name.substr(1, name.size() - kTemporarySuffixLength - 2);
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

// Removes every regular file of `folder` whose name `leftover` accepts; a
// link or a folder of the same name stays.
template <typename Test>
void RemoveMatching(const std::filesystem::path& folder, Test leftover) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) {
    return;
  }
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (leftover(std::string_view(name)) && entry.symlink_status(error).type() == std::filesystem::file_type::regular) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

}  // namespace

bool IsTemporaryFileName(std::string_view name, std::string_view targetName) {
  return !targetName.empty() && TemporaryTarget(name) == targetName;
}

void RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder,
                                  std::initializer_list<std::string_view> endings) {
  RemoveMatching(folder, [&](std::string_view name) {
    const std::string_view target = TemporaryTarget(name);
    return !target.empty() && std::any_of(endings.begin(), endings.end(), [&](std::string_view ending) {
      return EndsWithIgnoringCase(target, ending);
    });
  });
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  // A replaced file keeps its permissions; a new file gets the usual ones,
  // 0666 less the umask. The temporary file is never more open than the file
  // it replaces, not even before its permissions are set exactly.
  const std::string targetName = target.filename().string();
  // What an earlier save of this file left when it was killed goes first.
  RemoveMatching(folder, [&](std::string_view name) { return IsTemporaryFileName(name, targetName); });
  const std::optional<mode_t> kept = ExistingPermissions(target);
  std::filesystem::path temporary;
  const int fd = CreateTemporary(folder, targetName, kept.value_or(0666), temporary);
  if (fd < 0) {
    return false;
  }
  bool ok = !kept || ::fchmod(fd, *kept) == 0;
  ok = ok && WriteAll(fd, contents) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  std::error_code error;
  if (ok) {
    std::filesystem::rename(temporary, target, error);
    ok = !error;
  }
  if (!ok) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  SyncFolder(folder);
  return true;
}

}  // namespace zephora
