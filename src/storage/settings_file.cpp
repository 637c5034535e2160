#include "storage/settings_file.hpp"

#include <optional>
#include <string>

#include "base/number_text.hpp"
#include "base/plain_text.hpp"
#include "storage/atomic_file.hpp"
#include "storage/read_file.hpp"

namespace zephora {
namespace {

// A settings file is a few dozen bytes; reading stops after this much, so a
// huge or endless file cannot hold up the start.
constexpr std::size_t kReadLimit = 64 * 1024;

constexpr int kSymbolLength = 2;
constexpr int kNameLength = 97;

// Reads comma-separated items the way the file was written: a quoted item is
// the text between the quotes, an unquoted one runs to the next comma or line
// end with blanks around it removed. Line ends separate items too.
class ItemReader {
 public:
  explicit ItemReader(std::string text) : text_(std::move(text)) {}

  std::optional<std::string> Next() {
    SkipBlanks();
    if (position_ >= text_.size()) {
      return std::nullopt;
    }
    std::string item;
    if (text_[position_] == '"') {
      const auto close = text_.find('"', position_ + 1);
      if (close == std::string::npos) {
        return std::nullopt;  // an unterminated quote holds no item
      }
      item = text_.substr(position_ + 1, close - position_ - 1);
      position_ = close + 1;
      // Whatever stands between the closing quote and the separator is dropped.
      while (position_ < text_.size() && !IsSeparator(text_[position_])) {
        ++position_;
      }
    } else {
      const std::size_t start = position_;
      while (position_ < text_.size() && !IsSeparator(text_[position_])) {
        ++position_;
      }
      item = text_.substr(start, position_ - start);
      while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) {
        item.pop_back();
      }
    }
    SkipSeparator();
    return item;
  }

 private:
  static bool IsSeparator(char ch) { return ch == ',' || ch == '\r' || ch == '\n'; }

  void SkipBlanks() {
    while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) {
      ++position_;
    }
  }

  void SkipSeparator() {
    if (position_ >= text_.size()) {
      return;
    }
    if (text_[position_] == '\r') {
      ++position_;
      if (position_ < text_.size() && text_[position_] == '\n') {
        ++position_;
      }
    } else {
      ++position_;
    }
  }

  std::string text_;
  std::size_t position_ = 0;
};

// A text item must be readable text: valid UTF-8 without control characters
// and without a double quote, which the fields refuse and the file cannot
// hold inside a quoted item. Anything else is damage, and reading stops there.
bool IsReadableText(const std::string& text) {
  return text.find('"') == std::string::npos && IsValidUtf8(text) && !HasControlCharacter(text);
}

std::optional<Int16> ReadFontChoice(const std::string& item) {
  if (item.size() != 1 || item[0] < '0' || item[0] > '3') {
    return std::nullopt;
  }
  return static_cast<Int16>(item[0] - '0');
}

std::string WithoutQuotes(std::string text) {
  std::erase(text, '"');
  return text;
}

bool ReadItems(SessionState& state, const std::filesystem::path& file) {
  std::optional<std::string> text = ReadFileStart(file, kReadLimit);
  if (!text) {
    return false;
  }
  ItemReader reader(std::move(*text));

  const auto symbol = reader.Next();
  if (!symbol || !IsReadableText(*symbol)) {
    return false;
  }
  state.CurrencySymbol = FirstCharacters(*symbol, kSymbolLength);

  const auto fontItem = reader.Next();
  const auto font = fontItem ? ReadFontChoice(*fontItem) : std::nullopt;
  if (!font) {
    return false;
  }
  state.PrinterFontChoice = *font;

  const auto name = reader.Next();
  if (!name || !IsReadableText(*name)) {
    return false;
  }
  state.OwnerName = FirstCharacters(*name, kNameLength);
  return true;
}

}  // namespace

bool ReadSettingsFile(SessionState& state, const std::filesystem::path& file) {
  const bool complete = ReadItems(state, file);
  if (!complete) {
    state.LinesPerPage = 53;
  }
  if (state.CurrencySymbol.empty()) {
    state.CurrencySymbol.assign(1, '$');
  }
  return complete;
}

std::string SettingsFileText(const SessionState& state) {
  // Neither text can hold a double quote (the fields refuse it); one that
  // slipped in would break the line, so it is left out.
  std::string line(1, '"');
  line.append(WithoutQuotes(state.CurrencySymbol)).append("\",");
  line.append(std::to_string(state.PrinterFontChoice)).append(",\"");
  line.append(WithoutQuotes(state.OwnerName)).append("\"\r\n");
  return line;
}

bool WriteSettingsFile(const SessionState& state, const std::filesystem::path& file) {
  return SaveSettingsFile(state, file).ok();
}

SaveResult SaveSettingsFile(const SessionState& state, const std::filesystem::path& file) {
  return SaveFileAtomically(file, SettingsFileText(state));
}

}  // namespace zephora
