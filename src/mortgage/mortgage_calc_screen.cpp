/*
 * Builds the calculator screen for a mortgage or a personal loan and keeps the figures shown in
 * step with the choices made on it. A form declaration for the kind gives the base form its
 * fields, grid and buttons; the constructor then adds two lists, seven result boxes and the click
 * handlers. The handlers for the lists, views and dialogs share one pattern: put the choice into
 * the SessionState, clear the results and set EditFlag to 0, so old figures do not stand beside
 * new choices until Calculate fills them again. A plan is written from these same choices and
 * taken back through the same storing steps.
 */
#include "mortgage/mortgage_calc_screen.hpp"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <stdexcept>
#include <string>

#include "mortgage/mortgage_defaults.hpp"
#include "mortgage/mortgage_dialog.hpp"
#include "mortgage/mortgage_plan.hpp"
#include "mortgage/payment_dates.hpp"
#include "widgets/buttons_qt.hpp"
#include "widgets/colours_qt.hpp"
#include "widgets/labels_qt.hpp"

namespace zephora {
namespace {

// The button's caption names the view a click leads to, not the one in force: it offers dates
// while DateView is 0 and payment numbers while it is 1.
constexpr const char* kViewDates = "&View payment date";
constexpr const char* kViewNumbers = "&View payment No.";

// The seven result figures across the top: the caption label and the white
// box inside it.
struct ResultPlace {
  // Both places are in twips from the screen's corner, because label and box are siblings. Label14
  // starts at 810 and its box at 870, which puts the box 60 inside the label; moving a label
  // therefore means moving its box too.
  const char* label;
  const char* caption;
  TwipsPlace labelPlace;
  const char* box;
  TwipsPlace boxPlace;
};
// clang-format off
const ResultPlace kResultPlaces[] = {
  {"Label15", " Days      in year.",                    {   0, 0,  825, 735}, "InDays",      {  45, 450,  720, 240}},
  {"Label14", " Interest rate  factor.",                { 810, 0, 1215, 735}, "PeriodicR",   { 870, 450, 1095, 240}},
  {"Label9",  " No. of payments  each year.",           {2010, 0, 1530, 735}, "NumPmtsYear", {2130, 450, 1260, 240}},
  {"Label11", " No. of years to  final payment.",       {3540, 0, 1395, 735}, "EndMortYear", {3600, 450, 1260, 240}},
  {"Label4",  " Principal+Interest  payment.",          {4920, 0, 1650, 735}, "InMonthPI",   {5070, 450, 1410, 240}},
  {"Label8",  " Total paid over   life of mortgage",    {6570, 0, 1500, 735}, "AllPayments", {6660, 450, 1350, 240}},
  {"Label5",  " Total interest    savings.",            {8055, 0, 1410, 735}, "TotSavd",     {8100, 450, 1320, 240}},
};
// clang-format on

const CalculatorFormDeclaration& MortgageForm(const MortgageKindTexts& kind) {
  // The captions of the principal, rate and term differ by kind: one
  // declaration a kind.
  auto declare = [](const MortgageKindTexts& texts) {
    // clang-format off
    return CalculatorFormDeclaration{
      "MortgageCalc", 8,
      {
        // control      label caption                   label place            field place                   control
        {"InPrincipal", texts.principalLabel.data(), {0,  780, 1905, 750}, {135, 1230, 1680, 300}, FieldControl::LineEdit},
        {"InRate",      texts.rateLabel.data(),      {0, 1530, 1905, 765}, {120, 1950, 1680, 315}},
        {"InTerm",      texts.termLabel.data(),      {0, 2280, 1905, 780}, {135, 2730, 1680, 315}},
      },
      "MGrid", {1935, 780, 7530, 5115}, "MTextBox",
      {{1935, 5940, 7525, 420},
       {"MExit",    "E&xit to Menu", {2025, 6000, 1485, 330}},
       {"MPrinter", "To &Printer",   {3660, 6000, 1245, 330}},
       {"MGraphs",  "&Show Graph",   {5070, 6000, 1440, 330}},
       {"MHelp",    "Quick &Help",   {6660, 6000, 1395, 330}},
       {"MCalc",    "&Calculate",    {8220, 6000, 1155, 330}}},
      {
        {ExtraKind::CyanLabel, "Label6",  " Interest compound     periods per year.", {0, 3060, 1905, 780}},
        {ExtraKind::CyanLabel, "Label10", " Frequency and type   of each payment.",   {0, 3840, 1905, 780}},
        {ExtraKind::Button, "MDateNumber", kViewDates,            {60, 4710, 1785, 300}},
        {ExtraKind::Button, "MAddPrePay",  "&Additional payment", {60, 5065, 1785, 300}},
        {ExtraKind::Button, "MShowIRF",    "&Days in year",       {60, 5420, 1785, 300}},
        {ExtraKind::CyanLabel, "Label12", " Show payments",       {60, 5760, 1785, 510}},
        {ExtraKind::Option, "Option1", "All ",   {180, 6030, 615, 195}},
        {ExtraKind::Option, "Option2", "Annual", {855, 6030, 915, 195}},
      },
    };
    // clang-format on
  };
  // Both declarations are built once, on the first call, and live until the program ends, so the
  // returned reference stays valid for the form that receives it. They hold bare pointers into the
  // kind's texts, which must live as long.
  static const CalculatorFormDeclaration kMortgageForm = declare(TextsForKind(kMortgageKind));
  static const CalculatorFormDeclaration kLoanForm = declare(TextsForKind(kLoanKind));
  // The kind is recognised by address, not by content. A caller has to pass the very object that
  // TextsForKind returns; a copy of the loan texts would get the mortgage form.
  return &kind == &TextsForKind(kLoanKind) ? kLoanForm : kMortgageForm;
}

// Finds a field's spec by name. The result refers into the caller's vector, so that vector must be
// kept in a variable for as long as the spec is used. A name that is absent is a programming error
// and throws.
const FieldSpec& SpecOf(const std::vector<FieldSpec>& specs, std::string_view name) {
  for (const FieldSpec& spec : specs) {
    if (name == spec.name) {
      return spec;
    }
  }
  throw std::logic_error("the calculator has no field " + std::string(name));
}

}  // namespace

// LoanKind is read here to choose the form and its captions, so it must be set before the screen
// is created; a later change does not relabel this screen.
MortgageCalcScreen::MortgageCalcScreen(SessionState& state, UiServices& ui, ScreenHost& host, QWidget* parent)
    : CalculatorForm(calculator, MortgageForm(TextsForKind(state.LoanKind)), state, ui, host, parent) {
  const MortgageKindTexts& kind = TextsForKind(state_.LoanKind);

  // The grey panel behind the dialogs' buttons and the options, under them.
  auto* panel = new QLabel(this);
  panel->setObjectName("Label13");
  panel->setGeometry(TwipsRect(0, 4635, 1905, 1725));
  panel->setAutoFillBackground(true);
  Paint(*panel, QPalette::Window, kGrey);
  // The base form has already made its controls, and a widget created later lies above its
  // siblings. Without this the panel, which spans 4635 to 6360 from the top, would cover the
  // buttons and options between 4710 and 6225.
  panel->lower();

  // The two lists that take no typing.
  const std::vector<FieldSpec> specs = calculator.Fields(state_);
  compounding_ = ListOnlyBox("Comperiod", SpecOf(specs, "Comperiod"), {135, 3510, 1680, 315});
  frequency_ = ListOnlyBox("FreqPmt", SpecOf(specs, "FreqPmt"), {120, 4290, 1680, 315});
  // The chain is linked front to back: term, compounding, frequency, Calculate. The Enter key
  // follows the same path from the lists in eventFilter, so a change to one order belongs in the
  // other as well.
  setTabOrder(Field("InTerm").Control(), compounding_);
  setTabOrder(compounding_, frequency_);
  setTabOrder(frequency_, &Control<QPushButton>("MCalc"));

  // The seven result figures.
  for (const ResultPlace& place : kResultPlaces) {
    // Two captions speak of the mortgage or the loan and come from the kind's texts; for those the
    // table's caption is only a placeholder.
    const char* caption = place.caption;
    if (std::string_view(place.label) == "Label8") {
      caption = kind.totalPaidLabel.data();
    } else if (std::string_view(place.label) == "Label11") {
      caption = kind.finalPaymentLabel.data();
    }
    QLabel* label = CyanLabel(
        this, QString::fromLatin1(caption),
        TwipsRect(place.labelPlace.left, place.labelPlace.top, place.labelPlace.width, place.labelPlace.height),
        place.label);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The box is created after its label so that it lies on top of it.
    auto* box = new QLabel(this);
    box->setObjectName(place.box);
    box->setGeometry(TwipsRect(place.boxPlace.left, place.boxPlace.top, place.boxPlace.width, place.boxPlace.height));
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Paint(*box, QPalette::Window, Qt::white);
    Paint(*box, QPalette::WindowText, std::string_view(place.box) == "InDays" ? QColor(Qt::red) : QColor(Qt::black));
  }

  // A term picked from its list starts the additional payments afresh; a
  // typed term keeps them.
  auto* term = qobject_cast<QComboBox*>(Field("InTerm").Control());
  connect(term, &QComboBox::activated, this, [this](int) {
    // The amounts and their count go together: the calculation applies what the table holds, but
    // lists the applied payments only while the count is above 0.
    state_.AdditionalPayments.Dimension(2, 45);
    state_.AdditionalPaymentCount = 0;
  });

  OnButtonClick(&Control<QPushButton>("MDateNumber"), [this] { ToggleDateView(); });
  OnButtonClick(&Control<QPushButton>("MAddPrePay"), [this] { OpenAdditionalPayments(); });
  OnButtonClick(&Control<QPushButton>("MShowIRF"), [this] { OpenDaysInYear(); });

  // The screen opens in the Annual view.
  auto& all = Control<QRadioButton>("Option1");
  auto& annual = Control<QRadioButton>("Option2");
  annual.setChecked(true);
  OnButtonClick(&all, [this] { ChooseView(2); });
  OnButtonClick(&annual, [this] { ChooseView(1); });
  state_.EditFlag = 0;
  TakeInputsAsUnchanged();  // with the lists and dialogs' choices the screen opens with
}

// Creates a yellow list whose keys go through eventFilter. The activated signal comes from a
// user's pick and not from setCurrentIndex, so selecting the first item here stores nothing, and
// code that changes the index later has to call PickFromList itself.
QComboBox* MortgageCalcScreen::ListOnlyBox(const char* name, const FieldSpec& spec, const TwipsPlace& place) {
  auto* box = new QComboBox(this);
  box->setObjectName(name);
  box->setGeometry(TwipsRect(place.left, place.top, place.width, place.height));
  Paint(*box, QPalette::Base, kYellow);
  Paint(*box, QPalette::Button, kYellow);
  for (const std::string& item : spec.listItems) {
    box->addItem(QString::fromStdString(item));
  }
  box->setCurrentIndex(0);
  box->installEventFilter(this);
  connect(box, &QComboBox::activated, this, [this, box](int) { PickFromList(box); });
  return box;
}

// Stores the text now shown in the box through the field's own store function. The box's object
// name is the key to its spec, so it must match the field name given to ListOnlyBox.
void MortgageCalcScreen::PickFromList(QComboBox* box) {
  const std::vector<FieldSpec> specs = calculator.Fields(state_);
  const FieldSpec& spec = SpecOf(specs, box->objectName().toStdString());
  ResetResults();
  spec.store(state_, box->currentText().toStdString(), true);
  // The pick changed no entry field: each field still shows what it stores.
  state_.EditFlag = 0;
}

// Returning true swallows the key and false lets the list handle it. Arrow keys and letters are
// swallowed too, although a combo box would normally change its selection on them; F4 or a key
// with Alt still reaches it.
bool MortgageCalcScreen::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == compounding_ || watched == frequency_) && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift on its way to Shift+Tab, or any modifier pressed alone, is no key typed.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::AltModifier) != 0 ||
        key->key() == Qt::Key_F4 || IsModifierAlone(*key)) {
      return false;  // moving on, access keys and opening the list
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      QWidget* next = watched == compounding_ ? static_cast<QWidget*>(frequency_) : &Control<QPushButton>("MCalc");
      next->setFocus(Qt::TabFocusReason);
      return true;
    }
    // Any other key is refused: the chosen text stays, the results go.
    ui_.Beep();
    ResetResults();
    state_.EditFlag = 0;
    return true;
  }
  // Events of other widgets, and events of the lists other than key presses, follow the base
  // form's rules.
  return CalculatorForm::eventFilter(watched, event);
}

void MortgageCalcScreen::ResetResults() {
  for (const ResultPlace& place : kResultPlaces) {
    ResultBox(place.box).clear();
  }
  ResetStandardResults();
}

// The base form calculates first, since the boxes are read from what that leaves behind. The boxes
// are refilled whatever the outcome, and the busy pointer lasts until they are.
void MortgageCalcScreen::Calculate() {
  BusyPointer busy(ui_);
  CalculatorForm::Calculate();
  ShowResultBoxes();
}

void MortgageCalcScreen::ShowResultBoxes() {
  const MortgageResultBoxes boxes = calculator.ResultBoxes(state_);
  // The array points into the local boxes, which must outlive the loop. Each name has to match a
  // box name in kResultPlaces, because the label is looked up by it.
  const std::pair<const char*, const std::string*> shown[] = {
      {"InDays", &boxes.InDays},           {"PeriodicR", &boxes.PeriodicR}, {"NumPmtsYear", &boxes.NumPmtsYear},
      {"EndMortYear", &boxes.EndMortYear}, {"InMonthPI", &boxes.InMonthPI}, {"AllPayments", &boxes.AllPayments},
      {"TotSavd", &boxes.TotSavd}};
  for (const auto& [name, text] : shown) {
    ResultBox(name).setText(QString::fromStdString(*text));
  }
}

// Keeps caption and DateView together, so change the view through here. With DateView at 1 the
// calculation writes dates into column 7 of its table instead of payment years or year numbers.
void MortgageCalcScreen::ShowDateView(bool dates) {
  Control<QPushButton>("MDateNumber").setText(dates ? kViewNumbers : kViewDates);
  state_.DateView = dates ? 1 : 0;
}

// Turning dates on opens the date dialog after DateView is set; the dialog's result is not
// consulted here. Turning them off asks nothing.
void MortgageCalcScreen::ToggleDateView() {
  ResetResults();
  if (state_.DateView == 0) {
    ShowDateView(true);
    PaymentDateDialog dialog(this, state_, ui_);
    dialog.exec();
  } else {
    ShowDateView(false);
  }
  state_.EditFlag = 0;
}

void MortgageCalcScreen::OpenAdditionalPayments() {
  ResetResults();
  state_.EditFlag = 0;
  AdditionalPaymentsDialog dialog(this, state_, ui_);
  dialog.exec();
}

void MortgageCalcScreen::OpenDaysInYear() {
  DaysInYearDialog dialog(this, state_);
  dialog.exec();
  // The results go however the dialog was closed, as its result is not looked at.
  ResetResults();
  state_.EditFlag = 0;  // no field was typed into
}

// The date is written only while payment dates are shown. Its presence in a plan is therefore what
// switches the date view on again in TakePlanEntry.
PlanEntries MortgageCalcScreen::OwnPlanOptions() const {
  PlanEntries options;
  if (state_.DateView != 0) {
    if (const auto date = FirstPaymentPlanText(state_)) {
      options.push_back(PlanEntry{"first-payment", *date});
    }
  }
  return options;
}

// Reads the two lists directly, so it can be called only once the constructor has made them.
// ListItemName gives the same names that TakePlanEntry compares with; additional payments are left
// out when there are none.
PlanEntries MortgageCalcScreen::OwnPlanInputs() const {
  PlanEntries inputs{{"compounding", ListItemName(compounding_->currentText().toStdString())},
                     {"frequency", ListItemName(frequency_->currentText().toStdString())},
                     {"days", DayCountCaptionOf(state_)}};
  if (std::string extra = AdditionalPaymentsPlanText(state_); !extra.empty()) {
    inputs.push_back(PlanEntry{"extra", std::move(extra)});
  }
  return inputs;
}

// Answers whether the entry's name belongs to this screen, not whether its value was accepted: a
// refused value also returns true and adds a message, while false means the name is not handled
// here.
bool MortgageCalcScreen::TakePlanEntry(const PlanEntry& entry, std::vector<Message>& refused) {
  const auto refuse = [&] {
    refused.push_back(Message{
        "The plan's " + entry.name + " \"" + entry.text + "\" is not what the screen takes; it keeps what it held.",
        "Open Plan"});
    return true;
  };
  if (entry.name == "compounding" || entry.name == "frequency") {
    // Picked from the list as a person picks it.
    QComboBox* box = entry.name == "compounding" ? compounding_ : frequency_;
    for (int i = 0; i < box->count(); ++i) {
      if (ListItemName(box->itemText(i).toStdString()) == entry.text) {
        // Setting the index does not emit activated, so the pick is carried out by hand; otherwise
        // the box would show the new choice while the state kept the old one.
        box->setCurrentIndex(i);
        PickFromList(box);
        return true;
      }
    }
    return refuse();
  }
  if (entry.name == "days") {
    // One of the dialog's options, or none.
    const auto choice = DayCountChoiceOf(entry.text);
    if (!choice) return refuse();
    SetDayCount(state_, *choice);
    ResetResults();
    state_.EditFlag = 0;
    return true;
  }
  if (entry.name == "extra") {
    // Each year and amount typed into the dialog, then OK.
    ResetResults();
    // By now the results are cleared, even if the text is then refused. A false answer refuses the
    // entry as a whole; a true one can still leave single items out, each reported with its own
    // message.
    std::vector<RefusedItem> items;
    const bool taken = TakeAdditionalPayments(state_, entry.text, items);
    state_.EditFlag = 0;
    if (!taken) return refuse();
    for (const RefusedItem& item : items) {
      // The dialog's messages, such as " Year number does not exist.", begin with a blank, so none
      // is added after the colon.
      refused.push_back(Message{
          "The plan's additional payment \"" + item.item + "\" was not taken:" + item.message.text, "Open Plan"});
    }
    return true;
  }
  if (entry.name == "first-payment") {
    // The payment dates shown, from the date as the dialog's field takes it.
    if (!IsIsoDateShape(entry.text)) return refuse();
    // Leaving the date field can change TodayText even when it answers with a message, so the
    // earlier text is kept and put back on refusal. The view switches to dates only after the date
    // is accepted, and no dialog opens.
    const std::string before = state_.TodayText;
    const FieldLeave leave = LeaveFirstPaymentDateField(state_, entry.text);
    if (!leave.messages.empty()) {
      state_.TodayText = before;
      return refuse();
    }
    ResetResults();
    ShowDateView(true);
    state_.EditFlag = 0;
    return true;
  }
  return false;
}

// Takes 2 for one row per payment and 1 for one row per year, the values the calculation tests in
// ScreenMode. The grid is not converted: the results are cleared and the new view appears with the
// next Calculate.
void MortgageCalcScreen::ChooseView(Int16 screenMode) {
  {
    auto& option = Control<QRadioButton>(screenMode == 2 ? "Option1" : "Option2");
    // Keeps the option silent while it is checked from code; the inner braces end the silence
    // before the state changes.
    const QSignalBlocker quiet(&option);
    option.setChecked(true);
  }
  state_.ScreenMode = screenMode;
  ResetResults();
  state_.EditFlag = 0;
}

}  // namespace zephora
