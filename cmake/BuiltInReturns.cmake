# The returns data shipped in data/ becomes a source of the core, so the
# program and zephora-cli carry it without a file beside them. Configuring
# again follows a change of the data file.
function(zephora_built_in_returns target csv)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${csv})
  file(READ ${csv} ZEPHORA_RETURNS_TEXT)
  set(source ${CMAKE_BINARY_DIR}/generated/built_in_returns.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT [=[// Made by CMake from the returns data file; changes here are lost.
#include "retire/returns_data.hpp"

namespace zephora {

std::string_view BuiltInReturnsText() {
  static constexpr char kText[] = R"zephora_returns(@ZEPHORA_RETURNS_TEXT@)zephora_returns";
  return {kText, sizeof kText - 1};
}

}  // namespace zephora
]=] @ONLY)
  target_sources(${target} PRIVATE ${source})
endfunction()
