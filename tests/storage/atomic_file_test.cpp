#include "storage/atomic_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>
#include <vector>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "support/other_user.hpp"

namespace zephora {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("zephora-atomic-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = folder_ / "Sample.zph";
    umask_ = ::umask(022);
    ::umask(umask_);
  }
  void TearDown() override {
    ::umask(umask_);
    fs::remove_all(folder_);
  }

  std::string Read() const { return ReadOf(file_); }
  static std::string ReadOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  mode_t Permissions() const {
    struct stat status {};
    EXPECT_EQ(::stat(file_.c_str(), &status), 0);
    return status.st_mode & 07777;
  }
  long FilesInFolder() const { return std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}); }

  fs::path folder_;
  fs::path file_;
  mode_t umask_ = 0;
};

struct PermissionCase {
  const char* name;
  std::optional<mode_t> before;  // none: the file is new
  mode_t umask;
  mode_t want;
};

const PermissionCase kPermissions[] = {
    {"a private file stays private", 0600, 022, 0600},
    {"a file writable by its owner alone stays so", 0644, 022, 0644},
    {"a file open to all stays so whatever the umask", 0666, 077, 0666},
    {"a group's file stays the group's", 0640, 002, 0640},
    {"a file only its group may write stays so", 0464, 022, 0464},
    {"a new file, umask 022", std::nullopt, 022, 0644},
    {"a new file, umask 027", std::nullopt, 027, 0640},
    {"a new file, umask 002", std::nullopt, 002, 0664},
    {"a new file, umask 077", std::nullopt, 077, 0600},
};

TEST_F(AtomicFileTest, AReplacedFileKeepsItsPermissionsAndANewOneFollowsTheUmask) {
  for (const auto& c : kPermissions) {
    fs::remove(file_);
    if (c.before) {
      std::ofstream(file_) << "old text\n";
      fs::permissions(file_, static_cast<fs::perms>(*c.before));
    }
    ::umask(c.umask);
    const SaveResult saved = SaveFileAtomically(file_, "new text\n");
    ::umask(umask_);
    if (c.before && ::geteuid() != 0 && (*c.before & 0200) == 0) {
      continue;  // the owner may not write it; only root goes on here
    }
    EXPECT_TRUE(saved.ok()) << c.name << ": " << SaveFailureText(saved);
    EXPECT_EQ(Read(), "new text\n") << c.name;
    EXPECT_EQ(Permissions(), c.want) << c.name << std::oct << ": got 0" << Permissions() << ", want 0" << c.want;
    EXPECT_EQ(FilesInFolder(), 1) << c.name << ": a temporary file was left";
  }
}

// A file without any write permission bit is marked read-only: the save
// refuses it, for root too, and leaves it as it was.
TEST_F(AtomicFileTest, AReadOnlyFileIsRefusedAndStaysAsItWas) {
  for (const mode_t mode : {0444, 0400, 0000, 0555}) {
    fs::remove(file_);
    std::ofstream(file_) << "old text\n";
    fs::permissions(file_, static_cast<fs::perms>(mode));
    const SaveResult saved = SaveFileAtomically(file_, "new text\n");
    EXPECT_EQ(saved.failure, SaveFailure::ReadOnlyFile) << std::oct << mode;
    EXPECT_EQ(SaveFailureText(saved), "The file is read-only.");
    if ((mode & 0400) != 0 || ::geteuid() == 0) {  // only root reads a file of mode 0000
      EXPECT_EQ(Read(), "old text\n") << std::oct << mode;
    }
    EXPECT_EQ(Permissions(), mode);
    EXPECT_EQ(FilesInFolder(), 1);
    EXPECT_FALSE(WriteFileAtomically(file_, "new text\n"));
  }
}

// What an ordinary user may not write stays as it was, with the cause named;
// run as "nobody" under root.
TEST_F(AtomicFileTest, AsAnOrdinaryUserWhatThePermissionsForbidIsRefused) {
  struct Case {
    const char* name;
    mode_t folderMode;
    std::optional<mode_t> fileMode;  // none: no file yet
    bool fileIsTheUsers;
    SaveFailure want;
  };
  const Case cases[] = {
      {"a read-only file of the user's", 0755, 0444, true, SaveFailure::ReadOnlyFile},
      {"another user's file", 0755, 0644, false, SaveFailure::FileNotWritable},
      {"a new file in a read-only folder", 0555, std::nullopt, true, SaveFailure::FolderNotWritable},
      {"a writable file in a read-only folder", 0555, 0666, true, SaveFailure::FolderNotWritable},
  };
  for (const auto& c : cases) {
    if (!c.fileIsTheUsers && ::geteuid() != 0) {
      continue;  // a file of another user needs root to make
    }
    const fs::path folder = folder_ / "user";
    fs::remove_all(folder);
    fs::create_directory(folder);
    const fs::path file = folder / "Protected.zph";
    if (c.fileMode) {
      std::ofstream(file) << "old text\n";
      fs::permissions(file, static_cast<fs::perms>(*c.fileMode));
      if (c.fileIsTheUsers) {
        testing::GiveToOrdinaryUser(file);
      }
    }
    testing::GiveToOrdinaryUser(folder);
    fs::permissions(folder, static_cast<fs::perms>(c.folderMode));
    const int status = testing::RunAsOrdinaryUser([&] {
      const SaveResult saved = SaveFileAtomically(file, "new text\n");
      return saved.failure == c.want ? 0 : 10 + static_cast<int>(saved.failure);
    });
    EXPECT_EQ(status, 0) << c.name;
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(fs::exists(file) ? ReadOf(file) : "", c.fileMode ? "old text\n" : "") << c.name;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), c.fileMode ? 1 : 0) << c.name;
  }
}

TEST_F(AtomicFileTest, TheCauseOfAFailureIsNamed) {
  struct Case {
    SaveFailure failure;
    const char* want;
  };
  const Case cases[] = {
      {SaveFailure::DiskFull, "The disk is full."},
      {SaveFailure::FolderNotWritable, "You may not write in this folder."},
      {SaveFailure::ReadOnlyFile, "The file is read-only."},
      {SaveFailure::NotAFile, "That is a folder or a device, not a file."},
      {SaveFailure::NoFolder, "The folder does not exist."},
      {SaveFailure::None, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaveFailureText(SaveResult{c.failure, 0, file_}), c.want);
  }
  EXPECT_EQ(SaveFileAtomically(folder_ / "no such folder" / "A.zph", "x").failure, SaveFailure::NoFolder);
}

// A full disk, made by a file size limit in a child process: the save says
// so, and the file that was there stays whole.
TEST_F(AtomicFileTest, AFullDiskIsNamedAndTheOldFileStays) {
  std::ofstream(file_) << "old text\n";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const SaveResult saved = SaveFileAtomically(file_, std::string(100000, 'x'));
    ::_exit(saved.failure == SaveFailure::DiskFull && SaveFailureText(saved) == "The disk is full." ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Read(), "old text\n");
  EXPECT_EQ(FilesInFolder(), 1);
}

// A save through a symbolic link writes the file the link points to; the
// link stays a link.
TEST_F(AtomicFileTest, ASaveThroughALinkWritesTheLinkedFileAndKeepsTheLink) {
  struct Case {
    const char* name;
    const char* linkText;  // what the link holds
    bool linkedExists;
  };
  const Case cases[] = {
      {"an absolute link", nullptr, true},
      {"a relative link", "synced/Stocks.zph", true},
      {"a link to a file not there yet", "synced/Stocks.zph", false},
  };
  for (const auto& c : cases) {
    fs::remove_all(folder_ / "synced");
    fs::remove(file_);
    fs::create_directory(folder_ / "synced");
    const fs::path linked = folder_ / "synced" / "Stocks.zph";
    if (c.linkedExists) {
      std::ofstream(linked) << "old text\n";
      fs::permissions(linked, static_cast<fs::perms>(0640));
    }
    fs::create_symlink(c.linkText ? fs::path(c.linkText) : linked, file_);
    const SaveResult saved = SaveFileAtomically(file_, "new text\n");
    EXPECT_TRUE(saved.ok()) << c.name;
    EXPECT_TRUE(fs::equivalent(saved.written, linked)) << c.name;
    EXPECT_TRUE(fs::is_symlink(file_)) << c.name;
    EXPECT_EQ(ReadOf(linked), "new text\n") << c.name;
    if (c.linkedExists) {
      EXPECT_EQ(fs::status(linked).permissions(), static_cast<fs::perms>(0640)) << c.name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "synced"), fs::directory_iterator{}), 1) << c.name;
  }
  // A link through a link, and a circle of links, which is refused.
  fs::remove(file_);
  fs::create_symlink("middle.zph", file_);
  fs::create_symlink("synced/Stocks.zph", folder_ / "middle.zph");
  EXPECT_TRUE(WriteFileAtomically(file_, "third text\n"));
  EXPECT_EQ(ReadOf(folder_ / "synced" / "Stocks.zph"), "third text\n");
  fs::remove(folder_ / "middle.zph");
  fs::create_symlink("Sample.zph", folder_ / "middle.zph");
  EXPECT_FALSE(WriteFileAtomically(file_, "x"));
  EXPECT_TRUE(fs::is_symlink(file_));
  EXPECT_TRUE(fs::is_symlink(folder_ / "middle.zph"));
}

// A FIFO, a device or a folder is never replaced.
TEST_F(AtomicFileTest, WhatIsNotAFileIsRefusedAndLeftAlone) {
  const fs::path fifo = folder_ / "Pipe.zph";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(folder_ / "Folder.zph");
  for (const fs::path& target : {fifo, folder_ / "Folder.zph", fs::path("/dev/null"), folder_ / "Folder.zph/"}) {
    const SaveResult saved = SaveFileAtomically(target, "new text\n");
    EXPECT_EQ(saved.failure, SaveFailure::NotAFile) << target;
  }
  EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
  EXPECT_TRUE(fs::is_directory(folder_ / "Folder.zph"));
  EXPECT_TRUE(fs::is_empty(folder_ / "Folder.zph"));
  EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
  EXPECT_EQ(FilesInFolder(), 2);
}

// Saves of one file at the same moment all succeed, none removes another's
// temporary file, and the file ends as one of them wrote it, whole.
TEST_F(AtomicFileTest, SavesOfOneFileAtTheSameMomentAllSucceed) {
  constexpr int kWriters = 4;
  constexpr int kSaves = 50;
  std::vector<std::string> texts;
  for (int w = 0; w < kWriters; ++w) {
    texts.push_back(std::string(20000 + w, static_cast<char>('a' + w)));
  }
  std::vector<int> failures(kWriters, 0);
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      for (int i = 0; i < kSaves; ++i) {
        failures[static_cast<std::size_t>(w)] += WriteFileAtomically(file_, texts[static_cast<std::size_t>(w)]) ? 0 : 1;
      }
    });
  }
  for (auto& writer : writers) {
    writer.join();
  }
  EXPECT_EQ(failures, std::vector<int>(kWriters, 0));
  EXPECT_NE(std::find(texts.begin(), texts.end(), Read()), texts.end());
  EXPECT_EQ(FilesInFolder(), 1);
}

// The files a folder may hold beside Sample.zph: whether the next save of
// Sample.zph removes each, and whether a sweep for ".zph" and ".zpp" does.
// Only the program's own temporary files go; names a person may choose stay.
struct LeftoverCase {
  const char* name;
  bool removedBySave;
  bool removedBySweep;
};

const LeftoverCase kLeftovers[] = {
    {".Sample.zph.zephora-k3Xa9Q.tmp", true, true},
    {".Sample.zph.zephora-000000.tmp", true, true},
    {".Other.ZPH.zephora-abcDEF.tmp", false, true},
    {".Personal.zpp.zephora-Q1w2E3.tmp", false, true},
    {".Budget.zph.backup", false, false},  // a person's own files
    {".Personal.zpp.before", false, false},
    {".Notes.zph.abc123", false, false},
    {".Sample.zph.k3Xa9Q", false, false},               // the naming of older versions
    {".Sample.zph.zephora-k3Xa9.tmp", false, false},    // five characters
    {".Sample.zph.zephora-k3Xa9Q7.tmp", false, false},  // seven
    {".Sample.zph.zephora-k3X-9Q.tmp", false, false},   // not a letter or digit
    {".Sample.zph.zephora-k3Xa9Q.tmp.bak", false, false},
    {"Sample.zph.zephora-k3Xa9Q.tmp", false, false},    // no leading dot
    {".Sample.zphx.zephora-k3Xa9Q.tmp", false, false},  // another file's
    {".notes.txt.zephora-k3Xa9Q.tmp", false, false},    // not a file the sweep is for
    {".zephora-k3Xa9Q.tmp", false, false},              // no target name
};

class LeftoverTest : public AtomicFileTest {
 protected:
  void MakeLeftovers() {
    std::ofstream(file_) << "old text\n";
    for (const auto& c : kLeftovers) {
      std::ofstream(folder_ / c.name) << "half a save";
    }
    // Only regular files go: a folder or a link of the naming stays.
    fs::create_directory(folder_ / ".Sample.zph.zephora-Folder.tmp");
    fs::create_symlink(file_, folder_ / ".Sample.zph.zephora-Linked.tmp");
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  std::set<std::string> Expected(bool LeftoverCase::*removed) const {
    std::set<std::string> names{"Sample.zph", ".Sample.zph.zephora-Folder.tmp", ".Sample.zph.zephora-Linked.tmp"};
    for (const auto& c : kLeftovers) {
      if (!(c.*removed)) {
        names.insert(c.name);
      }
    }
    return names;
  }
};

TEST_F(LeftoverTest, TheNextSaveRemovesWhatEarlierSavesOfTheSameFileLeft) {
  MakeLeftovers();
  ASSERT_TRUE(WriteFileAtomically(file_, "new text\n"));
  EXPECT_EQ(Read(), "new text\n");
  EXPECT_EQ(Names(), Expected(&LeftoverCase::removedBySave));
  EXPECT_TRUE(fs::is_directory(folder_ / ".Sample.zph.zephora-Folder.tmp"));
  EXPECT_TRUE(fs::is_symlink(folder_ / ".Sample.zph.zephora-Linked.tmp"));
}

TEST_F(LeftoverTest, ASweepRemovesTheLeftoversOfTheProgramsFiles) {
  MakeLeftovers();
  RemoveLeftoverTemporaryFiles(folder_, {".zph", ".zpp"});
  EXPECT_EQ(Read(), "old text\n");
  EXPECT_EQ(Names(), Expected(&LeftoverCase::removedBySweep));
  RemoveLeftoverTemporaryFiles(folder_ / "no such folder", {".zph"});  // nothing to do, no error
  RemoveLeftoverTemporaryFiles(folder_);
  EXPECT_FALSE(fs::exists(folder_ / ".notes.txt.zephora-k3Xa9Q.tmp"));
  EXPECT_TRUE(fs::exists(folder_ / ".Budget.zph.backup"));
}

// The temporary file of a save still running is locked; neither a sweep nor
// another save of the same file removes it.
TEST_F(LeftoverTest, ALockedTemporaryFileStays) {
  std::ofstream(file_) << "old text\n";
  const fs::path running = folder_ / ".Sample.zph.zephora-Run123.tmp";
  std::ofstream(running) << "half a save";
  const int fd = ::open(running.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  RemoveLeftoverTemporaryFiles(folder_);
  EXPECT_TRUE(fs::exists(running));
  ASSERT_TRUE(WriteFileAtomically(file_, "new text\n"));
  EXPECT_TRUE(fs::exists(running));
  ::close(fd);
  RemoveLeftoverTemporaryFiles(folder_);
  EXPECT_FALSE(fs::exists(running));
  EXPECT_EQ(Read(), "new text\n");
}

}  // namespace
}  // namespace zephora
