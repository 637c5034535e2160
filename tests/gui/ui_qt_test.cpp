// The Qt side of the UI services that runs without a person: the help
// window, the busy pointer and the file filter.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <fstream>
#include <functional>
#include <stdexcept>

#include "desktop/ui_qt.hpp"
#include "gui_fixtures.hpp"

namespace zephora {
namespace {

using testing::WhenModalShows;

// ShowMessage does not return until the box is closed. The handler is therefore set up first; it
// checks the box and presses OK, without which the test would hang.
TEST(QtUi, MessageBoxHasTheTitleTextIconAndOneOkButton) {
  QtUi ui;
  WhenModalShows<QMessageBox>([](QMessageBox& box) {
    EXPECT_EQ(box.windowTitle(), "Advisory");
    EXPECT_EQ(box.text(), "No Data to work with. Calculate.");
    EXPECT_EQ(box.icon(), QMessageBox::Information);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
    box.button(QMessageBox::Ok)->click();
  });
  ui.ShowMessage("No Data to work with. Calculate.", "Advisory", MessageIcon::Information);
}

TEST(QtUi, QuestionAnswersYesOrNo) {
  QtUi ui;
  // Both answers are tried, so a function that gave a fixed result would fail one round.
  for (const bool yes : {true, false}) {
    WhenModalShows<QMessageBox>([yes](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), "Printer");
      EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
      box.button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    EXPECT_EQ(ui.AskYesNo("Continue with Printout.", "Printer"), yes);
  }
}

// A question whose Yes loses something: Enter answers No.
TEST(QtUi, AQuestionWithNoAsTheDefault) {
  QtUi ui;
  const std::string text = " Two.zph was changed by another program since you opened it. Replace it? ";
  for (const bool yes : {true, false}) {
    WhenModalShows<QMessageBox>([yes, text](QMessageBox& box) {
      // The text begins and ends with a space on purpose: the box has to show it unchanged.
      EXPECT_EQ(box.text().toStdString(), text);
      EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
      EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
      box.button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    EXPECT_EQ(ui.AskYesNoDefaultNo(text, "Changed File on Disk"), yes);
  }
}

TEST(QtUi, FileDialogOffersTheFilterAndTheProposedName) {
  QTemporaryDir folder;
  const std::string existing = folder.filePath("Sample.zph").toStdString();
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // dialog looks for it.
  std::ofstream(existing) << "1\n";
  const QString previous = QDir::currentPath();
  // The dialog is given bare names, and the expected path lies in this folder, so it is made the
  // current one for the test.
  QDir::setCurrent(folder.path());
  QtUi ui;

  WhenModalShows<QFileDialog>([](QFileDialog& dialog) {
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.nameFilters(), QStringList{"Zephora Database (*.zph)"});
    ASSERT_EQ(dialog.selectedFiles().size(), 1);
    // The dialog turns the proposed name into a full path, so just its end is compared.
    EXPECT_TRUE(dialog.selectedFiles()[0].endsWith("/Extract.zph"));
    dialog.reject();
  });
  EXPECT_EQ(ui.ChooseFile(FileJob::Save, "Extract.zph", "Zephora Database (*.zph)", "*.zph"), std::nullopt);

  WhenModalShows<QFileDialog>([](QFileDialog& dialog) {
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    // The user types the file's name and presses Open.
    auto* nameBox = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nameBox, nullptr);
    nameBox->setText("Sample.zph");
    // QFileDialog keeps done() protected, so it is called through QDialog, where it is public;
    // being virtual, it still runs the file dialog's own version.
    static_cast<QDialog&>(dialog).done(QDialog::Accepted);  // the Open button, without waiting for the folder listing
  });
  EXPECT_EQ(ui.ChooseFile(FileJob::Open, "", "Zephora Database (*.zph)", "*.zph"), existing);
  // Leaves the temporary folder before QTemporaryDir removes it, and gives the next test its old
  // directory back.
  QDir::setCurrent(previous);
}

TEST(QtUi, HelpOpensAWindowThatDoesNotBlock) {
  QtUi ui;
  // No handler is needed here: the call returns while the window stays open.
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
  // An unknown name, an empty one, a path and a name with its extension. One QtUi serves all four,
  // so a window opened by any of them would still be found in the later rounds.
  for (const char* page : {"no-such-page", "", "../help/how-to-use", "how-to-use.html"}) {
    ui.ShowHelp(page);
    EXPECT_EQ(ui.HelpWindow(), nullptr) << page;
  }
}

TEST(QtUi, TheBusyPointerIsRestoredAlsoAfterAFailure) {
  QtUi ui;
  try {
    // Its destructor runs as the exception leaves the try block, so the pointer is already
    // restored when the check after the catch is made.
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

// A text that already contains the pattern is kept as it is; otherwise the pattern is added in
// parentheses, the form from which Qt reads its filters.
TEST(QtUi, FileFilterShowsTheTextAndThePatternOnce) {
  EXPECT_EQ(FileDialogFilter("Zephora Database (*.zph)", "*.zph"), "Zephora Database (*.zph)");
  EXPECT_EQ(FileDialogFilter("Zephora Database", "*.zph"), "Zephora Database (*.zph)");
}

}  // namespace
}  // namespace zephora
