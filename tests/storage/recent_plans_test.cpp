// The recent plans share the display preferences' file with the zoom: each
// writer keeps the other's lines.
#include "storage/recent_plans.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "display_file_fixture.hpp"
#include "storage/display_preferences.hpp"

namespace zephora {
namespace {

using RecentPlansTest = testing::DisplayFileTest;

TEST_F(RecentPlansTest, TheNewestComesFirstOnceAndOnlyEightAreKept) {
  std::vector<std::string> plans;
  for (int i = 1; i <= 10; ++i) plans = WithRecentPlan(plans, "/p/" + std::to_string(i) + ".zpl");
  plans = WithRecentPlan(plans, "/p/5.zpl");
  EXPECT_EQ(plans, (std::vector<std::string>{"/p/5.zpl", "/p/10.zpl", "/p/9.zpl", "/p/8.zpl", "/p/7.zpl", "/p/6.zpl",
                                             "/p/4.zpl", "/p/3.zpl"}));
}

TEST_F(RecentPlansTest, TheZoomAndThePlansKeepEachOthersLines) {
  EXPECT_TRUE(ReadRecentPlans(file).empty());  // no file yet
  ASSERT_TRUE(WriteDisplayPreferences(ZoomChoice{false, 150}, file));
  ASSERT_TRUE(WriteRecentPlans({"/home/ann/House loan.zpl", "/tmp/a\nzoom=300.zpl", "/b.zpl"}, file));
  EXPECT_EQ(Contents(), "zoom=150\nplan=/home/ann/House loan.zpl\nplan=/b.zpl\n");  // a line break is never written
  ASSERT_TRUE(WriteDisplayPreferences(ZoomChoice{true, 100}, file));
  EXPECT_EQ(Contents(), "zoom=fit\nplan=/home/ann/House loan.zpl\nplan=/b.zpl\n");
  EXPECT_EQ(ReadRecentPlans(file), (std::vector<std::string>{"/home/ann/House loan.zpl", "/b.zpl"}));
  EXPECT_EQ(ReadDisplayPreferences(file), (ZoomChoice{true, 100}));
}

}  // namespace
}  // namespace zephora
