/*
 * Holds the parts that calculators have in common: the default text of a field after loading, the
 * default answer when there is nothing to print, and builders for a grid layout and a numbered
 * help text.
 */
#include "calculator/calculator.hpp"

#include <algorithm>

#include "printing/report_skeleton.hpp"

namespace zephora {

Message Calculator::NothingToPrint() const { return kNoDataToPrintMessage; }

std::string Calculator::LoadTimeText(const SessionState& state, const FieldSpec& field) const {
  // A positive element is the index into InputValues; without one, or for a text field, there is
  // no stored number to format.
  if (field.element <= 0 || field.kind == FieldKind::Text) {
    return {};
  }
  return FormatFieldValue(field.kind, state.InputValues[field.element], field.mask, field.width, state.CurrencySymbol);
}

GridLayout WidenedGridLayout(int headingRowHeightTwips, const std::vector<int>& extraWidths, int centredColumns) {
  GridLayout layout{headingRowHeightTwips, {}};
  for (std::size_t c = 0; c < extraWidths.size(); ++c) {
    const bool centred = static_cast<int>(c) < centredColumns;
    layout.columns.push_back(GridColumn{kDefaultGridColumnWidthTwips + extraWidths[c],
                                        centred ? GridAlignment::Centre : GridAlignment::Right});
  }
  return layout;
}

std::string HelpTextOfLines(const std::vector<HelpLine>& lines) {
  int lastLine = 0;
  for (const auto& line : lines) {
    lastLine = std::max(lastLine, line.number);
  }
  std::vector<std::string> texts(static_cast<std::size_t>(lastLine));
  for (const auto& line : lines) {
    texts[static_cast<std::size_t>(line.number - 1)] = line.text;
  }
  std::string text;
  for (const auto& line : texts) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace zephora
