#include "widgets/grid_widget.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionFocusRect>
#include <QStyleOptionHeader>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/grid_table_text.hpp"
#include "storage/atomic_file.hpp"
#include "widgets/forms_qt.hpp"

namespace zephora {

namespace {

// A heading as the grid shows it: the wide gaps a heading is laid out with
// (three blanks or more between its words) are where it breaks into lines,
// so that every calculator's headings wrap alike whatever the column's width;
// the blanks round it are dropped.
QString ShownHeading(const QString& text) {
  static const QRegularExpression kGap(QStringLiteral(" {3,}"));
  return text.trimmed().replace(kGap, QStringLiteral("\n"));
}

}  // namespace

// --- GridTextModel ---------------------------------------------------------------

Qt::Alignment GridTextModel::ToQt(GridAlignment alignment) {
  return alignment == GridAlignment::Centre ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter);
}

void GridTextModel::SetCounts(int rows, int columns) {
  rows = std::max(rows, 1);
  columns = std::max(columns, 1);
  if (rows == rows_ && columns == columns_) {
    return;
  }
  beginResetModel();
  QVector<QString> texts(rows * columns);
  for (int r = 0; r < std::min(rows, rows_); ++r) {
    for (int c = 0; c < std::min(columns, columns_); ++c) {
      texts[r * columns + c] = texts_[Index(r, c)];
    }
  }
  texts_ = std::move(texts);
  rows_ = rows;
  columns_ = columns;
  dataAlignment_.resize(columns, GridAlignment::Right);
  headingAlignment_.resize(columns, GridAlignment::Centre);
  endResetModel();
}

void GridTextModel::SetText(int row, int column, const QString& text) {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
    return;
  }
  texts_[Index(row, column)] = text;
  if (row == 0 && column > 0) {
    emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
  } else if (column == 0 && row > 0) {
    emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
  } else if (row > 0 && column > 0) {
    const auto cell = index(row - 1, column - 1);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
  }
}

QString GridTextModel::Text(int row, int column) const {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
    return {};
  }
  return texts_[Index(row, column)];
}

void GridTextModel::ClearData() {
  beginResetModel();
  for (int r = 1; r < rows_; ++r) {
    for (int c = 0; c < columns_; ++c) {
      texts_[Index(r, c)].clear();
    }
  }
  endResetModel();
}

void GridTextModel::SetAll(const GridRows& rows) {
  beginResetModel();
  rows_ = std::max(static_cast<int>(rows.size()), 1);
  columns_ = std::max(static_cast<int>(rows.Columns()), 1);
  texts_ = QVector<QString>(rows_ * columns_);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const auto row = rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < static_cast<int>(row.size()); ++c) {
      texts_[Index(r, c)] = QString::fromStdString(row[static_cast<std::size_t>(c)]);
    }
  }
  dataAlignment_.resize(columns_, GridAlignment::Right);
  headingAlignment_.resize(columns_, GridAlignment::Centre);
  endResetModel();
}

bool GridTextModel::Holds(const GridRows& rows) const {
  if (rows_ != std::max(static_cast<int>(rows.size()), 1) ||
      columns_ != std::max(static_cast<int>(rows.Columns()), 1)) {
    return false;
  }
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const auto row = rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < static_cast<int>(row.size()); ++c) {
      if (texts_[Index(r, c)] != QString::fromStdString(row[static_cast<std::size_t>(c)])) {
        return false;
      }
    }
  }
  return true;
}

void GridTextModel::SetDataAlignment(int column, GridAlignment alignment) {
  if (column < 0 || column >= columns_) {
    return;
  }
  dataAlignment_[column] = alignment;
  if (column == 0) {
    emit headerDataChanged(Qt::Vertical, 0, rows_ - 2);
  } else if (rows_ > 1) {
    emit dataChanged(index(0, column - 1), index(rows_ - 2, column - 1), {Qt::TextAlignmentRole});
  }
}

void GridTextModel::SetHeadingAlignment(int column, GridAlignment alignment) {
  if (column < 0 || column >= columns_) {
    return;
  }
  headingAlignment_[column] = alignment;
  if (column > 0) {
    emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
  }
}

int GridTextModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_ - 1; }

int GridTextModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_ - 1; }

QVariant GridTextModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) {
    return {};
  }
  const int row = index.row() + 1;
  const int column = index.column() + 1;
  if (role == Qt::DisplayRole) {
    return texts_[Index(row, column)];
  }
  if (role == Qt::AccessibleTextRole) {
    return texts_[Index(row, column)].trimmed();  // read without the blanks that right-justify it
  }
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(ToQt(dataAlignment_[column]));
  }
  return {};
}

QVariant GridTextModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const int row = orientation == Qt::Horizontal ? 0 : section + 1;
  const int column = orientation == Qt::Horizontal ? section + 1 : 0;
  if (row >= rows_ || column >= columns_) {
    return {};
  }
  if (role == Qt::DisplayRole) {
    return orientation == Qt::Horizontal ? ShownHeading(texts_[Index(row, column)]) : texts_[Index(row, column)];
  }
  if (role == Qt::AccessibleTextRole) {
    return texts_[Index(row, column)].simplified();  // the blanks that wrap a heading read as one
  }
  if (role == Qt::TextAlignmentRole) {
    // Headings wrap inside a tall heading row; the heading column's texts
    // (names, years) stay on one line, the column being as wide as they are.
    if (orientation == Qt::Vertical) {
      return QVariant::fromValue(static_cast<int>(ToQt(dataAlignment_[0])));
    }
    return QVariant::fromValue(static_cast<int>(ToQt(headingAlignment_[column])) | Qt::TextWordWrap);
  }
  return {};
}

// --- GridCellDelegate -----------------------------------------------------------

namespace {

// A cache of this many texts holds every cell of several screens.
constexpr int kMostCachedTexts = 4096;

}  // namespace

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QWidget* widget = option.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (option.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  if (selected) {
    painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
  }
  const QString text = index.data(Qt::DisplayRole).toString();
  if (!text.isEmpty()) {
    if (option.font != font_) {
      laidOut_.clear();
      font_ = option.font;
    }
    auto laid = laidOut_.constFind(text);
    if (laid == laidOut_.cend()) {
      if (laidOut_.size() >= kMostCachedTexts) {
        laidOut_.clear();
      }
      QStaticText staticText(text);
      staticText.setTextFormat(Qt::PlainText);
      staticText.prepare(QTransform(), font_);
      laid = laidOut_.insert(text, LaidOutText{staticText, staticText.size().width()});
    }
    // The style's margin on either side of an item's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = option.rect.adjusted(margin, 0, -margin, 0);
    const auto alignment = static_cast<Qt::Alignment>(index.data(Qt::TextAlignmentRole).toInt());
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(font_);
    if (laid->width <= area.width()) {
      const QFontMetricsF metrics(font_);
      qreal x = area.left();
      if (alignment & Qt::AlignRight) {
        x = area.left() + area.width() - laid->width;
      } else if (alignment & Qt::AlignHCenter) {
        x = area.left() + (area.width() - laid->width) / 2;
      }
      const qreal y = area.top() + (area.height() - metrics.height()) / 2;
      painter->drawStaticText(QPointF(x, y), laid->text);
    } else {
      // Too wide for its column: cut short as the style would.
      const QString elided = QFontMetrics(font_).elidedText(text, option.textElideMode, area.width());
      painter->drawText(area, static_cast<int>(alignment | Qt::TextSingleLine), elided);
    }
  }
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = option.rect;
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
}

namespace {

// A header whose thickness the grid fixes: its size hint is that thickness,
// so no section is measured for it (a header measures up to 200 sections,
// word-wrapped, each time its texts change).
class FixedHeaderView : public QHeaderView {
 public:
  using QHeaderView::QHeaderView;
  QSize sizeHint() const override {
    if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight()) {
      return QSize(length(), maximumHeight());
    }
    if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth()) {
      return QSize(maximumWidth(), length());
    }
    return QHeaderView::sizeHint();
  }
};

}  // namespace

namespace {

// The widest of many texts in one font. Most of a grid's texts are figures,
// so each is first estimated from its characters' advances (kept for the
// printable ASCII characters) and only the few that may be the widest are
// laid out whole, which keeps a grid of thousands of rows quick to fit.
class WidestText {
 public:
  explicit WidestText(const QFont& font) : metrics_(font) { advances_.fill(-1.0); }

  void Add(const QString& text) {
    if (text.isEmpty()) {
      return;
    }
    qreal estimate = 0;
    for (const QChar c : text) {
      const char16_t code = c.unicode();
      if (code >= advances_.size()) {
        widest_ = std::max(widest_, metrics_.horizontalAdvance(text));  // laid out whole at once
        return;
      }
      if (advances_[code] < 0) {
        advances_[code] = metrics_.horizontalAdvance(c);
      }
      estimate += advances_[code];
    }
    estimated_.push_back({estimate, &text});
    mostEstimated_ = std::max(mostEstimated_, estimate);
  }

  // Every word of a heading that wraps.
  // A line that stays whole.
  void AddLine(const QString& text) { widest_ = std::max(widest_, metrics_.horizontalAdvance(text)); }

  void AddWords(const QString& text) {
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      widest_ = std::max(widest_, metrics_.horizontalAdvance(word));
    }
  }

  qreal Widest() const {
    // Kerning and shaping move a text's width from its estimate by a
    // fraction of a character at most.
    const qreal slack = metrics_.height() / 2;
    qreal widest = widest_;
    for (const auto& [estimate, text] : estimated_) {
      if (estimate >= mostEstimated_ - slack) {
        widest = std::max(widest, metrics_.horizontalAdvance(*text));
      }
    }
    return widest;
  }

 private:
  QFontMetricsF metrics_;
  std::array<qreal, 127> advances_{};
  std::vector<std::pair<qreal, const QString*>> estimated_;
  qreal mostEstimated_ = 0;
  qreal widest_ = 0;
};

int WholePixels(qreal width) { return static_cast<int>(std::ceil(width - 0.01)); }

}  // namespace

// --- ResultGridWidget ----------------------------------------------------------

ResultGridWidget::ResultGridWidget(QWidget* parent) : QTableView(parent), delegate_(new GridCellDelegate(this)) {
  setHorizontalHeader(new FixedHeaderView(Qt::Horizontal, this));
  setVerticalHeader(new FixedHeaderView(Qt::Vertical, this));
  horizontalHeader()->setSectionsClickable(true);
  verticalHeader()->setSectionsClickable(true);
  setModel(&model_);
  setItemDelegate(delegate_);
  setAccessibleName(QStringLiteral("Results"));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // One stop of the Tab chain: Tab leaves the grid, the arrows move inside it.
  setTabKeyNavigation(false);
  // A block of cells can be selected, to be copied.
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  // A column is dragged wider by its heading's border, never narrower than
  // its texts and its laid-out width.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int section, int, int newSize) { ColumnDragged(section, newSize); });
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setHighlightSections(false);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(Twips(rowHeightTwips_));
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | static_cast<Qt::AlignmentFlag>(Qt::TextWordWrap));

  // Heading cells grey, data cells white.
  QPalette headings = palette();
  headings.setColor(QPalette::Button, QColor(192, 192, 192));
  headings.setColor(QPalette::Window, QColor(192, 192, 192));
  horizontalHeader()->setPalette(headings);
  verticalHeader()->setPalette(headings);
  QPalette cells = palette();
  cells.setColor(QPalette::Base, Qt::white);
  setPalette(cells);

  corner_ = findChild<QAbstractButton*>();
  if (corner_ != nullptr) {
    corner_->setPalette(headings);
    corner_->installEventFilter(this);
  }
  SetRowHeightTwips(0, headingHeightTwips_);
  SetColumnWidthTwips(0, kDefaultColumnWidthTwips);
}

void ResultGridWidget::SetRows(int rows) { model_.SetCounts(rows, model_.Columns()); }

void ResultGridWidget::SetColumns(int columns) {
  model_.SetCounts(model_.Rows(), columns);
  widthsTwips_.resize(model_.Columns(), kDefaultColumnWidthTwips);
  draggedTwips_.resize(model_.Columns(), 0);
  FitColumns();
}

void ResultGridWidget::SetText(int row, int column, const QString& text) {
  model_.SetText(row, column, text);
  if (row == 0 && column == 0 && corner_ != nullptr) {
    corner_->update();
  }
  // A screen writes its cells one by one: the columns are fitted once it is done.
  FitColumnsLater();
}

bool ResultGridWidget::HasDataCells() const {
  const QVector<QString>& texts = model_.Texts();
  return std::any_of(texts.begin() + model_.Columns(), texts.end(),
                     [](const QString& text) { return !text.isEmpty(); });
}

void ResultGridWidget::ClearData() {
  model_.ClearData();
  FitColumns();
}

void ResultGridWidget::SetAll(const GridRows& rows) {
  const int columnsBefore = model_.Columns();
  model_.SetAll(rows);
  if (model_.Columns() != columnsBefore) {
    SetColumns(model_.Columns());
  } else {
    FitColumns();
  }
  if (corner_ != nullptr) {
    corner_->update();
  }
}

int ResultGridWidget::ColumnWidthTwips(int column) const {
  return column >= 0 && column < widthsTwips_.size() ? widthsTwips_[column] : 0;
}

void ResultGridWidget::SetColumnWidthTwips(int column, int twips) {
  if (column < 0 || column >= model_.Columns()) {
    return;
  }
  widthsTwips_.resize(model_.Columns(), kDefaultColumnWidthTwips);
  widthsTwips_[column] = std::max(twips, 15);
  FitColumn(column);
}

int ResultGridWidget::ShownColumnWidth(int column) {
  if (fitPending_) {
    FitColumns();
  }
  if (column == 0) {
    return verticalHeader()->width();
  }
  return column > 0 && column < model_.Columns() ? horizontalHeader()->sectionSize(column - 1) : 0;
}

int ResultGridWidget::TextWidthNeeded(int column) const {
  if (column < 0 || column >= model_.Columns()) {
    return 0;
  }
  // A heading's text lies inside the header's margins, a cell's inside the
  // item margins and left of the grid line.
  const int headingRoom = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 2;
  const int cellRoom = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
  WidestText heading(horizontalHeader()->font());
  // A heading laid out in lines keeps each line whole; one without wraps at any blank.
  const QStringList lines = ShownHeading(model_.Text(0, column)).split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    if (lines.size() > 1) {
      heading.AddLine(line);
    } else {
      heading.AddWords(line);
    }
  }
  int needed = WholePixels(heading.Widest()) + headingRoom;
  // Column 0's cells are the heading column, drawn in the headers' type.
  WidestText cells(column == 0 ? verticalHeader()->font() : font());
  const QVector<QString>& texts = model_.Texts();
  for (int r = 1; r < model_.Rows(); ++r) {
    cells.Add(texts[r * model_.Columns() + column]);
  }
  needed = std::max(needed, WholePixels(cells.Widest()) + (column == 0 ? headingRoom : cellRoom));
  return needed;
}

void ResultGridWidget::FitColumn(int column) {
  if (column < 0 || column >= model_.Columns()) {
    return;
  }
  draggedTwips_.resize(model_.Columns(), 0);
  const int dragged = draggedTwips_[column] > 0 ? Twips(draggedTwips_[column]) : 0;
  const int width = std::max({Twips(widthsTwips_[column]), TextWidthNeeded(column), dragged});
  fitting_ = true;
  if (column == 0) {
    verticalHeader()->setFixedWidth(width);
  } else {
    horizontalHeader()->resizeSection(column - 1, width);
  }
  fitting_ = false;
}

void ResultGridWidget::FitColumns() {
  fitPending_ = false;
  for (int c = 0; c < model_.Columns(); ++c) {
    FitColumn(c);
  }
}

void ResultGridWidget::FitColumnsLater() {
  if (fitPending_) {
    return;
  }
  fitPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (fitPending_) {
          FitColumns();
        }
      },
      Qt::QueuedConnection);
}

void ResultGridWidget::ColumnDragged(int section, int newSize) {
  const int column = section + 1;
  if (fitting_ || column >= model_.Columns()) {
    return;
  }
  draggedTwips_.resize(model_.Columns(), 0);
  const int least = std::max(Twips(widthsTwips_[column]), TextWidthNeeded(column));
  if (newSize < least) {
    // Dragged narrower than its texts: the column stays as wide as they are.
    draggedTwips_[column] = 0;
    fitting_ = true;
    horizontalHeader()->resizeSection(section, least);
    fitting_ = false;
    return;
  }
  draggedTwips_[column] = static_cast<int>(std::lround(newSize * 15.0 / TwipScale()));
}

void ResultGridWidget::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    FitColumns();
  }
}

void ResultGridWidget::SetRowHeightTwips(int row, int twips) {
  if (row == 0) {
    headingHeightTwips_ = twips;
    horizontalHeader()->setFixedHeight(Twips(twips));
  } else {
    rowHeightTwips_ = twips;
    verticalHeader()->setDefaultSectionSize(Twips(twips));
  }
}

int ResultGridWidget::RowHeightTwips(int row) const { return row == 0 ? headingHeightTwips_ : rowHeightTwips_; }

void ResultGridWidget::CollapseSelection() {
  clearSelection();
  setCurrentIndex(QModelIndex());
  scrollToTop();
}

void ResultGridWidget::SetExportServices(UiServices& ui, const SessionState& state) {
  ui_ = &ui;
  state_ = &state;
}

GridRows ResultGridWidget::FilledTexts() const {
  GridRows rows(static_cast<std::size_t>(model_.Rows()), static_cast<std::size_t>(model_.Columns()));
  for (int r = 0; r < model_.Rows(); ++r) {
    const auto row = rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < model_.Columns(); ++c) {
      row[static_cast<std::size_t>(c)] = model_.Text(r, c).toStdString();
    }
  }
  return FilledGridRows(rows);
}

GridRows ResultGridWidget::CopiedTexts() const {
  const GridRows filled = FilledTexts();
  const QItemSelection selection = selectionModel() != nullptr ? selectionModel()->selection() : QItemSelection();
  int cells = 0;
  int top = model_.Rows();
  int left = model_.Columns();
  int bottom = 0;
  int right = 0;
  for (const QItemSelectionRange& range : selection) {
    cells += range.width() * range.height();
    // Model rows and columns are the grid's less one: the headings are not in the model.
    top = std::min(top, range.top() + 1);
    left = std::min(left, range.left() + 1);
    bottom = std::max(bottom, range.bottom() + 1);
    right = std::max(right, range.right() + 1);
  }
  if (cells <= 1) {
    return filled;
  }
  // A whole column selected from its heading stops at the last filled row.
  bottom = std::min(bottom, static_cast<int>(filled.size()) - 1);
  return GridBlock(filled, top, left, bottom, right);
}

void ResultGridWidget::CopySelection() {
  QApplication::clipboard()->setText(QString::fromStdString(TabSeparatedText(CopiedTexts())));
}

void ResultGridWidget::CopyTable() {
  QApplication::clipboard()->setText(QString::fromStdString(TabSeparatedText(FilledTexts())));
}

std::string ResultGridWidget::CsvText() const {
  return CommaSeparatedText(FilledTexts(), state_ != nullptr ? std::string_view(state_->CurrencySymbol) : "$");
}

bool ResultGridWidget::SaveTableAsCsv() {
  if (ui_ == nullptr) {
    return false;
  }
  // The window's caption names the file, without the characters a file name cannot hold.
  QString name = window()->windowTitle().simplified();
  static const QString kNotInNames = QStringLiteral("\\/:*?\"<>|");
  for (QChar& c : name) {
    if (kNotInNames.contains(c) || c.unicode() < 32) {
      c = QLatin1Char(' ');
    }
  }
  name = name.simplified();
  if (name.isEmpty()) {
    name = QStringLiteral("Table");
  }
  const auto chosen = ui_->ChooseFile(FileJob::Save, (name + ".csv").toStdString(), "CSV Files", "*.csv");
  if (!chosen) {
    return false;
  }
  std::filesystem::path path(*chosen);
  if (!path.has_extension()) {
    path += ".csv";
  }
  if (!WriteFileAtomically(path, CsvText())) {
    ui_->ShowMessage("The table could not be saved as " + path.string() + ".", "Save Table", MessageIcon::Exclamation);
    return false;
  }
  return true;
}

QMenu* ResultGridWidget::CreateTableMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->addAction(QStringLiteral("Copy Table"), this, [this] { CopyTable(); });
  QAction* save = menu->addAction(QStringLiteral("Save Table as CSV\u2026"), this, [this] { SaveTableAsCsv(); });
  save->setEnabled(ui_ != nullptr);
  if (!screenActions_.isEmpty()) {
    menu->addSeparator();
    menu->addActions(screenActions_);
  }
  return menu;
}

void ResultGridWidget::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Copy) {
    CopySelection();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void ResultGridWidget::focusInEvent(QFocusEvent* event) {
  // The view chooses a current cell for the keyboard only until one was ever
  // set, and CollapseSelection sets none: reached by the keyboard, the grid
  // shows where the arrows start from at once.
  if (event->reason() != Qt::MouseFocusReason && !currentIndex().isValid() && model_.rowCount() > 0 &&
      model_.columnCount() > 0 && selectionModel() != nullptr) {
    selectionModel()->setCurrentIndex(model_.index(rowAt(0) >= 0 ? rowAt(0) : 0, columnAt(0) >= 0 ? columnAt(0) : 0),
                                      QItemSelectionModel::NoUpdate);
  }
  QTableView::focusInEvent(event);
}

void ResultGridWidget::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateTableMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  event->accept();
}

bool ResultGridWidget::eventFilter(QObject* watched, QEvent* event) {
  // The corner is the heading cell of row 0, column 0.
  if (watched == corner_ && event->type() == QEvent::Paint) {
    QPainter painter(corner_);
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.rect = corner_->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = ShownHeading(model_.Text(0, 0));
    option.textAlignment = Qt::AlignCenter | static_cast<Qt::AlignmentFlag>(Qt::TextWordWrap);
    // The corner button is disabled (it selects nothing) but its heading reads as the others do.
    option.state |= QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Horizontal;
    option.palette = horizontalHeader()->palette();
    option.palette.setCurrentColorGroup(QPalette::Active);
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

}  // namespace zephora
