// The entry protocol of every numeric field, once, for line edits and
// editable combo boxes. A calculator declares its fields as a table of
// FieldSpec in the core and the screen attaches one EntryField to each control:
//
//  - text comes in as into every box (typing_box_widget.hpp): key by key
//    through the field's filter, pasted and dropped text too;
//  - Enter moves to the next control of the chain and never enters the field;
//  - the first keystroke in a formatted field empties it and runs the screen's
//    reset procedure; a key the filter drops beeps (and still empties it);
//  - a minus sign, in fields that take one, starts a new negative number;
//  - a pick from the list and the Delete key run the reset procedure;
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
#include "fields/typing_box_widget.hpp"

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace zephora {

// Marks a box whose type is its window's, made smaller only where its figure
// would not fit: a zoom leaves it to follow its window and fit again.
inline constexpr const char* kFittedTypeProperty = "zephoraFittedType";

class EntryField : public TypingBox {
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

  // Stops the protocol: a form going away detaches its fields first, so
  // that the focus leaving them as the controls go runs nothing of it.
  void Detach();

  QWidget* Control() const override { return control_; }
  const FieldSpec& Spec() const { return spec_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool OnKeyPress(QKeyEvent* key) override;
  // The filter, the minus sign and the first-keystroke reset.
  bool OnCharacter(int code, bool* dropped) override;
  void OnEnter() override;
  bool TakesText() const override { return spec_.filter != KeyFilter::None; }

 private:
  // Shows the whole text: a smaller type when it is wider than the field.
  void FitText();
  void OnFocusOut();
  void RunReset();
  void EmptyField();
  QWidget* NextControl() const;
  void FillList();

  QWidget* control_;
  QComboBox* combo_ = nullptr;
  FieldSpec spec_;
  SessionState& state_;
  ResetProcedure resetResults_;
  QPointer<QWidget> next_;
  bool leaving_ = false;
  bool fitting_ = false;
};

}  // namespace zephora
