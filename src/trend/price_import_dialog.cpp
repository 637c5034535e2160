/*
 * Imports a price file into the trend records through a dialog that shows the result before
 * anything is stored. The file chooser and a dropped file both end in one function, which reads
 * the bytes once, turns away a file that cannot be used, and hands the bytes to the dialog. Each
 * change of a choice parses those same bytes again and refreshes the rows, the summary line and
 * the OK button together. OK then imports the reading that the last refresh left, so what is
 * stored comes from what was shown.
 */
#include "trend/price_import_dialog.hpp"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>
#include <utility>

#include "widgets/buttons_qt.hpp"

namespace zephora {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Gives the path only when the drag carries exactly one URL, it is a local file and its suffix is
// csv or txt in any case: "Prices.CSV" is taken, two files at once are not. An empty string means
// the drag is not ours.
QString PriceFileToImport(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().first();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == "csv" || suffix == "txt" ? path : QString();
}

// Takes price files dropped on the screen it watches.
class PriceFileDrop : public QObject {
 public:
  // The screen is the parent, so Qt deletes this filter together with it. The state and the
  // services are held by reference and must outlive the screen.
  PriceFileDrop(QWidget& screen, SessionState& state, UiServices& ui, std::function<void()> imported)
      : QObject(&screen), screen_(screen), state_(state), ui_(ui), imported_(std::move(imported)) {}

 protected:
  // True consumes the event. A drag or drop that is not a price file returns false and goes on to
  // the screen's own handling.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &screen_) return false;
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (!PriceFileToImport(drag->mimeData()).isEmpty()) {
        drag->acceptProposedAction();
        return true;
      }
    } else if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = PriceFileToImport(drop->mimeData());
      if (!path.isEmpty()) {
        drop->acceptProposedAction();
        // The dialog opens once the drop has ended, so the source program is not held.
        QMetaObject::invokeMethod(
            this,
            [this, file = path.toStdString()] {
              // The path was captured by value because the drop event is gone when this runs. With
              // the filter as context object, the queued call is discarded if the screen has been
              // destroyed meanwhile. The callback may be empty, and runs only after an accepted
              // import.
              if (RunPriceImport(state_, ui_, file, &screen_) && imported_) imported_();
            },
            Qt::QueuedConnection);
        return true;
      }
    }
    return false;
  }

 private:
  QWidget& screen_;
  SessionState& state_;
  UiServices& ui_;
  std::function<void()> imported_;
};

// What OK waits for while a column is not chosen.
std::string WhatToChoose(const PriceFileReading& reading) {
  // Called only when a column is still to be chosen, so a date column that is present means the
  // price column is the one lacking.
  if (reading.dateColumn < 0 && reading.priceColumn < 0) return kChooseBothColumns;
  return reading.dateColumn < 0 ? kChooseDateColumn : kChoosePriceColumn;
}

}  // namespace

// The order of the steps matters: widgets first, then the choices the file suggests, then the
// signal connections, and last one explicit refresh. Connecting earlier would run Refresh() while
// the lists are still being filled.
PriceImportDialog::PriceImportDialog(SessionState& state, UiServices& ui, const std::string& path, std::string bytes,
                                     QWidget* parent)
    : ProgramDialog(parent), state_(state), ui_(ui), path_(path), bytes_(std::move(bytes)) {
  setObjectName("PriceImport");
  setWindowTitle(kImportTitle);

  auto* layout = new QVBoxLayout(this);
  auto* file = new QLabel(Text("File: " + std::filesystem::path(path_).filename().string()), this);
  file->setObjectName("FileName");
  file->setToolTip(Text(path_));
  layout->addWidget(file);

  rows_ = new QTableWidget(kPricePreviewRows, 2, this);
  rows_->setObjectName("FirstRows");
  rows_->setHorizontalHeaderLabels({"Date", "Price"});
  rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rows_->setSelectionMode(QAbstractItemView::NoSelection);
  rows_->setFocusPolicy(Qt::NoFocus);
  rows_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  rows_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  rows_->verticalHeader()->setDefaultSectionSize(rows_->fontMetrics().height() + 6);
  // Room for the header and all preview rows, since the scroll bar is switched off below and would
  // not reveal a hidden row. With a font height of 16, each row is 22 and ten rows take 220, plus
  // the header and 4.
  rows_->setMinimumHeight(rows_->horizontalHeader()->sizeHint().height() +
                          kPricePreviewRows * rows_->verticalHeader()->defaultSectionSize() + 4);
  rows_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(rows_);

  auto* columns = new QGridLayout;
  dateColumn_ = new QComboBox(this);
  dateColumn_->setObjectName("DateColumn");
  priceColumn_ = new QComboBox(this);
  priceColumn_->setObjectName("PriceColumn");
  auto* dateLabel = new QLabel("&Date column:", this);
  dateLabel->setBuddy(dateColumn_);
  auto* priceLabel = new QLabel("&Price column:", this);
  priceLabel->setBuddy(priceColumn_);
  columns->addWidget(dateLabel, 0, 0);
  columns->addWidget(dateColumn_, 0, 1);
  columns->addWidget(priceLabel, 1, 0);
  columns->addWidget(priceColumn_, 1, 1);
  columns->setColumnStretch(1, 1);
  layout->addLayout(columns);

  auto* order = new QGroupBox("Dates such as 3/4/2024", this);
  auto* orderLayout = new QHBoxLayout(order);
  dayFirst_ = new QRadioButton("Day first (3 &April)", order);
  dayFirst_->setObjectName("DayFirst");
  monthFirst_ = new QRadioButton("&Month first (March 4)", order);
  monthFirst_->setObjectName("MonthFirst");
  orderLayout->addWidget(dayFirst_);
  orderLayout->addWidget(monthFirst_);
  layout->addWidget(order);

  auto* merge = new QGroupBox("Records", this);
  auto* mergeLayout = new QVBoxLayout(merge);
  addWeeks_ = new QRadioButton("Add the weeks the database lacks", merge);
  addWeeks_->setObjectName("AddWeeks");
  replace_ = new QRadioButton("Replace the records with the imported weeks", merge);
  replace_->setObjectName("ReplaceRecords");
  mergeLayout->addWidget(addWeeks_);
  mergeLayout->addWidget(replace_);
  layout->addWidget(merge);

  summary_ = new QLabel(this);
  summary_->setObjectName("Summary");
  summary_->setWordWrap(true);
  summary_->setMinimumHeight(summary_->fontMetrics().height() * 2 + 4);
  layout->addWidget(summary_);

  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton("&OK", this);
  ok_->setObjectName("ImportOk");
  cancel_ = new QPushButton("&Cancel", this);
  cancel_->setObjectName("ImportCancel");
  ok_->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  OnButtonClick(ok_, [this] { OkClicked(); });
  OnButtonClick(cancel_, [this] { done(QDialog::Rejected); });

  // What the file says by itself, shown in the lists.
  (DefaultPriceDateOrder() == PriceDateOrder::DayMonth ? dayFirst_ : monthFirst_)->setChecked(true);
  addWeeks_->setChecked(true);
  // Both names are left empty and both indexes at -1, so the reader looks for the columns by
  // itself.
  PriceImportChoices automatic;
  automatic.dateOrder = DefaultPriceDateOrder();
  reading_ = ReadPriceText(bytes_, automatic);
  // Both lists get every column in file order, so a list index is also the column index that
  // Choices() passes back, even where two columns share a name.
  for (const std::string& name : reading_.columns) {
    dateColumn_->addItem(Text(name));
    priceColumn_->addItem(Text(name));
  }
  // A column of a name the reader does not know starts unchosen.
  for (QComboBox* list : {dateColumn_, priceColumn_}) list->setPlaceholderText("(choose a column)");
  // An index of -1, for a column not found, clears the selection that adding the first item may
  // have made, and the placeholder text shows.
  dateColumn_->setCurrentIndex(reading_.dateColumn);
  priceColumn_->setCurrentIndex(reading_.priceColumn);

  for (QComboBox* list : {dateColumn_, priceColumn_}) {
    connect(list, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  }
  for (QRadioButton* option : {dayFirst_, monthFirst_, addWeeks_, replace_}) {
    // Switching a pair toggles two buttons, one off and one on. Reacting only to the one turned on
    // reads the file once per switch.
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      if (on) Refresh();
    });
  }
  Refresh();
  // Wide enough for the summary of a large import on one line.
  resize(Twips(9000), sizeHint().height());
}

// An unchosen list gives -1, which is also the reader's value for "find it by name", so the choice
// passes through without a special case.
PriceImportChoices PriceImportDialog::Choices() const {
  PriceImportChoices choices;
  choices.dateColumnIndex = dateColumn_->currentIndex();
  choices.priceColumnIndex = priceColumn_->currentIndex();
  choices.dateOrder = dayFirst_->isChecked() ? PriceDateOrder::DayMonth : PriceDateOrder::MonthDay;
  return choices;
}

PriceMerge PriceImportDialog::Merge() const {
  return replace_->isChecked() ? PriceMerge::ReplaceRecords : PriceMerge::AddMissingWeeks;
}

// Must run after every change of a choice, because OkClicked() imports reading_ as it stands here.
void PriceImportDialog::Refresh() {
  reading_ = ReadPriceText(bytes_, Choices());
  // Removes the old items but keeps the headers, so a reading with fewer rows leaves no stale ones
  // behind. The table owns the new items.
  rows_->clearContents();
  for (int r = 0; r < static_cast<int>(reading_.firstRows.size()); ++r) {
    const auto& [date, price] = reading_.firstRows[static_cast<std::size_t>(r)];
    rows_->setItem(r, 0, new QTableWidgetItem(Text(date)));
    auto* priceItem = new QTableWidgetItem(Text(price));
    priceItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rows_->setItem(r, 1, priceItem);
  }
  std::string line;
  bool importable = false;
  // Tested before the refusal: a missing column can be mended in the dialog, so the line asks for
  // it instead of showing an error.
  if (reading_.columnToChoose) {
    line = WhatToChoose(reading_);
  } else if (!reading_.Readable()) {
    line = reading_.refusal;
  } else {
    // Planning takes the state as const and only works out the result. Without a plan the outcome
    // must carry a message, which is read unchecked below.
    const PriceMergeOutcome planned = PlanPriceMerge(state_, reading_, Merge());
    importable = planned.plan.has_value();
    line = importable ? PriceImportSummary(*planned.plan) : planned.message->text;
  }
  summary_->setText(Text(line));
  ok_->setEnabled(importable);
}

void PriceImportDialog::OkClicked() {
  CalcOutcome outcome;
  {
    // The inner block ends the busy pointer's life before any message is shown.
    BusyPointer busy(ui_);
    outcome = ImportPrices(state_, reading_, Merge(), TitleFromPriceFileName(path_));
  }
  // A failed import keeps the dialog open, with the summary and OK worked out afresh, so the user
  // can choose differently or cancel.
  if (!outcome.completed) {
    ShowMessages(ui_, outcome.messages);
    Refresh();
    return;
  }
  done(QDialog::Accepted);
}

// This first reading uses the same automatic choices as the dialog's own, and only decides whether
// the dialog is worth opening.
bool RunPriceImport(SessionState& state, UiServices& ui, const std::string& path, QWidget* parent) {
  PriceFileBytes file = ReadPriceFileBytes(path);
  if (file.refusal.empty()) {
    PriceImportChoices automatic;
    automatic.dateOrder = DefaultPriceDateOrder();
    const PriceFileReading reading = ReadPriceText(file.bytes, automatic);
    // A column the reader cannot name is chosen in the dialog.
    if (!reading.columnToChoose) file.refusal = reading.refusal;
  }
  if (!file.refusal.empty()) {
    ui.ShowMessage(file.refusal, kImportTitle);
    return false;
  }
  // The bytes are moved, not copied, as a file may be up to 64 MB; file.bytes must not be used
  // after this.
  PriceImportDialog dialog(state, ui, path, std::move(file.bytes), parent);
  return dialog.exec() == QDialog::Accepted;
}

// False covers a cancelled chooser, a refused file and a cancelled dialog alike.
bool ChooseAndImportPrices(SessionState& state, UiServices& ui, QWidget* parent) {
  const auto chosen = ui.ChooseFile(FileJob::Open, "", kPriceFileFilterText, kPriceFilePattern);
  if (!chosen || chosen->empty()) return false;
  return RunPriceImport(state, ui, *chosen, parent);
}

void AcceptPriceFileDrops(QWidget& screen, SessionState& state, UiServices& ui, std::function<void()> imported) {
  // Without this Qt sends the screen no drag or drop events, and the filter would see none.
  screen.setAcceptDrops(true);
  screen.installEventFilter(new PriceFileDrop(screen, state, ui, std::move(imported)));
}

}  // namespace zephora
