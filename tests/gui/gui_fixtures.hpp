// Helpers shared by the screen tests.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zephora::testing {

// Runs the deferred deletions that a screen's Exit asked for.
inline void ProcessDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A fresh, empty program directory as the current directory for one test.
class InTemporaryDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path().toStdString());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  static std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  QTemporaryDir folder_;
  std::filesystem::path previous_;
};

}  // namespace zephora::testing
