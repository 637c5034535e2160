// Reading a small file whole, for the files the program reads as it starts.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace zephora {

// The first `limit` bytes of `file` (all of a shorter one); nullopt when it
// cannot be opened, is not a regular file (a folder, a FIFO, a device: none
// of them is waited for) or a read fails. Read with the system's own calls: a
// C++ file stream first sets up the standard library's locales, which costs
// the program's start half a megabyte of memory and a millisecond it
// otherwise never spends.
std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t limit);

}  // namespace zephora
