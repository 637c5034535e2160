// The display preferences: the zoom as typed on the command line and as kept
// between runs, apart from the settings file.
#include "storage/display_preferences.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "display_file_fixture.hpp"

namespace zephora {
namespace {

// Whole percentages from 100 to 300 pass, with blanks around them or one percent sign after them,
// and so does fit in small letters. Numbers outside that range are refused, not moved to the
// nearest limit: 301 gives nothing rather than 300.
TEST(ZoomChoice, ReadsAPercentageOrFit) {
  struct Case {
    const char* text;
    std::optional<ZoomChoice> choice;
  };
  const Case cases[] = {
      {"200", ZoomChoice{false, 200}},
      {"100", ZoomChoice{false, 100}},
      {"300", ZoomChoice{false, 300}},
      {"150%", ZoomChoice{false, 150}},
      {" 125 ", ZoomChoice{false, 125}},
      {"fit", ZoomChoice{true, 100}},
      {"99", std::nullopt},
      {"301", std::nullopt},
      {"0", std::nullopt},
      {"-200", std::nullopt},
      {"150.5", std::nullopt},
      {"2e2", std::nullopt},
      {"", std::nullopt},
      {"%", std::nullopt},
      {"FIT", std::nullopt},
      {"200%%", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadZoomChoice(c.text), c.choice) << '"' << c.text << '"';
  }
}

using DisplayPreferencesFile = testing::DisplayFileTest;

TEST_F(DisplayPreferencesFile, KeepsTheZoomForTheNextRun) {
  EXPECT_EQ(ReadDisplayPreferences(file), std::nullopt);  // no file yet
  ASSERT_TRUE(WriteDisplayPreferences(ZoomChoice{false, 175}, file));
  EXPECT_EQ(Contents(), "zoom=175\n");
  EXPECT_EQ(ReadDisplayPreferences(file), (ZoomChoice{false, 175}));
  // Fit is kept as a word, so the 100 is not in the file; the reader supplies it again.
  ASSERT_TRUE(WriteDisplayPreferences(ZoomChoice{true, 100}, file));
  EXPECT_EQ(Contents(), "zoom=fit\n");
  EXPECT_EQ(ReadDisplayPreferences(file), (ZoomChoice{true, 100}));
}

TEST_F(DisplayPreferencesFile, AFileThatNamesNoUsableZoomGivesNone) {
  for (const char* contents : {"", "zoom=\n", "zoom=1000\n", "size=200\n", "\x01\x02garbage"}) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before the read; opening it again empties the file for the next case.
    std::ofstream(file, std::ios::binary) << contents;
    EXPECT_EQ(ReadDisplayPreferences(file), std::nullopt) << contents;
  }
  // The carriage return must not stay on the value, or 250 would not read as a number.
  std::ofstream(file, std::ios::binary) << "# display\r\nzoom=250\r\n";
  EXPECT_EQ(ReadDisplayPreferences(file), (ZoomChoice{false, 250}));
  std::ofstream(file, std::ios::binary) << "\n\n# display\nzoom=fit";  // the last line without its end
  EXPECT_EQ(ReadDisplayPreferences(file), (ZoomChoice{true, 100}));
}

// A FIFO in the file's place is not waited for, and a read-only file is not
// replaced; a link is followed and stays a link.
TEST_F(DisplayPreferencesFile, WhatIsNotAPlainWritableFileIsLeftAlone) {
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(ReadDisplayPreferences(file), std::nullopt);
  EXPECT_FALSE(WriteDisplayPreferences(ZoomChoice{false, 200}, file));
  EXPECT_EQ(std::filesystem::status(file).type(), std::filesystem::file_type::fifo);
  // Opening a FIFO to write waits for a reader, so it must go before the stream below opens the
  // same path.
  std::filesystem::remove(file);

  std::ofstream(file) << "zoom=150\n";
  // Mode 0440 has no write bit for anyone, yet the owner can still read the file to check the old
  // zoom.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  EXPECT_FALSE(WriteDisplayPreferences(ZoomChoice{false, 200}, file));
  EXPECT_EQ(ReadDisplayPreferences(file), (ZoomChoice{false, 150}));
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  std::filesystem::remove(file);

  std::ofstream(folder / "Real.zpf") << "zoom=150\n";
  // The link text is relative and so is resolved from the link's own folder, not from the working
  // directory.
  std::filesystem::create_symlink("Real.zpf", file);
  ASSERT_TRUE(WriteDisplayPreferences(ZoomChoice{false, 200}, file));
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_EQ(ReadDisplayPreferences(folder / "Real.zpf"), (ZoomChoice{false, 200}));
}

}  // namespace
}  // namespace zephora
