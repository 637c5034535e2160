// The import dialog: a price file's first rows as read, the date and price
// columns found (each a list to change; a column of a name the reader does
// not know starts unchosen), the order of ambiguous dates, Add or Replace,
// and one line saying what OK will do, or which column it waits for. OK
// imports; Cancel changes nothing. Also what lets the trend screens take a
// dropped price file.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>
#include <string>

#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "trend/price_import.hpp"
#include "widgets/forms_qt.hpp"

namespace zephora {

class PriceImportDialog : public ProgramDialog {
 public:
  // `bytes` are the file's, already read; `path` names it.
  PriceImportDialog(SessionState& state, UiServices& ui, const std::string& path, std::string bytes,
                    QWidget* parent = nullptr);

  const PriceFileReading& Reading() const { return reading_; }
  QComboBox& DateColumn() { return *dateColumn_; }
  QComboBox& PriceColumn() { return *priceColumn_; }
  QRadioButton& DayFirst() { return *dayFirst_; }
  QRadioButton& MonthFirst() { return *monthFirst_; }
  QRadioButton& AddWeeks() { return *addWeeks_; }
  QRadioButton& ReplaceRecords() { return *replace_; }
  QLabel& Summary() { return *summary_; }
  QTableWidget& FirstRows() { return *rows_; }
  QPushButton& Ok() { return *ok_; }
  QPushButton& Cancel() { return *cancel_; }

 private:
  // Reads the file again with the choices shown and says what OK would do.
  void Refresh();
  PriceImportChoices Choices() const;
  PriceMerge Merge() const;
  void OkClicked();

  SessionState& state_;
  UiServices& ui_;
  std::string path_;
  std::string bytes_;
  PriceFileReading reading_;
  QTableWidget* rows_ = nullptr;
  QComboBox* dateColumn_ = nullptr;
  QComboBox* priceColumn_ = nullptr;
  QRadioButton* dayFirst_ = nullptr;
  QRadioButton* monthFirst_ = nullptr;
  QRadioButton* addWeeks_ = nullptr;
  QRadioButton* replace_ = nullptr;
  QLabel* summary_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// The title of the messages about an import.
inline constexpr const char* kImportTitle = "Import Prices";
// What the summary line says while OK waits for a column to be chosen.
inline constexpr const char* kChooseDateColumn = "Choose the date column.";
inline constexpr const char* kChoosePriceColumn = "Choose the price column.";
inline constexpr const char* kChooseBothColumns = "Choose the date and price columns.";

// Reads the price file at `path` and, when it can be read or only lacks a
// column to choose, shows the import dialog; a file that cannot be read shows
// why and changes nothing. True when the records were imported.
bool RunPriceImport(SessionState& state, UiServices& ui, const std::string& path, QWidget* parent);

// The file chooser (in the data folder) and then RunPriceImport.
bool ChooseAndImportPrices(SessionState& state, UiServices& ui, QWidget* parent);

// Lets `screen` take a price file (.csv or .txt) dropped on it: the import
// dialog opens for it, and `imported` runs after an import.
void AcceptPriceFileDrops(QWidget& screen, SessionState& state, UiServices& ui, std::function<void()> imported);

}  // namespace zephora
