// The trend menu's "&Import Prices…" and "Export to &CSV…", the import dialog,
// and a price file dropped on the menu. With ZEPHORA_SCREENSHOT_DIR set, the
// dialog's picture is saved there for the README (trend-import-dialog.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/dates.hpp"
#include "desktop/ui_qt.hpp"
#include "gui_fixtures.hpp"
#include "support/scripted_ui.hpp"
#include "trend/price_import.hpp"
#include "trend/price_import_dialog.hpp"
#include "trend/sort_extract.hpp"
#include "trend/trend_menu_screen.hpp"
#include "trend/trend_model.hpp"

namespace zephora {
namespace {

// Three weeks of a download: 1 January 2024 was a Monday.
constexpr const char* kDownload =
    "Date,Open,High,Low,Close,Adj Close,Volume\n"
    "2023-12-29,1,1,1,101.5,101,10\n"
    "2023-12-31,1,1,1,102,101,10\n"
    "2024-01-01,1,1,1,103.759,103,10\n"
    "2024-01-03,null,null,null,null,null,null\n"
    "2024-01-09,1,1,1,99,98,10\n";

// Runs a real TrendMenuScreen against a scripted UI and a recording host, so a test queues its
// answers first, clicks, then reads the requests, messages and screens that were recorded. The
// import dialog is modal: its handler has to be set with WhenModalShows before the click that
// opens it.
class TrendPriceImportTest : public testing::InTemporaryDirectory {
 protected:
  // The base goes first, because ACME.csv is written under a relative name and lands in whatever
  // directory is current at that point.
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    // Slashed dates such as 02/01/2024 are ambiguous; the tests below count on month first being
    // the starting choice, whatever the machine's own settings are.
    SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'});
    state.CurrencySymbol = "$";
    menu = std::make_unique<TrendMenuScreen>(state, ui, host);
    menu->show();
    QApplication::processEvents();
    Write("ACME.csv", kDownload);
  }
  void TearDown() override {
    // The menu was built on state, ui and host, so it is destroyed while they still exist and
    // before the base cleans up.
    menu.reset();
    InTemporaryDirectory::TearDown();
  }
  // Gives the absolute form of a name passed to Write, as a file chooser would return it; both
  // start from the current directory.
  static std::string Path(const std::string& name) { return (std::filesystem::current_path() / name).string(); }
  // Binary mode keeps the bytes as given, so line ends are not translated and the UTF-16 sample
  // stays intact. The stream closes on return, which flushes the file before it is imported.
  static void Write(const std::string& name, const std::string& text) {
    std::ofstream out(name, std::ios::binary);
    out << text;
  }
  void Click(const char* button) {
    QTest::mouseClick(menu->Button(button), Qt::LeftButton);
    QApplication::processEvents();
  }
  // A record already in the database: Wednesday 10 January, in the week of the 9th.
  void OneRecord() {
    // The first index picks the field (1 is the date, 2 the value), the second the record, counted
    // from 1. RecordCount has to be set along with the cells, and DatabaseChanged is left alone so
    // that a test can tell whether its own action set it.
    state.WorkTable(0, 1) = Int16{1};
    state.WorkTable(1, 1) = *DateFromCivil(2024, 1, 10);
    state.WorkTable(2, 1) = 50.0;
    state.RecordCount = 1;
  }

  // Declared before menu, which is built on these three, so that they are also destroyed after it.
  SessionState state;
  ScriptedUi ui;
  testing::RecordingHost host;
  std::unique_ptr<TrendMenuScreen> menu;
};

TEST_F(TrendPriceImportTest, TheMenuHasImportAndExportAboveExtractAndExit) {
  ASSERT_NE(menu->Button("ImportPrices"), nullptr);
  ASSERT_NE(menu->Button("ExportCsv"), nullptr);
  EXPECT_EQ(menu->Button("ImportPrices")->text(), QString("&Import Prices\u2026"));
  EXPECT_EQ(menu->Button("ExportCsv")->text(), QString("Export to &CSV\u2026"));
  // Exit stays the last button, bottom right, and keeps its access key to itself.
  EXPECT_LT(menu->Button("ImportPrices")->y(), menu->Button("ExitMenu")->y());
  // The same x means that export stands in one column with Exit.
  EXPECT_EQ(menu->Button("ExportCsv")->x(), menu->Button("ExitMenu")->x());
}

// Starts from one record that shares a week with the file, so that adding and replacing give
// different summaries. The values taken in the handler are kept in locals and compared after the
// click has returned.
TEST_F(TrendPriceImportTest, ImportShowsWhatItWillDoAndOkImportsIntoTheEntryForm) {
  OneRecord();
  ui.QueueFile(Path("ACME.csv"));
  std::string summaryAdd;
  std::string summaryReplace;
  QString firstRow;
  testing::WhenModalShows<PriceImportDialog>([&](PriceImportDialog& dialog) {
    summaryAdd = dialog.Summary().text().toStdString();
    firstRow = dialog.FirstRows().item(0, 0)->text() + " " + dialog.FirstRows().item(0, 1)->text();
    EXPECT_EQ(dialog.DateColumn().currentText(), "Date");
    // The file also has "Adj Close"; the exact name "Close" has to win.
    EXPECT_EQ(dialog.PriceColumn().currentText(), "Close");
    EXPECT_TRUE(dialog.MonthFirst().isChecked());
    EXPECT_TRUE(dialog.AddWeeks().isChecked());
    // The summary is read again straight after the switch, without OK, to show that it follows the
    // option at once.
    dialog.ReplaceRecords().setChecked(true);
    summaryReplace = dialog.Summary().text().toStdString();
    QTest::mouseClick(&dialog.Ok(), Qt::LeftButton);
  });
  Click("ImportPrices");
  ASSERT_EQ(ui.fileRequests().size(), 1u);
  EXPECT_EQ(ui.fileRequests()[0].job, FileJob::Open);
  EXPECT_EQ(firstRow, "2023-12-29 101.5");
  // 29 and 31 December fall in one week, 1 January and 9 January in two more: 3 weeks. The five
  // rows include the "null" row of 3 January, which is also the one skipped. The record of 10
  // January shares the week of the 9th, so 1 + 3 - 1 = 3 records.
  EXPECT_EQ(summaryAdd,
            "3 weeks from 5 price rows; 1 row skipped; 1 week already in the database: the database holds 3 records");
  // Replacing drops the old record, so no overlap is mentioned and the 3 weeks are the whole
  // database.
  EXPECT_EQ(summaryReplace, "3 weeks from 5 price rows; 1 row skipped: the database holds 3 records");
  ASSERT_EQ(state.RecordCount, 3);
  EXPECT_EQ(*RecordDate(state, 1), *DateFromCivil(2024, 1, 9));
  // Record 2 is the week of 1 January. Its close of 103.759 is cut to 103.75, not rounded to
  // 103.76.
  EXPECT_EQ(CellNumber(state.WorkTable(2, 2)), 103.75);
  EXPECT_EQ(state.DatabaseChanged, 1);
  // The title is the file's name without its folder and extension.
  EXPECT_EQ(state.DatabaseTitle, "ACME");
  EXPECT_GT(ui.busyCount(), 0);
  // A finished import leads on to the entry form and hides the menu; the cancelled one in the next
  // test does neither.
  EXPECT_EQ(host.trendScreens, std::vector<ScreenId>{ScreenId::Dbase});
  EXPECT_FALSE(menu->isVisible());
}

// The file has two columns that could pass for dates and two for prices, semicolons between fields
// and a decimal comma. Changing a choice in the dialog has to produce a new Reading without
// opening the file chooser again.
TEST_F(TrendPriceImportTest, TheListsAndTheDateOrderReadTheFileAgain) {
  Write("eu.txt", "Datum;Schluss;Date;Close\n1;x;02/01/2024;1,5\n2;y;09/01/2024;2\n");
  ui.QueueFile(Path("eu.txt"));
  testing::WhenModalShows<PriceImportDialog>([&](PriceImportDialog& dialog) {
    // 02/01/2024 is 1 February with the month first and 2 January with the day first.
    EXPECT_EQ(dialog.Reading().weeks.front().date, *DateFromCivil(2024, 2, 1));
    dialog.DayFirst().setChecked(true);
    EXPECT_EQ(dialog.Reading().weeks.front().date, *DateFromCivil(2024, 1, 2));
    EXPECT_EQ(dialog.Reading().weeks.front().value, 1.5);
    // A column without prices leaves nothing to import: OK waits.
    dialog.PriceColumn().setCurrentIndex(1);
    EXPECT_EQ(dialog.Summary().text().toStdString(), kPriceFileNoReadableRow);
    EXPECT_FALSE(dialog.Ok().isEnabled());
    // The preview shows the chosen column's text as it stands in the file, even where it is not a
    // price.
    EXPECT_EQ(dialog.FirstRows().item(1, 1)->text(), "y");
    QTest::mouseClick(&dialog.Cancel(), Qt::LeftButton);
  });
  Click("ImportPrices");
  // Cancel leaves the records, the changed mark and the current screen as they were, although the
  // dialog had already read the file.
  EXPECT_EQ(state.RecordCount, 0);
  EXPECT_EQ(state.DatabaseChanged, 0);
  EXPECT_TRUE(host.trendScreens.empty());
  EXPECT_TRUE(menu->isVisible());
}

// The chooser the import asks for, as the program's own file dialog shows it.
TEST_F(TrendPriceImportTest, TheChooserOffersPriceFilesAndAllFilesOnce) {
  Click("ImportPrices");  // the scripted chooser is cancelled
  ASSERT_EQ(ui.fileRequests().size(), 1u);
  // The request recorded from the scripted UI is replayed below through the real QtUi, which ties
  // the menu's filter text and pattern to what Qt makes of them.
  const ScriptedUi::FileRequest asked = ui.fileRequests()[0];
  QtUi chooser;
  QStringList filters;
  QString selected;
  testing::WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
    filters = dialog.nameFilters();
    selected = dialog.selectedNameFilter();
    dialog.reject();
  });
  // A rejected chooser gives no file name, which is how a cancel reaches the caller.
  EXPECT_EQ(chooser.ChooseFile(asked.job, asked.proposedName, asked.filterText, asked.pattern), std::nullopt);
  EXPECT_EQ(filters.join(" | ").toStdString(), "Price files (*.csv *.txt) | All files (*)");
  EXPECT_EQ(selected.toStdString(), "Price files (*.csv *.txt)");
}

// A price column of another name: the dialog opens with the list unchosen,
// OK waits and says for what, and the choice imports.
TEST_F(TrendPriceImportTest, APriceColumnOfAnotherNameIsChosenInTheDialog) {
  // 4 and 5 January 2024 are in one week, so three rows make two weeks. The rows run latest first
  // and the prices carry a dollar sign, which the import has to strip.
  Write("HistoricalData_AAPL.csv",
        "Date,Close/Last,Volume,Open,High,Low\n"
        "01/05/2024,$181.18,62303300,$181.99,$182.76,$180.17\n"
        "01/04/2024,$181.91,71983570,$182.15,$183.0872,$180.88\n"
        "12/29/2023,$192.53,42628800,$193.90,$194.40,$191.73\n");
  ui.QueueFile(Path("HistoricalData_AAPL.csv"));
  testing::WhenModalShows<PriceImportDialog>([&](PriceImportDialog& dialog) {
    EXPECT_EQ(dialog.DateColumn().currentText(), "Date");
    EXPECT_EQ(dialog.PriceColumn().currentIndex(), -1);
    EXPECT_EQ(dialog.Summary().text().toStdString(), "Choose the price column.");
    EXPECT_FALSE(dialog.Ok().isEnabled());
    // The user picks the column from the list with the keyboard.
    dialog.PriceColumn().setFocus();
    // From no choice (-1) the first Down lands on "Date" and the second on "Close/Last".
    QTest::keyClick(&dialog.PriceColumn(), Qt::Key_Down);
    QTest::keyClick(&dialog.PriceColumn(), Qt::Key_Down);
    EXPECT_EQ(dialog.PriceColumn().currentText().toStdString(), "Close/Last");
    EXPECT_EQ(dialog.Summary().text().toStdString(), "2 weeks from 3 price rows: the database holds 2 records");
    EXPECT_TRUE(dialog.Ok().isEnabled());
    QTest::mouseClick(&dialog.Ok(), Qt::LeftButton);
  });
  Click("ImportPrices");
  EXPECT_TRUE(ui.messages().empty());
  ASSERT_EQ(state.RecordCount, 2);
  // Latest first: Friday 5 January's close for its week, then Friday 29 December's.
  EXPECT_EQ(*RecordDate(state, 1), *DateFromCivil(2024, 1, 5));
  EXPECT_EQ(CellNumber(state.WorkTable(2, 1)), 181.18);
  EXPECT_EQ(*RecordDate(state, 2), *DateFromCivil(2023, 12, 29));
  EXPECT_EQ(CellNumber(state.WorkTable(2, 2)), 192.53);

  // Leaving the trend menu before saving names the imported database by its title.
  ui.QueueYesNo(true);
  menu->Button("ExitMenu")->click();
  EXPECT_EQ(ui.questions().back(), (Message{"The database \"HistoricalData_AAPL\" in memory will be erased. "
                                            "Do you want to go back and save it to disk?",
                                            "Changed File in Memory"}));
  EXPECT_EQ(host.exits, 0);
}

TEST_F(TrendPriceImportTest, DateAndPriceColumnsOfOtherNamesAreBothChosen) {
  // The bytes C3 B6 are one letter in UTF-8. The literal is broken after them because the "ff"
  // that follows would otherwise be read as more digits of the hex escape.
  Write("Kurse.csv",
        "Datum;Er\xC3\xB6"
        "ffnung;Schlusskurs;Volumen\n"
        "05.01.2024;182,00;181,18;100\n"
        "29.12.2023;193,00;192,53;100\n");
  ui.QueueFile(Path("Kurse.csv"));
  testing::WhenModalShows<PriceImportDialog>([&](PriceImportDialog& dialog) {
    EXPECT_EQ(dialog.DateColumn().currentIndex(), -1);
    EXPECT_EQ(dialog.PriceColumn().currentIndex(), -1);
    EXPECT_EQ(dialog.Summary().text().toStdString(), "Choose the date and price columns.");
    EXPECT_FALSE(dialog.Ok().isEnabled());
    dialog.DateColumn().setCurrentIndex(0);
    // The message names just what is still missing, so it shrinks as the columns are chosen, and
    // OK stays disabled until both are set.
    EXPECT_EQ(dialog.Summary().text().toStdString(), "Choose the price column.");
    EXPECT_FALSE(dialog.Ok().isEnabled());
    dialog.PriceColumn().setCurrentIndex(2);
    EXPECT_EQ(dialog.Summary().text().toStdString(), "2 weeks from 2 price rows: the database holds 2 records");
    ASSERT_TRUE(dialog.Ok().isEnabled());
    QTest::mouseClick(&dialog.Ok(), Qt::LeftButton);
  });
  Click("ImportPrices");
  ASSERT_EQ(state.RecordCount, 2);
  // 05.01.2024 has to come out as 5 January although the short date form is month first;
  // 29.12.2023 has no month-first reading at all.
  EXPECT_EQ(*RecordDate(state, 1), *DateFromCivil(2024, 1, 5));
  EXPECT_EQ(CellNumber(state.WorkTable(2, 1)), 181.18);
  EXPECT_EQ(CellNumber(state.WorkTable(2, 2)), 192.53);
}

TEST_F(TrendPriceImportTest, AFileThatCannotBeReadSaysWhyAndChangesNothing) {
  OneRecord();
  Write("empty.csv", "");
  // The length is given because the text holds zero bytes, at which a plain literal would end. FF
  // FE is the UTF-16 byte order mark; the break after it keeps the D out of the hex escape.
  Write("binary.csv", std::string("\xFF\xFE"
                                  "D\0a\0",
                                  6));
  // missing.csv is never written, which makes it the case of a file that cannot be opened.
  const struct {
    std::string file;
    std::string reason;
  } cases[] = {
      {"empty.csv", "The file is empty."}, {"binary.csv", kPriceFileNotText}, {"missing.csv", kPriceFileCannotOpen}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ui.QueueFile(Path(c.file));
    Click("ImportPrices");
    ASSERT_FALSE(ui.messages().empty());
    // Messages pile up over the three cases, so the last one is compared.
    EXPECT_EQ(ui.messages().back(), (Message{c.reason, kImportTitle}));
    EXPECT_EQ(state.RecordCount, 1);
    EXPECT_TRUE(host.trendScreens.empty());
  }
}

TEST_F(TrendPriceImportTest, ExportWritesTheRecordsOrSaysThereAreNone) {
  // With no records the export stops at the message, before asking for a file name.
  Click("ExportCsv");
  EXPECT_EQ(ui.messages(), std::vector<Message>{kNoDataMessage});
  EXPECT_TRUE(ui.fileRequests().empty());

  OneRecord();
  state.CurrentFileName = "Shares.zph";
  ui.QueueFile(Path("out.csv"));
  Click("ExportCsv");
  ASSERT_EQ(ui.fileRequests().size(), 1u);
  EXPECT_EQ(ui.fileRequests()[0].proposedName, "Shares.csv");
  EXPECT_EQ(ui.fileRequests()[0].job, FileJob::Save);
  // The date is written year first whatever the short date form, the value with two decimals, and
  // the lines end in CR LF.
  EXPECT_EQ(ReadFile("out.csv"), "Date,Value\r\n2024-01-10,50.00\r\n");
  // Still the one message from the empty export: a successful one adds none.
  EXPECT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(state.DatabaseChanged, 0);
}

TEST_F(TrendPriceImportTest, APriceFileDroppedOnTheMenuOpensTheDialog) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(Path("ACME.csv")))});
  // A drop is preceded by a drag-enter event, and accepting that is how a widget says that it will
  // take the data.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(menu.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  bool shown = false;
  testing::WhenModalShows<PriceImportDialog>([&](PriceImportDialog& dialog) {
    shown = true;
    QTest::mouseClick(&dialog.Ok(), Qt::LeftButton);
  });
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(menu.get(), &drop);
  // The dialog need not have run by the time sendEvent returns, so events are processed until the
  // import reaches the entry form, for about two seconds at most.
  for (int i = 0; i < 200 && host.trendScreens.empty(); ++i) QTest::qWait(10);
  EXPECT_TRUE(shown);
  EXPECT_EQ(state.RecordCount, 3);
  EXPECT_EQ(host.trendScreens, std::vector<ScreenId>{ScreenId::Dbase});

  // Anything but a price file is not taken.
  QMimeData other;
  other.setUrls({QUrl::fromLocalFile(QString::fromStdString(Path("Sample.zph")))});
  QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
  // Starts from not accepted, so the check fails only if the menu takes the file.
  refused.setAccepted(false);
  QApplication::sendEvent(menu.get(), &refused);
  EXPECT_FALSE(refused.isAccepted());
}

TEST_F(TrendPriceImportTest, Screenshot) {
  const QString folder = qEnvironmentVariable("ZEPHORA_SCREENSHOT_DIR");
  if (folder.isEmpty()) {
    GTEST_SKIP() << "ZEPHORA_SCREENSHOT_DIR not set";
  }
  std::string text = "Date,Open,High,Low,Close,Adj Close,Volume\n";
  Date date = *DateFromCivil(2014, 1, 2);
  // A day whose Weekday is 6 is followed by a step of three days, the others by one, which gives
  // five rows a week: 2611 rows are about 522 weeks, or ten years.
  for (int i = 0; i < 2611; ++i, date = AddDays(date, Weekday(date) == 6 ? 3 : 1)) {
    const CivilDate c = CivilFromDate(date);
    char line[128];
    // Prices climb for 50 rows and start again. Rows 7, 207 and so on up to 2607 have "null" as
    // their close, so the picture also shows skipped rows. The temporary string behind c_str()
    // lives until the call ends.
    std::snprintf(line, sizeof line, "%04d-%02d-%02d,%.2f,%.2f,%.2f,%s,%.2f,%d\n", c.year, c.month, c.day,
                  40.0 + i % 50, 41.0 + i % 50, 39.0 + i % 50,
                  i % 200 == 7 ? "null" : std::to_string(40.25 + i % 50).c_str(), 40.0 + i % 50, 100000 + i);
    text += line;
  }
  Write("MSFT.csv", text);
  PriceFileBytes file = ReadPriceFileBytes(Path("MSFT.csv"));
  // The dialog is built directly from the bytes and opened with show(), which returns at once; the
  // picture can then be taken without a modal handler.
  PriceImportDialog dialog(state, ui, Path("MSFT.csv"), std::move(file.bytes));
  dialog.show();
  QApplication::processEvents();
  EXPECT_TRUE(dialog.grab().save(QDir(folder).filePath("trend-import-dialog.png")));
}

}  // namespace
}  // namespace zephora
