// The shared state of one run: every value one screen leaves for another.
// One object is made at start-up and passed by reference to every screen and
// every calculation; members carry the program's own names so that a search
// for a name finds every reader and writer.
#pragma once

#include <map>
#include <string>

#include "base/cell.hpp"
#include "base/file_stamp.hpp"
#include "base/tables.hpp"
#include "base/values.hpp"

namespace zephora {

// Which calculator's results the chart screen draws.
enum class ChartSource : Int16 {
  None = 0,
  Investment = 1,            // the investment planner: years, or its comparisons
  RetirementPercentage = 2,  // retirement income, a percentage withdrawn
  RetirementFixed = 3,       // retirement income, a fixed amount withdrawn
  Mortgage = 4,              // the mortgage and loan balance at the start of each year
  CapitalRequired = 5,       // capital required
  CompoundGrowth = 6,        // the compound growth finder's comparisons
  Plan401K = 7,              // the 401(k) planner
};

struct SessionState {
  // --- Modes and counts -------------------------------------------------
  // Variant of the current screen or the file dialog's job: 0 none (also the
  // retirement screen's percentage mode), 1 planning / Annual / open,
  // 2 comparisons / All / fixed amount / save, 6 file dialog failed.
  Int16 ScreenMode = 0;
  Int16 LoanKind = 0;                                             // 1 mortgage, 2 payment on a loan
  zephora::ChartSource ChartSource = zephora::ChartSource::None;  // which calculator opened the chart screen
  Int16 ResultRowCount = 0;
  Int16 GridRowCount = 0;
  Int16 EditFlag = 0;
  Int16 HelpShown = 0;

  // --- Tables -----------------------------------------------------------
  Table2D<Cell> WorkTable;           // [column][row]
  Table1D<Currency> InputValues;     // one per entry field
  Table2D<Currency> ChartValues;     // [column][point]; column 5 values, column 1 mortgage label numbers
  Table2D<std::string> ChartLabels;  // [column][point]; column 0 legend texts
  Table1D<std::string> SummaryLines;
  std::string ChartTitle;

  // --- Personal settings and printing ------------------------------------
  std::string CurrencySymbol;   // at most 2 characters; "$" once the settings are read
  Int16 PrinterFontChoice = 0;  // 0 standard, 1..3 Courier New 10, 11, 12 point
  std::string OwnerName;        // at most 97 characters
  Int16 LinesPerPage = 0;
  std::string ReportHeaderName;  // "1" when the header dialog was cancelled

  // --- Dates and files ----------------------------------------------------
  std::string TodayText;  // today in the short date form, or the first payment date
  std::string SelectedFilePath;
  std::string CurrentFileName;
  // The program's folder as an absolute path; "" when it could not be made or
  // written, and then nothing but a file the user picks is saved.
  std::string ProgramFolder;
  // The settings file as start-up read it, to notice another program's save.
  FileStamp SettingsFileStamp;
  // The trend file the database in memory came from or went to last, and its
  // stamp then; "" for none.
  std::string LoadedFilePath;
  FileStamp LoadedFileStamp;

  // --- Mortgage and loan ------------------------------------------------
  Int16 PaymentsPerYear = 0;
  Single YearsToFinalPayment = 0;
  Table2D<Currency> YearlyTotals;        // [0..7][0..45]
  Table2D<Currency> AdditionalPayments;  // [0..2][0..45]
  Int16 AdditionalPaymentCount = 0;
  Int16 PrePayYears = 0;
  Int16 SummaryEntryCount = 0;
  Int16 DateView = 0;
  Int16 DayCountChoice = 0;
  Single DaysInYear = 0;
  double BiweeklyFactor = 0;
  double WeeklyFactor = 0;

  // --- Retirement -------------------------------------------------------
  std::string RetirementYearsText;

  // --- Trend database ---------------------------------------------------
  Int16 RecordCount = 0;
  std::string DatabaseTitle;
  // The title as the loaded file holds it, byte for byte, and how it shows:
  // a title read as Windows-1252 goes back to the file as it came unless the
  // user changed it.
  std::string StoredTitleBytes;
  std::string StoredTitleShown;
  Table2D<Cell> EarningsTable;  // [0..1][0..5]
  Int16 EarningsCount = 0;
  Single EarningsFactor = 0;
  Int16 DatabaseChanged = 0;
  Int16 AverageUnits = 0;
  Int16 PendingEdit = 0;
  Int16 EditRecordNumber = 0;
  Int16 ExtractLow = 0;
  Int16 ExtractHigh = 0;
  Int16 GraphReturn = 0;
  // The averages screen's label texts by control name ("Label11", ...): a
  // load, Delete All and leaving the trend menu clear them while that screen
  // is hidden. AveragesRiskInRed is the red text of Label17.
  std::map<std::string, std::string> AveragesLabels;
  bool AveragesRiskInRed = false;
};

// The screens the navigator creates on show and destroys on exit; the
// calculators among them also dimension and erase their tables by it.
enum class ScreenId {
  SavingsCalc,       // investment planner (ScreenMode 1 planning, 2 comparisons)
  Plan401KCalc,      // 401(k) planner
  RetireCalc,        // retirement income
  CapitalReqdCalc,   // capital required
  MortgageCalc,      // mortgage and loan (LoanKind 1 mortgage, 2 loan)
  FindCompoundCalc,  // compound growth finder
  Trendmenu,         // value-trend database menu
  Dbase,             // value-trend database entry form
  Averatios,         // value-trend averages and ratios
  TrendGraph,        // value-trend graph
  GraphsAll,         // the calculators' chart screen
};

// What a screen's load does to the shared tables: each is dimensioned afresh
// with the bounds that screen needs (tables it does not use are left alone).
void DimensionTablesFor(SessionState& state, ScreenId screen);
// What a calculator's Exit does: its tables are erased and ScreenMode,
// ResultRowCount and ChartSource return to 0. ChartValues and ChartLabels of
// the investment planner and the growth finder stay for the next user.
void ReleaseTablesOnExit(SessionState& state, ScreenId screen);

// The trend database menu's load and exit.
void DimensionTrendTables(SessionState& state);
void ReleaseTrendTables(SessionState& state);

}  // namespace zephora
