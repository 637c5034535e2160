// The key rules of the trend screens' boxes. Each box keeps the keys its rule
// lets through and refuses the others with a beep; Enter moves on; leaving
// the box runs its leave action once.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <functional>

#include "base/ui_services.hpp"

namespace zephora {

enum class KeyRule {
  Title,   // any key but a double quote, which is dropped without a sound, and a control
           // character, refused with a beep; a paste goes in without either
  Digits,  // digits, Backspace and Delete
  Number,  // digits, the point, Backspace and Delete
  Date,    // digits, point, hyphen, slash, Backspace and Delete
  Factor,  // digits only; Backspace or Delete empties the box (and beeps); Enter beeps
  Refuse,  // every key that types refused with a beep (a read-only text)
  Drop,    // every key that types dropped without a sound (the record grid)
};

class BoxKeys : public QObject {
 public:
  // Installs itself on `box` and becomes its child.
  BoxKeys(QWidget* box, UiServices& ui, KeyRule rule, std::function<void()> onEnter = {},
          std::function<void()> onLeave = {});

  // The characters a rule lets into a line edit, also by pasting or dropping.
  static void LimitCharacters(QLineEdit& box, KeyRule rule);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnKey(QWidget& box, int key, const QString& text, Qt::KeyboardModifiers modifiers, bool paste);
  void PasteTitleText(QWidget& box);

  UiServices& ui_;
  KeyRule rule_;
  std::function<void()> onEnter_;
  std::function<void()> onLeave_;
  bool leaving_ = false;
};

}  // namespace zephora
