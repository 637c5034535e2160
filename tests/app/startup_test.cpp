#include "app/startup.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/dates.hpp"
#include "storage/settings_file.hpp"

namespace zephora {
namespace {

namespace fs = std::filesystem;

// A fresh per-user data folder and the working directory restored after each test.
class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDirectory_ = fs::current_path();
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    previousDataHome_ = dataHome ? std::optional<std::string>(dataHome) : std::nullopt;
    dataHome_ = fs::temp_directory_path() / ("zephora-startup-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dataHome_);
    ::setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
  }
  void TearDown() override {
    fs::current_path(previousDirectory_);
    if (previousDataHome_) {
      ::setenv("XDG_DATA_HOME", previousDataHome_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    fs::remove_all(dataHome_);
    SetShortDateForm(ShortDateForm{});
  }

  fs::path dataHome_;

 private:
  fs::path previousDirectory_;
  std::optional<std::string> previousDataHome_;
};

TEST_F(StartUpTest, WithNoSettingsFileTheProgramStartsWithTheDefaultsInItsOwnFolder) {
  SessionState state;
  StartUp(state, "M/d/yy");
  EXPECT_TRUE(fs::equivalent(fs::current_path(), dataHome_ / "zephora"));
  EXPECT_EQ(state.CurrencySymbol, "$");
  EXPECT_EQ(state.PrinterFontChoice, 0);
  EXPECT_EQ(state.OwnerName, "");
  EXPECT_EQ(state.LinesPerPage, 53);
  EXPECT_EQ(state.TodayText, ShortDateText(Today()));
  EXPECT_FALSE(fs::exists(kSettingsFileName)) << "start-up writes nothing";
}

TEST_F(StartUpTest, RemovesTheTemporaryFilesOfKilledSavesAndKeepsTheRest) {
  const fs::path folder = dataHome_ / "zephora";
  fs::create_directories(folder);
  std::ofstream(folder / kSettingsFileName) << "\"\xE2\x82\xAC\",2,\"Pat\"\r\n";
  for (const char* name :
       {".Personal.zpp.a1B2c3", ".Sample.zph.k3Xa9Q", ".Sample.zph.k3Xa9", ".notes.txt.k3Xa9Q", "Sample.zph"}) {
    std::ofstream(folder / name) << "x";
  }
  SessionState state;
  StartUp(state, "M/d/yy");
  EXPECT_EQ(state.OwnerName, "Pat");
  EXPECT_FALSE(fs::exists(folder / ".Personal.zpp.a1B2c3"));
  EXPECT_FALSE(fs::exists(folder / ".Sample.zph.k3Xa9Q"));
  for (const char* kept : {".Sample.zph.k3Xa9", ".notes.txt.k3Xa9Q", "Sample.zph", kSettingsFileName}) {
    EXPECT_TRUE(fs::exists(folder / kept)) << kept;
  }
}

TEST_F(StartUpTest, APatternWhoseSeparatorCannotBeReadBackGivesMonthDayYear) {
  for (const char* pattern : {"d0M0yyyy", "yy0-12M-dd", "d\xE2\x80\x93M\xE2\x80\x93yyyy"}) {
    SetShortDateForm(ShortDateForm{DateOrder::YearMonthDay, '.'});
    SessionState state;
    StartUp(state, pattern);
    EXPECT_EQ(GetShortDateForm(), ShortDateForm{}) << pattern;
    EXPECT_EQ(ParseDate(state.TodayText), Today()) << pattern;
  }
}

TEST_F(StartUpTest, ReadsTheSettingsFileOfTheProgramsFolder) {
  fs::create_directories(dataHome_ / "zephora");
  std::ofstream(dataHome_ / "zephora" / kSettingsFileName, std::ios::binary) << "\"kr\",3,\"Kim Example\"\r\n";
  SessionState state;
  StartUp(state, "M/d/yy");
  EXPECT_EQ(state.CurrencySymbol, "kr");
  EXPECT_EQ(state.PrinterFontChoice, 3);
  EXPECT_EQ(state.OwnerName, "Kim Example");
}

TEST_F(StartUpTest, TodayIsWrittenInTheSystemsShortDateForm) {
  struct Case {
    const char* pattern;
    ShortDateForm form;
  };
  const Case cases[] = {
      {"dd.MM.yy", {DateOrder::DayMonthYear, '.'}},
      {"yyyy-MM-dd", {DateOrder::YearMonthDay, '-'}},
      {"M/d/yy", {DateOrder::MonthDayYear, '/'}},
      {"", {DateOrder::MonthDayYear, '/'}},  // nothing from the system
  };
  for (const Case& c : cases) {
    SessionState state;
    StartUp(state, c.pattern);
    EXPECT_EQ(GetShortDateForm(), c.form) << c.pattern;
    EXPECT_EQ(state.TodayText, ShortDateText(Today())) << c.pattern;
    EXPECT_NE(state.TodayText.find(c.form.separator), std::string::npos) << c.pattern;
  }
}

TEST_F(StartUpTest, AFolderThatCannotBeMadeIsIgnored) {
  std::ofstream(dataHome_) << "a file where the data folder should be";
  const fs::path before = fs::current_path();
  SessionState state;
  StartUp(state, "M/d/yy");
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_EQ(state.CurrencySymbol, "$");
  fs::remove(dataHome_);
}

}  // namespace
}  // namespace zephora
