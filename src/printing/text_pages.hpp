// A print job recorded as pages of text lines. Tests read it, the command-line
// companion prints it, and the program renders it on paper or into a PDF.
#pragma once

#include <string>
#include <vector>

#include "printing/page_writer.hpp"

namespace zephora {

struct PrintedPage {
  std::vector<std::string> lines;
  // The font of the page's text: the last font set on the page, or the one
  // carried over from the page before.
  PrinterFont font;

  friend bool operator==(const PrintedPage&, const PrintedPage&) = default;
};

class TextPages : public PageWriter {
 public:
  TextPages();

  void PrintAt(int column, std::string_view text) override;
  void EndLine() override;
  void NewPage() override;
  int PageNumber() const override { return pageNumber_; }
  bool SetFont(const PrinterFont& font) override;
  void EndDoc() override;

  // The pages written so far; after EndDoc, the pages of the job.
  const std::vector<PrintedPage>& Pages() const { return pages_; }
  bool Finished() const { return finished_; }
  // True when the job holds no page (nothing was printed, or it was never started).
  bool Empty() const;
  // The whole job as text: each line followed by "\n", the pages separated by
  // a line holding only a form feed.
  std::string Text() const;

 private:
  void WriteOnLine(std::string_view piece);
  void FinishLine();

  std::vector<PrintedPage> pages_;
  std::string line_;       // the line being written
  int position_ = 1;       // next column to be written on it
  bool lineOpen_ = false;  // something was written on the current line
  bool pageStarted_ = false;
  int pageNumber_ = 1;
  PrinterFont font_;
  bool finished_ = false;
};

}  // namespace zephora
