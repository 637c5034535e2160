/*
 * Turns comma-separated yearly returns into a ReturnsData, or into a sentence saying why they
 * cannot be used. ParseReturnsText goes through the lines once: the top comments become the
 * source, the first other line that is not blank fixes where each column stands, and each later
 * one becomes a ReturnYear. ReadReturnsFile checks the path and the size before it hands the text
 * to that parser, and BuiltInReturns runs the built-in text through it once. Parsing stops at the
 * first problem, so a reading never holds only part of the years.
 */
#include "retire/returns_data.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include "storage/read_file.hpp"

namespace zephora {
namespace {

// The result is a view into the caller's text, so it lives no longer than that text. The casts
// matter because isspace is undefined for a negative char.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Empty items are kept, so that positions still match the heading: "1950,,0.02" gives three items,
// the second empty. Quotes have no meaning here, and a comma inside them splits too.
std::vector<std::string_view> SplitItems(std::string_view line) {
  std::vector<std::string_view> items;
  for (;;) {
    const auto comma = line.find(',');
    items.push_back(Trim(line.substr(0, comma)));
    if (comma == std::string_view::npos) return items;
    line.remove_prefix(comma + 1);
  }
}

// A plain decimal number: an optional minus, digits and at most one point.
std::optional<double> Decimal(std::string_view text) {
  // from_chars would also accept "inf" and "nan"; the character test stops them first. An exponent
  // passes: "5e-2" is 0.05.
  if (text.empty() || text.find_first_not_of("-+.0123456789eE") != std::string_view::npos) return std::nullopt;
  // from_chars does not take a leading plus.
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole item must be used up: "0.05-" stops at the last minus and is refused, as is a number
  // too large for a double.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

ReturnsReading Problem(std::string text) { return ReturnsReading{std::nullopt, std::move(text)}; }

std::string LineText(int lineNumber) { return "Line " + std::to_string(lineNumber) + ": "; }

}  // namespace

ReturnsReading ParseReturnsText(std::string_view text, std::string name) {
  ReturnsData data;
  data.name = std::move(name);
  enum Column { kYear, kStocks, kBonds, kBills, kInflation, kColumns };
  static constexpr std::string_view kNames[kColumns] = {"Year", "Stocks", "Bonds", "Bills", "Inflation"};
  // The item index of each column in the heading line, -1 while the column has not been named.
  int place[kColumns] = {-1, -1, -1, -1, -1};
  bool headingRead = false;
  bool inTopComments = true;
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line end takes all that is left, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    // Lines that end in CR LF leave the CR behind after the split at the line feed.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find('\0') != std::string_view::npos) {
      return Problem(LineText(lineNumber) + "the file is not text.");
    }
    const std::string_view trimmed = Trim(line);
    if (!trimmed.empty() && trimmed.front() == '#') {
      if (inTopComments) {
        if (!data.source.empty()) data.source += '\n';
        data.source += Trim(trimmed.substr(1));
      }
      continue;
    }
    // Cleared before the test for a blank line, so a blank line also ends the top comments.
    // Comments after it are skipped and do not reach the source.
    inTopComments = false;
    if (trimmed.empty()) continue;
    const std::vector<std::string_view> items = SplitItems(trimmed);
    if (!headingRead) {
      for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        for (int c = 0; c < kColumns; ++c) {
          // A heading item that matches no known name sets no place, and its column is then never
          // read.
          if (SameName(items[i], kNames[c])) {
            if (place[c] >= 0)
              return Problem(LineText(lineNumber) + "the column " + std::string(kNames[c]) + " is named twice.");
            place[c] = i;
          }
        }
      }
      if (place[kYear] < 0) return Problem("The heading line has no Year column.");
      if (place[kInflation] < 0) return Problem("The heading line has no Inflation column.");
      if (place[kStocks] < 0 && place[kBonds] < 0 && place[kBills] < 0) {
        return Problem("The heading line has none of the columns Stocks, Bonds and Bills.");
      }
      headingRead = true;
      continue;
    }
    ReturnYear year;
    // Year has no pointer because it is an int; the loop stores it and moves on before a pointer
    // is used.
    double* figures[kColumns] = {nullptr, &year.stocks, &year.bonds, &year.bills, &year.inflation};
    for (int c = 0; c < kColumns; ++c) {
      if (place[c] < 0) continue;
      // Only a column that is read can be missing; a line may stop short of ignored columns at its
      // end.
      if (place[c] >= static_cast<int>(items.size())) {
        return Problem(LineText(lineNumber) + "the " + std::string(kNames[c]) + " figure is missing.");
      }
      const std::string_view item = items[place[c]];
      if (c == kYear) {
        const auto number = WholeNumber(item);
        if (!number || *number < 1 || *number > 9999) {
          return Problem(LineText(lineNumber) + "\"" + std::string(item) + "\" is not a year.");
        }
        year.year = *number;
        continue;
      }
      const auto value = Decimal(item);
      if (!value) {
        return Problem(LineText(lineNumber) + "the " + std::string(kNames[c]) + " figure \"" + std::string(item) +
                       "\" is not a number.");
      }
      // Nothing loses more than it is worth, and prices never fall to nothing.
      if (*value < -1 || (c == kInflation && *value <= -1)) {
        // The two limits differ at exactly -1: a stock figure of -1 is a total loss and passes,
        // while an inflation figure of -1 is refused, which keeps 1 + inflation above zero.
        return Problem(LineText(lineNumber) + "the " + std::string(kNames[c]) + " figure " + std::string(item) +
                       " is a fall of 100 % or more.");
      }
      // Figures are decimals: 100 would be a rise of 10,000 %.
      if (*value > 100) {
        return Problem(LineText(lineNumber) + "the " + std::string(kNames[c]) + " figure " + std::string(item) +
                       " is too large: figures are decimals (0.05 is 5 %).");
      }
      *figures[c] = *value;
    }
    // The first year may be any from 1 to 9999. After 1950 only 1951 is accepted, so a gap, a
    // repeated year and a descending order are all refused here.
    if (!data.years.empty() && year.year != data.years.back().year + 1) {
      return Problem(LineText(lineNumber) + "the year " + std::to_string(year.year) + " does not follow " +
                     std::to_string(data.years.back().year) + ": the years must follow one another.");
    }
    data.years.push_back(year);
  }
  if (!headingRead) return Problem("The file has no heading line naming its columns.");
  if (data.years.empty()) return Problem("The file has no years.");
  data.hasStocks = place[kStocks] >= 0;
  data.hasBonds = place[kBonds] >= 0;
  data.hasBills = place[kBills] >= 0;
  return ReturnsReading{std::move(data), {}};
}

ReturnsReading ReadReturnsFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) return Problem("The file " + path.string() + " does not exist.");
  // Refusing folders, pipes and devices before opening also avoids waiting on a pipe that nobody
  // writes to.
  if (!std::filesystem::is_regular_file(status)) return Problem(path.string() + " is not a file.");
  const auto size = std::filesystem::file_size(path, error);
  if (error) return Problem("The file " + path.string() + " cannot be read.");
  if (size > kReturnsFileMaxBytes) return Problem("The file " + path.string() + " is too large for a returns file.");
  // Asks for one byte beyond the size just measured, so a file that was exactly at the limit and
  // has grown since can still fail the size test below.
  const std::optional<std::string> text = ReadFileStart(path, static_cast<std::size_t>(size) + 1);
  if (!text) return Problem("The file " + path.string() + " cannot be read.");
  if (text->size() > kReturnsFileMaxBytes) {
    return Problem("The file " + path.string() + " is too large for a returns file.");
  }
  ReturnsReading reading = ParseReturnsText(*text, path.filename().string());
  if (!reading.data) reading.problem = path.filename().string() + ": " + reading.problem;
  return reading;
}

// Parsed on the first call and kept until the program ends, so the reference stays valid. Should
// the text fail to parse, the data is empty: no years, no columns, and FirstYear and LastYear both
// 0.
const ReturnsData& BuiltInReturns() {
  static const ReturnsData data = [] {
    ReturnsReading reading = ParseReturnsText(BuiltInReturnsText(), "US returns");
    return reading.data ? std::move(*reading.data) : ReturnsData{};
  }();
  return data;
}

}  // namespace zephora
