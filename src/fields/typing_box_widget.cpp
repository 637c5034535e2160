#include "fields/typing_box_widget.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace zephora {
namespace {

QString ClipboardText(QClipboard::Mode mode) {
  const QClipboard* clipboard = QApplication::clipboard();
  if (mode == QClipboard::Selection && !clipboard->supportsSelection()) {
    return {};
  }
  return clipboard->text(mode);
}

// A line break, a tab or another control character in a pasted text: never
// part of what a box holds (a line break would also move on).
bool IsControlCharacter(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

}  // namespace

bool IsModifierAlone(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
      return true;
    default:
      return false;
  }
}

bool IsLeftToTheWindow(const QKeyEvent& key) { return key.key() == Qt::Key_Escape || IsModifierAlone(key); }

TypingBox::TypingBox(QObject* owner, QLineEdit* editor, UiServices& ui) : QObject(owner), ui_(ui), editor_(editor) {
  Q_ASSERT(editor_ != nullptr);
  // Nothing is pasted past the box's rule: its own context menu, a drop and
  // a middle-button paste all type their text through it.
  editor_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(editor_, &QWidget::customContextMenuRequested, this, &TypingBox::ShowContextMenu);
  editor_->setAcceptDrops(true);
  editor_->setDragEnabled(false);
  editor_->installEventFilter(this);
}

QWidget* TypingBox::Control() const { return editor_; }

bool TypingBox::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      if (watched == editor_ && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        // The middle button pastes the selection of the desktop, typed in.
        if (event->type() == QEvent::MouseButtonRelease) {
          Control()->setFocus(Qt::MouseFocusReason);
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
    case QEvent::KeyPress:
      if (watched == editor_) {
        return OnKeyPress(static_cast<QKeyEvent*>(event));
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

bool TypingBox::OnKeyPress(QKeyEvent* key) {
  // Tab moves on as usual; Escape's character is no typing: it is the window's.
  if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || IsLeftToTheWindow(*key)) {
    return false;
  }
  if ((key->modifiers() & Qt::AltModifier) != 0) {
    // An access key of the window has pressed its control before the key
    // gets here: Alt with a letter that reaches the box belongs to no
    // control, and the line edit would type the letter past the box's rule.
    if (!key->text().isEmpty()) {
      ui_.Beep();
      return true;
    }
    return false;  // Alt+Down opens a list
  }
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    OnEnter();
    return true;
  }
  if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
    return false;  // copying changes nothing in the box
  }
  if (key->matches(QKeySequence::Paste)) {
    // Ctrl+V and Shift+Insert type the clipboard's text through the rule.
    TypeText(ClipboardText(QClipboard::Clipboard));
    return true;
  }
  const QString text = key->text();
  if (text.isEmpty()) {
    return false;  // cursor and function keys move about the text as usual
  }
  return OnCharacter(text.at(0).unicode(), nullptr);
}

void TypingBox::TypeText(const QString& text) {
  bool dropped = false;
  for (const char32_t point : text.toUcs4()) {
    if (IsControlCharacter(point)) {
      dropped = true;
      continue;
    }
    if (!OnCharacter(static_cast<int>(point), &dropped)) {
      editor_->insert(QString::fromUcs4(&point, 1));
    }
  }
  if (dropped) {
    ui_.Beep();
  }
}

void TypingBox::ShowContextMenu(const QPoint& where) {
  QMenu menu(editor_);
  menu.setObjectName("FieldMenu");
  QAction* copy = menu.addAction(QStringLiteral("&Copy"), editor_, &QLineEdit::copy);
  copy->setEnabled(editor_->hasSelectedText());
  QAction* paste = menu.addAction(QStringLiteral("&Paste"), this, [this] {
    Control()->setFocus(Qt::PopupFocusReason);
    TypeText(ClipboardText(QClipboard::Clipboard));
  });
  paste->setEnabled(!ClipboardText(QClipboard::Clipboard).isEmpty() && TakesText());
  menu.addSeparator();
  menu.addAction(QStringLiteral("Select &All"), editor_, &QLineEdit::selectAll);
  menu.exec(editor_->mapToGlobal(where));
}

bool TypingBox::OnDrop(QEvent* event) {
  auto* drop = static_cast<QDropEvent*>(event);
  if (!drop->mimeData()->hasText() || !TakesText()) {
    drop->ignore();
    return true;
  }
  // A dropped text is copied in, never moved out of where it came from.
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (event->type() == QEvent::Drop) {
    Control()->setFocus(Qt::OtherFocusReason);
    TypeText(drop->mimeData()->text());
  }
  return true;
}

TextBox::TextBox(QLineEdit* editor, BoxSpec spec, UiServices& ui, std::function<void()> onLeave)
    : TypingBox(editor, editor, ui), spec_(spec), onLeave_(std::move(onLeave)) {
  editor->setObjectName(QString::fromLatin1(spec_.name));
  editor->setMaxLength(spec_.maxLength);
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Editor() && event->type() == QEvent::FocusOut && onLeave_ && !leaving_) {
    // A message box or a menu in front is no leaving of the box, nor is
    // switching to another program's window and back.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      leaving_ = true;
      onLeave_();
      leaving_ = false;
    }
  }
  return TypingBox::eventFilter(watched, event);
}

bool TextBox::OnKeyPress(QKeyEvent* key) {
  if (key->key() == Qt::Key_Delete && spec_.eraseEmpties) {
    Erase();
    return true;
  }
  return TypingBox::OnKeyPress(key);
}

bool TextBox::OnCharacter(int code, bool* dropped) {
  if (beforeTyping_) {
    beforeTyping_();
  }
  if (spec_.eraseEmpties && (code == 8 || code == 127)) {
    Erase();
    return true;
  }
  if (FilterKey(spec_.filter, code) != 0) {
    return false;
  }
  if (!DropsWithoutSound(spec_.filter, code)) {
    if (dropped != nullptr) {
      *dropped = true;
    } else {
      ui_.Beep();
    }
  }
  return true;
}

void TextBox::Erase() {
  // The whole box goes, and the key, being no digit, is refused as well.
  Editor()->clear();
  ui_.Beep();
}

void TextBox::OnEnter() {
  QWidget* next = next_;
  if (next == nullptr && spec_.next != nullptr) {
    next = Editor()->window()->findChild<QWidget*>(QString::fromLatin1(spec_.next));
  }
  if (next == nullptr) {
    ui_.Beep();
    return;
  }
  next->setFocus(Qt::TabFocusReason);
}

}  // namespace zephora
