// The form every calculator screen stands on: entry fields under their cyan
// labels down the left, the result grid on the right with the Quick Help
// panel in its place, and the strip of five buttons along the bottom. A screen
// declares where its controls stand; the Calculator it owns says what the
// fields are, what the grid shows, and what Calculate, Show Graph, To Printer,
// Quick Help and Exit do. The form builds the controls, shows the load-time
// texts and ties each button to its calculator verb.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <QString>

#include "base/outcome.hpp"
#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "calculator/calculator.hpp"
#include "calculator/plan_file.hpp"
#include "fields/entry_field_widget.hpp"
#include "widgets/forms_qt.hpp"
#include "widgets/grid_widget.hpp"
#include "widgets/quick_help_widget.hpp"

class QAction;
class QLabel;
class QPushButton;

namespace zephora {

// A place on the form in twips: left, top, width, height.
struct TwipsPlace {
  int left;
  int top;
  int width;
  int height;
};

// The control an entry field is typed into.
enum class FieldControl { ComboBox, LineEdit };

// One entry field of Calculator::Fields() on the form. The label's caption is
// shown as it stands: its runs of blanks make it wrap inside the label.
struct FormField {
  const char* name;
  const char* label;
  TwipsPlace labelPlace;
  TwipsPlace fieldPlace;
  FieldControl control = FieldControl::ComboBox;
};

struct FormButton {
  const char* name;
  const char* caption;
  TwipsPlace place;
};

// The bordered strip along the bottom and its five buttons.
struct ButtonStrip {
  TwipsPlace frame;
  FormButton exit;     // "E&xit to Menu"
  FormButton printer;  // "To &Printer"
  FormButton graph;    // "&Show Graph"
  FormButton help;     // "Quick &Help"
  FormButton calc;     // "&Calculate"
};

// A control of the screen's own, built after the entry fields; the screen
// gives it its action by name (Control<T>(name)) once the form stands.
enum class ExtraKind { CyanLabel, Button, Option };
struct ExtraControl {
  ExtraKind kind;
  const char* name;  // nullptr: a label nothing refers to
  const char* caption;
  TwipsPlace place;
};

struct CalculatorFormDeclaration {
  const char* formName;
  int fontPointSize;
  std::vector<FormField> fields;  // top to bottom; Tab follows this order
  const char* gridName;
  TwipsPlace grid;
  const char* helpName;  // the Quick Help panel, lying over the grid
  ButtonStrip strip;
  std::vector<ExtraControl> extras;
};

class CalculatorForm : public FullScreenForm {
 public:
  // Runs the calculator's load. `calculator` must outlive the form (a screen
  // holds it in a base listed before the form: see CalculatorOwner).
  CalculatorForm(Calculator& calculator, const CalculatorFormDeclaration& declaration, SessionState& state,
                 UiServices& ui, ScreenHost& host, QWidget* parent = nullptr);
  ~CalculatorForm() override;
  CalculatorForm(const CalculatorForm&) = delete;
  CalculatorForm& operator=(const CalculatorForm&) = delete;

  // The reset procedure every changed input runs: forget the results shown.
  // The standard one closes the Quick Help panel, has the calculator forget
  // its results (ForgetResults) and shows the grid as the calculator then has
  // it; a screen with a reset of its own overrides it.
  virtual void ResetResults();

  // A screen that shows more than the grid after Calculate extends it.
  virtual void Calculate();
  void ShowGraph();
  void ToPrinter();
  void ExitToMenu();
  // The calculator's Exit without leaving: a plan opened from this screen
  // replaces it with a fresh one.
  void ReleaseCalculator() { calculator_.Release(state_); }

  // Plans. Open Plan (Ctrl+O) asks about unsaved changes, then for the file,
  // and has the host open it; Save Plan (Ctrl+S) saves to the plan's file
  // (or asks for one), Save Plan As always asks. The grid's context menu
  // offers the three too. True when the plan was saved.
  void OpenPlan();
  bool SavePlan();
  bool SavePlanAs();
  // A plan just opened on this freshly loaded screen: the mode it chooses
  // on the screen, then each Calculate's fields typed by their rules and
  // Calculate. A text a field does not take is reported with the field's
  // name and the field keeps its default.
  void FillFromPlan(const Plan& plan, const std::string& file);
  // The plan the screen stands for: its options, and the fields as they
  // stand (or as they were at each Calculate whose row the screen keeps).
  Plan CurrentPlan() const;
  const std::string& PlanFile() const { return planFile_; }
  // Whether the inputs changed since the load, the last save or the plan was opened.
  bool InputsChanged() const { return CurrentPlan() != savedPlan_; }

  EntryField& Field(const std::string& name) { return *fields_.at(name); }
  // The label above or around an entry field.
  QLabel& FieldLabel(const std::string& name) { return *labels_.at(name); }
  ResultGridWidget& Grid() { return *grid_; }
  QuickHelpPanel& Help() { return *help_; }
  // A control of the form by its objectName (an extra control, a button).
  template <typename T>
  T& Control(const char* name) const {
    return *findChild<T*>(QString::fromLatin1(name));
  }

 protected:
  // The standard reset: for a screen's own reset to build on.
  void ResetStandardResults();
  // The grid's texts as the calculator has them, the selection on the first data cell.
  void ShowGridTexts();
  // After a change of mode: every field the calculator still declares takes
  // its spec for the new mode (format, limit, list, Enter target) and shows
  // with its label; a field it no longer declares is hidden with its label.
  void FollowFieldsOfMode();

  // A mode a plan chooses on the screen once it stands (the withdrawal
  // mode, the payment view); a screen with such a choice makes it as its
  // option buttons do.
  virtual void ChooseScreenMode(Int16 screenMode) { state_.ScreenMode = screenMode; }

  // A screen's plan entries beyond its entry fields (lists that take no
  // typing, its dialogs): the options it adds to the plan's, the inputs it
  // adds after the fields', and taking one such entry of a plan being opened
  // by the rules of its list or dialog. TakePlanEntry is false for a name the
  // screen does not know; a value its rules refuse adds a message naming it
  // and leaves the choice as it was.
  virtual PlanEntries OwnPlanOptions() const { return {}; }
  virtual PlanEntries OwnPlanInputs() const { return {}; }
  virtual bool TakePlanEntry(const PlanEntry& /*entry*/, std::vector<Message>& /*refused*/) { return false; }
  // The inputs as they stand count as unchanged: a screen with plan entries
  // of its own calls it once its constructor has built them (the form's
  // constructor cannot see them yet).
  void TakeInputsAsUnchanged() { savedPlan_ = CurrentPlan(); }

  // The screen starts in its first field whenever it shows without a
  // control of its own holding the focus.
  void showEvent(QShowEvent* event) override;

  SessionState& state_;
  UiServices& ui_;
  ScreenHost& host_;

 private:
  void SetUpKeyboard();
  void BuildStrip(const ButtonStrip& strip);
  void BuildFields(const std::vector<FormField>& fields);
  void BuildExtras(const std::vector<ExtraControl>& extras);
  void SetUpGrid();
  void SetUpPlanActions();
  // The entry field being typed into is left, as a click elsewhere would.
  void LeaveFocusedField();
  // Each plan field by its command-line name, with the text that types it again.
  PlanEntries FieldEntries() const;
  bool SavePlanTo(const std::string& file);
  // Before the inputs are left behind: true to go on (saved, or not wanted).
  bool SettleUnsavedChanges();
  void ShowCaption();

  Calculator& calculator_;
  std::map<std::string, EntryField*> fields_;
  std::map<std::string, QLabel*> labels_;
  QWidget* firstField_ = nullptr;
  QWidget* lastField_ = nullptr;
  std::vector<QWidget*> fieldOrder_;
  std::vector<QWidget*> extraControls_;
  ResultGridWidget* grid_ = nullptr;
  QuickHelpPanel* help_ = nullptr;
  QPushButton* exitButton_ = nullptr;
  QPushButton* printerButton_ = nullptr;
  QPushButton* graphButton_ = nullptr;
  QPushButton* helpButton_ = nullptr;
  QPushButton* calcButton_ = nullptr;
  std::string planFile_;
  PlanEntries unknownPlanKeys_;  // kept from the plan opened, for its next save
  // Options and fields of the plan opened that this screen does not know
  // (each Calculate's own), written back as they were at its next save.
  PlanEntries unknownPlanOptions_;
  std::vector<PlanEntries> unknownPlanInputs_;
  std::vector<PlanEntries> runs_;  // each Calculate's fields, while the screen keeps their rows
  Plan savedPlan_;
};

// The calculator a screen owns. Listed as the screen's first base, before
// CalculatorForm, it is built before the form loads it and outlives the form.
template <typename C>
struct CalculatorOwner {
  C calculator;
};

}  // namespace zephora
