// Expected texts worked out by tests/trend/work_averages.py (see its cases).
#include "trend/averages.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "trend/trend_model.hpp"
#include "trend_test_support.hpp"

namespace zephora {
namespace {

using testing::Ymd;
using Labels = std::map<std::string, std::string>;

// Values latest first, weekly from 1 May 1998 back; earnings rows latest first.
SessionState Database(const std::vector<double>& values, const std::vector<std::pair<double, double>>& earnings = {},
                      Single factor = 10) {
  SessionState state;
  state.CurrencySymbol.assign(1, '$');
  // The reset comes first, so that the title, factor and rows set below stand whatever it puts in
  // their place.
  InitialTrendReset(state);
  state.DatabaseTitle = "T";
  state.EarningsFactor = factor;
  int r = 0;
  // Rows count from 1, so r is raised before it is used and ends as the number of records; an
  // empty list leaves it at 0.
  for (double v : values) {
    ++r;
    state.WorkTable(0, r) = static_cast<Int16>(r);
    // Row 1 is dated 1 May 1998, row 2 a week earlier on 24 April, and row 5 on 3 April.
    state.WorkTable(1, r) = AddDays(Ymd(1998, 5, 1), -7 * (r - 1));
    state.WorkTable(2, r) = v;
  }
  state.RecordCount = static_cast<Int16>(r);
  int i = 0;
  // Earnings rows also count from 1: {{1997, 2.2}, {1996, 2.0}} puts 1997 in row 1, the year the
  // risk figures use, and 1996 in row 2, which the first change is measured from.
  for (const auto& [year, eps] : earnings) {
    ++i;
    state.EarningsTable(0, i) = year;
    state.EarningsTable(1, i) = eps;
  }
  state.EarningsCount = static_cast<Int16>(i);
  return state;
}

// Compares the labels listed in `want` and no others, so a case may name just the ones it is
// about. Texts must match to the last space: averages end in one space, prices in two. A mismatch
// does not stop the loop, and `name` tells which case it came from.
void ExpectLabels(SessionState& state, const Labels& want, const char* name) {
  for (const auto& [label, text] : want) EXPECT_EQ(state.AveragesLabels[label], text) << name << " " << label;
}

// What the earnings part shows when the database has no earnings rows: the heading stays, without
// a year, and the amounts, changes and risk texts are empty, without even a currency sign.
const Labels kNoEarnings = {
    {"Label42", " Annual Earnings "},
    {"Label43", ""},
    {"Label23", ""},
    {"Label24", ""},
    {"Label44", ""},
    {"Label31", ""},
    {"Label46", ""},
    {"Label32", ""},
    {"Label47", ""},
    {"Label33", ""},
    {"Label17", ""},
    {"Label49", ""},
    {"Label50", ""},
    {"Label10", ""},
    {"Label22", ""},
};

// Five values fill the spans of 2 and 4 but none of the longer ones, which show .00 rather than an
// average of what there is.
TEST(Averages, FiveRecordsFillTheShortSpansAndNeedEightPoints) {
  SessionState state = Database({10, 12, 14, 16, 18});
  EXPECT_TRUE(ComputeAndShowAverages(state).completed);
  // The span of 2 gives (10 + 12) / 2 = 11, the span of 4 gives 52 / 4 = 13, and all five give 70
  // / 5 = 14. From low to high is (18 - 10) / 10 = 80%, from the high to the latest (10 - 18) / 18
  // = -44.44%, and the latest is itself the low, hence .00%.
  ExpectLabels(state,
               {{"Label2", "T"},
                {"Label11", "11.00 "},
                {"Label12", "13.00 "},
                {"Label13", ".00 "},
                {"Label14", ".00 "},
                {"Label15", ".00 "},
                {"Label35", ".00 "},
                {"Label29", ".00 "},
                {"Label52", " 5 Weeks (All)"},
                {"Label53", "14.00 "},
                {"Label16", "Need 8 Points "},
                {"Label41", "10.00  "},
                {"Label19", "18.00  "},
                {"Label20", "10.00  "},
                {"Label27", "80.00%"},
                {"Label37", "-44.44%"},
                {"Label38", ".00%"}},
               "five");
  ExpectLabels(state, kNoEarnings, "five");
  EXPECT_FALSE(state.AveragesRiskInRed);
}

// Eight is the smallest count that gets a direction instead of the "Need 8 Points" text. The three
// databases differ in whether the latest values lie above, level with or below the older ones.
TEST(Averages, EightRecordsGiveTheMarketDirection) {
  SessionState up = Database({20, 18, 10, 10, 10, 10, 10, 10});
  EXPECT_TRUE(ComputeAndShowAverages(up).completed);
  // The averages climb as the span shortens: 98 / 8 = 12.25, 78 / 6 = 13, 58 / 4 = 14.5 and 38 / 2
  // = 19. With exactly eight records the span of 8 and the average of all agree.
  ExpectLabels(up,
               {{"Label11", "19.00 "},
                {"Label12", "14.50 "},
                {"Label13", "13.00 "},
                {"Label14", "12.25 "},
                {"Label15", ".00 "},
                {"Label53", "12.25 "},
                {"Label16", "Upswing "},
                {"Label27", "100.00%"},
                {"Label37", ".00%"},
                {"Label38", "100.00%"}},
               "eight_up");
  // Equal values make high and low the same, so the range is .00% and no average leads another.
  SessionState flat = Database({10, 10, 10, 10, 10, 10, 10, 10});
  EXPECT_TRUE(ComputeAndShowAverages(flat).completed);
  ExpectLabels(flat, {{"Label14", "10.00 "}, {"Label16", "Sideways "}, {"Label27", ".00%"}}, "eight_flat");
  // The mirror of the first case: the two latest values average 10 while all eight average 140 / 8
  // = 17.5.
  SessionState down = Database({10, 10, 20, 20, 20, 20, 20, 20});
  EXPECT_TRUE(ComputeAndShowAverages(down).completed);
  EXPECT_EQ(down.AveragesLabels["Label16"], "Downswing ");
}

// The price is held against earnings times the factor: 2.00 x 10 = 20, below the latest price of
// 30. The fall is (20 - 30) / 30 = -33.33%, and the price stands at 30 / 2 = 15 times earnings.
TEST(Averages, PriceAboveTheFactorCouldDropInRed) {
  SessionState state = Database({30, 28.5, 27.25}, {{1997, 2.0}});
  EXPECT_TRUE(ComputeAndShowAverages(state).completed);
  ExpectLabels(state,
               {{"Label11", "29.25 "},
                {"Label53", "28.58 "},
                {"Label27", "10.09%"},
                {"Label38", "10.09%"},
                {"Label42", " Annual Earnings 1997"},
                {"Label43", "$2.00  "},
                {"Label22", "15.00  "},
                {"Label10", " Risk at 10 times Earnings"},
                {"Label17", "-33.33%"},
                {"Label49", " Could Drop to:"},
                {"Label50", "20.00  "}},
               "drop");
  // Red goes with a price above the factor, here 15 against 10.
  EXPECT_TRUE(state.AveragesRiskInRed);
}

// The same target of 20 now lies above the latest price of 15, so the change is (20 - 15) / 15 =
// 33.33% and the price is 7.5 times earnings.
TEST(Averages, PriceBelowTheFactorCouldRiseInTheNormalColour) {
  SessionState state = Database({15, 16, 17.5}, {{1997, 2.0}});
  EXPECT_TRUE(ComputeAndShowAverages(state).completed);
  ExpectLabels(state,
               {{"Label37", "-14.29%"},
                {"Label27", "16.67%"},
                {"Label22", "7.50  "},
                {"Label17", "33.33%"},
                {"Label49", " Could Rise to:"},
                {"Label50", "20.00  "}},
               "rise");
  EXPECT_FALSE(state.AveragesRiskInRed);
}

// The latest price equals 2.00 x 10 exactly, which has a wording of its own between the drop and
// the rise.
TEST(Averages, PriceAtTheFactorCouldRemain) {
  SessionState state = Database({20, 21, 22}, {{1997, 2.0}});
  EXPECT_TRUE(ComputeAndShowAverages(state).completed);
  EXPECT_EQ(state.AveragesLabels["Label49"], " Could Remain at:");
  EXPECT_EQ(state.AveragesLabels["Label17"], ".00%");
}

// A change needs two neighbouring years, so three years fill two of the change rows and leave the
// rest empty. Each is measured from the older year: 2.2 / 2.0 gives 10% and 2.0 / 1.6 gives 25%.
TEST(Averages, ThreeEarningsYearsShowTwoChanges) {
  SessionState state = Database({12.34, 11.99, 13.01, 12.5}, {{1997, 2.2}, {1996, 2.0}, {1995, 1.6}});
  EXPECT_TRUE(ComputeAndShowAverages(state).completed);
  // The high of 13.01 is neither the first nor the last value, so these figures also show that the
  // whole list is searched: 13.01 / 11.99 gives 8.51%, and 12.34 / 13.01 gives -5.15%.
  ExpectLabels(state,
               {{"Label11", "12.17 "},
                {"Label12", "12.46 "},
                {"Label27", "8.51%"},
                {"Label37", "-5.15%"},
                {"Label38", "2.92%"},
                {"Label43", "$2.20  "},
                {"Label23", " Change 1996 - 1997"},
                {"Label24", "10.00%"},
                {"Label44", " Change 1995 - 1996"},
                {"Label31", "25.00%"},
                {"Label46", ""},
                {"Label32", ""},
                {"Label47", ""},
                {"Label33", ""},
                {"Label17", "78.28%"},
                {"Label50", "22.00  "},
                {"Label22", "5.61  "}},
               "three_years");
}

// Runs on a stored file instead of a built table, with 260 weeks, enough for the spans of 52 and
// 104 that the short databases leave at .00.
TEST(Averages, TheSampleDatabaseFillsEverySpan) {
  SessionState state;
  state.CurrencySymbol = "$";
  InitialTrendReset(state);
  // ASSERT ends the test here if the file does not load, since every figure below would then fail
  // for that one reason.
  ASSERT_TRUE(LoadTrendDatabase(state, std::string(ZEPHORA_SOURCE_DIR) + "/data/Sample.zph").completed);
  state.DatabaseTitle = "T";
  EXPECT_TRUE(ComputeAndShowAverages(state).completed);
  // The texts depend on the contents of Sample.zph, its years and factor included, so a change to
  // that file changes them. The target is 2.48 x 12 = 29.76, and 29.76 / 24.00 gives the rise of
  // 24%.
  ExpectLabels(state,
               {{"Label11", "24.14 "},
                {"Label12", "24.29 "},
                {"Label13", "24.13 "},
                {"Label14", "24.07 "},
                {"Label15", "23.40 "},
                {"Label35", "21.58 "},
                {"Label29", "19.09 "},
                {"Label53", "23.82 "},
                {"Label52", " 260 Weeks (All)"},
                {"Label16", "Upswing "},
                {"Label41", "24.00  "},
                {"Label19", "29.71  "},
                {"Label20", "14.20  "},
                {"Label27", "109.23%"},
                {"Label37", "-19.22%"},
                {"Label38", "69.01%"},
                {"Label42", " Annual Earnings 2025"},
                {"Label43", "$2.48  "},
                {"Label23", " Change 2024 - 2025"},
                {"Label24", "12.22%"},
                {"Label44", " Change 2023 - 2024"},
                {"Label31", "13.33%"},
                {"Label17", "24.00%"},
                {"Label49", " Could Rise to:"},
                {"Label50", "29.76  "},
                {"Label10", " Risk at 12 times Earnings"},
                {"Label22", "9.68  "}},
               "sample");
}

// One record after a database with figures: the new title, and none of the
// earlier figures or earnings years left under it.
TEST(Averages, OneRecordShowsTheTitleAndNoEarlierFigures) {
  SessionState state = Database({15, 16, 17.5}, {{1997, 2.0}, {1996, 1.6}}, 5);
  ASSERT_TRUE(ComputeAndShowAverages(state).completed);
  ASSERT_TRUE(state.AveragesRiskInRed);  // PE 15 / 2 = 7.5 above the factor 5
  // Only the count drops; the three values and two earnings years stay in their tables. The blanks
  // below therefore show that a single record is not averaged, whatever the rows still hold.
  state.RecordCount = 1;
  state.DatabaseTitle = "Now one";
  EXPECT_TRUE(ComputeAndShowAverages(state).completed);
  ExpectLabels(state,
               {{"Label2", "Now one"},
                {"Label11", " "},
                {"Label53", " "},
                {"Label41", "   "},
                {"Label43", "$   "},
                {"Label24", ""},
                {"Label17", ""},
                {"Label49", ""},
                {"Label50", "   "},
                {"Label16", " "},
                {"Label52", " 1 Weeks (All)"},
                {"Label42", " Annual Earnings "},
                {"Label23", ""},
                {"Label10", ""}},
               "one record");
  // The red flag was set by the first run, so it has to be taken back along with the texts.
  EXPECT_FALSE(state.AveragesRiskInRed);
}

TEST(Averages, FailuresNameTheValueTheLoopReached) {
  SessionState text = Database({15, 16, 17.5});
  // Puts a text where the second record's number belongs. The message must give that record and
  // quote its value as it stands.
  text.WorkTable(2, 2) = std::string("12,5");
  CalcOutcome outcome = ComputeAndShowAverages(text);
  EXPECT_EQ(outcome.messages,
            (std::vector<Message>{{"Check data values for this error: record 2, value 12,5", "Data Error"}}));
  EXPECT_EQ(text.AveragesLabels["Label41"], "   ");  // nothing was written

  // A lowest value of 0 names the record that holds it.
  SessionState zero = Database({15, 0, 17.5});
  // The rise from the low is a percentage of the low, as in (18 - 10) / 10, and has no value when
  // the low is 0.
  outcome = ComputeAndShowAverages(zero);
  EXPECT_EQ(outcome.messages,
            (std::vector<Message>{{"Check data values for this error: record 2, value 0", "Data Error"}}));
}

// Switching units rewrites the captions without another calculation. The button's caption names
// the unit a press would change to, so it is the opposite of the one on show.
TEST(Averages, RelabelSwitchesBetweenWeeksAndDataValues) {
  SessionState state = Database({10, 12, 14, 16, 18});
  ComputeAndShowAverages(state);
  EXPECT_EQ(state.AveragesLabels["Label4"], " 2 Weeks");
  EXPECT_EQ(state.AveragesLabels["Label28"], " 104 Weeks");
  EXPECT_EQ(WeekPointsCaption(state), "Change to Data Values");
  state.AverageUnits = 1;
  RelabelAverages(state);
  EXPECT_EQ(state.AveragesLabels["Label4"], " 2 Data values");
  EXPECT_EQ(state.AveragesLabels["Label34"], " 52 Data values");
  EXPECT_EQ(state.AveragesLabels["Label52"], " 5 Values (All)");
  EXPECT_EQ(WeekPointsCaption(state), "Change to Weeks");
  // Going back must restore the first captions, including the count of all records, which has its
  // own wording in each unit.
  state.AverageUnits = 0;
  RelabelAverages(state);
  EXPECT_EQ(state.AveragesLabels["Label4"], " 2 Weeks");
  EXPECT_EQ(state.AveragesLabels["Label52"], " 5 Weeks (All)");
}

TEST(Averages, ClearLeavesTheEmptyFormsAndTheCaptions) {
  SessionState state = Database({15, 16, 17.5}, {{1997, 2.0}, {1996, 1.0}});
  ComputeAndShowAverages(state);
  // The count is set before the clearing because the caption for all records is built from it and
  // should read 0.
  state.RecordCount = 0;
  ClearAverages(state);
  // Figures go back to their empty forms, which keep the trailing spaces and the currency sign.
  // The earnings captions stay, unlike after a calculation with one record, which empties them.
  ExpectLabels(state,
               {{"Label11", " "},
                {"Label53", " "},
                {"Label41", "   "},
                {"Label22", "   "},
                {"Label50", "   "},
                {"Label43", "$   "},
                {"Label27", ""},
                {"Label17", ""},
                {"Label24", ""},
                {"Label49", ""},
                {"Label16", " "},
                {"Label52", " 0 Weeks (All)"},
                {"Label23", " Change 1996 - 1997"},  // captions keep their texts
                {"Label10", " Risk at 10 times Earnings"}},
               "cleared");
}

}  // namespace
}  // namespace zephora
