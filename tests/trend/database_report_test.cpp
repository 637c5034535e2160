/*
 * Prints the trend database's listing into in-memory text pages and compares them line by line,
 * columns included. Each test builds a session state and hands it to the listing together with
 * scripted dialogs, which supply the header and afterwards tell what was asked and shown. The
 * tests run from the layout of a single page, through earnings rows that outnumber the records, to
 * page breaks under several fonts and the two cases that print nothing.
 */
#include "trend/database_report.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/text_pages.hpp"
#include "support/report_lines.hpp"
#include "support/scripted_ui.hpp"
#include "trend_test_support.hpp"

namespace zephora {
namespace {

using testing::DatabaseWith;
using testing::WeeklyDatabase;
using testing::Ymd;
using testing_support::At;
using testing_support::Lines;
using testing_support::Right;

class DatabaseReportTest : public testing::MonthFirstDatesTest {
 protected:
  // Prints the listing with `header` answered in the header dialog.
  TextPages Print(SessionState& state, const std::string& header = "Header") {
    // The answer must be queued first, because the listing asks for the header while it runs.
    ui.QueueReportHeader(header);
    TextPages job;
    PrintDatabaseListing(state, ui, job);
    return job;
  }
  // googletest builds a new fixture for each test, so requests and messages start at none but add
  // up over several prints within one test.
  ScriptedUi ui;
};

const std::string kHeading = "Week          Date            Data           Year      Earnings";
// As wide as kHeading, whose last column ends 63 characters in.
const std::string kUnderline(63, '_');

TEST_F(DatabaseReportTest, TheFirstPageListsRecordsWithTheEarningsBesideThem) {
  SessionState state =
      DatabaseWith({{Ymd(1998, 5, 29), 1234.5}, {std::string("5/22/1998"), 7}, {Ymd(1998, 5, 15), 0.5}});
  state.DatabaseTitle = "Shares";
  state.EarningsTable(0, 1) = 1997.0;
  state.EarningsTable(1, 1) = 2.35;
  state.EarningsTable(0, 2) = 1996.0;  // no earnings: not a complete row
  state.EarningsTable(0, 3) = 1995.0;
  state.EarningsTable(1, 3) = 12345.6;
  // The count takes in the incomplete row too. That row leaves no gap in the print: 1995 moves up
  // beside record 2, and record 3 has no earnings.
  state.EarningsCount = 3;
  const TextPages job = Print(state);
  ASSERT_EQ(job.Pages().size(), 1U) << "three records never reach a page break";
  const Lines want = {
      "",
      " Header",
      "",
      At({{30, "Shares"}}),
      "",
      At({{10, kHeading}}),
      At({{10, kUnderline}}),
      "",
      At({{10, "  1"}, {20, " 5/29/1998"}, {32, "    1,234.50"}, {55, "1997"}, {63, "      2.35"}}),
      At({{10, "  2"}, {20, " 5/22/1998"}, {32, "        7.00"}, {55, "1995"}, {63, " 12,345.60"}}),
      At({{10, "  3"}, {20, " 5/15/1998"}, {32, "         .50"}}),
  };
  EXPECT_EQ(job.Pages()[0].lines, want);
  EXPECT_FALSE(ui.busy());
}

TEST_F(DatabaseReportTest, EarningsRowsBeyondTheRecordsGetLinesOfTheirOwn) {
  SessionState state = DatabaseWith({{Ymd(1998, 5, 29), 10}});
  for (int i = 1; i <= 4; ++i) {
    state.EarningsTable(0, i) = 1998.0 - i;
    state.EarningsTable(1, i) = static_cast<double>(i);
  }
  state.EarningsCount = 4;
  const TextPages job = Print(state);
  const Lines& lines = job.Pages()[0].lines;
  // Eight heading lines, then four rows: record 1 shares index 8 with 1997, and the three
  // remaining years fill indexes 9 to 11.
  ASSERT_EQ(lines.size(), 12U);
  EXPECT_EQ(lines[8], At({{10, "  1"}, {20, " 5/29/1998"}, {32, "       10.00"}, {55, "1997"}, {63, "      1.00"}}));
  EXPECT_EQ(lines[9], At({{55, "1996"}, {63, "      2.00"}}));
  EXPECT_EQ(lines[11], At({{55, "1994"}, {63, "      4.00"}}));
}

// Records 8 + k: the counter after record k of the first page. A page breaks
// when the counter reaches a multiple of the lines per page and restarts at 8,
// so the first page holds LinesPerPage - 8 records and so does every later one.
struct BreakCase {
  Int16 font;
  int records;
  std::vector<std::pair<int, int>> pages;  // first and last record on each page; {0, 0} for none
};
// The last two cases sit on either side of a break. With font 0, 45 records bring the counter to 8
// + 45 = 53, yet the listing still ends on that one page; 44 stop one short.
const BreakCase kBreaks[] = {
    {0, 100, {{1, 45}, {46, 90}, {91, 100}}},    // 53 lines: 53 - 8 = 45 a page
    {1, 120, {{1, 55}, {56, 110}, {111, 120}}},  // 63 lines: 55 a page
    {1, 110, {{1, 55}, {56, 110}}},              // ends on a break: no last page of headings only
    {3, 50, {{1, 43}, {44, 50}}},                // 51 lines: 43 a page
    {0, 45, {{1, 45}}},
    {0, 44, {{1, 44}}},
};

TEST_F(DatabaseReportTest, PagesBreakAtTheirLinesPerPageAndRestartTheCounterAtEight) {
  for (const BreakCase& c : kBreaks) {
    SCOPED_TRACE("font " + std::to_string(c.font) + ", " + std::to_string(c.records) + " records");
    SessionState state = WeeklyDatabase(c.records, Ymd(2005, 12, 30));
    state.DatabaseTitle = "Index";
    state.PrinterFontChoice = c.font;
    const TextPages job = Print(state);
    ASSERT_EQ(job.Pages().size(), c.pages.size());
    for (std::size_t p = 0; p < c.pages.size(); ++p) {
      const Lines& lines = job.Pages()[p].lines;
      const bool last = p + 1 == c.pages.size();
      // The record lines: the record number at columns 10 to 12.
      std::vector<int> numbers;
      for (const auto& line : lines) {
        // Column 12 holds the last digit of the right-aligned number, so it is filled on every
        // record line. The column heading and its underline fill it too, but have no slash; the
        // title and page number start further right. The length test keeps the index within the
        // line.
        if (line.size() > 20 && line.compare(0, 9, std::string(9, ' ')) == 0 && line[12 - 1] != ' ' &&
            line.find('/') != std::string::npos) {
          numbers.push_back(std::stoi(line.substr(9, 3)));
        }
      }
      const auto [first, lastRecord] = c.pages[p];
      if (first == 0) {
        EXPECT_TRUE(numbers.empty());
      } else {
        ASSERT_FALSE(numbers.empty());
        EXPECT_EQ(numbers.front(), first);
        EXPECT_EQ(numbers.back(), lastRecord);
        // With both ends right, the count shows up a record lost or repeated between them.
        EXPECT_EQ(static_cast<int>(numbers.size()), lastRecord - first + 1);
      }
      if (!last) {
        ASSERT_GE(lines.size(), 3U);
        EXPECT_EQ(lines.back(), At({{40, "Page " + std::to_string(p + 1)}}));
        EXPECT_EQ(lines[lines.size() - 2], "");
        EXPECT_EQ(lines[lines.size() - 3], "");
      } else {
        EXPECT_EQ(lines.back().find("Page"), std::string::npos) << "the last page has no page number";
      }
      // Later pages carry no header text, and their column heading stops after Data, 34 characters
      // wide. They still take eight lines, which is why the counter restarts at 8.
      if (p > 0) {
        const Lines top(lines.begin(), lines.begin() + 8);
        EXPECT_EQ(top, (Lines{"", "", "", At({{35, "Index"}}), "", At({{10, "Week          Date            Data"}}),
                              At({{10, std::string(34, '_')}}), ""}));
      }
    }
  }
}

// The check for records comes before the header dialog, so the empty database gives a message and
// no request. The answer "1" declines the dialog; the single request counted at the end belongs to
// that second print.
TEST_F(DatabaseReportTest, NothingIsPrintedWithoutRecordsOrWithTheHeaderDeclined) {
  SessionState empty = DatabaseWith({});
  TextPages nothing;
  EXPECT_FALSE(PrintDatabaseListing(empty, ui, nothing));
  EXPECT_TRUE(nothing.Empty());
  EXPECT_EQ(ui.messages(), std::vector<Message>{kNoDataToPrintTrendMessage});
  EXPECT_EQ(ui.headerRequests(), 0);

  SessionState state = DatabaseWith({{Ymd(1998, 5, 29), 10}});
  EXPECT_TRUE(Print(state, "1").Empty());
  EXPECT_EQ(ui.headerRequests(), 1);
}

}  // namespace
}  // namespace zephora
