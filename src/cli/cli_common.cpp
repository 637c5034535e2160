#include "cli/cli_common.hpp"

#include <ostream>
#include <sstream>

#include "base/number_text.hpp"

namespace zephora::cli {

std::optional<std::pair<std::string, std::string>> SplitAssignment(const std::string& argument) {
  const auto equals = argument.find('=');
  if (equals == std::string::npos || equals == 0) {
    return std::nullopt;
  }
  return std::make_pair(argument.substr(0, equals), argument.substr(equals + 1));
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

std::optional<Currency> FieldValue(const std::string& text) { return ReadCurrency(text); }

void PrintGridRows(std::ostream& out, const GridRows& rows) {
  std::size_t last = 0;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    for (const auto& cell : rows[r]) {
      if (!cell.empty()) {
        last = r;
        break;
      }
    }
  }
  for (std::size_t r = 1; r <= last; ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      if (c > 0) {
        out << '\t';
      }
      out << rows[r][c];
    }
    out << '\n';
  }
}

void PrintMessages(std::ostream& out, const std::vector<Message>& messages) {
  for (const auto& message : messages) {
    out << "MESSAGE " << message.title << ": " << message.text << '\n';
  }
}

}  // namespace zephora::cli
