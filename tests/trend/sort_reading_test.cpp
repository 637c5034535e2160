// The sort reads every record's date once, before it moves anything. These
// tests hold it to the order that reading both dates afresh at every
// comparison gives, and to leaving the records alone when a date is unreadable.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/dates.hpp"
#include "trend/record_operations.hpp"
#include "trend/sort_extract.hpp"
#include "trend/trend_model.hpp"
#include "trend_test_support.hpp"

namespace zephora {
namespace {

using testing::DatabaseWith;
using testing::Values;
using testing::Ymd;

class SortReadingTest : public testing::MonthFirstDatesTest {};

// The sort as it read the dates before: both cells turned into text and parsed
// at every comparison, the gapped passes and the marker's removal unchanged.
void SortReadingEachComparison(SessionState& state) {
  const auto date = [&](int row) { return *ParseDate(CellText(state.WorkTable(1, row))); };
  const int n = state.RecordCount;
  for (int gap = n / 2; gap > 0; gap /= 2) {
    for (int i = gap; i <= n - 1; ++i) {
      for (int j = i - gap + 1; j > 0; j -= gap) {
        if (date(j) >= date(j + gap)) break;
        for (int c = 0; c <= 2; ++c) std::swap(state.WorkTable(c, j), state.WorkTable(c, j + gap));
      }
    }
  }
  for (int r = 1; r <= n; ++r) state.WorkTable(0, r) = static_cast<Int16>(r);
  if (n > 0 && date(n) == DeletedDateMarker) state.RecordCount = static_cast<Int16>(n - 1);
}

// A date cell in one of the three forms a record may carry: a date value (as
// loaded), a short-date text (as typed) or an ISO text.
Cell DateCell(Date date, int form) {
  switch (form) {
    case 0:
      return date;
    case 1:
      return ShortDateText(date);
    default: {
      const CivilDate civil = CivilFromDate(date);
      char text[16];
      std::snprintf(text, sizeof text, "%04d-%02d-%02d", civil.year, civil.month, civil.day);
      return std::string(text);
    }
  }
}

TEST_F(SortReadingTest, GivesTheOrderOfReadingBothDatesAtEveryComparison) {
  std::mt19937 random(20261213);
  for (int round = 0; round < 300; ++round) {
    const int count = std::uniform_int_distribution<int>(0, 60)(random);
    // Few distinct dates, so that many records share one.
    const int distinct = std::uniform_int_distribution<int>(1, 8)(random);
    std::vector<std::pair<Cell, double>> records;
    for (int r = 0; r < count; ++r) {
      const Date date = AddDays(Ymd(1998, 1, 2), 7 * std::uniform_int_distribution<int>(0, distinct - 1)(random));
      records.emplace_back(DateCell(date, std::uniform_int_distribution<int>(0, 2)(random)), r + 1);
    }
    if (count > 0 && round % 5 == 0) {
      records[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, count - 1)(random))].first =
          DeletedDateMarker;
    }
    SessionState once = DatabaseWith(records);
    SessionState afresh = DatabaseWith(records);
    ASSERT_TRUE(SortRecords(once).completed);
    SortReadingEachComparison(afresh);
    ASSERT_EQ(once.RecordCount, afresh.RecordCount) << "round " << round;
    for (int r = 1; r <= afresh.RecordCount + 1 && r <= count; ++r) {
      for (int c = 0; c <= 2; ++c) {
        ASSERT_EQ(once.WorkTable(c, r), afresh.WorkTable(c, r)) << "round " << round << " row " << r << " col " << c;
      }
    }
  }
}

TEST_F(SortReadingTest, AnUnreadableDateAnywhereLeavesEveryRecordAsItWas) {
  // Records in ascending order: without the bad date each would move.
  for (int bad = 1; bad <= 5; ++bad) {
    std::vector<std::pair<Cell, double>> records;
    for (int r = 1; r <= 5; ++r) {
      records.emplace_back(r == bad ? Cell{std::string("someday")} : Cell{Ymd(1998, 1, r)}, r);
    }
    SessionState state = DatabaseWith(records);
    state.WorkTable(0, 1) = 7.0;  // a number the renumbering would change
    EXPECT_EQ(SortRecords(state).messages, std::vector<Message>{kCannotSortMessage}) << bad;
    EXPECT_EQ(Values(state), (std::vector<double>{1, 2, 3, 4, 5})) << bad;
    EXPECT_EQ(CellNumber(state.WorkTable(0, 1)), 7) << bad;
    EXPECT_EQ(state.DatabaseChanged, 0) << bad;
  }
}

TEST_F(SortReadingTest, DeletingARecordRemovesItAlsoWhenAnotherDateIsUnreadable) {
  SessionState state =
      DatabaseWith({{Ymd(1998, 5, 22), 1}, {std::string("someday"), 2}, {Ymd(1998, 5, 8), 3}, {Ymd(1998, 5, 1), 4}});
  state.PendingEdit = 3;
  state.EditRecordNumber = 3;
  const CalcOutcome outcome = DeleteChosenRecord(state);
  EXPECT_EQ(outcome.messages, std::vector<Message>{kCannotSortMessage});
  EXPECT_EQ(state.RecordCount, 3);
  EXPECT_EQ(Values(state), (std::vector<double>{1, 2, 4}));
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(CellNumber(state.WorkTable(0, r)), r);
  EXPECT_TRUE(IsEmpty(state.WorkTable(1, 4))) << "no record of 19 February 1500 is left to be saved";
  EXPECT_EQ(state.PendingEdit, 0);
  EXPECT_EQ(state.DatabaseChanged, 1);
}

// Every change of the database marks it unsaved; looking at it does not.
struct ChangeCase {
  const char* what;
  void (*act)(SessionState&);
  Int16 changed;
};
const ChangeCase kChanges[] = {
    {"sort that moves a record",
     [](SessionState& s) {
       std::swap(s.WorkTable(1, 1), s.WorkTable(1, 2));
       SortRecords(s);
     },
     1},
    {"sort of sorted records", [](SessionState& s) { SortRecords(s); }, 0},
    {"correct",
     [](SessionState& s) {
       s.PendingEdit = 1;
       s.EditRecordNumber = 2;
       AddRecordClicked(s, "5/15/1998", "99");
     },
     1},
    {"insert",
     [](SessionState& s) {
       s.PendingEdit = 2;
       s.EditRecordNumber = 1;
       AddRecordClicked(s, "5/10/1998", "99");
     },
     1},
    {"correct refused for a later date",
     [](SessionState& s) {
       s.PendingEdit = 1;
       s.EditRecordNumber = 2;
       AddRecordClicked(s, "6/30/1998", "99");
     },
     0},
    {"delete",
     [](SessionState& s) {
       s.PendingEdit = 3;
       s.EditRecordNumber = 2;
       DeleteChosenRecord(s);
     },
     1},
    {"delete all", [](SessionState& s) { EraseAllRecords(s); }, 1},
    {"extract",
     [](SessionState& s) {
       OpenExtractDialog(s);
       ExtractRecords(s);
     },
     1},
    {"title", [](SessionState& s) { LeaveTitleBox(s, "Shares"); }, 1},
    {"same title", [](SessionState& s) { LeaveTitleBox(s, ""); }, 0},
    {"year", [](SessionState& s) { LeaveYearBox(s, 0, "1997"); }, 1},
    {"empty year box left empty", [](SessionState& s) { LeaveYearBox(s, 0, ""); }, 0},
    {"earnings", [](SessionState& s) { LeaveEarningsBox(s, 1, "2.35"); }, 1},
    {"factor", [](SessionState& s) { CompactEarnings(s, "12"); }, 1},
    {"same factor", [](SessionState& s) { CompactEarnings(s, "10"); }, 0},
};

TEST_F(SortReadingTest, EveryChangeMarksTheDatabaseUnsaved) {
  for (const ChangeCase& c : kChanges) {
    SessionState state = DatabaseWith({{Ymd(1998, 5, 22), 1}, {Ymd(1998, 5, 15), 2}, {Ymd(1998, 5, 8), 3}});
    c.act(state);
    EXPECT_EQ(state.DatabaseChanged, c.changed) << c.what;
  }
}

}  // namespace
}  // namespace zephora
