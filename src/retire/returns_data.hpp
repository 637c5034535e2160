// The yearly returns a retirement plan is tested against: for each calendar
// year the return of stocks, of bonds and of bills and the rise of prices, as
// decimals (0.0525 is 5.25 %). The program carries the US returns since 1928;
// a person may read their own file of the same form.
//
// The file form: lines starting with "#" are comments (the first comment
// lines tell where the figures come from), then a heading line that names the
// columns, separated by commas, and one line a year. A "Year" column and an
// "Inflation" column are required, and any of "Stocks", "Bonds" and "Bills";
// other columns are ignored. The years follow one another without a gap.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephora {

struct ReturnYear {
  int year = 0;
  double stocks = 0;
  double bonds = 0;
  double bills = 0;
  double inflation = 0;
};

struct ReturnsData {
  std::vector<ReturnYear> years;  // consecutive calendar years, earliest first
  bool hasStocks = false;         // a column the file did not have reads 0 and
  bool hasBonds = false;          // may not be given a share of the plan
  bool hasBills = false;
  std::string source;  // the comment lines at the top, joined by line ends
  std::string name;    // what the screen and the report call the data

  int FirstYear() const { return years.empty() ? 0 : years.front().year; }
  int LastYear() const { return years.empty() ? 0 : years.back().year; }
};

// The data, or the reason it cannot be used.
struct ReturnsReading {
  std::optional<ReturnsData> data;
  std::string problem;
};

// The largest returns file read; a longer one is refused.
inline constexpr std::size_t kReturnsFileMaxBytes = 1 << 20;

// Reads the text of a returns file; `name` names it in the data.
ReturnsReading ParseReturnsText(std::string_view text, std::string name);
// Reads a returns file. Only a regular file is opened; anything unreadable or
// not of the form gives its reason and no data.
ReturnsReading ReadReturnsFile(const std::filesystem::path& path);
// The US returns 1928-2025 built into the program.
const ReturnsData& BuiltInReturns();
// The text of the built-in file, as shipped in data/.
std::string_view BuiltInReturnsText();

}  // namespace zephora
