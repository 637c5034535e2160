#include "trend/price_import.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/number_text.hpp"
#include "trend/averages.hpp"
#include "trend/sort_extract.hpp"
#include "trend/trend_file.hpp"

namespace zephora {
namespace {

// --- Text -------------------------------------------------------------------

bool IsValidUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    // Runs of plain ASCII, the usual case, eight bytes at a time.
    while (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      if ((word & 0x8080808080808080ULL) != 0) break;
      p += 8;
    }
    if (p >= end) break;
    const unsigned char lead = *p;
    if (lead < 0x80) {
      ++p;
      continue;
    }
    int length = 0;
    std::uint32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, lowest = 0x10000;
    } else {
      return false;
    }
    if (end - p < length) return false;
    std::uint32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    p += length;
  }
  return true;
}

// What one pass over a file's bytes finds: whether any is zero (a binary
// or UTF-16 file) and whether all are ASCII (then the text is valid UTF-8
// without a closer look). Sixteen bytes at a time are folded into their
// smallest byte and their bits together; the tail goes byte by byte, and no
// load reaches past the text.
struct ByteScan {
  bool zero = false;
  bool ascii = true;
};
ByteScan ScanBytes(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t at = 0;
  unsigned smallest = 0xFF;
  unsigned bits = 0;
#if defined(__SSE2__)
  __m128i lowest = _mm_set1_epi8(static_cast<char>(0xFF));
  __m128i all = _mm_setzero_si128();
  for (; size - at >= 32; at += 32) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at + 16));
    lowest = _mm_min_epu8(lowest, _mm_min_epu8(a, b));
    all = _mm_or_si128(all, _mm_or_si128(a, b));
  }
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(lowest, _mm_setzero_si128())) != 0) smallest = 0;
  bits = static_cast<unsigned>(_mm_movemask_epi8(all)) != 0 ? 0x80U : 0U;
#endif
  for (; at < size; ++at) {
    smallest = std::min<unsigned>(smallest, p[at]);
    bits |= p[at];
  }
  return ByteScan{smallest == 0, (bits & 0x80U) == 0};
}

// Windows-1252's characters 0x80 to 0x9F; the five it leaves undefined keep
// their own code.
constexpr std::uint16_t kWindows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

std::string Utf8FromWindows1252(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80) {
      out.push_back(ch);
    } else if (byte < 0xA0) {
      AppendUtf8(out, kWindows1252High[byte - 0x80]);
    } else {
      AppendUtf8(out, byte);
    }
  }
  return out;
}

bool IsLineEnd(char ch) { return ch == '\n' || ch == '\r'; }

// A blank inside or around a field: space, tab, and the no-break spaces some
// programs group thousands with (U+00A0, U+2009, U+202F in UTF-8).
std::size_t BlankLength(std::string_view text, std::size_t at) {
  const char ch = text[at];
  if (ch == ' ' || ch == '\t') return 1;
  if (ch == '\xC2' && at + 1 < text.size() && text[at + 1] == '\xA0') return 2;
  if (ch == '\xE2' && at + 2 < text.size() && text[at + 1] == '\x80' &&
      (text[at + 2] == '\xAF' || text[at + 2] == '\x89'))
    return 3;
  return 0;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty()) {
    const std::size_t n = BlankLength(text, 0);
    if (n == 0) break;
    text.remove_prefix(n);
  }
  while (!text.empty()) {
    const char last = text.back();
    if (last == ' ' || last == '\t') {
      text.remove_suffix(1);
    } else if (text.size() >= 2 && text.substr(text.size() - 2) == "\xC2\xA0") {
      text.remove_suffix(2);
    } else if (text.size() >= 3 &&
               (text.substr(text.size() - 3) == "\xE2\x80\xAF" || text.substr(text.size() - 3) == "\xE2\x80\x89")) {
      text.remove_suffix(3);
    } else {
      break;
    }
  }
  return text;
}

// TrimBlanks, with a field that starts and ends in a visible ASCII character
// (the usual case) passed straight through.
inline std::string_view TrimmedField(std::string_view text) {
  const auto visible = [](char ch) { return ch > ' ' && ch < '\x7F'; };
  if (!text.empty() && visible(text.front()) && visible(text.back())) return text;
  return TrimBlanks(text);
}

bool IsBlankRecord(const std::vector<std::string_view>& fields) {
  return std::all_of(fields.begin(), fields.end(), [](std::string_view f) { return TrimBlanks(f).empty(); });
}

// Reads the records of a separated text one after the other. A quoted field
// runs to its closing quote, line ends included; a doubled quote inside is
// one quote. Fields are views into the text, or into a string of their own for a field
// whose doubled quotes were undone; each such field keeps its own string in
// a deque, which never moves the strings it holds.
class RecordReader {
 public:
  RecordReader(std::string_view text, char separator) : text_(text), separator_(separator) {}

  // Reading goes on from `pos` (the header's first character).
  void SkipTo(std::size_t pos) { pos_ = pos; }
  std::size_t Position() const { return pos_; }

  // The next record's fields; false at the end of the text. With `wanted`
  // above 0 only that many fields are taken; the rest of the line is passed
  // over, and RestHasText() says whether it held anything but separators
  // and blanks.
  bool Next(std::vector<std::string_view>& fields, std::size_t wanted = 0) {
    fields.clear();
    restHasText_ = false;
    if (pos_ >= text_.size()) return false;
    while (true) {
      fields.push_back(Field());
      if (pos_ >= text_.size()) return true;
      const char ch = text_[pos_];
      if (ch == separator_) {
        ++pos_;
        if (pos_ >= text_.size()) {
          fields.emplace_back();
          return true;
        }
        if (fields.size() == wanted && SkipRestOfLine(fields)) return true;
        continue;
      }
      // A line end.
      ++pos_;
      if (ch == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
      return true;
    }
  }

  bool RestHasText() const { return restHasText_; }

 private:
  bool EndsField(char ch) const { return ch == separator_ || IsLineEnd(ch); }

  // Passes over the rest of a line that holds no quote and ends in LF or
  // CR LF, the usual case, at the speed of a memory search; false (nothing
  // passed) for any other line, which is then read field by field.
  bool SkipRestOfLine(const std::vector<std::string_view>& fields) {
    const char* begin = text_.data() + pos_;
    const std::size_t left = text_.size() - pos_;
    const auto* lineFeed = static_cast<const char*>(std::memchr(begin, '\n', left));
    std::size_t length = lineFeed == nullptr ? left : static_cast<std::size_t>(lineFeed - begin);
    std::size_t content = length;
    if (content > 0 && begin[content - 1] == '\r') --content;
    if (std::memchr(begin, '"', content) != nullptr || std::memchr(begin, '\r', content) != nullptr) return false;
    if (IsBlankRecord(fields)) {
      for (std::size_t i = 0; i < content && !restHasText_; ++i) {
        restHasText_ = begin[i] != separator_ && begin[i] != ' ' && begin[i] != '\t';
      }
    } else {
      restHasText_ = content > 0;
    }
    pos_ += lineFeed == nullptr ? left : length + 1;
    return true;
  }

  std::string_view Field() {
    // Blanks before an opening quote still make it a quoted field.
    std::size_t start = pos_;
    std::size_t probe = pos_;
    while (probe < text_.size() && (text_[probe] == ' ' || (text_[probe] == '\t' && separator_ != '\t'))) ++probe;
    if (probe < text_.size() && text_[probe] == '"') {
      pos_ = probe + 1;
      return QuotedField();
    }
    while (pos_ < text_.size() && !EndsField(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  std::string_view QuotedField() {
    const std::size_t start = pos_;
    bool doubled = false;
    std::string undone;
    std::size_t copiedFrom = start;
    std::size_t end = 0;
    while (true) {
      const std::size_t quote = text_.find('"', pos_);
      if (quote == std::string_view::npos) {
        // No closing quote: the field runs to the end of the text.
        pos_ = text_.size();
        end = pos_;
        break;
      }
      if (quote + 1 < text_.size() && text_[quote + 1] == '"') {
        // A doubled quote: the text so far and one quote are kept.
        doubled = true;
        undone.append(text_.substr(copiedFrom, quote + 1 - copiedFrom));
        copiedFrom = quote + 2;
        pos_ = quote + 2;
        continue;
      }
      pos_ = quote + 1;
      end = quote;
      break;
    }
    std::string_view field = text_.substr(start, end - start);
    if (doubled) {
      undone.append(text_.substr(copiedFrom, end - copiedFrom));
      field = undone_.emplace_back(std::move(undone));
    }
    // Anything between the closing quote and the field's end is not part of it.
    while (pos_ < text_.size() && !EndsField(text_[pos_])) ++pos_;
    return field;
  }

  std::string_view text_;
  char separator_;
  std::size_t pos_ = 0;
  std::deque<std::string> undone_;
  bool restHasText_ = false;
};

// A line without quotes, the usual case, read at the speed of a vector
// compare: the fields at `dateAt` and `priceAt` (empty when the line has
// fewer) and where the next line starts. The line ends at its first LF or
// CR (a CR LF is one line end), as the record reader ends it. False, with
// nothing read, for a line that holds a quote, which the record reader
// then reads.
bool ReadPlainLine(std::string_view text, std::size_t pos, char separator, std::size_t dateAt, std::size_t priceAt,
                   std::string_view& date, std::string_view& price, std::size_t& next) {
  const char* const base = text.data();
  const std::size_t size = text.size();
  date = {};
  price = {};
  std::size_t field = 0;
  std::size_t fieldStart = pos;
  const auto endField = [&](std::size_t end) {
    if (field == dateAt) date = std::string_view(base + fieldStart, end - fieldStart);
    if (field == priceAt) price = std::string_view(base + fieldStart, end - fieldStart);
    ++field;
    fieldStart = end + 1;
  };
  std::size_t at = pos;
  std::size_t lineEnd = size;
#if defined(__SSE2__)
  const __m128i separators = _mm_set1_epi8(separator);
  const __m128i lineFeeds = _mm_set1_epi8('\n');
  const __m128i returns = _mm_set1_epi8('\r');
  const __m128i quotes = _mm_set1_epi8('"');
  for (; size - at >= 16; at += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at));
    auto seps = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, separators)));
    const auto stops = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, lineFeeds), _mm_cmpeq_epi8(chunk, returns)),
                                       _mm_cmpeq_epi8(chunk, quotes))));
    if (stops != 0) seps &= (stops & (0U - stops)) - 1;  // the separators before the first stop
    while (seps != 0) {
      endField(at + static_cast<std::size_t>(__builtin_ctz(seps)));
      seps &= seps - 1;
    }
    if (stops != 0) {
      lineEnd = at + static_cast<std::size_t>(__builtin_ctz(stops));
      break;
    }
  }
  if (lineEnd == size)
#endif
  {
    for (; at < size; ++at) {
      const char ch = base[at];
      if (ch == separator) {
        endField(at);
      } else if (ch == '\n' || ch == '\r' || ch == '"') {
        lineEnd = at;
        break;
      }
    }
  }
  if (lineEnd < size && base[lineEnd] == '"') return false;
  endField(lineEnd);
  next = lineEnd;
  if (next < size) next += base[next] == '\r' && next + 1 < size && base[next + 1] == '\n' ? 2 : 1;
  return true;
}

// The separator: the first of comma, semicolon and tab found in the header
// line outside quotes; a comma when there is none.
char HeaderSeparator(std::string_view text, std::size_t from) {
  bool quoted = false;
  bool comma = false;
  bool semicolon = false;
  bool tab = false;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '"') {
      quoted = !quoted;
    } else if (!quoted) {
      if (IsLineEnd(ch)) break;
      comma = comma || ch == ',';
      semicolon = semicolon || ch == ';';
      tab = tab || ch == '\t';
    }
  }
  if (comma) return ',';
  if (semicolon) return ';';
  if (tab) return '\t';
  return ',';
}

// A column's name as it is compared: lower case, without blanks and angle brackets.
std::string ColumnKey(std::string_view name) {
  std::string key;
  for (std::size_t i = 0; i < name.size();) {
    if (const std::size_t blank = BlankLength(name, i); blank > 0) {
      i += blank;
      continue;
    }
    const char ch = name[i++];
    if (ch == '<' || ch == '>') continue;
    key.push_back(ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch);
  }
  return key;
}

int FindColumn(const std::vector<std::string>& keys, std::string_view key) {
  const auto found = std::find(keys.begin(), keys.end(), key);
  return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

// --- Dates and prices -------------------------------------------------------

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Digits from `at`: their value and count (at most 9 read).
struct Digits {
  int value = 0;
  std::size_t count = 0;
};
Digits ReadDigits(std::string_view text, std::size_t& at) {
  Digits digits;
  while (at < text.size() && IsDigit(text[at])) {
    if (digits.count < 9) digits.value = digits.value * 10 + (text[at] - '0');
    ++digits.count;
    ++at;
  }
  return digits;
}

std::int32_t FloorDiv(std::int32_t a, std::int32_t b) {
  std::int32_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// The week a date belongs to, counting Monday-to-Sunday weeks; 1 January
// 1900 (day 2) was a Monday.
std::int32_t WeekOf(Date date) { return FloorDiv(date.serial - 2, 7); }

// Does this price text write its decimals after a comma (1.234,56 or 12,5)?
bool HasDecimalComma(std::string_view price) {
  const std::size_t comma = price.rfind(',');
  if (comma == std::string_view::npos) return false;
  const std::size_t point = price.rfind('.');
  return point == std::string_view::npos || comma > point;
}

bool IsCurrencyByte(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  return byte >= 0x80 || ch == '$' || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

std::string GroupThousands(int number) {
  std::string digits = std::to_string(number);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

std::string Counted(int number, const char* one, const char* many) {
  return GroupThousands(number) + " " + (number == 1 ? one : many);
}

// Whole cents over 100: the double nearest the decimal figure, as reading
// the typed text gives (both operands are exact, the division is rounded once).
inline double DollarsFromCents(std::int64_t cents) { return static_cast<double>(cents) / 100.0; }

std::optional<std::int64_t> ReadPriceCents(std::string_view text, bool decimalComma);

struct DatedRow {
  Date date;
  std::string_view price;
};

// A kept row's price in whole cents: the division that makes it a double is
// done only for the rows that end as their week's close.
struct DatedPrice {
  Date date;
  std::int64_t cents;
};

// A figure of digits and marks alone, the usual case, read as
// ReadPriceCents reads it; false for any other text, which is left to it.
inline bool ReadBareFigure(std::string_view text, bool decimalComma, std::int64_t& value) {
  if (text.empty() || !IsDigit(text.front()) || !IsDigit(text.back())) return false;
  const char decimalMark = decimalComma ? ',' : '.';
  const char groupMark = decimalComma ? '.' : ',';
  // Digits, then perhaps the mark and more digits, the most usual figure:
  // the whole part read, two places taken after the mark, and the rest only
  // checked for digits, with one branch a character at most.
  const char* at = text.data();
  const char* const end = at + text.size();
  const char* const wholeEnd = text.size() > 14 ? at + 14 : end;  // more than 13 digits are left to the loop below
  std::int64_t whole = 0;
  while (at < wholeEnd && IsDigit(*at)) whole = whole * 10 + (*at++ - '0');
  if (at - text.data() <= 13) {
    if (at == end) {
      value = whole * 100;
      return true;
    }
    if (*at == decimalMark) {
      ++at;  // a digit ends the text, so one follows the mark
      unsigned notDigit = 0;
      for (const char* rest = at; rest < end; ++rest) notDigit |= static_cast<unsigned>(*rest - '0') > 9 ? 1U : 0U;
      if (notDigit == 0) {
        value = whole * 100 + (at[0] - '0') * 10 + (end - at >= 2 ? at[1] - '0' : 0);
        return true;
      }
    }
  }
  whole = 0;
  int wholeDigits = 0;
  std::int64_t cents = 0;
  int fractionDigits = 0;
  bool afterMark = false;
  for (const char ch : text) {
    if (IsDigit(ch)) {
      if (!afterMark) {
        if (whole != 0 || ch != '0') {
          if (++wholeDigits > 13) return false;
          whole = whole * 10 + (ch - '0');
        }
      } else if (fractionDigits < 2) {
        cents = cents * 10 + (ch - '0');
        ++fractionDigits;
      }
    } else if (ch == decimalMark && !afterMark) {
      afterMark = true;
    } else if (ch != groupMark) {
      return false;
    }
  }
  for (; fractionDigits < 2; ++fractionDigits) cents *= 10;
  value = whole * 100 + cents;
  return true;
}

// The rows' dates. The usual yyyy-mm-dd is worked out from its month's
// first day, which the rows of one month share; any other form is read as
// ReadPriceDate reads it.
class RowDates {
 public:
  explicit RowDates(PriceDateOrder order) : order_(order) {}

  // False when the text is not a date. (The date is not returned as an
  // optional: written and read back in pieces through memory, that stalled
  // the processor on every row.)
  bool Read(std::string_view text, Date& date) {
    if (text.size() < 10 || text[4] != '-' || text[7] != '-' ||
        (text.size() > 10 && text[10] != ' ' && text[10] != 'T' && text[10] != 't' && text[10] != '\t')) {
      return Other(text, date);
    }
    // The eight digits checked together, one branch for all: a loop over
    // their places kept the places in memory and read them back each row.
    const auto digit = [&text](std::size_t at) { return text[at] - '0'; };
    const auto notDigit = [&digit](std::size_t at) { return static_cast<unsigned>(digit(at)) > 9 ? 1U : 0U; };
    if ((notDigit(0) | notDigit(1) | notDigit(2) | notDigit(3) | notDigit(5) | notDigit(6) | notDigit(8) |
         notDigit(9)) != 0) {
      return Other(text, date);
    }
    const int year = digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3);
    const int month = digit(5) * 10 + digit(6);
    const int day = digit(8) * 10 + digit(9);
    if (year != year_ || month != month_) {
      const std::optional<Date> first = DateFromCivil(year, month, 1);
      if (!first) return false;  // no such year or month
      year_ = year;
      month_ = month;
      first_ = *first;
      constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
      days_ = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    }
    if (day < 1 || day > days_) return false;
    date = Date{first_.serial + day - 1};
    return true;
  }

 private:
  bool Other(std::string_view text, Date& date) const {
    const std::optional<Date> read = ReadPriceDate(text, order_);
    if (read) date = *read;
    return read.has_value();
  }

  PriceDateOrder order_;
  int year_ = 0;
  int month_ = 0;
  Date first_{};
  int days_ = 0;
};

// The kept rows reduced to one a week as they come. A row of the same week
// as the row before it leaves only the one of the later date (on equal
// dates the later line): the other can never be its week's latest. In a
// file in date order, either way round, that leaves one row a week, and
// only a file out of order is sorted.
class WeekCloses {
 public:
  void Add(Date date, std::int64_t cents) {
    const std::int32_t week = WeekOf(date);
    if (!kept_.empty() && week == lastWeek_) {
      if (!(date < kept_.back().date)) kept_.back() = DatedPrice{date, cents};
      return;
    }
    kept_.push_back(DatedPrice{date, cents});
    lastWeek_ = week;
  }

  // Oldest first, one a week: its latest row.
  std::vector<PriceWeek> Weeks() {
    const auto byDate = [](const DatedPrice& a, const DatedPrice& b) { return a.date < b.date; };
    const auto latestFirst = [](const DatedPrice& a, const DatedPrice& b) { return b.date < a.date; };
    if (std::is_sorted(kept_.begin(), kept_.end(), latestFirst)) {
      // Latest first, one row a week (rows of one week follow each other).
      std::reverse(kept_.begin(), kept_.end());
    } else if (!std::is_sorted(kept_.begin(), kept_.end(), byDate)) {
      // Rows of one date stay in the file's order, so the later line comes last.
      std::stable_sort(kept_.begin(), kept_.end(), byDate);
    }
    std::vector<PriceWeek> weeks;
    weeks.reserve(kept_.size());
    for (std::size_t i = 0; i < kept_.size(); ++i) {
      const bool lastOfWeek = i + 1 == kept_.size() || WeekOf(kept_[i + 1].date) != WeekOf(kept_[i].date);
      if (lastOfWeek) weeks.push_back(PriceWeek{kept_[i].date, DollarsFromCents(kept_[i].cents)});
    }
    return weeks;
  }

 private:
  std::vector<DatedPrice> kept_;
  std::int32_t lastWeek_ = 0;
};

}  // namespace

PriceDateOrder DefaultPriceDateOrder() {
  return GetShortDateForm().order == DateOrder::DayMonthYear ? PriceDateOrder::DayMonth : PriceDateOrder::MonthDay;
}

std::optional<Date> ReadPriceDate(std::string_view text, PriceDateOrder order) {
  text = TrimBlanks(text);
  std::size_t at = 0;
  const Digits first = ReadDigits(text, at);
  if (first.count == 0) return std::nullopt;
  // A time after the date ("2024-01-05 16:00:00", "2024-01-05T16:00:00Z") is ignored.
  const auto endsDate = [&text](std::size_t i) {
    return i == text.size() || text[i] == ' ' || text[i] == 'T' || text[i] == 't' || text[i] == '\t';
  };
  if (endsDate(at)) {
    if (first.count != 8) return std::nullopt;  // yyyymmdd
    return DateFromCivil(first.value / 10000, first.value / 100 % 100, first.value % 100);
  }
  const char separator = text[at];
  if (separator != '-' && separator != '/' && separator != '.') return std::nullopt;
  ++at;
  const Digits second = ReadDigits(text, at);
  if (second.count == 0 || second.count > 2 || at >= text.size() || text[at] != separator) return std::nullopt;
  ++at;
  const Digits third = ReadDigits(text, at);
  if (third.count == 0 || !endsDate(at)) return std::nullopt;
  if (first.count == 4) {  // yyyy-mm-dd, yyyy/mm/dd
    if (third.count > 2) return std::nullopt;
    return DateFromCivil(first.value, second.value, third.value);
  }
  if (first.count > 2 || third.count > 4) return std::nullopt;
  const int year = YearFromDigits(third.value, third.count);
  if (separator == '.' || order == PriceDateOrder::DayMonth) {  // dd.mm.yyyy, d/m/yyyy
    return DateFromCivil(year, second.value, first.value);
  }
  return DateFromCivil(year, first.value, second.value);
}

std::optional<double> ReadPriceValue(std::string_view text, bool decimalComma) {
  const std::optional<std::int64_t> cents = ReadPriceCents(text, decimalComma);
  if (!cents) return std::nullopt;
  return DollarsFromCents(*cents);
}

namespace {

// A price in whole cents, cut two places after the decimal mark; nothing
// for a text that is not a price.
std::optional<std::int64_t> ReadPriceCents(std::string_view text, bool decimalComma) {
  bool negative = false;
  // A figure that starts and ends with a digit, the usual case, has nothing around it to pass over.
  if (text.empty() || !IsDigit(text.front()) || !IsDigit(text.back())) {
    text = TrimBlanks(text);
    // A currency symbol or code before or after the figure, with blanks.
    while (!text.empty() && (IsCurrencyByte(text.front()) || BlankLength(text, 0) > 0)) text.remove_prefix(1);
    while (!text.empty() && (IsCurrencyByte(text.back()) || text.back() == ' ' || text.back() == '\t')) {
      text.remove_suffix(1);
    }
    text = TrimBlanks(text);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
      negative = text.front() == '-';
      text.remove_prefix(1);
    }
  }
  const char decimalMark = decimalComma ? ',' : '.';
  const char groupMark = decimalComma ? '.' : ',';
  std::int64_t whole = 0;
  int wholeDigits = 0;
  int fractionDigits = 0;
  std::int64_t cents = 0;
  bool afterMark = false;
  bool anyDigit = false;
  for (std::size_t i = 0; i < text.size();) {
    const char ch = text[i];
    if (IsDigit(ch)) {
      anyDigit = true;
      if (!afterMark) {
        if (whole != 0 || ch != '0') {
          if (++wholeDigits > 13) return std::nullopt;  // beyond any price
          whole = whole * 10 + (ch - '0');
        }
      } else if (fractionDigits < 2) {  // cut two places after the mark, never rounded
        cents = cents * 10 + (ch - '0');
        ++fractionDigits;
      }
      ++i;
    } else if (ch == decimalMark) {
      if (afterMark) return std::nullopt;
      afterMark = true;
      ++i;
    } else if (ch == groupMark) {
      ++i;
    } else if (const std::size_t blank = BlankLength(text, i); blank > 0) {
      i += blank;
    } else {
      return std::nullopt;
    }
  }
  if (!anyDigit) return std::nullopt;
  while (fractionDigits < 2) {
    cents *= 10;
    ++fractionDigits;
  }
  const std::int64_t value = whole * 100 + cents;
  return negative ? -value : value;
}

}  // namespace

PriceFileReading ReadPriceText(std::string_view bytes, const PriceImportChoices& choices) {
  PriceFileReading reading;
  const ByteScan scan = ScanBytes(bytes);
  if (scan.zero) {
    reading.refusal = kPriceFileNotText;
    return reading;
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::string converted;
  std::string_view text = bytes;
  if (!scan.ascii && !IsValidUtf8(bytes)) {
    converted = Utf8FromWindows1252(bytes);
    text = converted;
  }

  // The header: the first line that is not blank.
  std::size_t headerStart = 0;
  while (headerStart < text.size()) {
    std::size_t lineEnd = headerStart;
    while (lineEnd < text.size() && !IsLineEnd(text[lineEnd])) ++lineEnd;
    if (!TrimBlanks(text.substr(headerStart, lineEnd - headerStart)).empty()) break;
    headerStart = lineEnd + 1;
  }
  if (headerStart >= text.size()) {
    reading.refusal = kPriceFileEmpty;  // nothing but blanks and line ends, if anything
    return reading;
  }
  reading.separator = HeaderSeparator(text, headerStart);
  RecordReader records(text, reading.separator);
  records.SkipTo(headerStart);
  std::vector<std::string_view> fields;
  records.Next(fields);
  std::vector<std::string> keys;
  for (std::string_view name : fields) {
    reading.columns.emplace_back(TrimBlanks(name));
    keys.push_back(ColumnKey(name));
  }
  const int columnCount = static_cast<int>(keys.size());

  // Both columns are looked for before a refusal, so that the dialog shows
  // the one found when only the other is left to choose. The first refusal
  // is the one given.
  const auto refuse = [&reading](std::string why) {
    if (reading.refusal.empty()) reading.refusal = std::move(why);
  };
  const auto choose = [&](int index, const std::string& name, std::initializer_list<std::string_view> defaults,
                          const char* missing) -> int {
    if (index >= 0 && index < columnCount) return index;
    if (!name.empty()) {
      const int found = FindColumn(keys, ColumnKey(name));
      if (found < 0) refuse("The file has no column named " + name + ".");
      return found;
    }
    for (std::string_view key : defaults) {
      if (const int found = FindColumn(keys, key); found >= 0) return found;
    }
    refuse(missing);
    reading.columnToChoose = true;
    return -1;
  };
  reading.dateColumn = choose(choices.dateColumnIndex, choices.dateColumnName, {"date"}, kPriceFileNoDateColumn);
  reading.priceColumn = choose(choices.priceColumnIndex, choices.priceColumnName,
                               {"close", "price", "last", "value", "adjclose"}, kPriceFileNoPriceColumn);
  if (!reading.Readable()) return reading;

  const auto dateAt = static_cast<std::size_t>(reading.dateColumn);
  const auto priceAt = static_cast<std::size_t>(reading.priceColumn);
  const bool commaMayBeDecimal = reading.separator == ';' || reading.separator == '\t';
  bool decimalComma = false;
  // With a comma separating the fields the point is the decimal mark and
  // each row's price is read at once; otherwise the mark is known only when
  // every row has been seen, and the prices wait as views into the text.
  std::vector<DatedRow> dated;
  WeekCloses closes;
  RowDates dates(choices.dateOrder);
  const auto keep = [&](Date date, std::string_view priceText) {
    std::int64_t value = 0;
    if (!ReadBareFigure(priceText, decimalComma, value)) value = ReadPriceCents(priceText, decimalComma).value_or(0);
    if (value > 0) {
      closes.Add(date, value);
    } else {
      ++reading.skippedRows;
    }
  };
  const std::size_t wanted = std::max(dateAt, priceAt) + 1;
  std::size_t pos = records.Position();
  while (pos < text.size()) {
    std::string_view dateText;
    std::string_view priceText;
    std::size_t next = 0;
    if (ReadPlainLine(text, pos, reading.separator, dateAt, priceAt, dateText, priceText, next) &&
        !(dateText = TrimmedField(dateText)).empty()) {
      pos = next;
      priceText = TrimmedField(priceText);
    } else {
      // A quoted field, or a line that may be blank: the record reader decides.
      records.SkipTo(pos);
      records.Next(fields, wanted);
      pos = records.Position();
      if (!records.RestHasText() && IsBlankRecord(fields)) continue;
      dateText = dateAt < fields.size() ? TrimBlanks(fields[dateAt]) : std::string_view{};
      priceText = priceAt < fields.size() ? TrimBlanks(fields[priceAt]) : std::string_view{};
    }
    ++reading.priceRows;
    if (reading.firstRows.size() < static_cast<std::size_t>(kPricePreviewRows)) {
      reading.firstRows.emplace_back(std::string(dateText), std::string(priceText));
    }
    if (commaMayBeDecimal && !decimalComma) decimalComma = HasDecimalComma(priceText);
    Date date;
    if (!dates.Read(dateText, date)) {
      ++reading.skippedRows;
    } else if (!commaMayBeDecimal) {
      keep(date, priceText);
    } else {
      dated.push_back(DatedRow{date, priceText});
    }
  }
  reading.decimalComma = decimalComma;
  for (const DatedRow& row : dated) keep(row.date, row.price);
  reading.weeks = closes.Weeks();
  if (reading.weeks.empty()) reading.refusal = kPriceFileNoReadableRow;
  return reading;
}

PriceFileBytes ReadPriceFileBytes(const std::filesystem::path& path) {
  PriceFileBytes file;
  // Opened without waiting (a FIFO would hold the open) and checked through
  // the open file itself: only a regular file is read, and only as much as
  // it holds.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    file.refusal = kPriceFileCannotOpen;
    return file;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    file.refusal = kPriceFileCannotOpen;
  } else if (static_cast<std::uint64_t>(info.st_size) > kPriceFileMaxBytes) {
    file.refusal = kPriceFileTooLarge;
  } else {
    // One byte more than the size, to notice a file that grew meanwhile.
    file.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t have = 0;
    while (have < file.bytes.size()) {
      const ssize_t got = ::read(fd, file.bytes.data() + have, file.bytes.size() - have);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        file.refusal = kPriceFileCannotOpen;
        break;
      }
      if (got == 0) break;
      have += static_cast<std::size_t>(got);
    }
    if (file.refusal.empty() && have > static_cast<std::size_t>(info.st_size)) {
      file.refusal = "The file changed while it was read.";
    }
    file.bytes.resize(file.refusal.empty() ? have : 0);
  }
  ::close(fd);
  return file;
}

PriceFileReading ReadPriceFile(const std::filesystem::path& path, const PriceImportChoices& choices) {
  const PriceFileBytes file = ReadPriceFileBytes(path);
  if (!file.refusal.empty()) {
    PriceFileReading reading;
    reading.refusal = file.refusal;
    return reading;
  }
  return ReadPriceText(file.bytes, choices);
}

PriceMergeOutcome PlanPriceMerge(const SessionState& state, const PriceFileReading& reading, PriceMerge merge) {
  PriceMergeOutcome outcome;
  PriceMergePlan plan;
  plan.fileWeeks = static_cast<int>(reading.weeks.size());
  plan.priceRows = reading.priceRows;
  plan.skippedRows = reading.skippedRows;
  // The database's records by their dates, and the weeks they hold.
  struct Held {
    Date when;
    int row;
  };
  std::vector<Held> held;
  std::vector<std::int32_t> heldWeeks;
  if (merge == PriceMerge::AddMissingWeeks) {
    held.reserve(static_cast<std::size_t>(std::max<int>(state.RecordCount, 0)));
    heldWeeks.reserve(held.capacity());
    for (int r = 1; r <= state.RecordCount; ++r) {
      std::optional<Date> date;
      try {
        // A date value reads back as itself; a typed text is read as every operation reads it.
        const Cell& cell = state.WorkTable(1, r);
        bool usualDate = false;
        if (const Date* value = std::get_if<Date>(&cell)) {
          const int year = CivilFromDate(*value).year;
          usualDate = year >= 100 && year <= 9999;
        }
        date = usualDate ? std::optional<Date>(std::get<Date>(cell)) : RecordDate(state, r);
      } catch (const IndexError&) {
      }
      if (!date) {
        outcome.message = Message{"Record " + std::to_string(r) +
                                      " has a date that cannot be read. Correct it, or replace the records, "
                                      "before adding prices.",
                                  "Import"};
        return outcome;
      }
      held.push_back(Held{*date, r});
      heldWeeks.push_back(WeekOf(*date));
    }
    std::sort(heldWeeks.begin(), heldWeeks.end());
  }
  // The file's weeks the database does not hold, oldest first as the file gives them.
  std::vector<const PriceWeek*> added;
  added.reserve(reading.weeks.size());
  auto heldWeek = heldWeeks.begin();
  for (const PriceWeek& week : reading.weeks) {
    const std::int32_t number = WeekOf(week.date);
    while (heldWeek != heldWeeks.end() && *heldWeek < number) ++heldWeek;
    if (heldWeek != heldWeeks.end() && *heldWeek == number) {
      ++plan.heldWeeks;
    } else {
      added.push_back(&week);
    }
  }
  // Latest first, as the sort leaves them; the records the database held come
  // before imported ones of the same date, and keep their order among
  // themselves. Both lists are in order already, so they are merged, and
  // only as far as the capacity.
  const auto latestFirst = [](const Held& a, const Held& b) { return a.when > b.when; };
  if (!std::is_sorted(held.begin(), held.end(), latestFirst)) {
    std::stable_sort(held.begin(), held.end(), latestFirst);
  }
  const std::size_t total = held.size() + added.size();
  const std::size_t kept = std::min<std::size_t>(total, kTrendRecordCapacity);
  plan.leftOut = static_cast<int>(total - kept);
  std::vector<MergedRecord> records;
  records.reserve(kept);
  auto nextHeld = held.begin();
  auto nextAdded = added.rbegin();
  while (records.size() < kept) {
    if (nextAdded == added.rend() || (nextHeld != held.end() && !(nextHeld->when < (*nextAdded)->date))) {
      records.push_back(
          MergedRecord{state.WorkTable(1, nextHeld->row), state.WorkTable(2, nextHeld->row), nextHeld->when});
      ++nextHeld;
    } else {
      const PriceWeek& week = **nextAdded;
      records.push_back(MergedRecord{Cell{std::in_place_type<Date>, week.date},
                                     Cell{std::in_place_type<Double>, week.value}, week.date});
      ++nextAdded;
    }
  }
  plan.records = std::move(records);
  outcome.plan = std::move(plan);
  return outcome;
}

std::string PriceImportSummary(const PriceMergePlan& plan) {
  std::string text =
      Counted(plan.fileWeeks, "week", "weeks") + " from " + Counted(plan.priceRows, "price row", "price rows");
  if (plan.skippedRows > 0) text += "; " + Counted(plan.skippedRows, "row skipped", "rows skipped");
  if (plan.heldWeeks > 0) {
    text += "; " + Counted(plan.heldWeeks, "week already in the database", "weeks already in the database");
  }
  if (plan.leftOut > 0) text += "; " + Counted(plan.leftOut, "older week left out", "older weeks left out");
  text += ": the database holds " + Counted(static_cast<int>(plan.records.size()), "record", "records");
  return text;
}

void StorePriceMerge(SessionState& state, const PriceMergePlan& plan, const std::string& titleIfNone) {
  const int count = static_cast<int>(plan.records.size());
  if (!state.WorkTable.IsDimensioned() || state.WorkTable.UpperRow() < kTrendRecordCapacity) {
    state.WorkTable.Dimension(2, kTrendRecordCapacity);
  }
  const int previous = std::min<int>(state.RecordCount, state.WorkTable.UpperRow());
  for (int r = 1; r <= count; ++r) {
    const MergedRecord& record = plan.records[static_cast<std::size_t>(r - 1)];
    state.WorkTable(0, r) = static_cast<Int16>(r);
    state.WorkTable(1, r) = record.date;
    state.WorkTable(2, r) = record.value;
  }
  for (int r = count + 1; r <= previous; ++r) {
    for (int column = 0; column <= 2; ++column) state.WorkTable(column, r) = Cell{};
  }
  state.RecordCount = static_cast<Int16>(count);
  if (state.DatabaseTitle.empty()) state.DatabaseTitle = titleIfNone;
  state.DatabaseChanged = 1;
  // The averages were worked out from the records that were there.
  state.SummaryLines.Dimension(3);
  ClearAverages(state);
}

CalcOutcome ImportPrices(SessionState& state, const PriceFileReading& reading, PriceMerge merge,
                         const std::string& titleIfNone) {
  if (!reading.Readable()) return CalcOutcome::Failed(Message{reading.refusal, "Import"});
  const PriceMergeOutcome planned = PlanPriceMerge(state, reading, merge);
  if (!planned.plan) return CalcOutcome::Failed(*planned.message);
  StorePriceMerge(state, *planned.plan, titleIfNone);
  return CalcOutcome{true, {Message{PriceImportSummary(*planned.plan), "Import"}}};
}

std::string TitleFromPriceFileName(const std::filesystem::path& path) {
  std::string stem = path.stem().string();
  if (!IsValidUtf8(stem)) stem = Utf8FromWindows1252(stem);
  std::erase(stem, '"');
  return FirstCharacters(stem, kTrendTitleLength);
}

}  // namespace zephora
