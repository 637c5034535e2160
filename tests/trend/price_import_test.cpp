// Price files read as weekly closes, merged into the database, and the
// database written out as a price file. The expected weeks are worked out by
// hand from each small file: 1 January 2024 was a Monday.
#include "trend/price_import.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trend/price_export.hpp"
#include "trend/sort_extract.hpp"
#include "trend/trend_test_support.hpp"

namespace zephora {
namespace {

using testing::DatabaseWith;
using testing::Ymd;

struct Dialect {
  const char* name;
  std::string text;
  PriceImportChoices choices;
  std::vector<PriceWeek> weeks;  // oldest first
  int priceRows;
  int skippedRows;
};

PriceImportChoices DayFirst() {
  PriceImportChoices choices;
  choices.dateOrder = PriceDateOrder::DayMonth;
  return choices;
}

PriceImportChoices PriceColumn(const char* name) {
  PriceImportChoices choices;
  choices.priceColumnName = name;
  return choices;
}

class PriceFileDialects : public testing::MonthFirstDatesTest {};

TEST_F(PriceFileDialects, EachGivesItsWeeks) {
  const std::string yahoo =
      "Date,Open,High,Low,Close,Adj Close,Volume\n"
      "2024-01-02,10.00,10.50,9.90,10.25,10.20,1000\n"
      "2024-01-03,null,null,null,null,null,null\n"
      "2024-01-05,10.10,10.60,10.00,10.4567,10.40,1200\n"
      "2024-01-08,10.00,10.10,9.80,9.99,9.95,900\n";
  const Dialect dialects[] = {
      // Close, not Adj Close; the null row skipped; 10.4567 cut to 10.45.
      {"Yahoo", yahoo, {}, {{Ymd(2024, 1, 5), 10.45}, {Ymd(2024, 1, 8), 9.99}}, 4, 1},
      {"Yahoo, Adj Close chosen",
       yahoo,
       PriceColumn("adj close"),
       {{Ymd(2024, 1, 5), 10.40}, {Ymd(2024, 1, 8), 9.95}},
       4,
       1},
      // Sunday 31 December ends the week of 29 December; Monday 1 January starts the next.
      {"Stooq",
       "<TICKER>,<PER>,<DATE>,<TIME>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\r\n"
       "ABC,D,20231229,000000,1,1,1,101.5,10\r\n"
       "ABC,D,20231231,000000,1,1,1,102,10\r\n"
       "ABC,D,20240101,000000,1,1,1,103.75,10\r\n",
       {},
       {{Ymd(2023, 12, 31), 102.00}, {Ymd(2024, 1, 1), 103.75}},
       3,
       0},
      // Semicolons, a decimal comma with points grouping, latest first.
      {"European",
       "Date;Open;Close\r\n15.03.2024;1.234,50;1.240,567\r\n14.03.2024;1.200,00;1.230,10\r\n"
       "08.03.2024;1.100,00;1.199,99\r\n",
       {},
       {{Ymd(2024, 3, 8), 1199.99}, {Ymd(2024, 3, 15), 1240.56}},
       3,
       0},
      // Month first, as the short date form says, with and without leading zeros.
      {"US dates",
       "Date,Price\n1/5/2024,25.5\n01/12/2024,26\n",
       {},
       {{Ymd(2024, 1, 5), 25.5}, {Ymd(2024, 1, 12), 26}},
       2,
       0},
      {"US file read day first",
       "Date,Price\n1/5/2024,25.5\n01/12/2024,26\n",
       DayFirst(),
       {{Ymd(2024, 5, 1), 25.5}, {Ymd(2024, 12, 1), 26}},
       2,
       0},
      // Quotes, a doubled quote, a euro sign and a dollar sign; commas group thousands.
      {"Day first, quoted, currency",
       "\"Date\",\"Value\"\n\"02/01/2024\",\"\xE2\x82\xAC"
       "1,234.50\"\n\"09/01/2024\",\"$ 1,300.999\"\n"
       "\"10/01/2024\",\"\"\"n/a\"\"\"\n",
       DayFirst(),
       {{Ymd(2024, 1, 2), 1234.50}, {Ymd(2024, 1, 9), 1300.99}},
       3,
       1},
      // Windows-1252 (0x80 is the euro sign), tabs, a decimal comma and no point.
      {"Windows-1252, tabs",
       "Date\tLast\r\n05.01.2024\t\x80 12,5\r\n12.01.2024\t13\r\n",
       {},
       {{Ymd(2024, 1, 5), 12.50}, {Ymd(2024, 1, 12), 13}},
       2,
       0},
      // A byte-order mark, CR line ends, blank lines, a time after the date.
      {"Byte-order mark, CR, times",
       "\xEF\xBB\xBF\r\rDate,Close\r2024-01-05 16:00:00,1\r\r2024-01-12T16:00:00Z,2\r",
       {},
       {{Ymd(2024, 1, 5), 1}, {Ymd(2024, 1, 12), 2}},
       2,
       0},
      // Columns after the price: a quoted note over two lines, lines of separators only.
      {"Notes over two lines, LF",
       "Date,Close,Note\n2024-01-05,1,\"a\nb\"\n2024-01-12,2,x\n,,,\n",
       {},
       {{Ymd(2024, 1, 5), 1}, {Ymd(2024, 1, 12), 2}},
       2,
       0},
      {"Notes over two lines, CR",
       "Date,Close,Note\r2024-01-05,1,\"a\rb\"\r2024-01-12,2,x\r,,\r",
       {},
       {{Ymd(2024, 1, 5), 1}, {Ymd(2024, 1, 12), 2}},
       2,
       0},
      // Equal dates: the later line wins, whichever way the file runs.
      {"Duplicate dates", "Date,Close\n2024-01-05,1\n2024-01-05,2\n2024-01-04,3\n", {}, {{Ymd(2024, 1, 5), 2}}, 3, 0},
      // Two-digit years as typed elsewhere; empty, NaN, "-", zero and negative prices, a bad date.
      {"Skipped rows",
       "Date,Close\n1/3/24,5\n1/4/24,\n1/5/24,NaN\n1/6/24,-\n1/7/24,0\n1/8/24,-3\n2/30/24,4\n1/9/99,7\n",
       {},
       {{Ymd(1999, 1, 9), 7}, {Ymd(2024, 1, 3), 5}},
       8,
       6},
      // A comma after the last point is a decimal comma only where the separator is not a comma.
      {"Semicolon with points", "Date;Close\n2024-01-05;1,234.5\n", {}, {{Ymd(2024, 1, 5), 1234.5}}, 1, 0},
  };
  for (const Dialect& dialect : dialects) {
    SCOPED_TRACE(dialect.name);
    const PriceFileReading reading = ReadPriceText(dialect.text, dialect.choices);
    ASSERT_TRUE(reading.Readable()) << reading.refusal;
    EXPECT_EQ(reading.weeks, dialect.weeks);
    EXPECT_EQ(reading.priceRows, dialect.priceRows);
    EXPECT_EQ(reading.skippedRows, dialect.skippedRows);
  }
}

TEST_F(PriceFileDialects, TheDialogSeesColumnsAndFirstRowsAsRead) {
  std::string text = "Date,Open,Close\n";
  for (int day = 1; day <= 12; ++day)
    text += "2024-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + ",1,\"2.5\"\n";
  const PriceFileReading reading = ReadPriceText(text, {});
  EXPECT_EQ(reading.columns, (std::vector<std::string>{"Date", "Open", "Close"}));
  EXPECT_EQ(reading.dateColumn, 0);
  EXPECT_EQ(reading.priceColumn, 2);
  ASSERT_EQ(reading.firstRows.size(), 10u);
  EXPECT_EQ(reading.firstRows[0], (std::pair<std::string, std::string>{"2024-01-01", "2.5"}));
  // The dialog's lists choose by place.
  PriceImportChoices byPlace;
  byPlace.priceColumnIndex = 1;
  EXPECT_EQ(ReadPriceText(text, byPlace).firstRows[0].second, "1");
}

TEST_F(PriceFileDialects, UnreadableFilesAreRefusedWithTheReason) {
  const struct {
    const char* text;
    PriceImportChoices choices;
    std::string refusal;
  } cases[] = {
      {"Day,Close\n2024-01-05,1\n", {}, kPriceFileNoDateColumn},
      {"Date,Open,Volume\n2024-01-05,1,2\n", {}, kPriceFileNoPriceColumn},
      {"Date,Close\n2024-01-05,null\nyesterday,5\n", {}, kPriceFileNoReadableRow},
      {"Date,Close\n", {}, kPriceFileNoReadableRow},
      {"", {}, kPriceFileEmpty},
      {"\xEF\xBB\xBF\r\n  \n\t\n", {}, kPriceFileEmpty},  // a byte-order mark and blank lines hold nothing either
      {"Date,Close\n2024-01-05,1\n", PriceColumn("Settle"), "The file has no column named Settle."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadPriceText(c.text, c.choices).refusal, c.refusal);
  }
  // UTF-16 and other binary files hold zero bytes.
  EXPECT_EQ(ReadPriceText(std::string("\xFF\xFE"
                                      "D\0a\0",
                                      6),
                          {})
                .refusal,
            kPriceFileNotText);
  // A zero byte anywhere in a longer file, in the runs read sixteen bytes at a time or in the tail.
  const std::string rows = "Date,Close\n2024-01-05,10.45\n2024-01-08,9.99\n2024-01-09,9.98\n";
  for (const std::size_t at : {std::size_t{20}, std::size_t{40}, rows.size() - 2}) {
    SCOPED_TRACE(at);
    std::string bytes = rows;
    bytes[at] = '\0';
    EXPECT_EQ(ReadPriceText(bytes, {}).refusal, kPriceFileNotText);
  }
}

// A column of a name the reader does not know is left for the user to
// choose; the other column is still found, and a choice makes the file readable.
TEST_F(PriceFileDialects, AColumnOfAnotherNameIsLeftToChoose) {
  const std::string nasdaq = "Date,Close/Last,Volume,Open\n01/05/2024,$181.18,62303300,$181.99\n";
  const std::string german =
      "Datum;Er\xC3\xB6"
      "ffnung;Schlusskurs\n05.01.2024;181,99;181,18\n";
  PriceImportChoices priceChosen;
  priceChosen.priceColumnIndex = 1;
  PriceImportChoices dateChosen;
  dateChosen.dateColumnIndex = 0;
  PriceImportChoices bothChosen = dateChosen;
  bothChosen.priceColumnIndex = 2;
  const struct {
    const char* name;
    const std::string& text;
    PriceImportChoices choices;
    std::string refusal;
    int dateColumn;
    int priceColumn;
  } cases[] = {
      {"price column unknown", nasdaq, {}, kPriceFileNoPriceColumn, 0, -1},
      {"price column chosen", nasdaq, priceChosen, "", 0, 1},
      {"both unknown", german, {}, kPriceFileNoDateColumn, -1, -1},
      {"date chosen", german, dateChosen, kPriceFileNoPriceColumn, 0, -1},
      {"both chosen", german, bothChosen, "", 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PriceFileReading reading = ReadPriceText(c.text, c.choices);
    EXPECT_EQ(reading.refusal, c.refusal);
    EXPECT_EQ(reading.columnToChoose, !c.refusal.empty());
    EXPECT_EQ(reading.dateColumn, c.dateColumn);
    EXPECT_EQ(reading.priceColumn, c.priceColumn);
    if (c.refusal.empty()) {
      EXPECT_EQ(reading.weeks, (std::vector<PriceWeek>{{Ymd(2024, 1, 5), 181.18}}));
    }
  }
  // A name given that the file lacks is the user's mistake, not a column to choose.
  EXPECT_FALSE(ReadPriceText(nasdaq, PriceColumn("Settle")).columnToChoose);
}

TEST(PriceValues, AreCutTwoPlacesAfterTheDecimalMark) {
  const struct {
    const char* text;
    bool comma;
    std::optional<double> value;
  } cases[] = {
      {"23.4567", false, 23.45},
      {"1,234,567.891", false, 1234567.89},
      {"1.234,56", true, 1234.56},
      {"1 234,56", true, 1234.56},
      {"1\xC2\xA0"
       "234,5",
       true, 1234.5},
      {"12 \xE2\x82\xAC", true, 12},
      {"USD 7.1", false, 7.1},
      {"1.2.3", false, std::nullopt},
      {"12x4", false, std::nullopt},
      {"null", false, std::nullopt},
      {"-", false, std::nullopt},
      {"-4.5", false, -4.5},
      {"99999999999999", false, std::nullopt},
      // Figures whose nearest double lies below the typed decimals keep
      // exactly the typed cents: 29/100, not 28/100.
      {"0.29", false, 0.29},
      {"4.35", false, 4.35},
      {"1.005", false, 1.00},
      {"4.359", false, 4.35},
      {"0,299", true, 0.29},
      {"0.009", false, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadPriceValue(c.text, c.comma), c.value);
  }
}

TEST(PriceValues, AFileKeepsTheTypedCentsAndSkipsWhatIsNoPrice) {
  // One row each Monday from 1 January 2024. 0.009 is cut to 0.00, not above
  // zero; fourteen whole digits are beyond any price.
  const PriceFileReading reading = ReadPriceText(
      "Date,Close\n2024-01-01,0.009\n2024-01-08,0.29\n2024-01-15,1.005\n2024-01-22,4.359\n2024-01-29,7\n"
      "2024-02-05,00000000000000012.5\n2024-02-12,\"1,234.5\"\n2024-02-19,12345678901234\n"
      "2024-02-26,123456789012345678901234567890.5\n2024-03-04,9999999999999.99\n2024-03-11,4.35\n",
      {});
  ASSERT_TRUE(reading.Readable());
  EXPECT_EQ(reading.skippedRows, 3);
  EXPECT_EQ(reading.weeks, (std::vector<PriceWeek>{{Ymd(2024, 1, 8), 0.29},
                                                   {Ymd(2024, 1, 15), 1.00},
                                                   {Ymd(2024, 1, 22), 4.35},
                                                   {Ymd(2024, 1, 29), 7},
                                                   {Ymd(2024, 2, 5), 12.5},
                                                   {Ymd(2024, 2, 12), 1234.5},
                                                   {Ymd(2024, 3, 4), 9999999999999.99},
                                                   {Ymd(2024, 3, 11), 4.35}}));
}

// --- Merging and the cap --------------------------------------------------------

class PriceMerging : public testing::MonthFirstDatesTest {};

// Dates of rows 1 to RecordCount, latest first.
std::vector<Date> RecordDates(const SessionState& state) {
  std::vector<Date> dates;
  for (int r = 1; r <= state.RecordCount; ++r) dates.push_back(*RecordDate(state, r));
  return dates;
}

// A price file of one row each Monday, `count` weeks from `first`, the price
// being the week's number from 1.
std::string MondayFile(Date first, int count) {
  std::string text = "Date,Close\n";
  for (int i = 0; i < count; ++i) {
    const CivilDate c = CivilFromDate(AddDays(first, 7 * i));
    text += std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day) + "," +
            std::to_string(i + 1) + "\n";
  }
  return text;
}

TEST_F(PriceMerging, AddKeepsEveryRecordAndFillsTheWeeksWithoutOne) {
  // A typed record on Wednesday 10 January holds the week of the imported Monday 8 January.
  SessionState state = DatabaseWith({{Cell{std::string("1/10/2024")}, 50}, {Ymd(2023, 12, 1), 40}});
  state.DatabaseTitle = "Mine";
  state.EarningsFactor = 12;
  const PriceFileReading reading = ReadPriceText("Date,Close\n2024-01-05,10.45\n2024-01-08,9.99\n", {});
  const CalcOutcome outcome = ImportPrices(state, reading, PriceMerge::AddMissingWeeks, "Prices");
  ASSERT_TRUE(outcome.completed);
  EXPECT_EQ(outcome.messages,
            (std::vector<Message>{{"2 weeks from 2 price rows; 1 week already in the database: the database holds 3 "
                                   "records",
                                   "Import"}}));
  EXPECT_EQ(RecordDates(state), (std::vector<Date>{Ymd(2024, 1, 10), Ymd(2024, 1, 5), Ymd(2023, 12, 1)}));
  EXPECT_EQ(testing::Values(state), (std::vector<double>{50, 10.45, 40}));
  EXPECT_EQ(CellText(state.WorkTable(1, 1)), "1/10/2024");  // the typed record as it was
  EXPECT_EQ(state.WorkTable(0, 3), Cell{Int16{3}});
  EXPECT_EQ(state.DatabaseTitle, "Mine");
  EXPECT_EQ(state.EarningsFactor, 12);
  EXPECT_EQ(state.DatabaseChanged, 1);
}

TEST_F(PriceMerging, ReplaceMakesTheImportedWeeksTheRecords) {
  SessionState state = DatabaseWith({{Ymd(2024, 1, 10), 50}, {Ymd(2023, 12, 1), 40}, {Ymd(2023, 11, 1), 30}});
  const PriceFileReading reading = ReadPriceText("Date,Close\n2024-01-05,10.45\n2024-01-08,9.99\n", {});
  ASSERT_TRUE(ImportPrices(state, reading, PriceMerge::ReplaceRecords, "Prices").completed);
  EXPECT_EQ(RecordDates(state), (std::vector<Date>{Ymd(2024, 1, 8), Ymd(2024, 1, 5)}));
  EXPECT_EQ(testing::Values(state), (std::vector<double>{9.99, 10.45}));
  EXPECT_TRUE(IsEmpty(state.WorkTable(1, 3)));
  EXPECT_EQ(state.DatabaseTitle, "Prices");  // a database without a title takes the file's name
}

TEST_F(PriceMerging, TheLatestThousandStay) {
  const Date first = Ymd(2000, 1, 3);  // a Monday; week i (from 0) is priced i + 1
  const PriceFileReading reading = ReadPriceText(MondayFile(first, 1010), {});
  ASSERT_EQ(reading.weeks.size(), 1010u);
  const Date lastMonday = AddDays(first, 7 * 1009);
  {
    SCOPED_TRACE("Replace: weeks 11 to 1010 stay");
    SessionState state = DatabaseWith({});
    const CalcOutcome outcome = ImportPrices(state, reading, PriceMerge::ReplaceRecords, "");
    EXPECT_EQ(outcome.messages[0].text,
              "1,010 weeks from 1,010 price rows; 10 older weeks left out: the database holds 1,000 records");
    ASSERT_EQ(state.RecordCount, 1000);
    EXPECT_EQ(*RecordDate(state, 1), lastMonday);
    EXPECT_EQ(CellNumber(state.WorkTable(2, 1)), 1010);
    EXPECT_EQ(*RecordDate(state, 1000), AddDays(first, 7 * 10));
    EXPECT_EQ(CellNumber(state.WorkTable(2, 1000)), 11);
  }
  {
    SCOPED_TRACE("Add: one record newer than the file, two older; the older go first");
    SessionState state = DatabaseWith({{AddDays(lastMonday, 9), 7777}, {Ymd(1999, 1, 1), 1}, {Ymd(1998, 1, 1), 2}});
    const CalcOutcome outcome = ImportPrices(state, reading, PriceMerge::AddMissingWeeks, "");
    EXPECT_EQ(outcome.messages[0].text,
              "1,010 weeks from 1,010 price rows; 13 older weeks left out: the database holds 1,000 records");
    ASSERT_EQ(state.RecordCount, 1000);
    EXPECT_EQ(CellNumber(state.WorkTable(2, 1)), 7777);
    EXPECT_EQ(CellNumber(state.WorkTable(2, 2)), 1010);
    EXPECT_EQ(CellNumber(state.WorkTable(2, 1000)), 12);  // week 12 is the oldest of 999 weeks kept
  }
}

TEST_F(PriceMerging, AddRefusesARecordWhoseDateCannotBeRead) {
  SessionState state = DatabaseWith({{Cell{std::string("soon")}, 50}});
  const PriceFileReading reading = ReadPriceText("Date,Close\n2024-01-05,1\n", {});
  const CalcOutcome outcome = ImportPrices(state, reading, PriceMerge::AddMissingWeeks, "");
  EXPECT_FALSE(outcome.completed);
  EXPECT_EQ(state.RecordCount, 1);
  EXPECT_EQ(state.DatabaseChanged, 0);
  // Replacing the records does not need them.
  EXPECT_TRUE(ImportPrices(state, reading, PriceMerge::ReplaceRecords, "").completed);
}

TEST(PriceImportSummary, CountsWithThousandsAndSingulars) {
  PriceMergePlan plan;
  plan.fileWeeks = 523;
  plan.priceRows = 2611;
  plan.skippedRows = 12;
  plan.leftOut = 41;
  plan.records.resize(1000);
  EXPECT_EQ(PriceImportSummary(plan),
            "523 weeks from 2,611 price rows; 12 rows skipped; 41 older weeks left out: the database holds 1,000 "
            "records");
  PriceMergePlan one;
  one.fileWeeks = 1;
  one.priceRows = 1;
  one.records.resize(1);
  EXPECT_EQ(PriceImportSummary(one), "1 week from 1 price row: the database holds 1 record");
}

TEST(PriceFileTitle, IsTheNameWithoutExtensionCutTo44Characters) {
  EXPECT_EQ(TitleFromPriceFileName("/tmp/MSFT.csv"), "MSFT");
  EXPECT_EQ(TitleFromPriceFileName("a \"quoted\" name.txt"), "a quoted name");
  EXPECT_EQ(TitleFromPriceFileName(std::string(50, 'x') + ".csv"), std::string(44, 'x'));
}

// --- Export ---------------------------------------------------------------------

class PriceExport : public testing::MonthFirstDatesTest {};

TEST_F(PriceExport, WritesOldestFirstWithTwoDecimalsAndCrLf) {
  const SessionState state = DatabaseWith({{Ymd(2024, 1, 12), 1234567.5},
                                           {Cell{std::string("1/5/2024")}, 10.45},
                                           {Ymd(2024, 1, 3), 9},
                                           {Ymd(1999, 12, 31), 0.5}});
  EXPECT_EQ(PriceCsvText(state),
            "Date,Value\r\n1999-12-31,0.50\r\n2024-01-03,9.00\r\n2024-01-05,10.45\r\n"
            "2024-01-12,1234567.50\r\n");
}

TEST_F(PriceExport, ReadBackWithReplaceGivesTheSameRecords) {
  // Wednesday 3 and Friday 5 January share a week: the Friday stays.
  SessionState state = DatabaseWith(
      {{Ymd(2024, 1, 12), 1234567.5}, {Ymd(2024, 1, 5), 10.45}, {Ymd(2024, 1, 3), 9}, {Ymd(1999, 12, 31), 0.5}});
  const auto text = PriceCsvText(state);
  ASSERT_TRUE(text);
  ASSERT_TRUE(ImportPrices(state, ReadPriceText(*text, {}), PriceMerge::ReplaceRecords, "").completed);
  EXPECT_EQ(RecordDates(state), (std::vector<Date>{Ymd(2024, 1, 12), Ymd(2024, 1, 5), Ymd(1999, 12, 31)}));
  EXPECT_EQ(testing::Values(state), (std::vector<double>{1234567.5, 10.45, 0.5}));
}

TEST_F(PriceExport, NothingIsWrittenWithoutRecordsOrToAFolder) {
  testing::TempFolder folder;
  const SessionState empty = DatabaseWith({});
  EXPECT_EQ(ExportPricesCsv(empty, folder.path() / "a.csv").messages, std::vector<Message>{kNoDataMessage});
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "a.csv"));
  const SessionState state = DatabaseWith({{Ymd(2024, 1, 12), 1}});
  EXPECT_FALSE(ExportPricesCsv(state, folder.path()).completed);
  ASSERT_TRUE(ExportPricesCsv(state, folder.path() / "b.csv").completed);
  EXPECT_EQ(testing::ReadWholeFile(folder.path() / "b.csv"), "Date,Value\r\n2024-01-12,1.00\r\n");
}

TEST(PriceExportName, IsTheDatabasesNameWithCsv) {
  SessionState state;
  EXPECT_EQ(ProposedPriceCsvName(state), "Prices.csv");
  state.DatabaseTitle = "Gold/Silver";
  EXPECT_EQ(ProposedPriceCsvName(state), "Gold-Silver.csv");
  state.CurrentFileName = "Sample.zph";
  EXPECT_EQ(ProposedPriceCsvName(state), "Sample.csv");
}

}  // namespace
}  // namespace zephora
