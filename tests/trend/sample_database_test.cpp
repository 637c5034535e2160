/*
 * Loads the sample database that ships in the source tree to check its contents, then copies it
 * into temporary folders to check that installing never replaces a file already there.
 */
#include "trend/sample_database.hpp"

#include <gtest/gtest.h>

#include <string>

#include "trend/sort_extract.hpp"
#include "trend/trend_model.hpp"
#include "trend_test_support.hpp"

namespace zephora {
namespace {

using testing::ReadWholeFile;
using testing::TempFolder;
using testing::WriteWholeFile;

const std::string kSamplePath = std::string(ZEPHORA_SOURCE_DIR) + "/data/Sample.zph";

TEST(SampleDatabase, HoldsFiveYearsOfWeeklyValuesLatestFirst) {
  SessionState state;
  InitialTrendReset(state);
  ASSERT_TRUE(LoadTrendDatabase(state, kSamplePath).completed);
  EXPECT_EQ(state.RecordCount, 260);
  EXPECT_EQ(state.EarningsCount, 3);
  EXPECT_FALSE(state.DatabaseTitle.empty());
  // Stops one short of the last row because each row is compared with the next, which must be
  // exactly seven days older.
  for (int r = 1; r < state.RecordCount; ++r) {
    EXPECT_EQ(RecordDate(state, r)->serial - RecordDate(state, r + 1)->serial, 7) << r;
    EXPECT_GT(CellNumber(state.WorkTable(2, r)), 0) << r;
  }
}

TEST(SampleDatabase, IsCopiedOnlyWhenTheUserHasNone) {
  TempFolder folder;
  EXPECT_TRUE(InstallSampleDatabase(folder.path(), kSamplePath));
  EXPECT_EQ(ReadWholeFile(folder / "Sample.zph"), ReadWholeFile(kSamplePath));
  WriteWholeFile(folder / "Sample.zph", "my own edits");
  // An existing file counts as success, yet its contents stay untouched.
  EXPECT_TRUE(InstallSampleDatabase(folder.path(), kSamplePath));
  EXPECT_EQ(ReadWholeFile(folder / "Sample.zph"), "my own edits");
  TempFolder other;
  // A missing source reports false and must leave no file behind.
  EXPECT_FALSE(InstallSampleDatabase(other.path(), other / "missing.zph"));
  EXPECT_FALSE(std::filesystem::exists(other / "Sample.zph"));
}

}  // namespace
}  // namespace zephora
