// A fresh folder of its own for each test, with the display preferences'
// file name in it (the file itself not yet written), for the tests of the
// zoom and of the recent plans that share that file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "storage/display_preferences.hpp"

namespace zephora::testing {

class DisplayFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("zephora-display-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    file = folder / kDisplayPreferencesFileName;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string Contents() const {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::filesystem::path folder;
  std::filesystem::path file;
};

}  // namespace zephora::testing
