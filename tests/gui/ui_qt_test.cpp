// The Qt side of the UI services that runs without a person: the help
// window, the busy pointer and the file filter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBrowser>

#include <stdexcept>

#include "shell/ui_qt.hpp"

namespace zephora {
namespace {

TEST(QtUi, HelpOpensAWindowThatDoesNotBlock) {
  QtUi ui;
  ui.ShowHelp(kHowToUseHelpPage);
  QTextBrowser* help = ui.HelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(help->windowTitle(), "How to Use the Program");
  EXPECT_TRUE(help->toPlainText().contains("main menu"));

  ui.ShowHelp(kHowToGetRichHelpPage);  // the same window turns to the other page
  EXPECT_EQ(ui.HelpWindow(), help);
  EXPECT_EQ(help->windowTitle(), "How to Get Rich and Stay Rich");
}

TEST(QtUi, AMissingHelpPageShowsNothing) {
  QtUi ui;
  for (const char* page : {"no-such-page", "", "../help/how-to-use", "how-to-use.html"}) {
    ui.ShowHelp(page);
    EXPECT_EQ(ui.HelpWindow(), nullptr) << page;
  }
}

TEST(QtUi, TheBusyPointerIsRestoredAlsoAfterAFailure) {
  QtUi ui;
  try {
    BusyPointer busy(ui);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    throw std::runtime_error("load failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ui.SetBusy(false);  // one restore too many does no harm
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtUi, FileFilterShowsTheTextAndThePatternOnce) {
  EXPECT_EQ(FileDialogFilter("Zephora Database (*.zph)", "*.zph"), "Zephora Database (*.zph)");
  EXPECT_EQ(FileDialogFilter("Zephora Database", "*.zph"), "Zephora Database (*.zph)");
}

}  // namespace
}  // namespace zephora
