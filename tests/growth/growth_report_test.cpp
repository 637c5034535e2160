// The compound growth report. The rates are worked by hand: 2^(1/5) - 1 is
// 14.8698 %, 0.8^(1/3) - 1 is -7.1682 %.
#include "growth/growth_report.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "growth/growth_calculator.hpp"
#include "printing/text_pages.hpp"
#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

using Lines = std::vector<std::string>;

std::string Right(const std::string& text, int width) {
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}
// An entry's figures: term, cost, value, rate and total gain.
std::string EntryLine(const char* term, const char* cost, const char* value, const char* rate, const char* gain) {
  return Right(term, 5) + std::string(6, ' ') + Right(cost, 14) + std::string(5, ' ') + Right(value, 14) +
         std::string(7, ' ') + Right(rate, 12) + std::string(4, ' ') + Right(gain, 12);
}
const std::string kSeparator = " " + std::string(78, '_') + " ";
const std::string kDefaultEntry = EntryLine("5", "$10,000.00", "$20,000.00", "14.8698%", "100.0000%");

class GrowthReportTest : public ::testing::Test {
 protected:
  GrowthReportTest() {
    state.CurrencySymbol = "$";
    calculator.LoadDefaults(state);
  }
  void Entry(const std::string& name) {
    calculator.SetInvestmentName(name);
    ASSERT_TRUE(calculator.Calculate(state).completed);
  }
  TextPages Print() {
    ui.QueueReportHeader("Our investments");
    TextPages printer;
    EXPECT_TRUE(calculator.PrintReport(state, ui, printer));
    return printer;
  }
  static int EntriesOn(const PrintedPage& page) {
    int count = 0;
    for (const auto& line : page.lines) {
      count += line == kDefaultEntry ? 1 : 0;
    }
    return count;
  }

  SessionState state;
  ScriptedUi ui;
  GrowthCalculator calculator;
};

TEST_F(GrowthReportTest, PrintsTheHeadingsAndEachEntryWithItsNameLine) {
  Entry("XYZ mutual fund.");
  state.InputValues[2] = Currency(8000);
  state.InputValues[3] = Currency(3);
  Entry("");  // no name: no name line
  const TextPages printer = Print();
  ASSERT_EQ(printer.Pages().size(), 1U);
  const Lines expected = {
      "",
      " Our investments",
      "",
      std::string(26, ' ') + "Annual Compounding Comparisons",
      "",
      "",
      " Term in          Cost of         Current or      Compounded at   Total Rate(%)",
      "  Years        Investment       Future Value     Annual Rate(%)     over Period",
      " " + std::string(78, '_'),
      "",
      " XYZ mutual fund.",
      kDefaultEntry,
      kSeparator,
      "",
      EntryLine("3", "$10,000.00", "$8,000.00", "-7.1682%", "-20.0000%"),
      kSeparator,
      "",
  };
  EXPECT_EQ(printer.Pages()[0].lines, expected);
}

TEST_F(GrowthReportTest, EntriesAfterTheTwelfthGoOnASecondPageWhateverThePageLength) {
  struct Case {
    Int16 fontChoice;  // 53 and 63 lines a page
    int entries;
    std::vector<int> entriesByPage;
  };
  const Case cases[] = {
      {0, 12, {12}}, {0, 13, {12, 1}}, {1, 12, {12}}, {1, 13, {12, 1}}, {1, 22, {12, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "font " << c.fontChoice << ", " << c.entries << " entries");
    SessionState fresh;
    fresh.CurrencySymbol = "$";
    fresh.PrinterFontChoice = c.fontChoice;
    GrowthCalculator finder;  // the screen opened afresh
    finder.LoadDefaults(fresh);
    for (int e = 0; e < c.entries; ++e) {
      finder.SetInvestmentName("Fund " + std::to_string(e + 1));
      ASSERT_TRUE(finder.Calculate(fresh).completed);
    }
    ui.QueueReportHeader("Our investments");
    TextPages printer;
    ASSERT_TRUE(finder.PrintReport(fresh, ui, printer));
    ASSERT_EQ(printer.Pages().size(), c.entriesByPage.size());
    for (std::size_t p = 0; p < c.entriesByPage.size(); ++p) {
      EXPECT_EQ(EntriesOn(printer.Pages()[p]), c.entriesByPage[p]) << "page " << p + 1;
    }
    if (c.entriesByPage.size() == 2) {
      // The second page: the font's empty line, three more, then entry 13.
      const Lines& second = printer.Pages()[1].lines;
      ASSERT_GE(second.size(), 7U);
      EXPECT_EQ(Lines(second.begin(), second.begin() + 7), (Lines{"", "", "", "", "", " Fund 13", kDefaultEntry}));
    }
  }
}

TEST_F(GrowthReportTest, NothingIsPrintedWithoutAnEntryOrWhenTheHeaderIsCancelled) {
  TextPages printer;
  EXPECT_FALSE(calculator.PrintReport(state, ui, printer));
  EXPECT_EQ(ui.messages(), (std::vector<Message>{{"No data to print.", "Help"}}));
  EXPECT_EQ(ui.headerRequests(), 0);
  Entry("XYZ mutual fund.");
  EXPECT_FALSE(calculator.PrintReport(state, ui, printer));
  EXPECT_EQ(ui.headerRequests(), 1);
  EXPECT_TRUE(printer.Empty());
}

}  // namespace
}  // namespace zephora
