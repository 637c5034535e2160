#include "storage/read_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zephora {

std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t limit) {
  // Opened without waiting: a FIFO or a device would otherwise hold the
  // program until someone writes to it. Only a regular file is read.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    return std::nullopt;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string text(limit, '\0');
  std::size_t read = 0;
  while (read < limit) {
    const ssize_t got = ::read(fd, text.data() + read, limit - read);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) {
      break;
    }
    read += static_cast<std::size_t>(got);
  }
  ::close(fd);
  text.resize(read);
  return text;
}

}  // namespace zephora
