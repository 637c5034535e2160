// Reading the start of a file whole, as the program does with its settings.
#include "storage/read_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zephora {
namespace {

class ReadFileStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("zephora-read-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path Write(const char* name, const std::string& contents) const {
    const std::filesystem::path file = folder / name;
    std::ofstream(file, std::ios::binary) << contents;
    return file;
  }
  std::filesystem::path folder;
};

TEST_F(ReadFileStartTest, GivesTheBytesAsTheyAreUpToTheLimit) {
  const std::string bytes = std::string("zoom=fit\r\n\0\xff end", 16);
  EXPECT_EQ(ReadFileStart(Write("short", bytes), 64), bytes);
  EXPECT_EQ(ReadFileStart(Write("exact", bytes), bytes.size()), bytes);
  EXPECT_EQ(ReadFileStart(Write("longer", bytes), 4), "zoom");
  EXPECT_EQ(ReadFileStart(Write("empty", ""), 64), "");
  const std::string large(200000, 'x');
  EXPECT_EQ(ReadFileStart(Write("large", large), 65536), large.substr(0, 65536));
}

TEST_F(ReadFileStartTest, AFileThatCannotBeReadGivesNothing) {
  EXPECT_EQ(ReadFileStart(folder / "missing", 64), std::nullopt);
  EXPECT_EQ(ReadFileStart(folder, 64), std::nullopt);  // a folder
}

// Nothing but a regular file is read, and nothing is waited for: a FIFO no
// program writes to would otherwise hold the reader for good.
TEST_F(ReadFileStartTest, AFifoOrADeviceIsNotReadAndNotWaitedFor) {
  const std::filesystem::path fifo = folder / "Personal.zpp";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(ReadFileStart(fifo, 64), std::nullopt);
  EXPECT_EQ(ReadFileStart("/dev/zero", 64), std::nullopt);
  EXPECT_EQ(ReadFileStart("/dev/null", 64), std::nullopt);
}

}  // namespace
}  // namespace zephora
