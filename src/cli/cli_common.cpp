/*
 * Holds the output helpers the subcommands share: grid rows as tab-separated lines, message boxes
 * as MESSAGE lines, and a last flush that can change the exit code.
 */
#include "cli/cli_common.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <ostream>

namespace zephora::cli {

void PrintGridRows(std::ostream& out, const GridRows& rows) {
  std::size_t last = 0;
  // The last filled row is found first, so trailing empty rows are dropped but inner ones stay:
  // with rows 1 and 3 filled out of 5, three lines are printed.
  for (std::size_t r = 1; r < rows.size(); ++r) {
    for (const auto& cell : rows[r]) {
      if (!cell.empty()) {
        last = r;
        break;
      }
    }
  }
  for (std::size_t r = 1; r <= last; ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      if (c > 0) {
        out << '\t';
      }
      out << rows[r][c];
    }
    out << '\n';
  }
}

void PrintMessages(std::ostream& out, const std::vector<Message>& messages) {
  for (const auto& message : messages) {
    std::string text = message.text;
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
      text.erase(at, 1);
    }
    out << "MESSAGE " << message.title << ": " << text << '\n';
  }
}

int FinishOutput(int exitCode) {
  std::cout.flush();
  // Cleared so that an old error is not reported as the reason; if only the stream had failed
  // earlier, no reason is printed.
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  if (flushed && std::cout.good() && std::ferror(stdout) == 0) {
    return exitCode;
  }
  const int error = errno;
  std::fprintf(stderr, "zephora-cli: the output could not be written%s%s\n", error != 0 ? ": " : "",
               error != 0 ? std::strerror(error) : "");
  return exitCode == kDone ? kFileFailed : exitCode;
}

}  // namespace zephora::cli
