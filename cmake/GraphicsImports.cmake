# Writes the linker's dynamic list of the program: the symbols the separately
# loaded graphics library looks up in it, and only those. The program then
# exports a dozen symbols instead of all of its own, so that its dynamic
# symbol table stays small and the linker may treat the rest as local.
# Usage: cmake -DNM=nm -DMODULE=libzephora_graphics.so -DOUT=list -P GraphicsImports.cmake
execute_process(
  COMMAND ${NM} -D --undefined-only ${MODULE}
  OUTPUT_VARIABLE undefined
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot list the symbols ${MODULE} imports")
endif()
string(REGEX MATCHALL "U [^@\n]+" entries "${undefined}")
set(list "{\n")
foreach(entry IN LISTS entries)
  string(SUBSTRING "${entry}" 2 -1 symbol)
  string(APPEND list "  ${symbol};\n")
endforeach()
string(APPEND list "};\n")
# Written only when changed, so that an unchanged list relinks nothing.
file(WRITE "${OUT}.new" "${list}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUT}.new" "${OUT}")
file(REMOVE "${OUT}.new")
