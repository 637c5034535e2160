#include "trend/trend_file.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <system_error>

#include "base/number_text.hpp"
#include "base/plain_text.hpp"
#include "storage/read_file.hpp"

namespace zephora {
namespace {

// Anything that makes a text not a data file; caught at the reader's boundary.
struct NotADataFile {};

struct Item {
  enum class Kind { Plain, Quoted, Hashed };
  Kind kind = Kind::Plain;
  std::string_view text;
};

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool IsLineEnd(char ch) { return ch == '\r' || ch == '\n'; }

// Hands out the items of a data file one by one.
class ItemReader {
 public:
  explicit ItemReader(std::string_view text) : text_(text) {
    // A file saved again by a text editor may start with a byte order mark.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
      text_.remove_prefix(3);
    }
  }

  Item Next() {
    SkipBlanks();
    if (atLineStart_) {
      while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) ++pos_;
    }
    if (pos_ == text_.size() && !afterComma_) {
      throw NotADataFile{};  // the file ends before its last item
    }
    Item item;
    if (pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '#')) {
      const char close = text_[pos_];
      item.kind = close == '"' ? Item::Kind::Quoted : Item::Kind::Hashed;
      const std::size_t end = text_.find(close, pos_ + 1);
      if (end == std::string_view::npos) {
        throw NotADataFile{};  // unterminated quote or date
      }
      item.text = text_.substr(pos_ + 1, end - pos_ - 1);
      pos_ = end + 1;
    } else {
      const std::size_t start = pos_;
      while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
      std::size_t end = pos_;
      while (end > start && IsBlank(text_[end - 1])) --end;
      item.text = text_.substr(start, end - start);
    }
    SkipBlanks();
    afterComma_ = false;
    atLineStart_ = false;
    if (pos_ < text_.size()) {
      if (text_[pos_] == ',') {
        ++pos_;
        afterComma_ = true;
      } else if (IsLineEnd(text_[pos_])) {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        atLineStart_ = true;
      } else {
        throw NotADataFile{};  // something after a closing quote or hash
      }
    }
    return item;
  }

  // Only blank space is left: the file held exactly the items it announced.
  bool AtEnd() {
    if (afterComma_) {
      return false;
    }
    while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) ++pos_;
    return pos_ == text_.size();
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool atLineStart_ = true;
  bool afterComma_ = false;
};

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Plain decimal notation: an optional sign, digits, an optional point and
// digits, at least one digit in all.
bool IsPlainDecimal(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

template <typename T>
T ParseDecimal(std::string_view text) {
  if (!IsPlainDecimal(text)) {
    throw NotADataFile{};
  }
  const bool negative = text.front() == '-';
  if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
    throw NotADataFile{};
  }
  return negative ? -value : value;
}

double NumberItem(const Item& item) {
  if (item.kind != Item::Kind::Plain) {
    throw NotADataFile{};
  }
  return ParseDecimal<double>(item.text);
}

// A number, or nothing between the commas.
Cell NumberOrEmptyItem(const Item& item) {
  if (item.kind == Item::Kind::Plain && item.text.empty()) {
    return std::monostate{};
  }
  return NumberItem(item);
}

Int16 CountItem(const Item& item, int most) {
  const double value = NumberItem(item);
  if (value < 0 || value > most || value != std::floor(value)) {
    throw NotADataFile{};
  }
  return static_cast<Int16>(value);
}

// #yyyy-mm-dd#, a day that exists.
Date DateItem(const Item& item) {
  if (item.kind != Item::Kind::Hashed) {
    throw NotADataFile{};
  }
  const std::string_view t = item.text;
  const std::size_t first = t.find('-');
  const std::size_t second = first == std::string_view::npos ? first : t.find('-', first + 1);
  if (first != 4 || second == std::string_view::npos) {
    throw NotADataFile{};
  }
  const std::string_view y = t.substr(0, first);
  const std::string_view m = t.substr(first + 1, second - first - 1);
  const std::string_view d = t.substr(second + 1);
  auto number = [](std::string_view part, std::size_t longest) {
    if (part.empty() || part.size() > longest) throw NotADataFile{};
    int value = 0;
    for (char ch : part) {
      if (!IsDigit(ch)) throw NotADataFile{};
      value = value * 10 + (ch - '0');
    }
    return value;
  };
  const auto date = DateFromCivil(number(y, 4), number(m, 2), number(d, 2));
  if (!date) {
    throw NotADataFile{};
  }
  return *date;
}

// A title is UTF-8, or else Windows-1252 as files made on older systems hold
// it; sets `shown` to it as UTF-8 and returns the bytes as they stand.
std::string TitleItem(const Item& item, std::string& shown) {
  if (item.kind != Item::Kind::Quoted) {
    throw NotADataFile{};
  }
  if (IsValidUtf8(item.text)) {
    shown = std::string(item.text);
  } else if (auto decoded = Windows1252ToUtf8(item.text)) {
    shown = std::move(*decoded);
  } else {
    throw NotADataFile{};
  }
  if (HasControlCharacter(shown) || CharacterCount(shown) > kTrendTitleLength) {
    throw NotADataFile{};
  }
  return std::string(item.text);
}

// --- Writing ---------------------------------------------------------------

struct CannotWrite {};

// The shortest decimal text that reads back as the same number, never in
// exponent form.
template <typename T>
std::string DecimalItem(T value) {
  if (!std::isfinite(value)) {
    throw CannotWrite{};
  }
  if (value == 0) {
    return "0";
  }
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc{}) {
    throw CannotWrite{};
  }
  return std::string(buffer, result.ptr);
}

// A number column: nothing for an empty cell, the number otherwise; a text
// is written only when it reads as a number as a whole.
std::string NumberColumnItem(const Cell& cell) {
  struct Visitor {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(Int16 v) const { return std::to_string(v); }
    std::string operator()(Single v) const { return DecimalItem(static_cast<double>(v)); }
    std::string operator()(Currency v) const { return DecimalText(v); }
    std::string operator()(Double v) const { return DecimalItem(v); }
    std::string operator()(Date) const { throw CannotWrite{}; }
    std::string operator()(const std::string& v) const {
      try {
        return DecimalItem(CellNumber(Cell{v}));
      } catch (const TypeMismatchError&) {
        throw CannotWrite{};
      }
    }
  };
  try {
    return std::visit(Visitor{}, cell);
  } catch (const std::runtime_error&) {
    throw CannotWrite{};
  }
}

// A record's date: the cell turned into text and read as a date, whatever it
// holds, so a date typed in the short date form is written as a date.
std::string DateColumnItem(const Cell& cell) {
  const auto date = ParseDate(CellText(cell));
  if (!date) {
    throw CannotWrite{};
  }
  const CivilDate civil = CivilFromDate(*date);
  if (civil.year < 100 || civil.year > 9999) {
    throw CannotWrite{};
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "#%04d-%02d-%02d#", civil.year, civil.month, civil.day);
  return buffer;
}

}  // namespace

std::optional<TrendFileContents> ParseTrendText(std::string_view text) {
  try {
    ItemReader items(text);
    TrendFileContents contents;
    contents.RecordCount = CountItem(items.Next(), kTrendRecordCapacity);
    contents.EarningsCount = CountItem(items.Next(), kTrendEarningsRows);
    contents.TitleBytes = TitleItem(items.Next(), contents.DatabaseTitle);
    const Item factor = items.Next();
    if (factor.kind != Item::Kind::Plain) {
      return std::nullopt;
    }
    contents.EarningsFactor = ParseDecimal<float>(factor.text);
    // The counts were checked against the capacities: the room is made once.
    contents.Earnings.reserve(static_cast<std::size_t>(contents.EarningsCount));
    contents.Records.reserve(static_cast<std::size_t>(contents.RecordCount));
    for (int i = 0; i < contents.EarningsCount; ++i) {
      auto& row = contents.Earnings.emplace_back();
      row[0] = NumberOrEmptyItem(items.Next());  // the year
      row[1] = NumberOrEmptyItem(items.Next());  // earnings per share
    }
    for (int i = 0; i < contents.RecordCount; ++i) {
      auto& record = contents.Records.emplace_back();
      record[0] = NumberOrEmptyItem(items.Next());  // the record number
      record[1] = DateItem(items.Next());
      record[2] = NumberItem(items.Next());
    }
    if (!items.AtEnd()) {
      return std::nullopt;  // more items than the counts announce
    }
    return contents;
  } catch (const NotADataFile&) {
    return std::nullopt;
  }
}

std::optional<TrendFileContents> ReadTrendFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    return std::nullopt;
  }
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > kTrendFileMaxBytes) {
    return std::nullopt;
  }
  const std::optional<std::string> text = ReadFileStart(path, static_cast<std::size_t>(size) + 1);
  if (!text || text->size() > size) {
    return std::nullopt;  // unreadable, or the file grew while it was read
  }
  return ParseTrendText(*text);
}

std::optional<std::string> TrendFileText(const SessionState& state) {
  if (state.RecordCount < 0 || state.RecordCount > kTrendRecordCapacity || state.EarningsCount < 0 ||
      state.EarningsCount > kTrendEarningsRows) {
    return std::nullopt;
  }
  // A title the user left as it was loaded goes back byte for byte.
  const std::string& title =
      state.DatabaseTitle == state.StoredTitleShown ? state.StoredTitleBytes : state.DatabaseTitle;
  try {
    std::string text;
    text += std::to_string(state.RecordCount) + "," + std::to_string(state.EarningsCount) + ",\"" + title + "\"," +
            DecimalItem(state.EarningsFactor) + "\r\n";
    for (int i = 1; i <= state.EarningsCount; ++i) {
      text += NumberColumnItem(state.EarningsTable(0, i)) + "," + NumberColumnItem(state.EarningsTable(1, i)) + "\r\n";
    }
    for (int r = 1; r <= state.RecordCount; ++r) {
      const std::string value = NumberColumnItem(state.WorkTable(2, r));
      if (value.empty()) {
        return std::nullopt;
      }
      text +=
          NumberColumnItem(state.WorkTable(0, r)) + "," + DateColumnItem(state.WorkTable(1, r)) + "," + value + "\r\n";
    }
    // Whatever is written must load again: a title with a quote or a line
    // break, for one, would not.
    if (!ParseTrendText(text)) {
      return std::nullopt;
    }
    return text;
  } catch (const CannotWrite&) {
    return std::nullopt;
  } catch (const IndexError&) {
    return std::nullopt;
  }
}

}  // namespace zephora
