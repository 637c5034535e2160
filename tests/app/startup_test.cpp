/*
 * Runs StartUp against a throwaway data folder named by XDG_DATA_HOME and checks what it leaves
 * behind: the SessionState filled from the settings file or from defaults, the working directory,
 * the files in the folder, the short date form and the message returned when the folder cannot be
 * used. A test lays out the folder as it needs it, then calls StartUp with a locale date pattern.
 * Environment, working directory and date form are shared by all tests of the process, so the
 * fixture puts them back. The last test calls ProgramDirectory directly, with the variables
 * changed.
 */
#include "app/startup.hpp"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "base/dates.hpp"
#include "storage/program_directory.hpp"
#include "storage/settings_file.hpp"
#include "support/other_user.hpp"

namespace zephora {
namespace {

namespace fs = std::filesystem;

// A fresh per-user data folder and the working directory restored after each test.
class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDirectory_ = fs::current_path();
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Copied into a string because setenv may invalidate the pointer getenv gave; nullopt keeps
    // "was not set" apart from "was set to nothing".
    previousDataHome_ = dataHome ? std::optional<std::string>(dataHome) : std::nullopt;
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    dataHome_ = fs::temp_directory_path() / ("zephora-startup-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The folder is removed and not made again, so a test that creates nothing also checks that
    // StartUp makes the whole path itself.
    fs::remove_all(dataHome_);
    ::setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
  }
  void TearDown() override {
    // StartUp moves the process into the data folder, so the working directory is left before that
    // folder is deleted.
    fs::current_path(previousDirectory_);
    if (previousDataHome_) {
      ::setenv("XDG_DATA_HOME", previousDataHome_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    fs::remove_all(dataHome_);
    // StartUp also sets the short date form, which would otherwise carry over into the next test.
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
  // The name is relative, so this looks in the program's folder only because StartUp has made it
  // the working directory, as checked above.
  EXPECT_FALSE(fs::exists(kSettingsFileName)) << "start-up writes nothing";
}

// Only the program's own temporary files go, and only those no running save
// holds; a person's files that merely look alike stay.
TEST_F(StartUpTest, RemovesTheTemporaryFilesOfKilledSavesAndKeepsTheRest) {
  const fs::path folder = dataHome_ / "zephora";
  fs::create_directories(folder);
  std::ofstream(folder / kSettingsFileName) << "\"\xE2\x82\xAC\",2,\"Pat\"\r\n";
  // The pattern is a dot, the file's own name, ".zephora-", six letters or digits and ".tmp".
  const char* removed[] = {".Personal.zpp.zephora-a1B2c3.tmp", ".Sample.zph.zephora-k3Xa9Q.tmp",
                           ".Display.zpf.zephora-Zz9Yy8.tmp", ".Plan.csv.zephora-000000.tmp"};
  // Each name misses the pattern somewhere: ".Sample.zph.zephora-k3Xa9.tmp" has five characters
  // where six are needed, and ".Sample.zph.k3Xa9Q" lacks both the program's mark and the ending.
  const char* kept[] = {".Budget.zph.backup", ".Personal.zpp.before", ".Notes.zph.abc123",
                        ".Sample.zph.k3Xa9Q", ".Display.zpf.k3Xa9Q",  ".Sample.zph.zephora-k3Xa9.tmp",
                        "Sample.zph",         kSettingsFileName};
  for (const char* name : removed) {
    std::ofstream(folder / name) << "x";
  }
  for (const char* name : kept) {
    // The settings file is in this list and already written; writing "x" over it would lose the
    // owner's name checked below.
    if (!fs::exists(folder / name)) {
      std::ofstream(folder / name) << "x";
    }
  }
  SessionState state;
  EXPECT_EQ(StartUp(state, "M/d/yy"), std::nullopt);
  EXPECT_EQ(state.OwnerName, "Pat");
  for (const char* name : removed) {
    EXPECT_FALSE(fs::exists(folder / name)) << name;
  }
  for (const char* name : kept) {
    EXPECT_TRUE(fs::exists(folder / name)) << name;
  }
}

// A FIFO in the settings file's place is not waited for: it counts as missing.
TEST_F(StartUpTest, ASettingsFileThatIsAFifoCountsAsMissing) {
  fs::create_directories(dataHome_ / "zephora");
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
  // StartUp that simply opened it would hang the test.
  ASSERT_EQ(::mkfifo((dataHome_ / "zephora" / kSettingsFileName).c_str(), 0600), 0);
  SessionState state;
  EXPECT_EQ(StartUp(state, "M/d/yy"), std::nullopt);
  EXPECT_EQ(state.CurrencySymbol, "$");
  EXPECT_EQ(state.LinesPerPage, 53);
  // The FIFO is still there: StartUp neither deletes it nor puts a file in its place.
  EXPECT_EQ(fs::status(dataHome_ / "zephora" / kSettingsFileName).type(), fs::file_type::fifo);
}

TEST_F(StartUpTest, APatternWhoseSeparatorCannotBeReadBackGivesMonthDayYear) {
  for (const char* pattern : {"d0M0yyyy", "yy0-12M-dd", "d\xE2\x80\x93M\xE2\x80\x93yyyy"}) {
    // Begins from a form unlike the default, so the check below passes only if StartUp really sets
    // the form and does not just leave it as it was.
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
    // Guards against ShortDateText ignoring the form: the line above compares two texts made by
    // the same function and would not notice.
    EXPECT_NE(state.TodayText.find(c.form.separator), std::string::npos) << c.pattern;
  }
}

// A data folder that cannot be made or written is named in a message; the
// program then works with the defaults and touches nothing in the folder it
// was started from.
TEST_F(StartUpTest, AnUnusableFolderIsNamedAndTheStartFolderIsLeftAlone) {
  struct Case {
    const char* name;
    // A function rather than a ready folder, because the loop clears dataHome_ before each case
    // and the obstacle has to be made after that.
    std::function<void()> make;
  };
  const fs::path folder = dataHome_ / "zephora";
  const Case cases[] = {
      {"a file where the data folder should be",
       [&] {
         fs::create_directories(dataHome_);
         std::ofstream(folder) << "a file";
       }},
      {"a file where a folder above it should be", [&] { std::ofstream(dataHome_) << "a file"; }},
  };
  // Lies beside dataHome_, not in it: the second case puts a plain file at dataHome_, which could
  // then hold no folder.
  const fs::path start = dataHome_.string() + "-start";
  for (const auto& c : cases) {
    fs::remove_all(dataHome_);
    // In the second round this is still the working directory; that works because the paths used
    // here are absolute and the process enters the new folder below.
    fs::remove_all(start);
    c.make();
    fs::create_directories(start);
    // Bait: if StartUp carried on in the start folder, it would read "kr" and "Not mine" from here
    // and delete the .tmp file written below.
    std::ofstream(start / kSettingsFileName) << "\"kr\",3,\"Not mine\"\r\n";
    std::ofstream(start / ".Notes.zph.abc123") << "x";
    std::ofstream(start / ".Sample.zph.zephora-k3Xa9Q.tmp") << "x";
    fs::current_path(start);
    SessionState state;
    const auto message = StartUp(state, "M/d/yy");
    ASSERT_TRUE(message.has_value()) << c.name;
    EXPECT_NE(message->text.find(folder.string()), std::string::npos) << c.name << ": " << message->text;
    EXPECT_TRUE(fs::equivalent(fs::current_path(), start)) << c.name;
    EXPECT_EQ(state.ProgramFolder, "") << c.name;
    EXPECT_EQ(state.CurrencySymbol, "$") << c.name;
    EXPECT_EQ(state.PrinterFontChoice, 0) << c.name;
    EXPECT_EQ(state.OwnerName, "") << c.name;
    // Three entries are the three files written above, so nothing was removed and nothing added.
    EXPECT_EQ(std::distance(fs::directory_iterator(start), fs::directory_iterator{}), 3) << c.name;
    EXPECT_FALSE(fs::exists(start / "zephora")) << c.name;
  }
  fs::remove_all(start);
}

// A data folder the user may not write in, as an ordinary user.
TEST_F(StartUpTest, AReadOnlyDataFolderIsNamedAsAnOrdinaryUser) {
  fs::create_directories(dataHome_ / "zephora");
  testing::GiveToOrdinaryUser(dataHome_);
  testing::GiveToOrdinaryUser(dataHome_ / "zephora");
  fs::permissions(dataHome_ / "zephora", static_cast<fs::perms>(0555));
  // Root may write regardless of permission bits, so the 0555 folder is only a real obstacle for
  // an ordinary user. The lambda gives 0 when the message has the expected words and no program
  // folder was set.
  const int status = testing::RunAsOrdinaryUser([&] {
    SessionState state;
    const auto message = StartUp(state, "M/d/yy");
    return message && message->text.find("You may not write in this folder.") != std::string::npos &&
                   state.ProgramFolder.empty()
               ? 0
               : 1;
  });
  // Gives the owner write permission back so that TearDown can delete whatever the folder holds.
  fs::permissions(dataHome_ / "zephora", fs::perms::owner_all);
  EXPECT_EQ(status, 0);
}

// The folder is worked out once as an absolute path: a relative
// $XDG_DATA_HOME is not used, and without $HOME the password database gives
// the home folder.
TEST_F(StartUpTest, TheFolderIsAlwaysAnAbsolutePath) {
  const char* home = std::getenv("HOME");
  const std::optional<std::string> previousHome = home ? std::optional<std::string>(home) : std::nullopt;
  const passwd* entry = ::getpwuid(::getuid());
  ASSERT_NE(entry, nullptr);
  // Built before ProgramDirectory is called, since getpwuid's result may be overwritten by a later
  // look-up in the password database.
  const fs::path passwordHome = fs::path(entry->pw_dir) / ".local" / "share" / "zephora";

  ::setenv("XDG_DATA_HOME", "relative/data", 1);
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(ProgramDirectory(), fs::path("/home/someone/.local/share/zephora"));
  ::unsetenv("HOME");
  EXPECT_EQ(ProgramDirectory(), passwordHome);
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(ProgramDirectory(), passwordHome);
  ::setenv("HOME", "", 1);
  // An empty HOME counts as none; joined as it is, it would give the relative path
  // ".local/share/zephora".
  EXPECT_EQ(ProgramDirectory(), passwordHome);
  if (previousHome) {
    ::setenv("HOME", previousHome->c_str(), 1);
  } else {
    ::unsetenv("HOME");
  }
}

}  // namespace
}  // namespace zephora
