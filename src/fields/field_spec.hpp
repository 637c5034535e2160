// A calculator's entry fields, declared once: what each field stores, how it
// shows the stored value, which keys it takes and what it checks when it is
// left. The screen's EntryField and zephora-cli both type into a field
// through the functions below, so a value reads the same on both.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.hpp"
#include "base/session_state.hpp"
#include "fields/field_text.hpp"

namespace zephora {

enum class KeyFilter {
  Digit,    // digits, Backspace and 127
  Number,   // the same and the decimal point
  Date,     // the same, the hyphen and the slash
  Any,      // every key
  NoQuote,  // every key but the double quote
  Title,    // every key but a control character; a double quote is dropped without a sound
  None,     // no typing at all: every key is dropped with a beep
};

struct FieldLimit {
  double value;         // the largest number the field takes
  std::string message;  // shown with the title "Help"; the limit then replaces the text
};

// What leaving a field leaves: the text it shows from then on and the message
// boxes to show, in order (a limit's message, a refusal).
struct FieldLeave {
  std::string text;
  std::vector<Message> messages;
};

struct FieldSpec {
  const char* name;  // the control's objectName
  int element;       // its element of InputValues (0: the field stores nothing)
  FieldKind kind;    // how the stored value is shown
  const char* mask;  // Format mask of the shown value
  int width;         // RightJustify width of the shown value
  KeyFilter filter;
  bool minusAllowed;
  std::optional<FieldLimit> limit;
  const char* next;                    // objectName of the next control of the Enter chain
  std::vector<std::string> listItems;  // the drop-down list of a combo box
  bool deleteEmpties = false;          // Delete also empties the field
  bool resetOnEveryKey = false;        // run the reset procedure on every key, not only the first
  const char* argument = nullptr;      // its name on zephora-cli's command line; none: not offered there
  int maxLength = 0;                   // characters the field takes; 0: no limit
  // A field that checks and stores its text its own way (a loan's term in
  // months stored as years) in place of the limit and the standard store.
  // `edited` is false when the field is left without a key typed into it.
  std::function<FieldLeave(SessionState&, std::string_view text, bool edited)> store = {};
};

// The code a key lets through a filter, or 0 to drop it (the field beeps,
// unless the filter drops that key without a sound).
int FilterKey(KeyFilter filter, int keyCode);
bool DropsWithoutSound(KeyFilter filter, int keyCode);

// A box that takes typed text by the same rules as the fields but keeps its
// value its own way (a database's title, a record's date and value).
struct BoxSpec {
  const char* name;           // the control's objectName
  KeyFilter filter;           // which keys it takes, typed or pasted
  int maxLength;              // characters it takes
  const char* next;           // objectName of the control Enter moves to; none: Enter beeps
  bool eraseEmpties = false;  // Backspace and Delete empty the whole box, with a beep
};

// Typing `keys` into an emptied field, key by key: what the field then holds,
// and the first key it dropped (nullopt when it took every key). A minus
// sign, where the field takes one, starts a new negative number; elsewhere it
// is a key like any other. The text stops at the field's length.
struct TypedKeys {
  std::string text;
  std::optional<char> dropped;
};
TypedKeys TypeKeys(const FieldSpec& field, std::string_view keys);

// Leaving a field holding `text`. A number above the field's limit gives the
// limit's message and the limit takes the number's place. When the field was
// edited, the number it reads is stored in its element of InputValues and
// shown formatted again; a number beyond the currency range is refused with
// "Wrong entry, try again" and the field shows its earlier value. A text
// field, or a field that was not edited, keeps its text.
FieldLeave LeaveField(const FieldSpec& field, SessionState& state, std::string_view text, bool edited);

// The field of a declaration by its command-line name, or nullptr.
const FieldSpec* FieldByArgument(const std::vector<FieldSpec>& fields, std::string_view argument);

}  // namespace zephora
