// Pictures of the trend database's screens for the README, made when
// ZEPHORA_SCREENSHOT_DIR names a folder (scripts/docs-pictures.sh); skipped
// otherwise. The listing is printed to trend-listing.pdf in that folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include "base/dates.hpp"
#include "desktop/print_pages_qt.hpp"
#include "gui_fixtures.hpp"
#include "printing/text_pages.hpp"
#include "support/scripted_ui.hpp"
#include "trend/database_form_screen.hpp"
#include "trend/database_report.hpp"
#include "trend/extract_dialog.hpp"
#include "trend/record_number_dialog.hpp"
#include "trend/trend_menu_screen.hpp"
#include "trend/trend_model.hpp"

namespace zephora {
namespace {

// The windows are pictured one after another over one shared state, so the database has to be
// loaded before the first picture. Each is opened with show(), which does not wait for an answer,
// and events are processed before the first grab so that the window is laid out and painted.
TEST(TrendScreenshots, MenuFormDialogsAndListing) {
  const QString folder = qEnvironmentVariable("ZEPHORA_SCREENSHOT_DIR");
  if (folder.isEmpty()) {
    GTEST_SKIP() << "ZEPHORA_SCREENSHOT_DIR not set";
  }
  SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'});
  SessionState state;
  state.CurrencySymbol = "$";
  ScriptedUi ui;
  testing::RecordingHost host;
  TrendMenuScreen menu(state, ui, host);
  // Asserted, because without the sample's records the later pictures and the listing would have
  // nothing to show.
  ASSERT_TRUE(LoadTrendDatabase(state, std::string(ZEPHORA_SOURCE_DIR) + "/data/Sample.zph").completed);
  menu.show();
  QApplication::processEvents();
  EXPECT_TRUE(menu.grab().save(QDir(folder).filePath("trend-menu.png")));
  menu.hide();

  DatabaseFormScreen form(state, ui, host);
  form.show();
  QApplication::processEvents();
  EXPECT_TRUE(form.grab().save(QDir(folder).filePath("trend-entry-form.png")));

  RecordNumberDialog record(state, ui);
  record.show();
  QApplication::processEvents();
  EXPECT_TRUE(record.grab().save(QDir(folder).filePath("trend-record-dialog.png")));
  record.reject();

  ExtractDialog extract(state, ui);
  extract.show();
  QApplication::processEvents();
  EXPECT_TRUE(extract.grab().save(QDir(folder).filePath("trend-extract-dialog.png")));
  // The help is pictured in the same dialog, after the button has changed what it shows.
  extract.Button("HelpBut1").click();
  EXPECT_TRUE(extract.grab().save(QDir(folder).filePath("trend-extract-help.png")));
  extract.reject();

  // The listing asks for a header through the scripted UI, so the answer is queued before the
  // call.
  ui.QueueReportHeader("Weekly close, five years");
  TextPages job;
  // The pages are collected in job first and turned into a PDF afterwards, so no printer is
  // needed.
  ASSERT_TRUE(PrintDatabaseListing(state, ui, job));
  EXPECT_TRUE(WriteTextPagesToPdf(job, QDir(folder).filePath("trend-listing.pdf")));
}

}  // namespace
}  // namespace zephora
