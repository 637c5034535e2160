/*
 * Checks that the session settings survive a trip through a one-line file of three items: currency
 * symbol, printer font choice and owner name. The tests put raw bytes or a written SessionState in
 * a file of their own folder, then read it into a fresh state or compare the bytes. A read takes
 * the items in order and returns false at the first one missing or unreadable, keeping those
 * before it. The page length shows the outcome too: 0 after a good read, 53 after a failed one.
 * Failed saves must leave the old line as it was.
 */
#include "storage/settings_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "storage/atomic_file.hpp"

namespace zephora {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test {
 protected:
  // The file itself is not made here, so a test that writes nothing first meets a missing file.
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("zephora-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended before TearDown may have left a folder of the same name.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = folder_ / kSettingsFileName;
  }
  void TearDown() override { fs::remove_all(folder_); }

  void WriteRaw(const std::string& bytes) {
    std::ofstream out(file_, std::ios::binary);
    out << bytes;
  }
  // A missing file gives an empty string, just as an empty one does.
  std::string ReadRaw() const {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder_;
  fs::path file_;
};

TEST_F(SettingsFileTest, WritesOneLineOfThreeItems) {
  SessionState state;
  state.CurrencySymbol = "$";
  EXPECT_TRUE(WriteSettingsFile(state, file_));
  EXPECT_EQ(ReadRaw(), "\"$\",0,\"\"\r\n");  // eight characters before the line end
}

TEST_F(SettingsFileTest, ReadsBackWhatWasWritten) {
  SessionState written;
  written.CurrencySymbol = "DM";
  written.PrinterFontChoice = 3;
  // The comma belongs to the name: without the quotes the writer puts round it, the item would end
  // at O'Neil.
  written.OwnerName = "Ann O'Neil, Esq.";
  ASSERT_TRUE(WriteSettingsFile(written, file_));
  SessionState read;
  EXPECT_TRUE(ReadSettingsFile(read, file_));
  EXPECT_EQ(read.CurrencySymbol, "DM");
  EXPECT_EQ(read.PrinterFontChoice, 3);
  EXPECT_EQ(read.OwnerName, "Ann O'Neil, Esq.");
  EXPECT_EQ(read.LinesPerPage, 0);  // a good file leaves the page length to the printer set-up
}

TEST_F(SettingsFileTest, MissingFileGivesTheDefaults) {
  SessionState state;
  // False does not mean an unusable state: the defaults below are in place.
  EXPECT_FALSE(ReadSettingsFile(state, file_));
  EXPECT_EQ(state.CurrencySymbol, "$");
  EXPECT_EQ(state.PrinterFontChoice, 0);
  EXPECT_EQ(state.OwnerName, "");
  EXPECT_EQ(state.LinesPerPage, 53);
}

TEST_F(SettingsFileTest, EmptySymbolBecomesDollar) {
  // An empty symbol counts as read, so the font and the owner after it are still taken.
  WriteRaw("\"\",2,\"Lee\"\r\n");
  SessionState state;
  EXPECT_TRUE(ReadSettingsFile(state, file_));
  EXPECT_EQ(state.CurrencySymbol, "$");
  EXPECT_EQ(state.PrinterFontChoice, 2);
  EXPECT_EQ(state.OwnerName, "Lee");
}

TEST_F(SettingsFileTest, ItemsAfterTheThirdAreIgnored) {
  WriteRaw("\"£\",1,\"Kim\",\"more\",7\r\nsecond line\r\n");
  SessionState state;
  EXPECT_TRUE(ReadSettingsFile(state, file_));
  EXPECT_EQ(state.CurrencySymbol, "£");
  EXPECT_EQ(state.PrinterFontChoice, 1);
  EXPECT_EQ(state.OwnerName, "Kim");
}

TEST_F(SettingsFileTest, UnquotedItemsAndLooseBlanksRead) {
  // Blanks around an item are dropped but the one inside Pat Doe stays, and a bare line feed ends
  // the line as well as a CR LF pair does.
  WriteRaw("  $ , 2 ,  Pat Doe  \n");
  SessionState state;
  EXPECT_TRUE(ReadSettingsFile(state, file_));
  EXPECT_EQ(state.CurrencySymbol, "$");
  EXPECT_EQ(state.PrinterFontChoice, 2);
  EXPECT_EQ(state.OwnerName, "Pat Doe");
}

// A damaged file never crashes and never gives a font choice outside 0 to 3:
// reading stops at the first item it cannot read and the page length is 53.
struct DamagedCase {
  const char* name;
  // A std::string, since one case begins with a zero byte, where a C string would end.
  std::string bytes;
  // This and the next two are what the state must hold afterwards: items before the failure keep
  // their values, the rest have their defaults. With font 99 the euro sign stays, the font is 0
  // and the name Al is not reached.
  const char* symbol;
  Int16 font;
  const char* owner;
};

TEST_F(SettingsFileTest, DamagedFilesStopWhereTheyFail) {
  const DamagedCase cases[] = {
      {"empty", "", "$", 0, ""},
      {"one item", "\"€\"\r\n", "€", 0, ""},
      {"two items", "\"€\",2\r\n", "€", 2, ""},
      {"font 99", "\"€\",99,\"Al\"\r\n", "€", 0, ""},
      {"font -5", "\"€\",-5,\"Al\"\r\n", "€", 0, ""},
      {"font abc", "\"€\",abc,\"Al\"\r\n", "€", 0, ""},
      {"unterminated quote", "\"€\",1,\"Al\r\n", "€", 1, ""},
      {"unterminated first", "\"€,1,Al\r\n", "$", 0, ""},
      {"binary junk", std::string("\x00\xff\x01\"\x80,\x02", 8), "$", 0, ""},
      // A double quote inside an unquoted item could never be written back.
      {"quote in an unquoted name", "\"€\",1,#x\"\r\n", "€", 1, ""},
      {"quote in an unquoted symbol", "a\"b,1,Al\r\n", "$", 0, ""},
      // Control characters are refused as the trend file's titles refuse them.
      {"a tab in the name", "\"\xE2\x82\xAC\",1,\"A\tl\"\r\n", "\xE2\x82\xAC", 1, ""},
      {"a C1 control in the name", "\"\xE2\x82\xAC\",1,\"A\xC2\x85l\"\r\n", "\xE2\x82\xAC", 1, ""},
      {"DEL in the symbol", "\"\x7F\",1,\"Al\"\r\n", "$", 0, ""},
      {"an overlong form", "\"\xE2\x82\xAC\",1,\"\xC0\xAF\"\r\n", "\xE2\x82\xAC", 1, ""},
  };
  for (const auto& c : cases) {
    WriteRaw(c.bytes);
    SessionState state;
    EXPECT_FALSE(ReadSettingsFile(state, file_)) << c.name;
    EXPECT_EQ(state.CurrencySymbol, c.symbol) << c.name;
    EXPECT_EQ(state.PrinterFontChoice, c.font) << c.name;
    EXPECT_EQ(state.OwnerName, c.owner) << c.name;
    EXPECT_EQ(state.LinesPerPage, 53) << c.name;
  }
}

// Whatever the reader takes from a file, the writer writes so that the next
// read gives the same settings.
TEST_F(SettingsFileTest, WhatIsReadIsWrittenBackTheSame) {
  std::string accented;
  // Each é takes two bytes in UTF-8, so a cut after 97 bytes would split the 49th; 97 characters
  // take 194 bytes.
  for (int i = 0; i < 120; ++i) accented += "é";
  const std::string files[] = {
      "  $ , 2 ,  Pat Doe  \n",
      "\" £ \",3,\"  Two  blanks \"\r\n",
      "\"€\"junk,1,\"Al\"more\r\n",
      "\"\",0,\"\"\r\n",
      "\"ABCD\",1,\"" + std::string(120, 'n') + "\"\r\n",
      "\"€€€\",1,\"" + accented + "\"\r\n",  // cut by characters, never inside one
      "€\r1\rPat O'Neil # 2",
      "\"€\",1,#x\"\r\n",
      "x,7,y\r\n",
  };
  for (const auto& bytes : files) {
    WriteRaw(bytes);
    SessionState first;
    // The result is ignored because some of these files are damaged. From x,7,y only the symbol x
    // is taken, as 7 is no font choice, and that partial state must still be written as a good
    // line.
    ReadSettingsFile(first, file_);
    ASSERT_TRUE(WriteSettingsFile(first, file_)) << bytes;
    SessionState second;
    EXPECT_TRUE(ReadSettingsFile(second, file_)) << ReadRaw();
    // The page length is not compared: it is 53 after a failed first read but 0 after the good
    // second one.
    EXPECT_EQ(second.CurrencySymbol, first.CurrencySymbol) << bytes;
    EXPECT_EQ(second.PrinterFontChoice, first.PrinterFontChoice) << bytes;
    EXPECT_EQ(second.OwnerName, first.OwnerName) << bytes;
  }
}

TEST_F(SettingsFileTest, OverlongItemsAreCutToTheirFieldLength) {
  WriteRaw("\"" + std::string(10 * 1024 * 1024, 'x') + "\",1,\"Al\"\r\n");
  SessionState state;
  EXPECT_FALSE(ReadSettingsFile(state, file_));  // the 10 MB line never ends within what is read
  // The closing quote lies beyond what is read, so the symbol counts as unterminated and is not
  // cut to two characters.
  EXPECT_EQ(state.CurrencySymbol, "$");
  EXPECT_EQ(state.LinesPerPage, 53);

  WriteRaw("\"ABCD\",1,\"" + std::string(120, 'n') + "\"\r\n");
  SessionState cut;
  // Too long is not damaged: with its quotes closed, an item is cut and the read succeeds.
  EXPECT_TRUE(ReadSettingsFile(cut, file_));
  EXPECT_EQ(cut.CurrencySymbol, "AB");
  EXPECT_EQ(cut.OwnerName, std::string(97, 'n'));
}

TEST_F(SettingsFileTest, AFailedWriteLeavesTheOldFileWhole) {
  WriteRaw("\"$\",2,\"Original Owner\"\r\n");
  SessionState state;
  state.CurrencySymbol = "$";
  // With this name the new line takes 100 bytes, well past the limit of 16 set below.
  state.OwnerName = std::string(90, 'n');

  // Files may grow to 16 bytes only: the new line cannot be written.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // Only the soft limit is lowered, since an ordinary user could not raise a lowered hard limit
  // again.
  small.rlim_cur = 16;
  ::setrlimit(RLIMIT_FSIZE, &small);
  // The result is checked only after the limit is lifted, because the limit holds for the whole
  // process and could also stop the test's own output to a file.
  const bool written = WriteSettingsFile(state, file_);
  ::setrlimit(RLIMIT_FSIZE, &old);

  EXPECT_FALSE(written);
  EXPECT_EQ(SaveFailureText(SaveSettingsFile(state, file_)), "") << "the limit is lifted again";
  // The save just above succeeded and replaced the old line, so it is put back before the second
  // failure.
  WriteRaw("\"$\",2,\"Original Owner\"\r\n");
  ::setrlimit(RLIMIT_FSIZE, &small);
  // The second round uses the call that returns the cause, where the first gave only true or
  // false.
  const SaveResult saved = SaveSettingsFile(state, file_);
  ::setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(SaveFailureText(saved), "The disk is full.");
  EXPECT_EQ(ReadRaw(), "\"$\",2,\"Original Owner\"\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1);  // no temporary left
}

TEST_F(SettingsFileTest, AWriteIntoAMissingFolderFails) {
  SessionState state;
  // The writer does not make the missing folder; it reports failure.
  EXPECT_FALSE(WriteSettingsFile(state, folder_ / "no such folder" / kSettingsFileName));
}

}  // namespace
}  // namespace zephora
