/*
 * Keeps the input boxes of the trend screens in two constant tables, one for the entry form and
 * one for the two record dialogs. Rows refer to each other by plain text, so a renamed box must be
 * renamed in the rows whose Enter leads to it as well. A lookup turns a name into its row.
 */
#include "trend/trend_boxes.hpp"

#include <stdexcept>
#include <string>

namespace zephora {

// clang-format off
const std::vector<BoxSpec>& EntryFormBoxes() {
  // Built on the first call and kept until the program ends, so references to the table or its
  // rows stay valid.
  static const std::vector<BoxSpec> boxes = {
      // name          keys               length  Enter moves to   Backspace and Delete empty it
      {"DBName",       KeyFilter::Title,  44,     "InValue"},
      {"InDatext(0)",  KeyFilter::Digit,   4,     "InEarnTxt(0)"},
      {"InEarnTxt(0)", KeyFilter::Number, 10,     "InDatext(1)"},
      {"InDatext(1)",  KeyFilter::Digit,   4,     "InEarnTxt(1)"},
      {"InEarnTxt(1)", KeyFilter::Number, 10,     "InDatext(2)"},
      {"InDatext(2)",  KeyFilter::Digit,   4,     "InEarnTxt(2)"},
      {"InEarnTxt(2)", KeyFilter::Number, 10,     "InDatext(3)"},
      {"InDatext(3)",  KeyFilter::Digit,   4,     "InEarnTxt(3)"},
      {"InEarnTxt(3)", KeyFilter::Number, 10,     "InDatext(4)"},
      {"InDatext(4)",  KeyFilter::Digit,   4,     "InEarnTxt(4)"},
      {"InEarnTxt(4)", KeyFilter::Number, 10,     "InValue"},
      {"TEFName",      KeyFilter::Digit,   2,     nullptr,         true},
      {"InDate",       KeyFilter::Date,   10,     "InValue"},
      {"InValue",      KeyFilter::Number, 13,     "AddRecord"},
  };
  return boxes;
}

const std::vector<BoxSpec>& RecordDialogBoxes() {
  static const std::vector<BoxSpec> boxes = {
      // name          keys               length  Enter moves to
      {"CurVal",       KeyFilter::Number,  4,     "Accept"},
      {"LowRecNo",     KeyFilter::Number, 32767,  "HighRecNo"},
      {"HighRecNo",    KeyFilter::Number, 32767,  "ExtractOk"},
  };
  return boxes;
}
// clang-format on

const BoxSpec& BoxNamed(const std::vector<BoxSpec>& boxes, std::string_view name) {
  for (const BoxSpec& box : boxes) {
    if (name == box.name) {
      return box;
    }
  }
  // The result is a reference and cannot stand for "not found", so an unknown name throws. Enter
  // targets such as "AddRecord" have no row and would end here too.
  throw std::logic_error("no box named " + std::string(name));
}

}  // namespace zephora
