// Plan files: what is written reads back the same, keys of another version
// survive a rewrite, and a file that is no plan of this version is refused
// with its reason, never half read.
#include "calculator/plan_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zephora {
namespace {

namespace fs = std::filesystem;

// The members are, in order, the calculator, its options, its runs and the unknown keys. This plan
// has a single run.
Plan MortgagePlan() {
  return Plan{"mortgage",
              {{"kind", "loan"}, {"view", "all"}},
              {{{"principal", "12000"}, {"rate", "9.5"}, {"term", "48"}, {"extra", "2:500,3:250.50"}}},
              {}};
}

// The three runs hold different fields, so a run that took over fields from the one before it
// would no longer compare equal.
Plan ComparisonPlan() {
  return Plan{
      "invest",
      {{"mode", "compare"}},
      {{{"lump", "1000"}, {"yearly", "2000"}, {"rate", "6"}}, {{"rate", "7"}}, {{"rate", "8"}, {"years", "20"}}},
      {}};
}

Plan GrowthPlan() {
  // A name with blanks in a row, quotes, a backslash and characters beyond ASCII.
  return Plan{"growth", {}, {{{"name", "Fund  \"A\" \\ caf\xc3\xa9"}, {"start", "100"}}, {{"name", "B"}}}, {}};
}

TEST(PlanFile, WhatIsWrittenReadsBackTheSame) {
  // The three plans cover options with one run, options with several runs, and no options at all.
  for (const Plan& plan : {MortgagePlan(), ComparisonPlan(), GrowthPlan()}) {
    const auto text = PlanText(plan);
    // The text is an optional, so this check has to stop the test before the text is dereferenced
    // below.
    ASSERT_TRUE(text) << plan.calculator;
    const PlanReading reading = ReadPlanText(*text);
    ASSERT_TRUE(reading.plan) << reading.problem << "\n" << *text;
    EXPECT_EQ(*reading.plan, plan) << *text;
  }
}

TEST(PlanFile, TheTextIsReadableJsonWithTheFieldsByTheirCommandLineNames) {
  const auto text = PlanText(MortgagePlan());
  ASSERT_TRUE(text);
  // The whole text is compared, which fixes the order of the keys, the indent of two blanks and
  // the final line break. Numbers are written as texts in quotes, just as they were entered, and a
  // plan with one run has no "runs" key.
  EXPECT_EQ(*text,
            "{\n"
            "  \"format\": \"zephora-plan\",\n"
            "  \"version\": 1,\n"
            "  \"calculator\": \"mortgage\",\n"
            "  \"options\": {\n"
            "    \"kind\": \"loan\",\n"
            "    \"view\": \"all\"\n"
            "  },\n"
            "  \"inputs\": {\n"
            "    \"principal\": \"12000\",\n"
            "    \"rate\": \"9.5\",\n"
            "    \"term\": \"48\",\n"
            "    \"extra\": \"2:500,3:250.50\"\n"
            "  }\n"
            "}\n");
}

TEST(PlanFile, UnknownKeysAreKeptInOrderWhenThePlanIsWrittenAgain) {
  // One unknown key stands between known ones and the other after them, and the second nests a
  // list, a null and an object, so both position and kind of value are tried.
  const std::string text = R"({"format": "zephora-plan", "version": 1, "calculator": "capital",
    "note": "for the house", "inputs": {"capital": "50000"},
    "future": {"nested": [1, 2.5, null, {"x": true}]}})";
  const PlanReading reading = ReadPlanText(text);
  ASSERT_TRUE(reading.plan) << reading.problem;
  // An unknown value is kept as compact JSON text. The note therefore still has its own quotes,
  // and the blanks inside the nested value are gone.
  EXPECT_EQ(reading.plan->unknownKeys,
            (PlanEntries{{"note", "\"for the house\""}, {"future", R"({"nested":[1,2.5,null,{"x":true}]})"}}));
  const auto rewritten = PlanText(*reading.plan);
  ASSERT_TRUE(rewritten);
  const PlanReading again = ReadPlanText(*rewritten);
  ASSERT_TRUE(again.plan) << again.problem;
  EXPECT_EQ(*again.plan, *reading.plan);
  // The kept JSON must go back as it is. Writing it as an ordinary text would quote it a second
  // time, and the note would gain a pair of quotes at each save.
  EXPECT_NE(rewritten->find("\"note\": \"for the house\""), std::string::npos) << *rewritten;
}

// The first member only labels a failed case; the last is the full reason, compared word for word.
struct RefusedCase {
  const char* what;
  const char* text;
  const char* problem;
};
// The cases also fix the order of the checks. The text cut short names the right format, yet is
// reported as damaged because the whole text must parse first. The one without a format has a good
// version and calculator, yet is no Zephora plan because the format is looked at before them.
const RefusedCase kRefused[] = {
    {"empty", "", "it is damaged (not a readable plan)"},
    {"cut short", R"({"format": "zephora-plan", "version": 1, "calcul)", "it is damaged (not a readable plan)"},
    {"no object", R"(["zephora-plan", 1])", "it is not a Zephora plan"},
    {"another format", R"({"format": "other", "version": 1})", "it is not a Zephora plan"},
    {"no format", R"({"version": 1, "calculator": "invest", "inputs": {}})", "it is not a Zephora plan"},
    {"newer version", R"({"format": "zephora-plan", "version": 2, "calculator": "invest", "inputs": {}})",
     "it was saved by a newer version of Zephora (plan version 2); this version reads plan version 1"},
    {"version as text", R"({"format": "zephora-plan", "version": "1", "calculator": "invest", "inputs": {}})",
     "it is damaged (no plan version)"},
    {"version zero", R"({"format": "zephora-plan", "version": 0, "calculator": "invest", "inputs": {}})",
     "it is damaged (no plan version)"},
    {"unknown calculator", R"({"format": "zephora-plan", "version": 1, "calculator": "lottery", "inputs": {}})",
     "it is for a calculator this version does not have: \"lottery\""},
    {"no calculator", R"({"format": "zephora-plan", "version": 1, "inputs": {}})",
     "it is damaged (it names no calculator)"},
    {"no inputs", R"({"format": "zephora-plan", "version": 1, "calculator": "invest"})",
     "it is damaged (it has no \"inputs\")"},
    {"a number for a text", R"({"format": "zephora-plan", "version": 1, "calculator": "invest",
       "inputs": {"lump": 1000}})",
     "it is damaged (\"lump\" in \"inputs\" is not a text in quotes)"},
    {"runs not a list", R"({"format": "zephora-plan", "version": 1, "calculator": "invest",
       "inputs": {}, "runs": {"rate": "7"}})",
     "it is damaged (\"runs\" is not a list)"},
    {"options not an object", R"({"format": "zephora-plan", "version": 1, "calculator": "invest",
       "options": "compare", "inputs": {}})",
     "it is damaged (\"options\" is not a list of names and texts)"},
    {"not UTF-8",
     "{\"format\": \"zephora-plan\", \"version\": 1, \"calculator\": \"growth\", "
     "\"inputs\": {\"name\": \"caf\xe9\"}}",
     "it is damaged (not a readable plan)"},
};

TEST(PlanFile, WhatIsNoPlanOfThisVersionIsRefusedWithItsReason) {
  for (const auto& c : kRefused) {
    const PlanReading reading = ReadPlanText(c.text);
    EXPECT_FALSE(reading.plan) << c.what;
    EXPECT_EQ(reading.problem, c.problem) << c.what;
  }
}

TEST(PlanFile, NestingDeeperThanAnyPlanIsRefusedNotFollowed) {
  // The brackets are balanced and stand under an unknown key, which would otherwise be kept, so
  // depth is the only ground for refusal. A reader that called itself once for each of the 100,000
  // levels could run out of stack.
  const std::string deep = R"({"format": "zephora-plan", "version": 1, "calculator": "invest", "inputs": {}, "x": )" +
                           std::string(100000, '[') + std::string(100000, ']') + "}";
  const PlanReading reading = ReadPlanText(deep);
  EXPECT_FALSE(reading.plan);
  EXPECT_EQ(reading.problem, "it is damaged (not a readable plan)");
}

TEST(PlanFile, ATextThatIsNotUtf8IsNotWritten) {
  Plan plan = GrowthPlan();
  // The byte E9 opens a sequence of three bytes in UTF-8, but the text ends right after it.
  plan.runs.front().front().text = "caf\xe9";
  EXPECT_FALSE(PlanText(plan));
}

// The ending is matched in either case, and no other ending is dropped. A name that is nothing but
// the ending stays whole, so the name shown is not empty.
TEST(PlanFile, ThePlanNameIsTheFileNameWithoutItsEnding) {
  EXPECT_EQ(PlanDisplayName("/home/ann/plans/House loan.zpl"), "House loan");
  EXPECT_EQ(PlanDisplayName("OLD.ZPL"), "OLD");
  EXPECT_EQ(PlanDisplayName("notes.txt"), "notes.txt");
  EXPECT_EQ(PlanDisplayName(".zpl"), ".zpl");
}

// Gives each test an empty folder of its own below the system's temporary folder and removes it
// afterwards.
class PlanFileOnDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, which keeps tests of this fixture that run side by side
    // out of each other's files.
    folder = fs::temp_directory_path() /
             ("zephora-plan-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was broken off may have left a folder of the same name.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    // A test may have taken away the right to write here, and without it the files inside could
    // not be deleted.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
  }
  static std::string Contents(const fs::path& file) {
    // Binary mode leaves line endings alone, so contents are compared byte for byte.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path folder;
};

TEST_F(PlanFileOnDiskTest, ASavedPlanOpensAsItWasSaved) {
  const fs::path file = folder / "Loan.zpl";
  // WritePlanFile returns the reason for a failure, so no value means the plan was saved.
  ASSERT_EQ(WritePlanFile(file, MortgagePlan()), std::nullopt);
  const PlanReading reading = ReadPlanFile(file);
  ASSERT_TRUE(reading.plan) << reading.problem;
  EXPECT_EQ(*reading.plan, MortgagePlan());
}

TEST_F(PlanFileOnDiskTest, AFailedSaveLeavesThePlanThatWasThere) {
  const fs::path file = folder / "Loan.zpl";
  ASSERT_EQ(WritePlanFile(file, MortgagePlan()), std::nullopt);
  const std::string before = Contents(file);
  Plan bad = GrowthPlan();
  // This save fails over the plan's text, the one further down over the folder; the old file must
  // outlast both.
  bad.runs.front().front().text = "caf\xe9";
  EXPECT_EQ(WritePlanFile(file, bad), "a text in it is not UTF-8");
  EXPECT_EQ(Contents(file), before);
  if (::geteuid() != 0) {  // root writes into any folder
    // Only the folder loses the right, not Loan.zpl itself. The save is still expected to fail, so
    // a change that writes straight into the existing file would show up here.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(WritePlanFile(file, ComparisonPlan()), "the file could not be written");
    EXPECT_EQ(Contents(file), before);
  }
}

TEST_F(PlanFileOnDiskTest, OnlyARegularFileOfPlanSizeIsRead) {
  EXPECT_EQ(ReadPlanFile(folder / "missing.zpl").problem, "it cannot be opened (No such file or directory)");
  EXPECT_EQ(ReadPlanFile(folder).problem, "it is not a file");
  // Only a plan that is not there is gone; one that is there but cannot be read stays in the recent list.
  EXPECT_TRUE(ReadPlanFile(folder / "missing.zpl").gone);
  // A missing folder on the way to the file counts as gone too, not just a missing file.
  EXPECT_TRUE(ReadPlanFile(folder / "no folder" / "Loan.zpl").gone);
  EXPECT_FALSE(ReadPlanFile(folder).gone);
  const fs::path fifo = folder / "pipe.zpl";
  // Opening a pipe to read normally blocks until something opens it to write, so a mistake here
  // would show as a test that hangs, not as a failed check.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(ReadPlanFile(fifo).problem, "it is not a file");  // and it does not wait for a writer
  const fs::path large = folder / "large.zpl";
  // The unnamed stream is closed at the end of this statement, so the file has its full size
  // before it is read. It is one byte over the limit and holds only blanks; the reason expected
  // below is its size, not that it is unreadable.
  std::ofstream(large) << std::string(kLargestPlanFileBytes + 1, ' ');
  EXPECT_EQ(ReadPlanFile(large).problem, "it is far too large for a plan");
}

TEST(PlanFile, MessagesNameTheFileAndTheReason) {
  // The message shows the file name without its folder and adds the full stop itself, which is why
  // the reasons are written without one.
  EXPECT_EQ(PlanOpenFailedText("/tmp/x/Loan.zpl", "it is not a Zephora plan"),
            "The plan Loan.zpl was not opened: it is not a Zephora plan.");
  EXPECT_EQ(PlanSaveFailedText("Loan.zpl", "the file could not be written"),
            "The plan Loan.zpl was not saved: the file could not be written.");
}

}  // namespace
}  // namespace zephora
