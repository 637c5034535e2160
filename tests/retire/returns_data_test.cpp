/*
 * Checks the reading of yearly returns tables, from the built-in data through the text parser to
 * files on disk. A reading holds either the data or a problem text, and the parser gives the line
 * number when one line is at fault. The file reader turns away paths it cannot use before parsing,
 * and puts the file name in front of what the parser reports. The built-in text must match the
 * data file in the source tree byte for byte, so the two have to be changed together.
 */
#include "retire/returns_data.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace zephora {
namespace {

TEST(ReturnsData, TheBuiltInDataIsTheShippedFile) {
  const ReturnsData& data = BuiltInReturns();
  // Both end years count: 2025 - 1928 + 1 = 98. The years have no gaps, so index 3 is 1928 + 3 =
  // 1931.
  ASSERT_EQ(data.years.size(), 98U);
  EXPECT_EQ(data.FirstYear(), 1928);
  EXPECT_EQ(data.LastYear(), 2025);
  EXPECT_TRUE(data.hasStocks && data.hasBonds && data.hasBills);
  // 1931 as the file has it: stocks -0.438375, bills 0.023100, bonds -0.025589, inflation -0.095257.
  const ReturnYear& y1931 = data.years[3];
  EXPECT_EQ(y1931.year, 1931);
  EXPECT_DOUBLE_EQ(y1931.stocks, -0.438375);
  EXPECT_DOUBLE_EQ(y1931.bills, 0.0231);
  EXPECT_DOUBLE_EQ(y1931.bonds, -0.025589);
  EXPECT_DOUBLE_EQ(y1931.inflation, -0.095257);
  EXPECT_NE(data.source.find("Damodaran"), std::string::npos);

  // Opened in binary mode so that no line ending is converted. A file that cannot be opened reads
  // as empty text and fails the comparison below.
  std::ifstream shipped(std::string(ZEPHORA_SOURCE_DIR) + "/data/us-annual-returns-1928-2025.csv", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
  EXPECT_EQ(BuiltInReturnsText(), text);
}

TEST(ReturnsData, AFileOfItsOwnForm) {
  // Other columns ignored, any order, blanks, CR LF, a comment among the years.
  const ReturnsReading reading = ParseReturnsText(
      "# My country's returns\r\n# from my bank\r\n\r\nInflation , Year,Gold,Stocks\r\n0.02,2000,9,0.1\r\n"
      "# a note\r\n-0.01,2001,9,-0.2\r\n",
      "mine.csv");
  ASSERT_TRUE(reading.data) << reading.problem;
  const ReturnsData& data = *reading.data;
  // Only the comment lines above the heading make up the source, without their marks and joined by
  // a line break. The note among the years is skipped.
  EXPECT_EQ(data.source, "My country's returns\nfrom my bank");
  ASSERT_EQ(data.years.size(), 2U);
  EXPECT_EQ(data.years[1].year, 2001);
  // Figures are found by heading name and not by position: in the row "-0.01,2001,9,-0.2" the
  // stocks are the fourth figure and the inflation is the first.
  EXPECT_DOUBLE_EQ(data.years[1].stocks, -0.2);
  EXPECT_DOUBLE_EQ(data.years[1].inflation, -0.01);
  EXPECT_TRUE(data.hasStocks);
  // A return column that is absent is no error as long as one of the three is there. The flags
  // tell the caller which figures may be used.
  EXPECT_FALSE(data.hasBonds);
  EXPECT_FALSE(data.hasBills);
}

// The first member is more than a label: the test loop compares it with "binary" to find the case
// whose text contains a zero byte.
struct DamagedCase {
  const char* what;
  const char* text;
  const char* problem;
};

// clang-format off
const DamagedCase kDamaged[] = {
  {"empty",               "",                                            "The file has no heading line naming its columns."},
  {"comments only",       "# nothing\n",                                 "The file has no heading line naming its columns."},
  {"no years",            "Year,Stocks,Inflation\n",                     "The file has no years."},
  {"no Year column",      "When,Stocks,Inflation\n2000,0,0\n",           "The heading line has no Year column."},
  {"no Inflation column", "Year,Stocks\n2000,0\n",                       "The heading line has no Inflation column."},
  {"no return column",    "Year,Gold,Inflation\n2000,0,0\n",             "The heading line has none of the columns Stocks, Bonds and Bills."},
  {"a column twice",      "Year,Stocks,stocks,Inflation\n",              "Line 1: the column Stocks is named twice."},
  {"a cut line",          "Year,Stocks,Inflation\n2000,0.1\n",           "Line 2: the Inflation figure is missing."},
  {"a word for a figure", "Year,Stocks,Inflation\n2000,abc,0\n",         "Line 2: the Stocks figure \"abc\" is not a number."},
  {"percent, not decimal","Year,Stocks,Inflation\n2000,12%,0\n",         "Line 2: the Stocks figure \"12%\" is not a number."},
  {"a gap in the years",  "Year,Stocks,Inflation\n2000,0,0\n2002,0,0\n", "Line 3: the year 2002 does not follow 2000: the years must follow one another."},
  {"years backwards",     "Year,Stocks,Inflation\n2001,0,0\n2000,0,0\n", "Line 3: the year 2000 does not follow 2001: the years must follow one another."},
  {"not a year",          "Year,Stocks,Inflation\n20x0,0,0\n",           "Line 2: \"20x0\" is not a year."},
  {"a fall over 100 %",   "Year,Stocks,Inflation\n2000,-1.5,0\n",        "Line 2: the Stocks figure -1.5 is a fall of 100 % or more."},
  {"prices to nothing",   "Year,Stocks,Inflation\n2000,0,-1\n",          "Line 2: the Inflation figure -1 is a fall of 100 % or more."},
  {"percent figures",     "Year,Stocks,Inflation\n2000,350,2\n",         "Line 2: the Stocks figure 350 is too large: figures are decimals (0.05 is 5 %)."},
  {"not a number at all", "Year,Stocks,Inflation\n2000,inf,0\n",         "Line 2: the Stocks figure \"inf\" is not a number."},
  {"binary",              "Year,Stocks,Inflation\n2000,0,0\0\n",         "Line 2: the file is not text."},
};
// clang-format on

TEST(ReturnsData, ADamagedFileSaysWhy) {
  for (const auto& c : kDamaged) {
    // The length stops at the first zero byte, which would hide the very byte the binary case is
    // about. Adding 1 for that case takes the zero byte into the string; every other text keeps
    // its plain length.
    const std::string text(c.text, std::char_traits<char>::length(c.text) + (std::string_view(c.what) == "binary"));
    const ReturnsReading reading = ParseReturnsText(text, "x");
    EXPECT_FALSE(reading.data) << c.what;
    EXPECT_EQ(reading.problem, c.problem) << c.what;
  }
}

TEST(ReturnsData, OnlyARegularReadableFileIsRead) {
  // The process number in the name keeps test runs that go on at the same time out of each other's
  // folder.
  const auto folder = std::filesystem::temp_directory_path() / ("zephora-returns-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  EXPECT_EQ(ReadReturnsFile(folder / "missing.csv").problem,
            "The file " + (folder / "missing.csv").string() + " does not exist.");
  EXPECT_EQ(ReadReturnsFile(folder).problem, folder.string() + " is not a file.");
  {
    // The unnamed streams close at the end of their own statements. The named one closes with the
    // block, so all three files are complete on disk before they are read.
    std::ofstream(folder / "bad.csv") << "Year,Stocks\n2000,0\n";
    std::ofstream(folder / "good.csv") << "Year,Bills,Inflation\n2000,0.03,0.02\n";
    std::ofstream big(folder / "big.csv");
    // One byte over the limit is the smallest size refused. The content is a single comment line,
    // so a parser that got to see it would complain about a missing heading instead.
    big << std::string(kReturnsFileMaxBytes + 1, '#');
  }
  // A problem in the content is reported with the bare file name, while problems with the file
  // itself give the whole path.
  EXPECT_EQ(ReadReturnsFile(folder / "bad.csv").problem, "bad.csv: The heading line has no Inflation column.");
  EXPECT_EQ(ReadReturnsFile(folder / "big.csv").problem,
            "The file " + (folder / "big.csv").string() + " is too large for a returns file.");
  const ReturnsReading good = ReadReturnsFile(folder / "good.csv");
  ASSERT_TRUE(good.data);
  // The data takes its name from the file name alone, without the folder.
  EXPECT_EQ(good.data->name, "good.csv");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zephora
