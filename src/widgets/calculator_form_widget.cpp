#include "widgets/calculator_form_widget.hpp"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "base/format.hpp"
#include "calculator/plan_screen.hpp"
#include "printing/report_skeleton.hpp"
#include "printing/text_pages.hpp"
#include "widgets/buttons_qt.hpp"
#include "widgets/colours_qt.hpp"
#include "widgets/labels_qt.hpp"

namespace zephora {
namespace {

QRect Place(const TwipsPlace& place) { return TwipsRect(place.left, place.top, place.width, place.height); }

// A field's label: its caption wraps where its blanks run out of room.
QLabel* CaptionLabel(QWidget* parent, const char* caption, const TwipsPlace& place, const char* name = nullptr) {
  QLabel* label = CyanLabel(parent, QString::fromLatin1(caption), Place(place), name);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// A caption as a screen reader reads it: without the access key's mark and
// the blanks that pad it.
QString SpokenCaption(const QString& caption) {
  QString spoken;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
      ++i;  // "&&" is one ampersand
    }
    spoken += caption[i];
  }
  return spoken.simplified();
}

QPushButton* Button(QWidget* parent, const FormButton& spec) {
  auto* button = new QPushButton(QString::fromLatin1(spec.caption), parent);
  button->setAccessibleName(SpokenCaption(button->text()));
  button->setObjectName(spec.name);
  button->setGeometry(Place(spec.place));
  button->setAutoDefault(true);  // Enter on a focused button presses it
  return button;
}

// A yellow line edit or editable combo box.
QWidget* EntryControl(QWidget* parent, FieldControl kind, const TwipsPlace& place) {
  if (kind == FieldControl::LineEdit) {
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(Place(place));
    Paint(*edit, QPalette::Base, kYellow);
    return edit;
  }
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  combo->setGeometry(Place(place));
  Paint(*combo, QPalette::Base, kYellow);
  Paint(*combo->lineEdit(), QPalette::Base, kYellow);
  return combo;
}

}  // namespace

CalculatorForm::CalculatorForm(Calculator& calculator, const CalculatorFormDeclaration& declaration,
                               SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent)
    : FullScreenForm(parent), state_(state), ui_(ui), host_(host), calculator_(calculator) {
  setObjectName(declaration.formName);
  QFont formFont = font();
  formFont.setPointSize(declaration.fontPointSize);
  setFont(formFont);

  calculator_.LoadDefaults(state_);
  setWindowTitle(QString::fromStdString(calculator_.Caption(state_)));

  grid_ = new ResultGridWidget(this);
  grid_->setObjectName(declaration.gridName);
  grid_->setGeometry(Place(declaration.grid));
  grid_->SetExportServices(ui_, state_);

  BuildStrip(declaration.strip);
  BuildFields(declaration.fields);
  BuildExtras(declaration.extras);

  help_ = new QuickHelpPanel(this, state_, ui_);
  help_->setObjectName(declaration.helpName);
  help_->setAccessibleName("Quick Help");
  help_->Attach(
      {helpButton_, grid_, {printerButton_, graphButton_}, firstField_, calculator_.HelpExampleLines()},
      [this] { return calculator_.HelpText(state_); }, [this] { ResetResults(); });

  SetUpGrid();

  OnButtonClick(calcButton_, [this] { Calculate(); });
  OnButtonClick(graphButton_, [this] { ShowGraph(); });
  OnButtonClick(printerButton_, [this] { ToPrinter(); });
  OnButtonClick(helpButton_, [this] { help_->Toggle(); });
  OnButtonClick(exitButton_, [this] { ExitToMenu(); });

  SetUpKeyboard();
  SetUpPlanActions();
  savedPlan_ = CurrentPlan();
}

CalculatorForm::~CalculatorForm() {
  // The screen's own part is gone: a field losing the focus as its control
  // goes must not run the screen's reset.
  for (auto& [name, entry] : fields_) {
    entry->Detach();
  }
}

void CalculatorForm::SetUpKeyboard() {
  // Tab runs down the fields to Calculate (where Enter goes too), along the
  // buttons, through the screen's own controls and to the grid, and from
  // there back to the first field.
  QWidget* previous = nullptr;
  const auto chain = [&previous, this](QWidget* next) {
    if (next == nullptr || next->focusPolicy() == Qt::NoFocus) {
      return;
    }
    if (previous != nullptr) {
      setTabOrder(previous, next);
    }
    previous = next;
  };
  for (QWidget* field : fieldOrder_) {
    chain(field);
  }
  for (QWidget* button :
       {static_cast<QWidget*>(calcButton_), static_cast<QWidget*>(helpButton_), static_cast<QWidget*>(graphButton_),
        static_cast<QWidget*>(printerButton_), static_cast<QWidget*>(exitButton_)}) {
    chain(button);
  }
  for (QWidget* extra : extraControls_) {
    chain(extra);
  }
  chain(grid_);
  chain(help_);  // in the grid's place while it shows
  // The screen opens with the focus in its first field.
  if (firstField_ != nullptr) {
    firstField_->setFocus(Qt::OtherFocusReason);
  } else {
    calcButton_->setFocus(Qt::OtherFocusReason);
  }
}

void CalculatorForm::showEvent(QShowEvent* event) {
  FullScreenForm::showEvent(event);
  // A screen shown again (back from the chart) keeps the control it had; a
  // new one starts in its first field, never in the grid.
  QWidget* focused = focusWidget();
  if ((focused == nullptr || focused == grid_ || !focused->isVisible()) && firstField_ != nullptr &&
      firstField_->isVisible()) {
    focused = firstField_;
  }
  // Hiding the screen took the keyboard from it; a screen shown again while
  // its window is still the active one gets no activation to hand it back.
  if (focused != nullptr && QApplication::focusWidget() != focused) {
    focused->setFocus(Qt::OtherFocusReason);
    // Once the window system has shown it again.
    QTimer::singleShot(0, this, [this] {
      QWidget* again = focusWidget();
      if (again != nullptr && isActiveWindow() && QApplication::focusWidget() != again) {
        again->setFocus(Qt::ActiveWindowFocusReason);
      }
    });
  }
}

void CalculatorForm::BuildStrip(const ButtonStrip& strip) {
  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::Box);
  frame->setGeometry(Place(strip.frame));
  exitButton_ = Button(this, strip.exit);
  printerButton_ = Button(this, strip.printer);
  graphButton_ = Button(this, strip.graph);
  helpButton_ = Button(this, strip.help);
  calcButton_ = Button(this, strip.calc);
}

void CalculatorForm::BuildFields(const std::vector<FormField>& fields) {
  const std::vector<FieldSpec> specs = calculator_.Fields(state_);
  for (const FormField& field : fields) {
    const FieldSpec* spec = nullptr;
    for (const FieldSpec& candidate : specs) {
      if (std::string_view(candidate.name) == field.name) {
        spec = &candidate;
      }
    }
    if (spec == nullptr) {
      throw std::logic_error(std::string("the calculator has no field ") + field.name);
    }
    labels_[field.name] = CaptionLabel(this, field.label, field.labelPlace);
    QWidget* control = EntryControl(this, field.control, field.fieldPlace);
    // A screen reader names the field by its label's caption, on one line.
    control->setAccessibleName(QString::fromUtf8(field.label).simplified());
    if (auto* combo = qobject_cast<QComboBox*>(control))
      combo->lineEdit()->setAccessibleName(control->accessibleName());
    auto* entry = new EntryField(control, *spec, state_, ui_, [this] { ResetResults(); });
    if (spec->maxLength > 0) {
      entry->Editor()->setMaxLength(spec->maxLength);  // a name field takes so many characters
    }
    entry->ShowText(QString::fromStdString(calculator_.LoadTimeText(state_, *spec)));
    fields_[field.name] = entry;
    if (firstField_ == nullptr) {
      firstField_ = control;
    }
    lastField_ = control;
    fieldOrder_.push_back(control);
  }
}

void CalculatorForm::BuildExtras(const std::vector<ExtraControl>& extras) {
  for (const ExtraControl& extra : extras) {
    switch (extra.kind) {
      case ExtraKind::CyanLabel:
        CaptionLabel(this, extra.caption, extra.place, extra.name);
        break;
      case ExtraKind::Button:
        extraControls_.push_back(Button(this, FormButton{extra.name, extra.caption, extra.place}));
        break;
      case ExtraKind::Option: {
        auto* option = new QRadioButton(QString::fromLatin1(extra.caption), this);
        option->setObjectName(extra.name);
        option->setGeometry(Place(extra.place));
        extraControls_.push_back(option);
        break;
      }
    }
  }
}

void CalculatorForm::SetUpGrid() {
  const GridLayout layout = calculator_.Grid(state_);
  grid_->SetAll(calculator_.GridTexts(state_));
  grid_->SetColumns(static_cast<int>(layout.columns.size()));
  grid_->SetRowHeightTwips(0, layout.headingRowHeightTwips);
  for (int c = 0; c < grid_->Columns(); ++c) {
    const GridColumn& column = layout.columns[static_cast<std::size_t>(c)];
    grid_->SetColumnWidthTwips(c, column.widthTwips);
    grid_->SetDataAlignment(c, column.data);
    grid_->SetHeadingAlignment(c, column.heading);
  }
}

void CalculatorForm::ShowGridTexts() {
  grid_->SetAll(calculator_.GridTexts(state_));
  grid_->CollapseSelection();
}

void CalculatorForm::FollowFieldsOfMode() {
  const std::vector<FieldSpec> specs = calculator_.Fields(state_);
  for (auto& [name, entry] : fields_) {
    const FieldSpec* spec = nullptr;
    for (const FieldSpec& candidate : specs) {
      if (name == candidate.name) {
        spec = &candidate;
      }
    }
    if (spec != nullptr) {
      entry->SetSpec(*spec);
    }
    entry->Control()->setVisible(spec != nullptr);
    labels_.at(name)->setVisible(spec != nullptr);
  }
}

void CalculatorForm::ResetResults() { ResetStandardResults(); }

namespace {

// True when a cell below the heading row holds a text.
bool HasDataCells(const GridRows& rows) {
  for (std::size_t r = 1; r < rows.size(); ++r) {
    for (const std::string& cell : rows[r]) {
      if (!cell.empty()) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void CalculatorForm::ResetStandardResults() {
  StandardResetResults(state_, *help_, [this] {
    calculator_.ForgetResults(state_);
    // Rows the calculator keeps (comparison rows) stay on the grid as they
    // stand, selection and scrolling included. Results that are forgotten
    // leave their cells empty: the grid keeps its rows and its headings
    // until the next Calculate fills it again, however many changes follow
    // (the calculator's own empty grid may have fewer rows or the headings
    // of the screen's opening by then).
    const GridRows kept = calculator_.GridTexts(state_);
    if (grid_->Holds(kept)) {
      return;
    }
    if (!HasDataCells(kept) && static_cast<int>(kept.Columns()) == grid_->Columns()) {
      if (grid_->HasDataCells()) {
        grid_->ClearData();
      }
      if (grid_->Rows() < static_cast<int>(kept.size())) {
        grid_->SetRows(static_cast<int>(kept.size()));
      }
      return;
    }
    grid_->SetAll(kept);
  });
}

void CalculatorForm::Calculate() {
  // The plan keeps each Calculate's inputs while the screen keeps its row.
  if (!KeepsEachCalculate(calculator_.Screen(), state_)) {
    runs_.clear();
  }
  runs_.push_back(FieldEntries());
  state_.HelpShown = 0;
  ResetResults();
  state_.EditFlag = 0;  // the fields show their stored values again
  const CalcOutcome outcome = calculator_.Calculate(state_);
  ShowGridTexts();
  ShowMessages(ui_, outcome.messages);
}

void CalculatorForm::ShowGraph() {
  if (state_.ResultRowCount == 0) {
    ui_.ShowMessage("No Data to work with. Calculate.", "Advisory");
    return;
  }
  state_.ChartSource = calculator_.Chart(state_);
  host_.OpenChart();
}

void CalculatorForm::ToPrinter() {
  if (!calculator_.HasReport()) {
    return;
  }
  if (state_.ResultRowCount == 0) {
    const Message nothing = calculator_.NothingToPrint();
    ui_.ShowMessage(nothing.text, nothing.title);
    return;
  }
  // The header dialog and the printer font come first; a cancelled header prints nothing.
  TextPages job;
  if (calculator_.PrintReport(state_, ui_, job)) {
    ui_.PrintPages(job);
  }
  // Back to the form's window for the keyboard, also where no window manager
  // hands the focus back after the header dialog and the print preview.
  activateWindow();
}

void CalculatorForm::ExitToMenu() {
  if (!SettleUnsavedChanges()) {
    return;
  }
  calculator_.Release(state_);
  AllowClose();
  host_.ExitToMenu();
}

void CalculatorForm::SetUpPlanActions() {
  if (PlanCalculatorOf(calculator_.Screen()).empty()) {
    return;
  }
  const auto action = [this](const char* caption, QKeySequence keys, auto run) {
    auto* item = new QAction(QString::fromUtf8(caption), this);
    item->setShortcut(keys);
    item->setShortcutContext(Qt::WindowShortcut);
    connect(item, &QAction::triggered, this, run);
    addAction(item);
    return item;
  };
  QAction* open = action("Open Plan\u2026", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenPlan(); });
  QAction* save = action("Save Plan\u2026", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SavePlan(); });
  QAction* saveAs = action("Save Plan As\u2026", QKeySequence(), [this] { SavePlanAs(); });
  grid_->AddMenuActions({open, save, saveAs});
}

void CalculatorForm::LeaveFocusedField() {
  QWidget* focused = QApplication::focusWidget();
  for (auto& [name, entry] : fields_) {
    if (focused != nullptr && (focused == entry->Control() || focused == entry->Editor())) {
      entry->Leave();
    }
  }
}

PlanEntries CalculatorForm::FieldEntries() const {
  PlanEntries entries;
  for (const FieldSpec& spec : calculator_.Fields(state_)) {
    const auto found = fields_.find(spec.name);
    if (spec.argument == nullptr || found == fields_.end()) {
      continue;
    }
    std::string text;
    if (spec.kind == FieldKind::Text) {
      text = found->second->Text().toStdString();
    } else if (spec.store) {
      // A field that stores its own way (a term in months kept as years)
      // is typed again from what it shows: the keys it takes, blanks left out.
      for (const char ch : found->second->Text().toStdString()) {
        if (ch != ' ' && FilterKey(spec.filter, static_cast<unsigned char>(ch)) != 0) text.push_back(ch);
      }
    } else {
      // The number stored, in full: the field may show it rounded.
      text = NumberText(state_.InputValues[spec.element]);
    }
    entries.push_back(PlanEntry{spec.argument, text});
  }
  for (PlanEntry& entry : OwnPlanInputs()) {
    entries.push_back(std::move(entry));
  }
  return entries;
}

Plan CalculatorForm::CurrentPlan() const {
  Plan plan{std::string(PlanCalculatorOf(calculator_.Screen())),
            PlanOptionsOf(calculator_.Screen(), state_),
            {},
            unknownPlanKeys_};
  for (PlanEntry& option : OwnPlanOptions()) {
    plan.options.push_back(std::move(option));
  }
  plan.options.insert(plan.options.end(), unknownPlanOptions_.begin(), unknownPlanOptions_.end());
  if (KeepsEachCalculate(calculator_.Screen(), state_) && !runs_.empty()) {
    plan.runs = runs_;
  } else {
    plan.runs.push_back(FieldEntries());
  }
  for (std::size_t i = 0; i < plan.runs.size() && i < unknownPlanInputs_.size(); ++i) {
    plan.runs[i].insert(plan.runs[i].end(), unknownPlanInputs_[i].begin(), unknownPlanInputs_[i].end());
  }
  return plan;
}

void CalculatorForm::ShowCaption() {
  std::string caption = calculator_.Caption(state_);
  if (!planFile_.empty()) {
    caption += " - " + PlanDisplayName(planFile_);
  }
  setWindowTitle(QString::fromStdString(caption));
}

bool CalculatorForm::SavePlanTo(const std::string& file) {
  LeaveFocusedField();
  const Plan plan = CurrentPlan();
  if (const auto problem = WritePlanFile(file, plan)) {
    ui_.ShowMessage(PlanSaveFailedText(file, *problem), "Save Plan", MessageIcon::Exclamation);
    return false;
  }
  planFile_ = file;
  savedPlan_ = plan;
  ShowCaption();
  host_.RememberPlan(file);
  return true;
}

bool CalculatorForm::SavePlanAs() {
  LeaveFocusedField();
  const std::string proposed =
      planFile_.empty() ? calculator_.Caption(state_) + std::string(kPlanFileEnding) : planFile_;
  std::optional<std::string> chosen = ui_.ChooseFile(FileJob::Save, proposed, kPlanFilterText, kPlanFilterPattern);
  activateWindow();
  if (!chosen) {
    return false;
  }
  // A name typed without an ending gets the plan's.
  if (std::filesystem::path(*chosen).extension().empty()) {
    *chosen += kPlanFileEnding;
  }
  return SavePlanTo(*chosen);
}

bool CalculatorForm::SavePlan() { return planFile_.empty() ? SavePlanAs() : SavePlanTo(planFile_); }

bool CalculatorForm::SettleUnsavedChanges() {
  LeaveFocusedField();
  if (PlanCalculatorOf(calculator_.Screen()).empty() || !InputsChanged()) {
    return true;
  }
  const std::string text = planFile_.empty()
                               ? "The inputs have changed. Save them as a plan?"
                               : "The plan " + PlanDisplayName(planFile_) + " has changed. Save the changes?";
  switch (ui_.AskYesNoCancel(text, calculator_.Caption(state_))) {
    case YesNoCancel::Yes:
      return SavePlan();
    case YesNoCancel::No:
      return true;
    case YesNoCancel::Cancel:
      break;
  }
  return false;
}

void CalculatorForm::OpenPlan() {
  if (!SettleUnsavedChanges()) {
    return;
  }
  const auto chosen = ui_.ChooseFile(FileJob::Open, "", kPlanFilterText, kPlanFilterPattern);
  activateWindow();
  if (chosen) {
    host_.OpenPlan(*chosen);
  }
}

void CalculatorForm::FillFromPlan(const Plan& plan, const std::string& file) {
  if (const auto screenMode = ScreenModeChosenOnScreen(plan)) {
    ChooseScreenMode(*screenMode);
  }
  // The screen's own options; names of another version are passed over, and
  // kept for the plan's next save.
  std::vector<Message> refused;
  PlanEntries unknownOptions;
  std::vector<PlanEntries> unknownInputs;
  const PlanEntries generalOptions = PlanOptionsOf(calculator_.Screen(), state_);
  for (const PlanEntry& option : plan.options) {
    if (!TakePlanEntry(option, refused) && PlanEntryText(generalOptions, option.name) == nullptr) {
      unknownOptions.push_back(option);
    }
  }
  for (const PlanEntries& run : plan.runs) {
    const std::vector<FieldSpec> specs = calculator_.Fields(state_);
    const PlanEntries holding = FieldEntries();
    PlanEntries& unknown = unknownInputs.emplace_back();
    for (const PlanEntry& entry : run) {
      const FieldSpec* spec = FieldByArgument(specs, entry.name);
      const auto found = spec == nullptr ? fields_.end() : fields_.find(spec->name);
      if (found == fields_.end()) {
        // The screen's own lists and dialogs; a name it does not know is kept.
        if (!TakePlanEntry(entry, refused) && spec == nullptr) {
          unknown.push_back(entry);
        }
        continue;
      }
      // A field that already holds the text is left as it shows, as a person would leave it.
      if (const std::string* held = PlanEntryText(holding, entry.name); held != nullptr && *held == entry.text) {
        continue;
      }
      const TypedKeys typed = TypeKeys(*spec, entry.text);
      if (typed.dropped) {
        refused.push_back(Message{"The plan's " + entry.name + " \"" + entry.text +
                                      "\" is not what the field takes; the field keeps what it held.",
                                  "Open Plan"});
        continue;
      }
      ResetResults();
      const FieldLeave leave = LeaveField(*spec, state_, typed.text, true);
      ShowMessages(ui_, leave.messages);
      found->second->ShowText(QString::fromStdString(leave.text));
      state_.EditFlag = 0;
    }
    Calculate();
  }
  ShowMessages(ui_, refused);
  planFile_ = file;
  unknownPlanKeys_ = plan.unknownKeys;
  unknownPlanOptions_ = std::move(unknownOptions);
  unknownPlanInputs_ = std::move(unknownInputs);
  savedPlan_ = CurrentPlan();
  ShowCaption();
}

}  // namespace zephora
