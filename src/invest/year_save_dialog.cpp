/*
 * Works out what equal investments made during a year come to at its end and can hand that amount
 * to the planner as its yearly amount. The deposit and rate live in two elements of the shared
 * InputValues, set to 0 on opening and again on Exit. Calculate reads them with the chosen
 * frequency and keeps the amount in yearEndAmount_; Insert stores that in the planner's element
 * and calls back so that the opener can show it.
 */
#include "invest/year_save_dialog.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "base/format.hpp"
#include "base/number_text.hpp"
#include "invest/savings_engine.hpp"
#include "widgets/buttons_qt.hpp"
#include "widgets/colours_qt.hpp"
#include "widgets/forms_qt.hpp"
#include "widgets/labels_qt.hpp"

namespace zephora {
namespace {

// The box is a child of the given parent, and Qt deletes it along with that parent.
QLineEdit* YellowBox(QWidget* parent, QRect place) {
  auto* box = new QLineEdit(parent);
  box->setGeometry(place);
  Paint(*box, QPalette::Base, kYellow);
  return box;
}

}  // namespace

// The callback may be empty, as Insert tests it before the call. Widgets are built first, then the
// entry fields and click handlers that use them, and the starting values come last because
// Calculate needs all of these.
YearSaveDialog::YearSaveDialog(QWidget* parent, SessionState& state, UiServices& ui,
                               std::function<void()> insertYearlyAmount)
    : ProgramDialog(parent), state_(state), ui_(ui), insertYearlyAmount_(std::move(insertYearlyAmount)) {
  setObjectName("YearSaveCalc");
  setWindowTitle("Investments made during each Year");
  setFixedSize(Twips(5790), Twips(1950));

  // The captions are long for their labels: a smaller type keeps them whole.
  QFont captionFont = font();
  captionFont.setPointSize(7);
  for (auto* label : {CyanLabel(this, " Amount of each Investment", TwipsRect(60, 60, 2200, 300), "Label2"),
                      CyanLabel(this, " Annual Interest/Growth (%)", TwipsRect(60, 420, 2200, 300), "Label3"),
                      CyanLabel(this, " Amount at end of Year", TwipsRect(60, 780, 2200, 300), "Label4")}) {
    label->setFont(captionFont);
  }
  auto* deposit = YellowBox(this, TwipsRect(2300, 60, 1500, 300));
  auto* rate = YellowBox(this, TwipsRect(2300, 420, 1500, 300));
  resultAnt_ = new QLabel(this);
  resultAnt_->setObjectName("ResultAnt");
  resultAnt_->setGeometry(TwipsRect(2300, 780, 1500, 300));
  resultAnt_->setFrameShape(QFrame::Box);
  resultAnt_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  resultAnt_->setAutoFillBackground(true);
  Paint(*resultAnt_, QPalette::Window, kGreen);

  // Created before the option buttons that lie within its area: Qt stacks later siblings on top,
  // so building it after them would cover them.
  auto* frame = CyanLabel(this, "       Invested", TwipsRect(3960, 60, 1740, 1020), "Label1");
  frame->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // The three options share one parent, and Qt makes such radio buttons exclusive, so checking one
  // unchecks the others.
  monthly_ = new QRadioButton("Monthly", this);
  monthly_->setObjectName("Option1");
  monthly_->setGeometry(TwipsRect(4140, 300, 1500, 240));
  quarterly_ = new QRadioButton("Quarterly", this);
  quarterly_->setObjectName("Option2");
  quarterly_->setGeometry(TwipsRect(4140, 555, 1500, 240));
  semiannually_ = new QRadioButton("Semiannually", this);
  semiannually_->setObjectName("Option3");
  semiannually_->setGeometry(TwipsRect(4140, 810, 1500, 240));

  auto* exitButton = new QPushButton("E&xit", this);
  exitButton->setObjectName("YExit");
  exitButton->setGeometry(TwipsRect(300, 1260, 1500, 420));
  auto* insertButton = new QPushButton("&Insert", this);
  insertButton->setObjectName("YInsert");
  insertButton->setGeometry(TwipsRect(2145, 1260, 1500, 420));
  auto* calcButton = new QPushButton("&Calculate", this);
  calcButton->setObjectName("YCalc");
  calcButton->setGeometry(TwipsRect(3990, 1260, 1500, 420));
  for (auto* button : {exitButton, insertButton, calcButton}) {
    button->setAutoDefault(true);  // Enter on a focused button presses it
  }

  // The dialog has no reset procedure of its own: the first keystroke
  // empties the result as well as the field.
  auto firstKey = [this] {
    resultAnt_->clear();
    state_.EditFlag = 1;
  };
  // The deposit's entry names inRate and the rate's entry names YCalc, the object name given to
  // the Calculate button above; a renamed control must be renamed here too.
  fields_.push_back(new EntryField(deposit,
                                   FieldSpec{"inDeposit",
                                             kYearDeposit,
                                             FieldKind::Money,
                                             "####,,###.00",
                                             13,
                                             KeyFilter::Number,
                                             false,
                                             std::nullopt,
                                             "inRate",
                                             {}},
                                   state_, ui_, firstKey));
  fields_.push_back(new EntryField(
      rate,
      FieldSpec{
          "inRate", kYearRate, FieldKind::Rate, "###.00", 15, KeyFilter::Number, false, std::nullopt, "YCalc", {}},
      state_, ui_, firstKey));

  OnButtonClick(calcButton, [this] { Calculate(); });
  OnButtonClick(insertButton, [this] { Insert(); });
  OnButtonClick(exitButton, [this] { Exit(); });
  // Choosing another frequency recalculates at once, without a press on Calculate.
  for (auto* option : {monthly_, quarterly_, semiannually_}) {
    OnButtonClick(option, [this] { Calculate(); });
  }

  // Both fields start empty and both elements at 0.
  state_.InputValues[kYearDeposit] = Currency(0);
  state_.InputValues[kYearRate] = Currency(0);
  // Checking a button from code emits no clicked signal in Qt, hence the direct call that follows.
  // With the rate still 0 that call sets the kept amount to 0 and leaves the result empty.
  monthly_->setChecked(true);
  Calculate();
}

// Monthly is the fallback and is not tested itself, so the answer is 12, 4 or 2 and never 0, which
// YearEndAmount divides by.
Int16 YearSaveDialog::PeriodsPerYear() const {
  if (quarterly_->isChecked()) {
    return 4;
  }
  if (semiannually_->isChecked()) {
    return 2;
  }
  return 12;
}

void YearSaveDialog::Calculate() {
  // Set to 0 first, so that after an overflow or without a rate Insert stores 0 and not the amount
  // of the calculation before.
  yearEndAmount_ = Currency(0);
  std::optional<Currency> amount;
  // An overflow inside the guard comes back as an outcome with its messages, and amount is then
  // still empty.
  const CalcOutcome outcome = RunGuarded([&] {
    amount = zephora::YearEndAmount(state_.InputValues[kYearDeposit], state_.InputValues[kYearRate], PeriodsPerYear());
    return CalcOutcome::Done();
  });
  if (!outcome.completed) {
    // An amount beyond the currency range: no result.
    resultAnt_->clear();
    ShowMessages(ui_, outcome.messages);
    return;
  }
  if (!amount) {
    return;  // no rate: nothing computed, the result stays as it was
  }
  // The number itself is kept for Insert; the label gets a formatted copy with the currency
  // symbol, which is never read back.
  yearEndAmount_ = *amount;
  resultAnt_->setText(
      QString::fromStdString(RightJustifyWhole(state_.CurrencySymbol + Format(yearEndAmount_, "####,,###.00"), 13)));
}

void YearSaveDialog::Insert() {
  // Stored before the callback, because the planner's callback shows whatever this element holds.
  // The dialog stays open afterwards.
  state_.InputValues[kYearlyAmount] = yearEndAmount_;
  if (insertYearlyAmount_) {
    insertYearlyAmount_();
  }
}

void YearSaveDialog::Exit() {
  // Only the dialog's own two elements are emptied; an amount already inserted stays in
  // kYearlyAmount.
  state_.InputValues[kYearDeposit] = Currency(0);
  state_.InputValues[kYearRate] = Currency(0);
  AllowClose();
  accept();
}

}  // namespace zephora
