# The core library is plain C++: it must never include a Qt header. The core
# target has no Qt include path, so such an include fails to compile; this
# check also names the offending file at configure time.
function(zephora_check_core_is_qt_free sources)
  foreach(f IN LISTS sources)
    file(STRINGS "${f}" qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|Qt)")
    if(qt_includes)
      message(FATAL_ERROR "${f} is in the core library but includes Qt: ${qt_includes}")
    endif()
  endforeach()
endfunction()
