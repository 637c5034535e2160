#include "base/grid_table_text.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace zephora {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Characters of a UTF-8 text (a byte that does not continue a character starts one).
int CharacterCount(std::string_view text) {
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool IsCurrencyPrefix(std::string_view prefix, std::string_view currencySymbol) {
  if (prefix.empty() || prefix == currencySymbol) {
    return true;
  }
  if (CharacterCount(prefix) > 2) {
    return false;
  }
  return std::none_of(prefix.begin(), prefix.end(), [](char c) {
    return IsAsciiLetter(c) || IsDigit(c) || IsBlank(c) || c == '-' || c == '+' || c == '.' || c == ',';
  });
}

// Digits in groups of three after the first (of one to three), with an
// optional fraction: the figure without its separators, or "" when the text
// is not one.
std::string UngroupedNumber(std::string_view text) {
  const auto point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() && fraction.empty()) {
    return {};
  }
  if (!std::all_of(fraction.begin(), fraction.end(), IsDigit)) {
    return {};
  }
  std::string digits;
  int groupLength = 0;
  bool grouped = false;
  for (const char c : whole) {
    if (c == ',') {
      if (groupLength == 0 || groupLength > 3 || (grouped && groupLength != 3)) {
        return {};
      }
      grouped = true;
      groupLength = 0;
    } else if (IsDigit(c)) {
      digits += c;
      ++groupLength;
    } else {
      return {};
    }
  }
  if (grouped && groupLength != 3) {
    return {};
  }
  if (point != std::string_view::npos) {
    digits += '.';
    digits += fraction;
  }
  return digits;
}

// A cell on one line. A heading is laid out with blanks that make it wrap in
// its column; on one line they fold into one.
std::string OneLine(std::string_view cell, bool heading) {
  std::string text(Trimmed(cell));
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      continue;  // a CR LF is one break
    }
    if (IsBlank(text[i]) && heading && !line.empty() && line.back() == ' ') {
      continue;
    }
    line += IsBlank(text[i]) ? ' ' : text[i];
  }
  return line;
}

}  // namespace

GridRows FilledGridRows(const GridRows& rows) {
  std::size_t last = 0;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    if (std::any_of(rows[r].begin(), rows[r].end(), [](const std::string& cell) { return !Trimmed(cell).empty(); })) {
      last = r;
    }
  }
  GridRows filled = rows;
  filled.resize(std::min(rows.size(), last + 1));
  return filled;
}

GridRows GridBlock(const GridRows& rows, int firstRow, int firstColumn, int lastRow, int lastColumn) {
  const auto cell = [&rows](int r, int c) -> std::string {
    if (r < 0 || r >= static_cast<int>(rows.size())) return {};
    const auto& row = rows[static_cast<std::size_t>(r)];
    return c >= 0 && c < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c)] : std::string();
  };
  std::vector<int> rowNumbers{0};
  for (int r = std::max(firstRow, 1); r <= lastRow; ++r) rowNumbers.push_back(r);
  std::vector<int> columnNumbers{0};
  for (int c = std::max(firstColumn, 1); c <= lastColumn; ++c) columnNumbers.push_back(c);
  GridRows block;
  for (const int r : rowNumbers) {
    std::vector<std::string> line;
    for (const int c : columnNumbers) line.push_back(cell(r, c));
    block.push_back(std::move(line));
  }
  return block;
}

std::string TabSeparatedText(const GridRows& rows) {
  std::string text;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      if (c > 0) text += '\t';
      text += OneLine(rows[r][c], r == 0);
    }
    text += '\n';
  }
  return text;
}

std::string PlainFigure(std::string_view cell, std::string_view currencySymbol) {
  std::string_view text = Trimmed(cell);
  const std::string_view shown = text;
  std::string sign;
  if (!text.empty() && text.front() == '-') {
    sign = "-";
    text.remove_prefix(1);
  }
  std::string percent;
  if (!text.empty() && text.back() == '%') {
    percent = "%";
    text.remove_suffix(1);
  }
  const auto digitsStart =
      std::find_if(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.'; }) - text.begin();
  std::string_view prefix = text.substr(0, static_cast<std::size_t>(digitsStart));
  std::string_view number = text.substr(static_cast<std::size_t>(digitsStart));
  if (sign.empty() && !prefix.empty() && prefix.back() == '-') {
    sign = "-";  // "$-12.00": the sign after the symbol
    prefix.remove_suffix(1);
  }
  if (!IsCurrencyPrefix(prefix, currencySymbol) || (!prefix.empty() && !percent.empty())) {
    return std::string(shown);
  }
  const std::string digits = UngroupedNumber(number);
  if (digits.empty() || digits == ".") {
    return std::string(shown);
  }
  return sign + digits + percent;
}

namespace {

bool IsWholeNumber(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit); }

// A plain figure: a sign, digits with at most one point, a percent sign.
bool IsNumberField(std::string_view field) {
  if (!field.empty() && field.front() == '-') field.remove_prefix(1);
  if (!field.empty() && field.back() == '%') field.remove_suffix(1);
  const auto point = field.find('.');
  const std::string_view whole = field.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : field.substr(point + 1);
  return (IsWholeNumber(whole) || whole.empty()) && (IsWholeNumber(fraction) || fraction.empty()) &&
         !(whole.empty() && fraction.empty());
}

// A date in its short form or ISO: three groups of digits, one separator.
bool IsDateField(std::string_view field) {
  const auto first = field.find_first_of("/-.");
  if (first == std::string_view::npos) return false;
  const char separator = field[first];
  const auto second = field.find(separator, first + 1);
  if (second == std::string_view::npos) return false;
  return IsWholeNumber(field.substr(0, first)) && IsWholeNumber(field.substr(first + 1, second - first - 1)) &&
         IsWholeNumber(field.substr(second + 1));
}

// Two whole numbers apart ("104       4": a payment's number and its year),
// or nothing when the text is not that.
std::optional<std::pair<std::string, std::string>> TwoNumbers(std::string_view field) {
  const auto blank = field.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const std::string_view first = field.substr(0, blank);
  const std::string_view second = Trimmed(field.substr(blank));
  if (!IsWholeNumber(first) || !IsWholeNumber(second)) return std::nullopt;
  return std::make_pair(std::string(first), std::string(second));
}

}  // namespace

std::vector<std::vector<std::string>> CommaSeparatedFields(const GridRows& rows, std::string_view currencySymbol) {
  std::vector<std::vector<std::string>> fields;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::vector<std::string> line;
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      line.push_back(PlainFigure(OneLine(rows[r][c], r == 0), currencySymbol));
    }
    fields.push_back(std::move(line));
  }
  // A heading column that holds two numbers in a cell gives two columns, its
  // heading divided before its last word ("Payment No." and "Year").
  const bool pairs = std::any_of(fields.begin() + (fields.empty() ? 0 : 1), fields.end(),
                                 [](const auto& line) { return !line.empty() && TwoNumbers(line[0]); });
  if (pairs) {
    for (std::size_t r = 0; r < fields.size(); ++r) {
      auto& line = fields[r];
      if (line.empty()) continue;
      std::string second;
      if (r == 0) {
        const auto lastBlank = line[0].rfind(' ');
        if (lastBlank != std::string::npos) {
          second = line[0].substr(lastBlank + 1);
          line[0].erase(lastBlank);
        }
      } else if (const auto split = TwoNumbers(line[0])) {
        line[0] = split->first;
        second = split->second;
      }
      line.insert(line.begin() + 1, second);
    }
  }
  // Below the headings a text that is neither a figure nor a date (a heading
  // inside the table, "Additional  Payments  Applied") joins the row's label
  // in the first column.
  for (std::size_t r = 1; r < fields.size(); ++r) {
    auto& line = fields[r];
    for (std::size_t c = 1; c < line.size(); ++c) {
      if (line[c].empty() || IsNumberField(line[c]) || IsDateField(line[c])) continue;
      line[0] += line[0].empty() ? line[c] : " " + line[c];
      line[c].clear();
    }
  }
  return fields;
}

std::string CommaSeparatedText(const GridRows& rows, std::string_view currencySymbol) {
  std::string text;
  for (const auto& line : CommaSeparatedFields(rows, currencySymbol)) {
    for (std::size_t c = 0; c < line.size(); ++c) {
      if (c > 0) text += ',';
      const std::string& field = line[c];
      if (field.find_first_of(",\"\r\n") == std::string::npos) {
        text += field;
        continue;
      }
      text += '"';
      for (const char ch : field) {
        if (ch == '"') text += '"';
        text += ch;
      }
      text += '"';
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace zephora
