// Running a piece of a test as an ordinary user: permissions hold for such a
// user, while root may write almost anything. Under root the piece runs in a
// child process with the ids of "nobody" (65534); under any other user it runs
// as that user, in a child process all the same so the test behaves alike.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace zephora::testing {

inline constexpr uid_t kOrdinaryUser = 65534;
inline constexpr gid_t kOrdinaryGroup = 65534;

// The exit status of `piece` (0 when all its checks held), or -1 when it
// could not be run.
inline int RunAsOrdinaryUser(const std::function<int()>& piece) {
  const pid_t child = ::fork();
  if (child < 0) {
    return -1;
  }
  if (child == 0) {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setresgid(kOrdinaryGroup, kOrdinaryGroup, kOrdinaryGroup) != 0 ||
         ::setresuid(kOrdinaryUser, kOrdinaryUser, kOrdinaryUser) != 0)) {
      ::_exit(99);
    }
    ::_exit(piece());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status);
}

// Hands a file or folder to the ordinary user when running as root, so that
// the user owns what the test made; does nothing otherwise.
inline void GiveToOrdinaryUser(const std::filesystem::path& path) {
  if (::geteuid() == 0 && ::lchown(path.c_str(), kOrdinaryUser, kOrdinaryGroup) != 0) {
  }
}

}  // namespace zephora::testing
