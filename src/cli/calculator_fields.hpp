// Typing a calculator's inputs from the command line: each name=value goes
// into its entry field as if typed there, so the value must consist of keys
// the field lets through, a year field answers a number above its limit with
// the limit's message and takes the limit, and the field stores what it reads.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.hpp"
#include "base/session_state.hpp"

namespace zephora::cli {

enum class KeyFilter { Digits, Number };

struct FieldSpec {
  std::string_view name;  // as given on the command line
  int element;            // its element of InputValues
  KeyFilter filter;
  int limit;  // 0: no limit
};

// Reads one name=value argument into its field. On a bad argument it writes
// the reason to `err` and returns false; a limit message goes to `messages`.
bool TypeIntoField(const std::string& argument, std::span<const FieldSpec> fields, SessionState& state,
                   std::vector<Message>& messages, std::ostream& err);

// The usage line's list of fields: "capital=… rate=…".
std::string FieldList(std::span<const FieldSpec> fields);

}  // namespace zephora::cli
