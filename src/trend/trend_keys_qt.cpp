#include "trend/trend_keys_qt.hpp"

#include <QClipboard>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "base/number_text.hpp"

namespace zephora {
namespace {

constexpr int kBackspace = 8;
constexpr int kDoubleQuote = 34;

bool IsDateCharacter(int code) { return code == '.' || code == '-' || code == '/'; }

bool IsControlCharacter(int code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

void Empty(QWidget& box) {
  if (auto* line = qobject_cast<QLineEdit*>(&box)) {
    line->clear();
  }
}

}  // namespace

BoxKeys::BoxKeys(QWidget* box, UiServices& ui, KeyRule rule, std::function<void()> onEnter,
                 std::function<void()> onLeave)
    : QObject(box), ui_(ui), rule_(rule), onEnter_(std::move(onEnter)), onLeave_(std::move(onLeave)) {
  box->installEventFilter(this);
  if (auto* line = qobject_cast<QLineEdit*>(box)) {
    LimitCharacters(*line, rule);
  }
}

void BoxKeys::LimitCharacters(QLineEdit& box, KeyRule rule) {
  QString pattern;
  switch (rule) {
    case KeyRule::Title:
      // No double quote, which ends a title in the data file, and no control
      // character (a line break from a paste, for one).
      pattern = QStringLiteral("[^\"\\x{0}-\\x{1F}\\x{7F}-\\x{9F}]*");
      break;
    case KeyRule::Digits:
    case KeyRule::Factor:
      pattern = QStringLiteral("[0-9]*");
      break;
    case KeyRule::Number:
      pattern = QStringLiteral("[0-9.]*");
      break;
    case KeyRule::Date:
      pattern = QStringLiteral("[0-9./-]*");
      break;
    case KeyRule::Refuse:
    case KeyRule::Drop:
      return;
  }
  box.setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), &box));
}

bool BoxKeys::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QWidget*>(watched);
  if (box == nullptr) {
    return QObject::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (OnKey(*box, key->key(), key->text(), key->modifiers(), key->matches(QKeySequence::Paste))) {
      return true;
    }
  } else if (event->type() == QEvent::FocusOut && onLeave_ && !leaving_) {
    // A message box or a menu in front is no leaving of the box.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      leaving_ = true;
      onLeave_();
      leaving_ = false;
    }
  }
  return QObject::eventFilter(watched, event);
}

void BoxKeys::PasteTitleText(QWidget& box) {
  auto* line = qobject_cast<QLineEdit*>(&box);
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (line == nullptr || clipboard == nullptr) {
    return;
  }
  // The characters a title cannot hold are left out, a control character with
  // a beep; the rest goes in as if typed.
  QString kept;
  bool refused = false;
  for (const QChar ch : clipboard->text()) {
    if (IsControlCharacter(ch.unicode())) {
      refused = true;
    } else if (ch.unicode() != kDoubleQuote) {
      kept.append(ch);
    }
  }
  if (refused) {
    ui_.Beep();
  }
  line->insert(kept);
}

bool BoxKeys::OnKey(QWidget& box, int key, const QString& text, Qt::KeyboardModifiers modifiers, bool paste) {
  // Tab moves on as usual; Alt with a letter belongs to the access keys.
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab || (modifiers & Qt::AltModifier) != 0) {
    return false;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (onEnter_) {
      onEnter_();
      return true;
    }
    if (rule_ == KeyRule::Drop) {
      return true;
    }
    ui_.Beep();
    return true;
  }
  if (key == Qt::Key_Delete) {
    switch (rule_) {
      case KeyRule::Factor:
        Empty(box);
        ui_.Beep();
        return true;
      case KeyRule::Refuse:
        ui_.Beep();
        return true;
      case KeyRule::Drop:
        return true;
      default:
        return false;
    }
  }
  if (paste) {
    // A paste is one key: the numeric boxes take no text this way.
    if (rule_ == KeyRule::Title) {
      PasteTitleText(box);
      return true;
    }
    if (rule_ != KeyRule::Drop) {
      ui_.Beep();
    }
    return true;
  }
  if (text.isEmpty() || (modifiers & Qt::ControlModifier) != 0) {
    return false;  // cursor keys, scrolling and copying go on as usual
  }
  const int code = text.at(0).unicode();
  bool passes = false;
  switch (rule_) {
    case KeyRule::Title:
      if (IsControlCharacter(code) && code != kBackspace && key != Qt::Key_Escape) {
        ui_.Beep();
        return true;
      }
      return code == kDoubleQuote;  // dropped silently
    case KeyRule::Digits:
      passes = FilterDigitKey(code) != 0;
      break;
    case KeyRule::Number:
      passes = FilterNumberKey(code) != 0;
      break;
    case KeyRule::Date:
      passes = FilterNumberKey(code) != 0 || IsDateCharacter(code);
      break;
    case KeyRule::Factor:
      if (code == kBackspace) {
        Empty(box);
        ui_.Beep();
        return true;
      }
      passes = code >= '0' && code <= '9';
      break;
    case KeyRule::Refuse:
      break;
    case KeyRule::Drop:
      return true;
  }
  if (!passes) {
    ui_.Beep();
    return true;
  }
  return false;
}

}  // namespace zephora
