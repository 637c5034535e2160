/*
 * Puts the sample database into the program's folder, but only while no file of that name is found
 * there. The path version reads the whole source into memory and hands it to the contents version,
 * which does the writing.
 */
#include "trend/sample_database.hpp"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "storage/atomic_file.hpp"

namespace zephora {

bool InstallSampleDatabase(const std::filesystem::path& programDirectory, const std::filesystem::path& sourcePath) {
  const std::filesystem::path target = programDirectory / kSampleDatabaseName;
  std::error_code error;
  if (std::filesystem::exists(target, error)) {
    return true;
  }
  std::ifstream in(sourcePath, std::ios::binary);
  if (!in) {
    return false;
  }
  const std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    return false;
  }
  return InstallSampleDatabaseContents(programDirectory, contents);
}

bool InstallSampleDatabaseContents(const std::filesystem::path& programDirectory, std::string_view contents) {
  const std::filesystem::path target = programDirectory / kSampleDatabaseName;
  std::error_code error;
  // The check is repeated because a caller that already holds the contents comes here directly.
  if (std::filesystem::exists(target, error)) {
    return true;
  }
  // Written whole or not at all, so an interrupted first start leaves no half sample.
  return WriteFileAtomically(target, contents);
}

}  // namespace zephora
