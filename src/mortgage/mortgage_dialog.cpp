/*
 * Builds and runs the three modal dialogs of the mortgage screen, all of which work on the
 * caller's session state. In the first two, a box is taken in when the focus leaves it, not when
 * OK is pressed; a refused entry shows its message and gets the focus back. The day count takes
 * effect as soon as it is picked. Escape goes through reject, which puts back what the dialog
 * opened with, and each way out calls AllowClose before the dialog is ended.
 */
#include "mortgage/mortgage_dialog.hpp"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "fields/field_spec.hpp"
#include "fields/typing_box_widget.hpp"
#include "mortgage/mortgage_choices.hpp"
#include "mortgage/payment_dates.hpp"
#include "widgets/buttons_qt.hpp"
#include "widgets/colours_qt.hpp"
#include "widgets/labels_qt.hpp"

namespace zephora {
namespace {

// The parent owns the box, as Qt children are deleted with their parent.
QLineEdit* YellowBox(QWidget* parent, const char* name, QRect place) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(place);
  box->setContextMenuPolicy(Qt::NoContextMenu);  // nothing pasted past the key filter
  box->setAcceptDrops(false);
  Paint(*box, QPalette::Base, kYellow);
  return box;
}

// A pointSize of 0 keeps the font inherited from the dialog.
QPushButton* DialogButton(QWidget* parent, const char* name, const char* caption, QRect place, int pointSize = 0) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setAutoDefault(true);  // Enter on a focused button presses it
  if (pointSize > 0) {
    QFont bigger = button->font();
    bigger.setPointSize(pointSize);
    button->setFont(bigger);
  }
  return button;
}

void DialogFont(QWidget& dialog) {
  QFont font = dialog.font();
  font.setPointSize(8);
  font.setBold(true);
  dialog.setFont(font);
}

// A focus lost to a message box or to another program is not leaving the field.
bool LeavesField(QEvent* event) {
  // Other events are turned down first, because the cast below is valid only for a focus event.
  if (event->type() != QEvent::FocusOut) {
    return false;
  }
  const auto reason = static_cast<QFocusEvent*>(event)->reason();
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// Qt reports the main Enter key and the one on the keypad as different keys.
bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// The two boxes of the additional payments: Enter moves from one to the other.
// clang-format off
const BoxSpec kYearBox   {"InYear",    KeyFilter::Digit,  2, "InPayment"};
const BoxSpec kAmountBox {"InPayment", KeyFilter::Number, 8, "InYear"};
// clang-format on

void FocusLater(QWidget* widget) {
  // Waits until the event loop runs again, because a focus set while another focus change is under
  // way would be overtaken by it. Passing the widget as context drops the call if the widget is
  // deleted first.
  QTimer::singleShot(0, widget, [widget] { widget->setFocus(Qt::OtherFocusReason); });
}

}  // namespace

// The entry object is made from the state before any control, since the grid is filled from its
// rows. Leaving either box goes through LeaveYear or LeaveAmount.
AdditionalPaymentsDialog::AdditionalPaymentsDialog(QWidget* parent, SessionState& state, UiServices& ui)
    : ProgramDialog(parent), ui_(ui), entry_(state) {
  setObjectName("MortPrePay");
  setWindowTitle("Additional Payments");
  setFixedSize(Twips(2295), Twips(5580));
  DialogFont(*this);

  // The boxes take keys as every box does (typing_box_widget.hpp): their
  // filters, pasted text typed through them, Escape left to the dialog.
  year_ = YellowBox(this, kYearBox.name, TwipsRect(120, 30, 780, 330));
  year_->setAlignment(Qt::AlignCenter);
  new TextBox(year_, kYearBox, ui_, [this] { LeaveYear(); });
  amount_ = YellowBox(this, kAmountBox.name, TwipsRect(900, 30, 1035, 330));
  amount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  new TextBox(amount_, kAmountBox, ui_, [this] { LeaveAmount(); });

  grid_ = new ResultGridWidget(this);
  grid_->setObjectName("PGrid");
  grid_->setGeometry(TwipsRect(120, 330, 2085, 4815));
  grid_->SetAll(entry_.Rows());
  grid_->SetColumns(2);
  grid_->SetRowHeightTwips(0, 460);
  grid_->WidenColumn(0, 200);
  grid_->WidenColumn(1, 460);
  grid_->SetDataAlignment(0, GridAlignment::Centre);
  grid_->SetDataAlignment(1, GridAlignment::Right);
  grid_->SetHeadingAlignment(0, GridAlignment::Centre);
  grid_->SetHeadingAlignment(1, GridAlignment::Centre);
  // A click on the grid must not take the focus, or it would count as leaving the box being typed
  // in.
  grid_->setFocusPolicy(Qt::NoFocus);
  QFont gridFont = grid_->font();  // the headings fit their row in a plain type
  gridFont.setBold(false);
  grid_->setFont(gridFont);

  auto* frame = new QLabel(this);
  frame->setFrameShape(QFrame::Box);
  frame->setGeometry(TwipsRect(0, 5160, 2295, 420));
  auto* ok = DialogButton(this, "UsePrePay", "&OK", TwipsRect(90, 5220, 705, 315), 10);
  auto* erase = DialogButton(this, "DoNotUse", "&Erase all", TwipsRect(1110, 5220, 1125, 315), 10);
  OnButtonClick(ok, [this] { Ok(); });
  OnButtonClick(erase, [this] { EraseAll(); });
  setTabOrder(year_, amount_);
  setTabOrder(amount_, ok);
  setTabOrder(ok, erase);
  year_->setFocus();
}

// The year is checked on its own here; nothing goes into the grid until the amount is left. A
// refused year stays in its box so it can be corrected.
void AdditionalPaymentsDialog::LeaveYear() {
  // Showing a message can move the focus and bring the same call in again; the flag makes that
  // second call return at once.
  if (leaving_) {
    return;
  }
  leaving_ = true;
  if (const auto refused = entry_.LeaveYearField(year_->text().toStdString())) {
    ui_.ShowMessage(refused->text, refused->title);
    FocusLater(year_);
  }
  leaving_ = false;
}

// Has three outcomes. A refusal clears the amount and returns to the year, a stored payment
// reloads the grid and empties both boxes for the next pair, and if neither happened the boxes
// keep their text.
void AdditionalPaymentsDialog::LeaveAmount() {
  if (leaving_) {
    return;
  }
  leaving_ = true;
  bool stored = false;
  const auto refused = entry_.LeaveAmountField(year_->text().toStdString(), amount_->text().toStdString(), stored);
  if (refused) {
    ui_.ShowMessage(refused->text, refused->title);
    amount_->clear();
    FocusLater(year_);
  } else if (stored) {
    grid_->SetAll(entry_.Rows());
    year_->clear();
    amount_->clear();
  }
  leaving_ = false;
}

void AdditionalPaymentsDialog::Ok() {
  entry_.Ok();
  Close();
}

void AdditionalPaymentsDialog::EraseAll() {
  entry_.EraseAll();
  Close();
}

// Cancel undoes what was stored while the dialog was open. It calls the base reject and not Close,
// so the caller sees the dialog as rejected.
void AdditionalPaymentsDialog::reject() {
  leaving_ = true;  // the box being left as the dialog goes stores nothing
  entry_.Cancel();
  AllowClose();
  QDialog::reject();
}

void AdditionalPaymentsDialog::Close() {
  AllowClose();
  accept();
}

// The date shown at first has passed through the same function as a typed one, but only its text
// is used and no message appears.
PaymentDateDialog::PaymentDateDialog(QWidget* parent, SessionState& state, UiServices& ui)
    : ProgramDialog(parent), state_(state), ui_(ui) {
  setObjectName("MortDateInput");
  setWindowTitle("Date Input");
  setFixedSize(Twips(2985), Twips(1725));
  DialogFont(*this);
  auto* label = CyanLabel(this, " Type in the date of   the first payment", TwipsRect(510, 60, 1815, 495), "Label1");
  label->setWordWrap(true);
  QFont captionFont = label->font();  // the caption is long for its label: a smaller type keeps it whole
  captionFont.setPointSize(7);
  label->setFont(captionFont);
  date_ = YellowBox(this, "InDate", TwipsRect(870, 660, 1185, 315));
  date_->installEventFilter(this);
  ok_ = DialogButton(this, "OkExit", "&OK", TwipsRect(840, 1290, 1245, 345));
  OnButtonClick(ok_, [this] { Ok(); });

  // With the flag at 0 the first key typed replaces the whole date. It is cleared again below,
  // after the field function has had the state.
  state_.EditFlag = 0;
  // Kept before the field function is given the state, so that reject can restore the date
  // exactly.
  openedWith_ = state_.TodayText;
  date_->setText(QString::fromStdString(LeaveFirstPaymentDateField(state_, state_.TodayText).text));
  state_.EditFlag = 0;
  date_->setFocus();
}

bool PaymentDateDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == date_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (IsEnter(key)) {
      // Moving to OK takes the focus from the date, which sends it through LeaveDate. Enter is
      // consumed here, so the same key does not also press a button.
      ok_->setFocus(Qt::TabFocusReason);
      return true;
    }
    // Only a key that types something counts: arrows carry no text, and Tab, Alt combinations and
    // the keys left to the window must not wipe the date. The key itself goes on to the box after
    // the clearing, so it becomes the first character of the new date.
    if (!key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
        !IsLeftToTheWindow(*key) && (key->modifiers() & Qt::AltModifier) == 0 && state_.EditFlag == 0) {
      date_->clear();  // the first key replaces the date shown
      state_.EditFlag = 1;
    }
  }
  if (watched == date_ && LeavesField(event)) {
    LeaveDate();
  }
  return ProgramDialog::eventFilter(watched, event);
}

// The text that comes back is put into the box even when there are messages, which are shown in
// order before the focus returns to the date.
void PaymentDateDialog::LeaveDate() {
  if (leaving_) {
    return;
  }
  leaving_ = true;
  const FieldLeave leave = LeaveFirstPaymentDateField(state_, date_->text().toStdString());
  date_->setText(QString::fromStdString(leave.text));
  for (const Message& message : leave.messages) {
    ui_.ShowMessage(message.text, message.title);
  }
  if (!leave.messages.empty()) {
    FocusLater(date_);
  }
  // The date now in the box counts as untouched again, so the next key typed replaces it.
  state_.EditFlag = 0;
  leaving_ = false;
}

void PaymentDateDialog::reject() {
  leaving_ = true;  // the date being left as the dialog goes is not read
  state_.TodayText = openedWith_;
  state_.EditFlag = 0;
  AllowClose();
  QDialog::reject();
}

// Reads nothing itself: the date was taken in when its box lost the focus.
void PaymentDateDialog::Ok() {
  AllowClose();
  accept();
}

DaysInYearDialog::DaysInYearDialog(QWidget* parent, SessionState& state)
    : ProgramDialog(parent), state_(state), openedWith_(state.DayCountChoice) {
  setObjectName("MortIRFTable");
  setWindowTitle("Accelerated payments");
  setFixedSize(Twips(3405), Twips(3270));
  DialogFont(*this);
  auto* frame = new QGroupBox(" Change interest rate factor - days ", this);
  frame->setObjectName("Frame1");
  frame->setGeometry(TwipsRect(60, 120, 3255, 2445));
  // Four places in the left column and three in the right, one for each entry of
  // kDayCountCaptions. The same index picks the place, the caption and the day count, so the
  // tables must keep one order.
  const QRect places[] = {TwipsRect(450, 450, 915, 315),  TwipsRect(450, 900, 915, 315),
                          TwipsRect(450, 1350, 915, 315), TwipsRect(450, 1750, 915, 315),
                          TwipsRect(2000, 450, 915, 315), TwipsRect(2000, 900, 915, 315),
                          TwipsRect(2000, 1350, 915, 315)};
  for (int i = 0; i < static_cast<int>(kDayCountCaptions.size()); ++i) {
    // The length is passed along because a string view does not promise a terminating zero.
    auto* option =
        new QRadioButton(QString::fromLatin1(kDayCountCaptions[static_cast<std::size_t>(i)].data(),
                                             static_cast<int>(kDayCountCaptions[static_cast<std::size_t>(i)].size())),
                         frame);
    option->setObjectName(QStringLiteral("IRFactor%1").arg(i));
    option->setGeometry(places[i]);  // placed within the frame
    // Checked before the signal is connected, so opening the dialog does not itself set a day
    // count.
    option->setChecked(i == state.DayCountChoice);
    // The choice and the three values that follow from it take effect at once.
    connect(option, &QRadioButton::toggled, this, [&state, i](bool checked) {
      // A pick makes two buttons toggle, the old one off and the new one on; only the one turned
      // on sets the count.
      if (checked) {
        SetDayCount(state, static_cast<Int16>(i));
      }
    });
  }
  auto* exit = DialogButton(this, "ExitMort", "E&xit", TwipsRect(1080, 2820, 1245, 375));
  OnButtonClick(exit, [this] { Exit(); });
}

// Going through SetDayCount restores the choice, the days and both factors together; putting back
// the choice alone would leave the factors of the last pick.
void DaysInYearDialog::reject() {
  SetDayCount(state_, openedWith_);
  AllowClose();
  QDialog::reject();
}

// Has nothing to store, as each pick has already been written to the state.
void DaysInYearDialog::Exit() {
  AllowClose();
  accept();
}

}  // namespace zephora
