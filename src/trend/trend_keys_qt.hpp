// The keys of the trend screens' views that show text but take none: the
// record grid drops every key that would type without a sound, a help text
// refuses each with a beep. Tab, the access keys, the cursor keys and
// copying go on as usual. (The screens' boxes take their keys as every box
// does: fields/typing_box_widget.hpp.)
#pragma once

#include <QWidget>

#include "base/ui_services.hpp"

namespace zephora {

enum class ViewKeys {
  Refuse,  // every key that types refused with a beep (a read-only text)
  Drop,    // every key that types dropped without a sound (the record grid)
};

// Installs the rule on `view`; it lives as long as the view.
void TakeNoTyping(QWidget* view, UiServices& ui, ViewKeys keys);

}  // namespace zephora
