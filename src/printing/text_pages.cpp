#include "printing/text_pages.hpp"

#include <stdexcept>

#include "base/number_text.hpp"

namespace zephora {

TextPages::TextPages() { pages_.emplace_back(); }

void TextPages::PrintAt(int column, std::string_view text) {
  if (finished_) {
    throw std::logic_error("printing after the end of the job");
  }
  if (column < 1) {
    column = 1;
  }
  if (position_ > column) {
    FinishLine();
  }
  if (position_ < column) {
    position_ = column;
  }
  lineOpen_ = true;
  // Line ends inside the text go on at the left margin of the next line.
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      WriteOnLine(text.substr(start));
      break;
    }
    WriteOnLine(text.substr(start, end - start));
    FinishLine();
    lineOpen_ = true;
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
      ++start;
    }
    if (start == text.size()) {
      // The text ended with its own line end: the position stands at the
      // start of a fresh line, on which nothing has been written yet.
      lineOpen_ = false;
      break;
    }
  }
}

void TextPages::WriteOnLine(std::string_view piece) {
  if (piece.empty()) {
    return;
  }
  // Blanks up to the print position are written only under text, so that a
  // line moved to a column and left empty stays empty.
  const int written = CharacterCount(line_);
  if (written < position_ - 1) {
    line_.append(static_cast<std::size_t>(position_ - 1 - written), ' ');
  }
  line_.append(piece);
  position_ += CharacterCount(piece);
}

void TextPages::FinishLine() {
  pages_.back().lines.push_back(line_);
  line_.clear();
  position_ = 1;
  lineOpen_ = false;
}

void TextPages::EndLine() {
  if (finished_) {
    throw std::logic_error("printing after the end of the job");
  }
  FinishLine();
}

void TextPages::NewPage() {
  if (finished_) {
    throw std::logic_error("printing after the end of the job");
  }
  if (lineOpen_) {
    FinishLine();
  }
  PrintedPage next;
  next.font = font_;
  pages_.push_back(std::move(next));
  ++pageNumber_;
}

bool TextPages::SetFont(const PrinterFont& font) {
  font_ = font;
  pages_.back().font = font;
  return true;
}

void TextPages::EndDoc() {
  if (finished_) {
    return;
  }
  if (lineOpen_) {
    FinishLine();
  }
  if (pages_.back().lines.empty()) {
    pages_.pop_back();
  }
  // A job in which nothing was printed sends no sheet at all.
  if (Empty()) {
    pages_.clear();
  }
  finished_ = true;
}

bool TextPages::Empty() const {
  for (const auto& page : pages_) {
    if (!page.lines.empty()) {
      return false;
    }
  }
  return true;
}

std::string TextPages::Text() const {
  std::string text;
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    if (p > 0) {
      text += "\f\n";
    }
    for (const auto& line : pages_[p].lines) {
      text += line;
      text += '\n';
    }
  }
  return text;
}

}  // namespace zephora
