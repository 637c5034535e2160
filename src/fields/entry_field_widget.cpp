#include "fields/entry_field_widget.hpp"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

#include "base/format.hpp"
#include "base/number_text.hpp"

namespace zephora {
namespace {

constexpr int kEnter = 13;
constexpr int kMinus = 45;
constexpr int kPasteKey = 22;  // the code Ctrl+V types

}  // namespace

EntryField::EntryField(QWidget* control, FieldSpec spec, SessionState& state, UiServices& ui,
                       ResetProcedure resetResults)
    : QObject(control),
      control_(control),
      spec_(std::move(spec)),
      state_(state),
      ui_(ui),
      resetResults_(std::move(resetResults)) {
  combo_ = qobject_cast<QComboBox*>(control);
  editor_ = combo_ != nullptr ? combo_->lineEdit() : qobject_cast<QLineEdit*>(control);
  Q_ASSERT(editor_ != nullptr);
  control_->setObjectName(spec_.name);
  // Nothing is pasted past the key filter: no context menu, no dropped text,
  // no middle-button paste (the paste keys are handled with the other keys).
  editor_->setContextMenuPolicy(Qt::NoContextMenu);
  editor_->setAcceptDrops(false);
  editor_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  editor_->installEventFilter(this);
  if (combo_ != nullptr) {
    combo_->installEventFilter(this);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setCompleter(nullptr);  // a typed digit must stay a digit
    FillList();
    // A pick from the list is a change of input: leaving the field stores it.
    connect(combo_, &QComboBox::activated, this, [this](int) { RunReset(); });
  }
}

void EntryField::FillList() {
  const QString text = editor_->text();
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
    editor_->setText(text);
  }
}

QString EntryField::Text() const { return editor_->text(); }

void EntryField::EmptyField() { editor_->clear(); }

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
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      if (watched == editor_ && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        return true;
      }
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (watched == editor_) {
        return OnKeyPress(key);
      }
      if (watched == combo_) {
        // A combo box has the focus for its editor and hands typed
        // characters on to it; the protocol sees them here, once.
        if (OnKeyPress(key)) {
          return true;
        }
        if (!key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
            (key->modifiers() & Qt::AltModifier) == 0) {
          editor_->event(key);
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
  return QObject::eventFilter(watched, event);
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
  // Tab moves on as usual; Alt with a letter belongs to the access keys.
  if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::AltModifier) != 0) {
    return false;
  }
  const QString text = key->text();
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    if (QWidget* next = NextControl()) {
      next->setFocus(Qt::TabFocusReason);
    }
    return true;
  }
  int code = 0;
  if (key->matches(QKeySequence::Paste)) {
    // Shift+Insert pastes as Ctrl+V does: a key like any other, which the
    // numeric filters drop, so no text gets past them.
    code = kPasteKey;
  } else if (text.isEmpty()) {
    return false;  // cursor and function keys move about the text as usual
  } else {
    code = text.at(0).unicode();
  }
  if (code == kEnter) {
    return true;
  }
  if (code == kMinus && spec_.minusAllowed) {
    // A minus sign starts a new negative number, also in the middle of one.
    EmptyField();
    RunReset();
    editor_->insert(QStringLiteral("-"));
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
    ui_.Beep();
    return true;
  }
  return false;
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
