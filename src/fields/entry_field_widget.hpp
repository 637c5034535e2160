// The entry protocol of every numeric field, once, for line edits and
// editable combo boxes. A calculator declares its fields as a table of
// FieldSpec in the core and the screen attaches one EntryField to each control:
//
//  - Enter moves to the next control of the chain and never enters the field;
//  - the first keystroke in a formatted field empties it and runs the screen's
//    reset procedure; a key the filter drops beeps (and still empties it);
//  - a minus sign, in fields that take one, starts a new negative number;
//  - a pick from the list and the Delete key run the reset procedure;
//  - every other way text comes in (the paste keys, the context menu's Paste,
//    a middle click, a drop, an input method) is typed key by key through the
//    same filter: "1,250.00" goes in as 1250.00, the comma dropped with a beep;
//  - a figure wider than the field is shown in a smaller type, never scrolled;
//  - leaving the field checks its upper limit, then stores the number read
//    from the text as currency in its element of InputValues and shows it
//    formatted again (LeaveField, the same rules zephora-cli types by).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "fields/field_spec.hpp"

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace zephora {

class EntryField : public QObject {
 public:
  using ResetProcedure = std::function<void()>;

  // `control` is a QLineEdit or an editable QComboBox whose objectName is
  // the field's name in `spec`. `resetResults` is the screen's reset procedure; without one
  // the field sets EditFlag to 1 itself on the first keystroke.
  EntryField(QWidget* control, FieldSpec spec, SessionState& state, UiServices& ui, ResetProcedure resetResults);

  // The control of the Enter chain; looked up by name in the control's window
  // when not set.
  void SetNextControl(QWidget* next) { next_ = next; }
  // Screens whose limits or formats depend on a mode change them here.
  void SetLimit(std::optional<FieldLimit> limit) { spec_.limit = std::move(limit); }
  void SetFormat(FieldKind kind, const char* mask, int width);
  // A mode that changes the whole field (its format, limit, list and Enter
  // target) gives it its new spec; the control keeps its name and its text.
  void SetSpec(FieldSpec spec);

  // Shows the stored value formatted by the field's kind.
  void ShowStoredValue();
  // Shows a text as it is (a load-time format, a value put in by a dialog).
  void ShowText(const QString& text);
  QString Text() const;
  // Leaves the field as the focus moving on would: its limit checked, its
  // number stored and shown formatted.
  void Leave() { OnFocusOut(); }
  // Types `text` into the field as its keys would go in, one by one through
  // the key filter and the first-keystroke reset; what the filter drops is
  // left out, with one beep for the lot. Line breaks are dropped too.
  void TypeText(const QString& text);

  // Stops the protocol: a form going away detaches its fields first, so
  // that the focus leaving them as the controls go runs nothing of it.
  void Detach();

  QWidget* Control() const { return control_; }
  QLineEdit* Editor() const { return editor_; }
  const FieldSpec& Spec() const { return spec_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnKeyPress(QKeyEvent* key);
  // One typed character: true when the protocol dealt with it (the caller
  // must not enter it), false when it goes into the text as typed. A dropped
  // key beeps unless `dropped` collects it.
  bool OnCharacter(int code, bool* dropped);
  void ShowContextMenu(const QPoint& where);
  bool OnDrop(QEvent* event);
  // Shows the whole text: a smaller type when it is wider than the field.
  void FitText();
  void OnFocusOut();
  void RunReset();
  void EmptyField();
  QWidget* NextControl() const;
  void FillList();

  QWidget* control_;
  QComboBox* combo_ = nullptr;
  QLineEdit* editor_ = nullptr;
  FieldSpec spec_;
  SessionState& state_;
  UiServices& ui_;
  ResetProcedure resetResults_;
  QPointer<QWidget> next_;
  bool leaving_ = false;
  bool fitting_ = false;
};

}  // namespace zephora
