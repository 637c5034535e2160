// Feeds arbitrary bytes to the settings file reader as the file's content.
// Whatever settings it reads must write out and read back the same, and the
// second file must be the very same text as the first one written; a font
// choice outside 0 to 3 or a currency symbol left empty is a broken promise.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/session_state.hpp"
#include "storage/settings_file.hpp"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// One scratch folder per fuzzing process, in memory where there is such a
// file system: a save syncs the file and its folder, which on a disk would
// make each run a hundred times slower.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::error_code error;
    const auto base = std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                                       : std::filesystem::temp_directory_path();
    auto path = base / ("zephora-settings-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephora;
  const auto file = Folder() / "Personal.zpp";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  SessionState first;
  const bool complete = ReadSettingsFile(first, file);
  Check(first.PrinterFontChoice >= 0 && first.PrinterFontChoice <= 3);
  Check(!first.CurrencySymbol.empty());
  Check(complete || first.LinesPerPage == 53);

  Check(WriteSettingsFile(first, file));
  const std::string written = ReadAll(file);
  Check(written == SettingsFileText(first));
  SessionState second;
  Check(ReadSettingsFile(second, file));
  Check(second.CurrencySymbol == first.CurrencySymbol);
  Check(second.PrinterFontChoice == first.PrinterFontChoice);
  Check(second.OwnerName == first.OwnerName);
  Check(SettingsFileText(second) == written);
  return 0;
}
