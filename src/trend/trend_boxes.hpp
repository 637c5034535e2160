// The trend screens' boxes, declared as the calculators' fields are: which
// keys each takes (typed or pasted alike), how many characters, and where
// Enter moves to. What a box does with its text when it is left belongs to
// its screen.
#pragma once

#include <string_view>
#include <vector>

#include "fields/field_spec.hpp"

namespace zephora {

// The entry form's title, the five years and earnings of the latest annual
// earnings, the factor and the new record's date and value.
const std::vector<BoxSpec>& EntryFormBoxes();

// The record-number dialog's number and the extract dialog's two numbers.
const std::vector<BoxSpec>& RecordDialogBoxes();

// The declaration of the box named `name` in `boxes`; it must be there.
const BoxSpec& BoxNamed(const std::vector<BoxSpec>& boxes, std::string_view name);

}  // namespace zephora
