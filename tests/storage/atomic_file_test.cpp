#include "storage/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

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

  std::string Read() const {
    std::ifstream in(file_, std::ios::binary);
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
    {"a read-only file stays read-only", 0444, 022, 0444},
    {"a file open to all stays so whatever the umask", 0666, 077, 0666},
    {"a group's file stays the group's", 0640, 002, 0640},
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
    const bool written = WriteFileAtomically(file_, "new text\n");
    ::umask(umask_);
    EXPECT_TRUE(written) << c.name;
    EXPECT_EQ(Read(), "new text\n") << c.name;
    EXPECT_EQ(Permissions(), c.want) << c.name << std::oct << ": got 0" << Permissions() << ", want 0" << c.want;
    EXPECT_EQ(FilesInFolder(), 1) << c.name << ": a temporary file was left";
  }
}

// The files a folder may hold beside Sample.zph: whether the next save of
// Sample.zph removes each, and whether a sweep for ".zph" and ".zpp" does.
struct LeftoverCase {
  const char* name;
  bool removedBySave;
  bool removedBySweep;
};

const LeftoverCase kLeftovers[] = {
    {".Sample.zph.k3Xa9Q", true, true},
    {".Sample.zph.000000", true, true},
    {".Other.ZPH.abcDEF", false, true},
    {".Personal.zpp.Q1w2E3", false, true},
    {".Sample.zph.k3Xa9", false, false},    // five characters
    {".Sample.zph.k3Xa9Q7", false, false},  // seven
    {".Sample.zph.k3X-9Q", false, false},   // not a letter or digit
    {".Sample.zph.k3Xa9Q.bak", false, false},
    {"Sample.zph.k3Xa9Q", false, false},    // no leading dot
    {".Sample.zphx.k3Xa9Q", false, false},  // another file's
    {".notes.txt.k3Xa9Q", false, false},    // not a file the program saves
    {".zph.k3Xa9Q", false, false},          // no target name
};

class LeftoverTest : public AtomicFileTest {
 protected:
  void MakeLeftovers() {
    std::ofstream(file_) << "old text\n";
    for (const auto& c : kLeftovers) {
      std::ofstream(folder_ / c.name) << "half a save";
    }
    // Only regular files go: a folder or a link of the naming stays.
    fs::create_directory(folder_ / ".Sample.zph.Folder");
    fs::create_symlink(file_, folder_ / ".Sample.zph.Linked");
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  std::set<std::string> Expected(bool LeftoverCase::*removed) const {
    std::set<std::string> names{"Sample.zph", ".Sample.zph.Folder", ".Sample.zph.Linked"};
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
  EXPECT_TRUE(fs::is_directory(folder_ / ".Sample.zph.Folder"));
  EXPECT_TRUE(fs::is_symlink(folder_ / ".Sample.zph.Linked"));
}

TEST_F(LeftoverTest, ASweepRemovesTheLeftoversOfTheProgramsFiles) {
  MakeLeftovers();
  RemoveLeftoverTemporaryFiles(folder_, {".zph", ".zpp"});
  EXPECT_EQ(Read(), "old text\n");
  EXPECT_EQ(Names(), Expected(&LeftoverCase::removedBySweep));
  RemoveLeftoverTemporaryFiles(folder_ / "no such folder", {".zph"});  // nothing to do, no error
}

}  // namespace
}  // namespace zephora
