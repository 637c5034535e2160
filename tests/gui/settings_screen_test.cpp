// The settings screen ChangeFnt on its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/settings_screen.hpp"
#include "gui_fixtures.hpp"
#include "storage/file_stamp.hpp"
#include "storage/settings_file.hpp"
#include "support/scripted_ui.hpp"

namespace zephora {
namespace {

// Each test works in its own temporary folder, so the settings file of one test cannot reach the
// next. Tests that need settings either put them into the state or call ReadSettingsFile
// themselves.
class SettingsScreenTest : public testing::InTemporaryDirectory {
 protected:
  void SetUp() override {
    // The base class goes first: the current folder read in the next line has to be the temporary
    // one.
    InTemporaryDirectory::SetUp();
    state.ProgramFolder = std::filesystem::current_path().string();  // as start-up found it
  }
  // The screen as the menu opens it, after the settings were read at start-up.
  SettingsScreen& Open() {
    // A second call builds a new screen and destroys the previous one, so a reference from an
    // earlier Open must not be used afterwards.
    screen = std::make_unique<SettingsScreen>(state, ui);
    screen->show();
    screen->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    return *screen;
  }
  void Focus(QWidget* widget) {
    // Qt gives a widget the focus only in an active window, which is why Open waits for activation
    // before it returns.
    widget->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(widget->hasFocus());
  }

  // Members are destroyed in reverse order, so the screen goes before the state and the scripted
  // UI it was built on. Keep it declared last.
  SessionState state;
  ScriptedUi ui;
  std::unique_ptr<SettingsScreen> screen;
};

TEST_F(SettingsScreenTest, ControlsAndLayout) {
  ReadSettingsFile(state);
  SettingsScreen& s = Open();
  EXPECT_EQ(s.objectName(), "ChangeFnt");
  EXPECT_EQ(s.windowTitle(), "Personalize");
  EXPECT_TRUE(s.isModal());
  // Fifteen twips make one pixel here: 3750 / 15 = 250 and 4875 / 15 = 325.
  EXPECT_EQ(s.size(), QSize(250, 325));  // 3750 x 4875 twips
  const char* const captions[] = {"Standard Printer Font", "Courier New 10 point font", "Courier New 11 point font",
                                  "Courier New 12 point font"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.FontButton(i)->text(), captions[i]);
    EXPECT_EQ(s.FontButton(i)->objectName(), QString("PtrFt%1").arg(i));
  }
  EXPECT_EQ(s.CurrencyField()->maxLength(), 2);
  // The alignment also carries vertical flags, so only the horizontal centre bit is compared.
  EXPECT_EQ(s.CurrencyField()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
  EXPECT_EQ(s.CurrencyField()->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_EQ(s.NameField()->maxLength(), 97);
  EXPECT_EQ(s.NameField()->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_EQ(s.ExitButton()->text(), "E&xit to Menu");
  auto* currencyLabel = s.findChild<QLabel*>("Label2");
  ASSERT_NE(currencyLabel, nullptr);
  EXPECT_EQ(currencyLabel->text(), "  Change Currency Symbol.");
  EXPECT_EQ(currencyLabel->palette().color(QPalette::Window), QColor(0, 255, 255));
  EXPECT_TRUE(currencyLabel->geometry().contains(s.CurrencyField()->geometry()));
  EXPECT_EQ(s.CurrencyField()->geometry().right(), currencyLabel->geometry().right() - 4);
  auto* nameLabel = s.findChild<QLabel*>("Label3");
  ASSERT_NE(nameLabel, nullptr);
  EXPECT_EQ(nameLabel->text(), "Type in your name");
  EXPECT_TRUE(nameLabel->geometry().contains(s.NameField()->geometry()));
  EXPECT_GT(s.NameField()->y(), nameLabel->geometry().center().y());  // in its lower half
}

TEST_F(SettingsScreenTest, WithNoSettingsFileItShowsTheStartingSettings) {
  ReadSettingsFile(state);
  SettingsScreen& s = Open();
  EXPECT_TRUE(s.FontButton(0)->isChecked());
  EXPECT_EQ(s.CurrencyField()->text(), "$");
  EXPECT_EQ(s.NameField()->text(), "");
}

TEST_F(SettingsScreenTest, LoadShowsTheSettingsInUse) {
  state.CurrencySymbol = "kr";
  state.PrinterFontChoice = 2;
  state.OwnerName = "Kim Example";
  SettingsScreen& s = Open();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.FontButton(i)->isChecked(), i == 2) << i;
  EXPECT_EQ(s.CurrencyField()->text(), "kr");
  EXPECT_EQ(s.NameField()->text(), "Kim Example");
}

TEST_F(SettingsScreenTest, EachFontButtonSetsTheChoiceAtOnce) {
  SettingsScreen& s = Open();
  // The order never repeats the choice before it and ends on 0, so every click has to change the
  // stored number to pass.
  for (int i : {3, 1, 2, 0}) {
    s.FontButton(i)->click();
    EXPECT_EQ(state.PrinterFontChoice, i);
  }
  EXPECT_FALSE(std::filesystem::exists(kSettingsFileName)) << "written only on leaving";
}

TEST_F(SettingsScreenTest, TheFirstKeystrokeReplacesTheSymbol) {
  state.CurrencySymbol = "$";
  SettingsScreen& s = Open();
  Focus(s.CurrencyField());
  // With the cursor at the end, ordinary typing would add to the old symbol; the result shows that
  // the first key replaces it.
  s.CurrencyField()->end(false);
  QTest::keyClicks(s.CurrencyField(), "kr");
  EXPECT_EQ(s.CurrencyField()->text(), "kr");
  EXPECT_EQ(state.EditFlag, 1);
  Focus(s.NameField());  // leaving: a two-character symbol stands as typed
  EXPECT_EQ(s.CurrencyField()->text(), "kr");
  EXPECT_EQ(state.EditFlag, 0);

  // The next keystroke in the formatted field starts over again.
  Focus(s.CurrencyField());
  QTest::keyClick(s.CurrencyField(), 'E');
  EXPECT_EQ(s.CurrencyField()->text(), "E");
  Focus(s.NameField());  // a one-character symbol gets a blank before it
  EXPECT_EQ(s.CurrencyField()->text(), " E");
  s.ExitButton()->click();
  // The blank belongs to the display only. The state and the file get the bare symbol.
  EXPECT_EQ(state.CurrencySymbol, "E");  // blanks removed on leaving
  // The file is a single line ended by CR LF: the quoted symbol, the font number and the quoted
  // name.
  EXPECT_EQ(ReadFile(kSettingsFileName), "\"E\",0,\"\"\r\n");
}

TEST_F(SettingsScreenTest, BackspaceAlsoEmptiesTheFormattedSymbol) {
  state.CurrencySymbol = "kr";
  SettingsScreen& s = Open();
  Focus(s.CurrencyField());
  // At the start of the field a Backspace normally deletes nothing, so an empty field shows that
  // the key cleared the whole symbol.
  s.CurrencyField()->home(false);
  QTest::keyClick(s.CurrencyField(), Qt::Key_Backspace);
  EXPECT_EQ(s.CurrencyField()->text(), "");
  s.ExitButton()->click();
  EXPECT_EQ(state.CurrencySymbol, "");  // an empty symbol holds for this run
  EXPECT_EQ(ReadFile(kSettingsFileName), "\"\",0,\"\"\r\n");
}

TEST_F(SettingsScreenTest, AClickEmptiesTheSymbol) {
  state.CurrencySymbol = "$";
  SettingsScreen& s = Open();
  // The click alone begins the edit: the symbol is gone and the flag is set before any key is
  // pressed.
  QTest::mouseClick(s.CurrencyField(), Qt::LeftButton);
  EXPECT_EQ(s.CurrencyField()->text(), "");
  EXPECT_EQ(state.EditFlag, 1);
}

TEST_F(SettingsScreenTest, TheDoubleQuoteIsRefusedWithABeep) {
  state.CurrencySymbol = "$";
  state.OwnerName = "Ann";
  SettingsScreen& s = Open();
  Focus(s.CurrencyField());
  // The file puts both texts in double quotes, so a quote inside one would end it early. Refusing
  // the key also comes before the field is emptied, which keeps the symbol and leaves the edit
  // flag at 0.
  QTest::keyClick(s.CurrencyField(), '"');
  EXPECT_EQ(s.CurrencyField()->text(), "$") << "a refused key leaves the symbol as it was";
  EXPECT_EQ(state.EditFlag, 0);
  Focus(s.NameField());
  s.NameField()->end(false);
  // The name field is not emptied by the first key. The letters are added to Ann, and only the
  // quote between them is dropped.
  QTest::keyClicks(s.NameField(), "a\"b");
  EXPECT_EQ(s.NameField()->text(), "Annab");
  EXPECT_EQ(ui.beeps(), 2);
}

TEST_F(SettingsScreenTest, EnterMovesFromSymbolToNameToExit) {
  SettingsScreen& s = Open();
  Focus(s.CurrencyField());
  QTest::keyClick(s.CurrencyField(), Qt::Key_Return);
  EXPECT_TRUE(s.NameField()->hasFocus());
  QTest::keyClick(s.NameField(), Qt::Key_Return);
  EXPECT_TRUE(s.ExitButton()->hasFocus());
  EXPECT_TRUE(s.isVisible()) << "Enter does not leave the screen from a field";
  QTest::keyClick(s.ExitButton(), Qt::Key_Return);  // and presses the button
  EXPECT_FALSE(s.isVisible());
  // Leaving by the button ends the dialog as accepted, which a caller of the modal dialog can
  // read.
  EXPECT_EQ(s.result(), QDialog::Accepted);
}

TEST_F(SettingsScreenTest, EnterOnAFontButtonDoesNotLeave) {
  SettingsScreen& s = Open();
  Focus(s.FontButton(2));
  // Return in a QDialog normally presses a default button, which could close this screen from a
  // font choice.
  QTest::keyClick(s.FontButton(2), Qt::Key_Return);
  EXPECT_TRUE(s.isVisible());
}

TEST_F(SettingsScreenTest, ANameOf97CharactersStaysWholeAndA98thCannotBeTyped) {
  SettingsScreen& s = Open();
  Focus(s.NameField());
  const std::string name(97, 'n');
  // The 98th key, an X, would be visible at the end if the length limit let it through.
  QTest::keyClicks(s.NameField(), QString::fromStdString(name + "X"));
  EXPECT_EQ(s.NameField()->text().toStdString(), name);
  Focus(s.CurrencyField());  // leaving the name field takes it
  EXPECT_EQ(state.OwnerName, name);
}

TEST_F(SettingsScreenTest, LeavingWritesTheFileAndClosesTheScreen) {
  state.CurrencySymbol = "$";
  SettingsScreen& s = Open();
  s.FontButton(3)->click();
  Focus(s.NameField());
  QTest::keyClicks(s.NameField(), "Lee Sample");
  // The access key presses the button after a short animation, so the closing has to be waited
  // for.
  QTest::keyClick(&s, Qt::Key_X, Qt::AltModifier);  // the access key
  EXPECT_TRUE(QTest::qWaitFor([&] { return !s.isVisible(); }));
  EXPECT_EQ(s.result(), QDialog::Accepted);
  EXPECT_EQ(state.OwnerName, "Lee Sample");
  EXPECT_EQ(state.PrinterFontChoice, 3);
  EXPECT_EQ(ReadFile(kSettingsFileName), "\"$\",3,\"Lee Sample\"\r\n");
}

// A failed save says why and names the file; the settings hold for this run.
TEST_F(SettingsScreenTest, AFailedWriteSaysWhyAndKeepsTheSettingsForThisRun) {
  const std::filesystem::path file = std::filesystem::current_path() / kSettingsFileName;
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* cause;
  };
  const Case cases[] = {
      {"a folder where the file should go", [&] { std::filesystem::create_directory(file); },
       "That is a folder or a device, not a file."},
      {"a read-only file",
       [&] {
         std::ofstream(file) << "\"$\",0,\"\"\r\n";
         std::filesystem::permissions(file, std::filesystem::perms::owner_read);
       },
       "The file is read-only."},
  };
  for (const auto& c : cases) {
    // The first case leaves a folder and the second needs a file at the same path; remove_all
    // clears either.
    std::filesystem::remove_all(file);
    c.make();
    // The stamp is taken after the obstacle is in place. Otherwise the file would count as changed
    // by another program and leaving would ask a question, which the last check of the loop rules
    // out.
    state.SettingsFileStamp = StampOfFile(file);  // as start-up read it
    state.CurrencySymbol = "$";
    SettingsScreen& s = Open();
    s.FontButton(1)->click();
    s.ExitButton()->click();
    EXPECT_FALSE(s.isVisible()) << c.name;
    // The failed save neither keeps the screen open nor takes back the choice made on it.
    EXPECT_EQ(state.PrinterFontChoice, 1) << c.name;
    ASSERT_FALSE(ui.messages().empty()) << c.name;
    EXPECT_EQ(ui.messages().back(), (Message{file.string() + " was not saved. " + c.cause, "Saving Error"})) << c.name;
    EXPECT_TRUE(ui.questions().empty()) << c.name;
  }
  // Write permission is given back because some platforms refuse to delete a read-only file when
  // the folder is cleaned up.
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

// Another copy of the program saved the settings since this one read them:
// leaving asks first, No being the default, and No keeps the other's file.
TEST_F(SettingsScreenTest, AFileChangedSinceStartUpIsReplacedOnlyWhenTheUserSaysSo) {
  std::ofstream(kSettingsFileName) << "\"$\",0,\"Pat\"\r\n";
  state.SettingsFileStamp = StampOfFile(std::filesystem::current_path() / kSettingsFileName);
  // This write comes after the stamp was taken, so the file on disk no longer matches what this
  // run remembers.
  std::ofstream(kSettingsFileName) << "\"kr\",2,\"Other copy's owner\"\r\n";
  const Message question{" Personal.zpp was changed by another program since you opened it. Replace it? ",
                         "Changed File on Disk"};
  // No has to come first: it leaves the other copy's file in place, so the second round meets the
  // same conflict. After a Yes there would be nothing left to ask about.
  for (const bool answer : {false, true}) {
    ui.QueueYesNo(answer);
    state.CurrencySymbol = "$";
    SettingsScreen& s = Open();
    s.FontButton(3)->click();
    s.ExitButton()->click();
    ASSERT_FALSE(ui.questionsWithNoAsDefault().empty());
    EXPECT_EQ(ui.questionsWithNoAsDefault().back(), question);
    // The replacing line has an empty name because the test never read Pat or the other owner into
    // the state. A save writes the whole state and merges nothing from disk.
    EXPECT_EQ(ReadFile(kSettingsFileName), answer ? "\"$\",3,\"\"\r\n" : "\"kr\",2,\"Other copy's owner\"\r\n");
  }
  // Once replaced, the file is this run's own again: no further question.
  const std::size_t asked = ui.questions().size();
  SettingsScreen& s = Open();
  s.ExitButton()->click();
  EXPECT_EQ(ui.questions().size(), asked);
}

// Without a usable folder (start-up said so) nothing is written anywhere.
TEST_F(SettingsScreenTest, WithoutAProgramFolderNothingIsWritten) {
  state.ProgramFolder.clear();
  SettingsScreen& s = Open();
  s.FontButton(2)->click();
  s.ExitButton()->click();
  EXPECT_EQ(state.PrinterFontChoice, 2);
  // The whole folder is checked, not just the settings file, so a save under another name would be
  // noticed too. No message appears either.
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(SettingsScreenTest, OnlyItsOwnButtonClosesIt) {
  SettingsScreen& s = Open();
  // QDialog would normally close on both close() and Escape. Refusing them makes the exit button
  // the one way out, so the save on leaving is not bypassed.
  EXPECT_FALSE(s.close());
  QTest::keyClick(&s, Qt::Key_Escape);
  EXPECT_TRUE(s.isVisible());
  EXPECT_FALSE(s.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

}  // namespace
}  // namespace zephora
