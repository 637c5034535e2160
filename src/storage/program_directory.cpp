#include "storage/program_directory.hpp"

#include <cstdlib>
#include <system_error>

namespace zephora {

std::filesystem::path ProgramDirectory() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') {
    return std::filesystem::path(dataHome) / "zephora";
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "zephora";
  }
  return std::filesystem::current_path() / "zephora";
}

bool EnterProgramDirectory() {
  std::error_code error;
  const std::filesystem::path folder = ProgramDirectory();
  std::filesystem::create_directories(folder, error);
  if (error) {
    return false;
  }
  std::filesystem::current_path(folder, error);
  return !error;
}

}  // namespace zephora
