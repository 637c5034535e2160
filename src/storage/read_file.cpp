#include "storage/read_file.hpp"

#include <cstdio>

namespace zephora {

std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t limit) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) {
    return std::nullopt;
  }
  std::string text(limit, '\0');
  const std::size_t read = std::fread(text.data(), 1, limit, in);
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) {
    return std::nullopt;
  }
  text.resize(read);
  return text;
}

}  // namespace zephora
