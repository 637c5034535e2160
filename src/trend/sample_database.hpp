// The sample trend database the program brings along, copied into the user's
// data folder on the first start so that "Open a File from Disk" finds it.
#pragma once

#include <filesystem>
#include <string_view>

namespace zephora {

inline constexpr const char* kSampleDatabaseName = "Sample.zph";

// Copies `sourcePath` to programDirectory/Sample.zph unless a file of that
// name is already there (the user's own edits are never overwritten). True
// when the sample is in place afterwards.
bool InstallSampleDatabase(const std::filesystem::path& programDirectory, const std::filesystem::path& sourcePath);
// The same from the sample's contents (the program carries them built in).
bool InstallSampleDatabaseContents(const std::filesystem::path& programDirectory, std::string_view contents);

}  // namespace zephora
