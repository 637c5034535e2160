// The printer as the reports see it: a page of text lines written from the
// top, a print position that moves to a character column, a page number that
// starts at 1 with each job, and a font. Report builders write to this
// interface only; TextPages (text_pages.hpp) records what they wrote.
#pragma once

#include <string>
#include <string_view>

namespace zephora {

// A printer font. An empty family is the printer's standard font.
struct PrinterFont {
  std::string family;
  int pointSize = 0;
  bool bold = false;

  bool IsStandard() const { return family.empty(); }
  friend bool operator==(const PrinterFont&, const PrinterFont&) = default;
};

class PageWriter {
 public:
  virtual ~PageWriter() = default;

  // Moves the print position to character column `column` (1 is the left
  // margin) and writes `text` there. When the position has already passed the
  // column, a new line starts first. Line ends inside the text ("\r\n", "\n"
  // or "\r") end the line and go on at column 1 of the next one.
  virtual void PrintAt(int column, std::string_view text) = 0;
  // Ends the current line; on an empty line this prints an empty line.
  virtual void EndLine() = 0;
  // Ends the page; the next line goes to the top of a new page.
  virtual void NewPage() = 0;
  // The page being written: 1 at the start of a job, one more per new page.
  virtual int PageNumber() const = 0;
  // Sets the font of the text that follows; false when the printer cannot.
  virtual bool SetFont(const PrinterFont& font) = 0;
  // Ends the job. A last page with nothing written on it is not printed.
  virtual void EndDoc() = 0;
};

}  // namespace zephora
