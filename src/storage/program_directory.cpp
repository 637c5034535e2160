#include "storage/program_directory.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace zephora {
namespace {

bool IsAbsoluteText(const char* text) { return text != nullptr && text[0] == '/'; }

// The user's home folder: $HOME when it is an absolute path, else the
// password database's entry.
std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (IsAbsoluteText(home)) {
    return home;
  }
  const passwd* entry = ::getpwuid(::getuid());
  if (entry != nullptr && IsAbsoluteText(entry->pw_dir)) {
    return entry->pw_dir;
  }
  return {};
}

}  // namespace

std::filesystem::path ProgramDirectory() {
  // A relative $XDG_DATA_HOME is not to be used: the folder would move with
  // the folder the program was started from.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (IsAbsoluteText(dataHome)) {
    return (std::filesystem::path(dataHome) / "zephora").lexically_normal();
  }
  const std::filesystem::path home = HomeFolder();
  if (home.empty()) {
    return {};
  }
  return (home / ".local" / "share" / "zephora").lexically_normal();
}

std::optional<std::string> PrepareProgramDirectory(const std::filesystem::path& folder) {
  if (folder.empty()) {
    return "No home folder is known.";
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    return "It cannot be made: " + error.message() + ".";
  }
  if (!std::filesystem::is_directory(folder, error)) {
    return "It is not a folder.";
  }
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    return errno == EROFS ? std::string("The disk is read-only.") : std::string("You may not write in this folder.");
  }
  return std::nullopt;
}

bool EnterProgramDirectory() {
  const std::filesystem::path folder = ProgramDirectory();
  if (PrepareProgramDirectory(folder)) {
    return false;
  }
  std::error_code error;
  std::filesystem::current_path(folder, error);
  return !error;
}

}  // namespace zephora
