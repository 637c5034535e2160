// The help texts of the entry form and the extract dialog.
#pragma once

#include <string>

namespace zephora {

// The entry form's help: `todayShortDate` is today's date in the short date
// form, shown as the form a date must be typed in.
std::string EntryFormHelpText(const std::string& todayShortDate);
std::string ExtractHelpText();

}  // namespace zephora
