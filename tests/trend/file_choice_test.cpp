// The trend database's file dialog: a name chosen for saving without an
// extension is saved as a database file, so the open dialog shows it again.
#include "trend/file_choice.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

struct ChoiceCase {
  Int16 screenMode;  // 1 open, 2 save
  const char* chosen;
  const char* want;
};

TEST(TrendFileChoice, ASavedNameWithoutAnExtensionGetsTheDatabases) {
  const ChoiceCase cases[] = {
      {2, "/home/ann/NoExt", "/home/ann/NoExt.zph"},
      {2, "/home/ann/Prices.zph", "/home/ann/Prices.zph"},
      {2, "/home/ann/prices.old", "/home/ann/prices.old"},  // an extension of the user's own is kept
      {2, "/home/ann/v1.2/Prices", "/home/ann/v1.2/Prices.zph"},
      {1, "/home/ann/NoExt", "/home/ann/NoExt"},  // opening takes the file as it is named
  };
  for (const ChoiceCase& c : cases) {
    SessionState state;
    state.ScreenMode = c.screenMode;
    ScriptedUi ui;
    ui.QueueFile(std::string(c.chosen));
    FileDialog(state, ui);
    EXPECT_EQ(state.SelectedFilePath, c.want) << c.chosen;
    EXPECT_EQ(state.ScreenMode, c.screenMode);
  }
}

}  // namespace
}  // namespace zephora
