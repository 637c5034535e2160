// The investment planner's Quick Help text. Each worked example is a column
// of six values laid out so that, scrolled to the example, each value stands
// level with its entry field on the left of the screen.
#include <array>

#include "base/number_text.hpp"
#include "invest/savings_engine.hpp"

namespace zephora {
namespace {

constexpr const char* kNewLine = "\r\n";

// The sentence is kept in two halves because the currency symbol, known only when the text is
// built, goes between them.
struct HelpExample {
  // The order is that of the entry fields from top to bottom, not that of the SavingsInput
  // elements; a swapped value would stand beside the wrong field.
  std::array<const char*, 6> values;  // lump sum, yearly amount, increase, rate, inflation, years
  const char* sentenceBeforeSymbol;
  const char* sentenceAfterSymbol;
};

// The values are display texts that nothing calculates with, so a changed figure must be changed
// in its sentence too. The loop below takes in further examples without other changes.
const HelpExample kExamples[] = {
    {{"0", "1,000.00", "0%", "20%", "0%", "25"},
     "Shows the future value of ",
     "1,000.00 invested each year for 25 years at a 20% Interest/Growth Rate compounded annually."},
    {{"1,000.00", "0", "0%", "20%", "0%", "25"},
     "Shows the future value of a lump sum of ",
     "1,000.00 invested for 25 years at a 20% Interest/Growth Rate compounded annually."},
    {{"0", "1,000.00", "5%", "20%", "0%", "25"},
     "Shows the future value of ",
     "1,000.00 invested the first year and increased by a 5% annual Rate in each year, for 25 years at 20% "
     "Interest/Growth Rate compounded annually."},
    {{"30,000.00", "0", "0%", "0%", "5%", "25"},
     "Shows you the future value of ",
     "30,000.00 at a 5% annnual inflation Rate for 25 years. What its future purchasing power is compared to "
     "today."},
    {{"30,000.00", "0", "0%", "0%", "-5%", "25"},
     "Shows the future value of ",
     "30,000.00 at 5% annual inflation Rate for 25 years. What it would have to be worth in future to have the "
     "same buying power as today. Minus factor should be used only in this one calculation."},
};

// Empty lines between one value and the next, so that the values follow the
// pitch of the entry fields.
constexpr std::array<int, 5> kGapsBetweenValues = {3, 3, 3, 3, 3};

void AddLine(std::string& text, const std::string& line) {
  text += line;
  text += kNewLine;
}

// Relies on the text so far ending with a line end, as AddLine leaves it; otherwise the first one
// would merely close the open line. A count of 0 or less adds nothing.
void AddEmptyLines(std::string& text, int count) {
  for (int i = 0; i < count; ++i) {
    text += kNewLine;
  }
}

}  // namespace

std::string SavingsHelpText(Int16 screenMode, const std::string& currencySymbol) {
  // Every mode other than 2 gets the planning text.
  const bool planning = screenMode != 2;
  std::string text;
  AddLine(text, planning ? " Always PgDn to End to read all text.          For results click Calculate."
                         : " Change entries in any Input Box and click Calculate for comparisions.");
  AddLine(text, " To change any number, click yellow box, delete and type in your own.");
  AddEmptyLines(text, 1);

  for (const auto& example : kExamples) {
    // Counts the lines this example has added, so that the padding at its end can bring it to the
    // fixed length.
    int lines = 0;
    for (std::size_t v = 0; v < example.values.size(); ++v) {
      AddLine(text, RightJustify(example.values[v], 12));
      ++lines;
      // Six values have five gaps: the last value has none after it, and the test keeps the index
      // inside the array.
      if (v < kGapsBetweenValues.size()) {
        AddEmptyLines(text, kGapsBetweenValues[v]);
        lines += kGapsBetweenValues[v];
      }
    }
    AddEmptyLines(text, 1);
    AddLine(text, std::string(example.sentenceBeforeSymbol) + currencySymbol + example.sentenceAfterSymbol);
    lines += 2;
    // Six values and five gaps of 3 make 21 lines, the empty line and the sentence 23, so 6 empty
    // lines fill up to 29. Wider gaps shrink this padding; past 29 lines it is gone and the later
    // examples lose their level with the fields.
    AddEmptyLines(text, kSavingsHelpLinesPerExample - lines);
  }

  AddLine(text,
          "For Investments made on a more frequent basis than each year click Year button and enter Amount of each "
          "Investment, Annual Interest/Growth Rate and then select option whether Investments are made monthly, "
          "quarterly or semi-annually. Insert this Amount as your Annual Amount Invested each Year.");
  AddEmptyLines(text, 1);

  // The paragraphs on calculating in several steps belong to planning; comparison gets empty lines
  // in their place.
  if (planning) {
    AddLine(text,
            "This program can be tailored to amounts or rates that vary from year to year: calculate each "
            "period with its own entries and carry the result forward as the lump sum of the next.");
    AddEmptyLines(text, 1);
    AddLine(text, "For more complex calculations use several steps. For instance if you plan on investing " +
                      currencySymbol + "1,000.00 each year for 5 years and then adding a lump sum of " +
                      currencySymbol + "10,000.00 the sixth year for a total period of 25 years.");
    AddEmptyLines(text, 1);
    // The 20 years are the 25 of the paragraph above less its first 5, and the lump sum is the
    // same 10,000.00, so the two paragraphs must change together.
    AddLine(text, "First find Total Current Value for 5 years, add this to the " + currencySymbol +
                      "10,000.00, enter this figure in ' Amount of Lump Sum Invested at Start' and calculate for the "
                      "remaining 20 years.");
    AddEmptyLines(text, 1);
    AddLine(text,
            "Yearly amounts that vary can be entered as a lump sum invested in each year, calculated for the "
            "years that remain (25, 24, ...1), and the results added together.");
  } else {
    AddEmptyLines(text, 7);
  }

  AddEmptyLines(text, 8);
  // Both modes finish with this line, which the planning text's opening line tells the user to
  // page down to.
  AddLine(text, std::string(50, ' ') + "End");
  return text;
}

}  // namespace zephora
