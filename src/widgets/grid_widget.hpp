// The result grid every calculator shows: a table of texts whose row 0 is the
// heading row and column 0 the heading column, both grey and fixed while the
// data scrolls. The program only writes texts into it, never reads a cell back.
//
// Row 0 is drawn by the horizontal header, column 0 by the vertical header and
// their shared cell by the corner, so the headings stay in place and a grid of
// thousands of rows costs no more than its model of texts.
//
// A grid is filled and painted at once after each Calculate, so its painting
// is kept cheap: each data cell's text is laid out once and drawn from a
// cache, and the headers, whose thickness the grid fixes, never measure
// their sections.
//
// A grid is one stop of the Tab chain: Tab and Shift+Tab leave it, the arrow
// keys move from cell to cell. Reached by the keyboard, it shows its current
// cell at once (the first data cell when none was chosen).
//
// A column is never narrower than its widest text (a heading's widest word),
// so no figure or name is ever cut: the screen's laid-out width is its least
// width, the user can drag it wider, and the grid scrolls sideways when its
// columns no longer fit.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVector>

#include "base/outcome.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "calculator/calculator.hpp"

class QMenu;

namespace zephora {

// The texts of a grid; row 0 and column 0 are the headings.
class GridTextModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void SetCounts(int rows, int columns);
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  void SetText(int row, int column, const QString& text);
  QString Text(int row, int column) const;
  // Every text, row by row.
  const QVector<QString>& Texts() const { return texts_; }
  void ClearData();
  void SetAll(const GridRows& rows);
  // True when the model shows exactly these texts, as SetAll would leave them.
  bool Holds(const GridRows& rows) const;
  void SetDataAlignment(int column, GridAlignment alignment);
  void SetHeadingAlignment(int column, GridAlignment alignment);

  // QAbstractTableModel: the model's cells are the grid's data cells, rows and
  // columns from 1; the headings are header data.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  static Qt::Alignment ToQt(GridAlignment alignment);
  int Index(int row, int column) const { return row * columns_ + column; }

  int rows_ = 1;
  int columns_ = 1;
  QVector<QString> texts_ = QVector<QString>(1);
  QVector<GridAlignment> dataAlignment_ = QVector<GridAlignment>(1, GridAlignment::Right);
  QVector<GridAlignment> headingAlignment_ = QVector<GridAlignment>(1, GridAlignment::Centre);
};

// Paints a data cell: the selection, the text from a cache of laid-out texts
// and the focus frame.
class GridCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The texts laid out so far; the cache is emptied when it grows past a few screens.
  int CachedTexts() const { return static_cast<int>(laidOut_.size()); }

 private:
  struct LaidOutText {
    QStaticText text;
    qreal width;
  };
  mutable QHash<QString, LaidOutText> laidOut_;
  mutable QFont font_;
};

class ResultGridWidget : public QTableView {
 public:
  // Every column starts this wide and every row this high, in twips; screens
  // widen each column by a fixed number of twips from it.
  static constexpr int kDefaultColumnWidthTwips = kDefaultGridColumnWidthTwips;
  static constexpr int kDefaultRowHeightTwips = 225;

  explicit ResultGridWidget(QWidget* parent = nullptr);

  void SetRows(int rows);
  void SetColumns(int columns);
  int Rows() const { return model_.Rows(); }
  int Columns() const { return model_.Columns(); }
  void SetText(int row, int column, const QString& text);
  QString Text(int row, int column) const { return model_.Text(row, column); }
  // Counts and every text at once, rows[r][c] being row r, column c.
  void SetAll(const GridRows& rows);
  bool Holds(const GridRows& rows) const { return model_.Holds(rows); }
  // Empties every cell below the heading row.
  void ClearData();
  // True when a cell below the heading row holds a text.
  bool HasDataCells() const;

  // A column's width as the screen laid it out: the least it shows.
  int ColumnWidthTwips(int column) const;
  void SetColumnWidthTwips(int column, int twips);
  // The width a column shows, in pixels: its laid-out width, widened to its
  // widest text, or wider where the user dragged its heading's border.
  int ShownColumnWidth(int column);
  // The least width, in pixels, that shows every text of a column whole.
  int TextWidthNeeded(int column) const;
  // The default width plus (or minus) a number of twips.
  void WidenColumn(int column, int extraTwips) { SetColumnWidthTwips(column, ColumnWidthTwips(column) + extraTwips); }
  // Row 0 is the heading row; other rows share one height.
  void SetRowHeightTwips(int row, int twips);
  int RowHeightTwips(int row) const;
  void SetDataAlignment(int column, GridAlignment alignment) { model_.SetDataAlignment(column, alignment); }
  void SetHeadingAlignment(int column, GridAlignment alignment) { model_.SetHeadingAlignment(column, alignment); }

  // The selection collapsed to the first data cell of column 0.
  void CollapseSelection();

  const GridTextModel& Model() const { return model_; }

  // --- copy and export ---
  // The file chooser and the message of a failed save come from `ui`; the
  // currency symbol a CSV file leaves out of its figures from `state`.
  // Without them the context menu offers the copy only.
  void SetExportServices(UiServices& ui, const SessionState& state);
  // Every row down to the last filled one, the headings included.
  GridRows FilledTexts() const;
  // What Ctrl+C copies: the selected block with its headings, or the whole
  // table when at most one cell is selected.
  GridRows CopiedTexts() const;
  void CopySelection();
  void CopyTable();
  // The whole table as a CSV file, its figures plain numbers.
  std::string CsvText() const;
  // Asks for a file and writes the CSV text to it; false when cancelled or failed.
  bool SaveTableAsCsv();
  // The context menu's entries, for the menu and for the tests.
  QMenu* CreateTableMenu(QWidget* parent);
  // Entries of the screen's own, below a line after the table's.
  void AddMenuActions(const QList<QAction*>& actions) { screenActions_ += actions; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Shows each column at least as wide as its widest text.
  void FitColumns();
  void FitColumn(int column);
  void FitColumnsLater();
  void ColumnDragged(int section, int newSize);

  GridTextModel model_;
  GridCellDelegate* delegate_;
  QVector<int> widthsTwips_ = QVector<int>(1, kDefaultColumnWidthTwips);
  int headingHeightTwips_ = kDefaultRowHeightTwips;
  int rowHeightTwips_ = kDefaultRowHeightTwips;
  // Widths the user dragged columns to, in twips (0: not dragged), so they
  // follow the zoom as the laid-out widths do.
  QVector<int> draggedTwips_ = QVector<int>(1, 0);
  bool fitting_ = false;
  bool fitPending_ = false;
  QWidget* corner_ = nullptr;
  UiServices* ui_ = nullptr;
  const SessionState* state_ = nullptr;
  QList<QAction*> screenActions_;
};

}  // namespace zephora
