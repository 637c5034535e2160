/*
 * Drives the dialog that asks for a one-line printout header, by keys and mouse clicks. The
 * fixture shows a fresh dialog for each test and waits until it is active; the tests then type,
 * leave by one of the buttons or keys, and read HeaderName. A cancelled dialog answers "1", while
 * continuing with nothing typed answers an empty string, so callers can tell the two apart. The
 * last test goes through AskPrinterHeader, which blocks until the dialog closes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "desktop/printer_header_dialog.hpp"

namespace zephora {
namespace {

class PrinterHeaderInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog.show();
    dialog.activateWindow();
    // Without an active window the focus check and the typed keys would not be dependable.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
  QLineEdit& field() { return *dialog.findChild<QLineEdit*>("InFName"); }
  QPushButton& button(const char* name) { return *dialog.findChild<QPushButton*>(name); }

  PrinterHeaderInput dialog;
};

TEST_F(PrinterHeaderInputTest, ShowsItsCaptionLabelEmptyFieldAndButtons) {
  EXPECT_EQ(dialog.windowTitle(), "Input");
  EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), " Type in one line header information.");
  EXPECT_EQ(field().text(), "");
  EXPECT_TRUE(field().hasFocus());
  EXPECT_EQ(button("Acept").text(), "Continue &Printout");
  EXPECT_EQ(button("NAcept").text(), "&Cancel");
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(PrinterHeaderInputTest, RefusesTheDoubleQuoteAndEnterContinuesThePrintout) {
  EXPECT_TRUE(button("Acept").isDefault());
  QTest::keyClicks(&field(), "Plan \"A\" 2026");
  EXPECT_EQ(field().text(), "Plan A 2026");
  QTest::keyClick(&field(), Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.HeaderName(), "Plan A 2026");
}

TEST_F(PrinterHeaderInputTest, EnterOnCancelStillCancels) {
  QTest::keyClicks(&field(), "typed");
  // Acept is the default button, so this shows that Enter obeys the focused button before the
  // default one.
  button("NAcept").setFocus();
  QTest::keyClick(&button("NAcept"), Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.HeaderName(), "1");
}

TEST_F(PrinterHeaderInputTest, ContinueWithNothingTypedGivesAnEmptyHeader) {
  QTest::mouseClick(&button("Acept"), Qt::LeftButton);
  EXPECT_EQ(dialog.HeaderName(), "");
}

TEST_F(PrinterHeaderInputTest, CancelAndEscapeGiveOne) {
  QTest::keyClicks(&field(), "typed");
  QTest::mouseClick(&button("NAcept"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.HeaderName(), "1");

  // The first dialog is already closed, so Escape needs one of its own.
  PrinterHeaderInput other;
  other.show();
  QTest::keyClick(&other, Qt::Key_Escape);
  EXPECT_EQ(other.HeaderName(), "1");
}

TEST(AskPrinterHeader, ReturnsWhatWasTypedEachTimeFromAnEmptyField) {
  auto answer = [](const char* text) {
    // Has to be queued before the call below: AskPrinterHeader does not return until the dialog
    // closes, and the timer fires inside its event loop. The lambda keeps only the pointer, which
    // is enough for string literals.
    QTimer::singleShot(0, [text] {
      auto* dialog = dynamic_cast<PrinterHeaderInput*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* field = dialog->findChild<QLineEdit*>("InFName");
      EXPECT_EQ(field->text(), "");
      QTest::keyClicks(field, text);
      QTest::mouseClick(dialog->findChild<QPushButton*>("Acept"), Qt::LeftButton);
    });
    return AskPrinterHeader(nullptr);
  };
  EXPECT_EQ(answer("Smith"), "Smith");
  EXPECT_EQ(answer("1"), "1");  // typing exactly 1 cancels as well
}

}  // namespace
}  // namespace zephora
