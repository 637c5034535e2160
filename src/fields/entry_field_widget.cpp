#include "fields/entry_field_widget.hpp"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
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

QString ClipboardText(QClipboard::Mode mode) {
  const QClipboard* clipboard = QApplication::clipboard();
  if (mode == QClipboard::Selection && !clipboard->supportsSelection()) {
    return {};
  }
  return clipboard->text(mode);
}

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
  // Nothing is pasted past the key filter: the field's own context menu, a
  // drop and a middle-button paste all type their text through it.
  editor_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(editor_, &QWidget::customContextMenuRequested, this, &EntryField::ShowContextMenu);
  editor_->setAcceptDrops(true);
  editor_->setDragEnabled(false);
  editor_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  editor_->installEventFilter(this);
  connect(editor_, &QLineEdit::textChanged, this, [this] { FitText(); });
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
  editor_->removeEventFilter(this);
  if (combo_ != nullptr) {
    combo_->removeEventFilter(this);
  }
  disconnect(control_, nullptr, this, nullptr);
  disconnect(editor_, nullptr, this, nullptr);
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
        // The middle button pastes the selection of the desktop, typed in.
        if (event->type() == QEvent::MouseButtonRelease) {
          control_->setFocus(Qt::MouseFocusReason);
          TypeText(ClipboardText(QClipboard::Selection));
        }
        return true;
      }
      break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      if (watched == editor_) {
        return OnDrop(event);
      }
      break;
    case QEvent::InputMethod: {
      // What an input method composes goes in once committed, key by key.
      const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
      if (!committed.isEmpty()) {
        TypeText(committed);
      }
      return true;
    }
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::FontChange:
      if (watched == editor_ && !fitting_) {
        FitText();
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
  if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
    return false;  // copying changes nothing in the field
  }
  if (key->matches(QKeySequence::Paste)) {
    // Ctrl+V and Shift+Insert type the clipboard's text through the filter.
    TypeText(ClipboardText(QClipboard::Clipboard));
    return true;
  }
  if (text.isEmpty()) {
    return false;  // cursor and function keys move about the text as usual
  }
  return OnCharacter(text.at(0).unicode(), nullptr);
}

bool EntryField::OnCharacter(int code, bool* dropped) {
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
    if (dropped != nullptr) {
      *dropped = true;
    } else {
      ui_.Beep();
    }
    return true;
  }
  return false;
}

void EntryField::TypeText(const QString& text) {
  bool dropped = false;
  for (const char32_t point : text.toUcs4()) {
    if (point == U'\r' || point == U'\n' || point == U'\t') {
      dropped = true;  // a line break would move on to the next control
      continue;
    }
    const QString character = QString::fromUcs4(&point, 1);
    if (!OnCharacter(static_cast<int>(point), &dropped)) {
      editor_->insert(character);
    }
  }
  if (dropped) {
    ui_.Beep();
  }
}

void EntryField::ShowContextMenu(const QPoint& where) {
  QMenu menu(editor_);
  menu.setObjectName("FieldMenu");
  QAction* copy = menu.addAction(QStringLiteral("&Copy"), editor_, &QLineEdit::copy);
  copy->setEnabled(editor_->hasSelectedText());
  QAction* paste = menu.addAction(QStringLiteral("&Paste"), this, [this] {
    control_->setFocus(Qt::PopupFocusReason);
    TypeText(ClipboardText(QClipboard::Clipboard));
  });
  paste->setEnabled(!ClipboardText(QClipboard::Clipboard).isEmpty() && spec_.filter != KeyFilter::None);
  menu.addSeparator();
  menu.addAction(QStringLiteral("Select &All"), editor_, &QLineEdit::selectAll);
  menu.exec(editor_->mapToGlobal(where));
}

bool EntryField::OnDrop(QEvent* event) {
  auto* drop = static_cast<QDropEvent*>(event);
  if (!drop->mimeData()->hasText() || spec_.filter == KeyFilter::None) {
    drop->ignore();
    return true;
  }
  // A dropped text is copied in, never moved out of where it came from.
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (event->type() == QEvent::Drop) {
    control_->setFocus(Qt::OtherFocusReason);
    TypeText(drop->mimeData()->text());
  }
  return true;
}

void EntryField::FitText() {
  fitting_ = true;
  // Back to the form's type, then smaller until the whole text fits: a
  // figure scrolled in its box would show another number.
  editor_->setFont(QFont());
  const QString text = editor_->text().trimmed();
  int room = editor_->contentsRect().width();
  const QMargins margins = editor_->textMargins();
  room -= margins.left() + margins.right();
  if (editor_->hasFrame()) {
    room -= 2 * editor_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, editor_);
  }
  room -= 6;  // the line edit's own margins and the cursor
  QFont font = editor_->font();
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
    editor_->setFont(font);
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
