#include "fields/entry_field_widget.hpp"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QWidget>

#include "base/format.hpp"
#include "base/number_text.hpp"

namespace zephora {
namespace {

constexpr int kEnter = 13;
constexpr int kMinus = 45;
// The smallest type a figure is shrunk to so that it shows whole.
constexpr double kSmallestPointSize = 4.0;

QLineEdit* EditorOf(QWidget* control) {
  auto* combo = qobject_cast<QComboBox*>(control);
  return combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(control);
}

}  // namespace

EntryField::EntryField(QWidget* control, FieldSpec spec, SessionState& state, UiServices& ui,
                       ResetProcedure resetResults)
    : TypingBox(control, EditorOf(control), ui),
      control_(control),
      spec_(std::move(spec)),
      state_(state),
      resetResults_(std::move(resetResults)) {
  combo_ = qobject_cast<QComboBox*>(control);
  control_->setObjectName(spec_.name);
  Editor()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Editor()->setProperty(kFittedTypeProperty, true);
  connect(Editor(), &QLineEdit::textChanged, this, [this] { FitText(); });
  if (combo_ != nullptr) {
    combo_->installEventFilter(this);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setCompleter(nullptr);  // a typed digit must stay a digit
    FillList();
    // A pick from the list is a change of input: leaving the field stores it.
    connect(combo_, &QComboBox::activated, this, [this](int) { RunReset(); });
  }
}

void EntryField::Detach() {
  Editor()->removeEventFilter(this);
  if (combo_ != nullptr) {
    combo_->removeEventFilter(this);
  }
  disconnect(control_, nullptr, this, nullptr);
  disconnect(Editor(), nullptr, this, nullptr);
}

void EntryField::FillList() {
  const QString text = Editor()->text();
  combo_->clear();
  for (const auto& item : spec_.listItems) {
    combo_->addItem(QString::fromStdString(item));
  }
  combo_->setCurrentIndex(-1);
  combo_->setEditText(text);
}

void EntryField::SetSpec(FieldSpec spec) {
  const char* name = spec_.name;
  spec_ = std::move(spec);
  spec_.name = name;
  next_ = nullptr;
  if (combo_ != nullptr) {
    FillList();
  }
}

void EntryField::SetFormat(FieldKind kind, const char* mask, int width) {
  spec_.kind = kind;
  spec_.mask = mask;
  spec_.width = width;
}

void EntryField::ShowStoredValue() {
  if (spec_.element <= 0 || spec_.kind == FieldKind::Text) {
    return;
  }
  ShowText(QString::fromStdString(
      FormatFieldValue(spec_.kind, state_.InputValues[spec_.element], spec_.mask, spec_.width, state_.CurrencySymbol)));
}

void EntryField::ShowText(const QString& text) {
  if (combo_ != nullptr) {
    combo_->setEditText(text);
  } else {
    Editor()->setText(text);
  }
}

QString EntryField::Text() const { return Editor()->text(); }

void EntryField::EmptyField() { Editor()->clear(); }

void EntryField::RunReset() {
  if (resetResults_) {
    resetResults_();
  } else {
    state_.EditFlag = 1;
  }
}

QWidget* EntryField::NextControl() const {
  if (next_) {
    return next_;
  }
  if (spec_.next == nullptr) {
    return nullptr;
  }
  return control_->window()->findChild<QWidget*>(QString::fromLatin1(spec_.next));
}

bool EntryField::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::FontChange:
      if (watched == Editor() && !fitting_) {
        FitText();
      }
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (watched == combo_) {
        // A combo box has the focus for its editor and hands typed
        // characters on to it; the protocol sees them here, once.
        if (OnKeyPress(key)) {
          return true;
        }
        if (!key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
            !IsLeftToTheWindow(*key) && (key->modifiers() & Qt::AltModifier) == 0) {
          Editor()->event(key);
          return true;
        }
      }
      break;
    }
    case QEvent::FocusOut: {
      // Opening the drop-down list is not leaving the field, nor is moving
      // between a combo box and its own editor.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // Nor is switching to another program's window and back.
      if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) {
        break;
      }
      QWidget* now = QApplication::focusWidget();
      if (now != nullptr && (now == control_ || control_->isAncestorOf(now))) {
        break;
      }
      OnFocusOut();
      break;
    }
    default:
      break;
  }
  return TypingBox::eventFilter(watched, event);
}

bool EntryField::OnKeyPress(QKeyEvent* key) {
  // Delete edits the text without a character: it only resets.
  if (key->key() == Qt::Key_Delete) {
    RunReset();
    if (spec_.deleteEmpties) {
      EmptyField();
      return true;
    }
    return false;
  }
  if (combo_ != nullptr && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
    RunReset();  // stepping through the list picks an item
    return false;
  }
  return TypingBox::OnKeyPress(key);
}

void EntryField::OnEnter() {
  if (QWidget* next = NextControl()) {
    next->setFocus(Qt::TabFocusReason);
  }
}

bool EntryField::OnCharacter(int code, bool* dropped) {
  if (code == kEnter) {
    return true;
  }
  if (code == kMinus && spec_.minusAllowed) {
    // A minus sign starts a new negative number, also in the middle of one.
    EmptyField();
    RunReset();
    Editor()->insert(QStringLiteral("-"));
    return true;
  }
  const int passed = FilterKey(spec_.filter, code);
  if (state_.EditFlag == 0 || spec_.resetOnEveryKey) {
    // A free-text field (a name) is not emptied: its keys go in as typed.
    const bool freeText = spec_.kind == FieldKind::Text && spec_.filter == KeyFilter::Any;
    if (state_.EditFlag == 0 && !freeText) {
      EmptyField();
    }
    RunReset();
  }
  if (passed == 0) {
    if (dropped != nullptr) {
      *dropped = true;
    } else {
      ui_.Beep();
    }
    return true;
  }
  return false;
}

void EntryField::FitText() {
  fitting_ = true;
  // Back to the form's type, then smaller until the whole text fits: a
  // figure scrolled in its box would show another number.
  Editor()->setFont(QFont());
  const QString text = Editor()->text().trimmed();
  int room = Editor()->contentsRect().width();
  const QMargins margins = Editor()->textMargins();
  room -= margins.left() + margins.right();
  if (Editor()->hasFrame()) {
    room -= 2 * Editor()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Editor());
  }
  room -= 6;  // the line edit's own margins and the cursor
  QFont font = Editor()->font();
  const bool inPoints = font.pointSizeF() > 0;
  double size = inPoints ? font.pointSizeF() : font.pixelSize();
  const double smallest = inPoints ? kSmallestPointSize : kSmallestPointSize * 4 / 3;
  bool shrunk = false;
  while (room > 0 && QFontMetricsF(font).horizontalAdvance(text) > room && size > smallest) {
    size = std::max(smallest, size - 0.5);
    if (inPoints) {
      font.setPointSizeF(size);
    } else {
      font.setPixelSize(static_cast<int>(size));
    }
    shrunk = true;
  }
  if (shrunk) {
    Editor()->setFont(font);
  }
  fitting_ = false;
}

void EntryField::OnFocusOut() {
  if (leaving_) {
    return;
  }
  leaving_ = true;
  const bool edited = state_.EditFlag == 1;
  const FieldLeave leave = LeaveField(spec_, state_, Text().toStdString(), edited);
  ShowMessages(ui_, leave.messages);
  ShowText(QString::fromStdString(leave.text));
  // A field that stores nothing leaves the edit open for the screen to end.
  if (edited && (spec_.element > 0 || spec_.kind == FieldKind::Text)) {
    state_.EditFlag = 0;
  }
  leaving_ = false;
}

}  // namespace zephora
