// How text comes into a box, the same for every box of the program, the
// calculators' fields and the trend screens' boxes alike:
//
//  - a typed key goes through the box's own rule (OnCharacter), which takes
//    it, drops it with a beep or deals with it itself;
//  - every other way text comes in (the paste keys, the context menu's Paste,
//    a middle click, a drop, an input method) is typed key by key through the
//    same rule: "1,250.00" goes into a number box as 1250.00, the comma
//    dropped with one beep for the lot; line breaks and other control
//    characters never go in;
//  - Enter runs the box's Enter (it never enters the box); Tab and the
//    access keys move on as usual; Alt with a letter no control takes is
//    refused with a beep, never typed;
//  - a modifier pressed alone (Shift on the way to Shift+Tab, Ctrl, Alt) types
//    nothing, and Escape goes on to the window (a dialog closes as Cancel would).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "base/ui_services.hpp"
#include "fields/field_spec.hpp"

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace zephora {

// A key pressed alone that only changes what other keys mean (Shift, Ctrl,
// Alt, the lock keys): no typing, nothing to refuse or forget.
bool IsModifierAlone(const QKeyEvent& key);

// A key that a box leaves to its window: a modifier alone, and Escape.
bool IsLeftToTheWindow(const QKeyEvent& key);

class TypingBox : public QObject {
 public:
  // Types `text` into the box as its keys would go in, one by one through
  // the box's rule; what the rule drops is left out, with one beep for the
  // lot.
  void TypeText(const QString& text);

  QLineEdit* Editor() const { return editor_; }

 protected:
  // Watches `editor`, whose text the box is, and becomes a child of `owner`.
  TypingBox(QObject* owner, QLineEdit* editor, UiServices& ui);

  // Handles the editor's mouse, drop, input-method and key events; other
  // events of other objects a subclass watches pass on untouched.
  bool eventFilter(QObject* watched, QEvent* event) override;

  // A key pressed in the box: true when the box dealt with it, false when it
  // goes into the text as the line edit takes it.
  virtual bool OnKeyPress(QKeyEvent* key);
  // One character typed or pasted: true when the rule dealt with it (it is
  // not entered), false when it goes in. A dropped character beeps unless
  // `dropped` collects it.
  virtual bool OnCharacter(int code, bool* dropped) = 0;
  // Enter in the box.
  virtual void OnEnter() = 0;
  // Whether the box takes text at all: a box that takes none offers no Paste
  // and refuses drops.
  virtual bool TakesText() const { return true; }
  // Where a paste or drop puts the keyboard before its text is typed: the
  // box's control, which a combo box's editor is only part of.
  virtual QWidget* Control() const;

  UiServices& ui_;

 private:
  void ShowContextMenu(const QPoint& where);
  bool OnDrop(QEvent* event);

  QLineEdit* editor_;
};

// A box declared by a BoxSpec: its keys, length and Enter target as declared;
// leaving it (the focus moving on, not a message box or a menu in front)
// runs `onLeave` once.
class TextBox : public TypingBox {
 public:
  TextBox(QLineEdit* editor, BoxSpec spec, UiServices& ui, std::function<void()> onLeave = {});

  // The control Enter moves to, in place of the one named by the spec.
  void SetNextControl(QWidget* next) { next_ = next; }
  // Runs before each character typed or pasted goes through the box's keys
  // (a box whose first key replaces the number it shows).
  void SetBeforeTyping(std::function<void()> beforeTyping) { beforeTyping_ = std::move(beforeTyping); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool OnKeyPress(QKeyEvent* key) override;
  bool OnCharacter(int code, bool* dropped) override;
  void OnEnter() override;
  bool TakesText() const override { return spec_.filter != KeyFilter::None; }

 private:
  void Erase();

  BoxSpec spec_;
  std::function<void()> onLeave_;
  std::function<void()> beforeTyping_;
  QPointer<QWidget> next_;
  bool leaving_ = false;
};

}  // namespace zephora
