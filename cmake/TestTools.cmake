# A test that needs a program the machine lacks is still listed, and reports itself skipped
# with the program's name, so a build without the whole test toolchain configures and runs
# what it can. The test command fails on any skipped test, so CI still runs everything.
#
#   velmora_find_tool(VAR program [find_program options])
#   velmora_add_test(NAME name TOOLS VAR... COMMAND command...)
#
# A missing program leaves VAR empty of a path, so its test can say which one it wanted.

function(velmora_find_tool var program)
  find_program(${var} ${program} ${ARGN})
  set_property(GLOBAL PROPERTY ${var}_PROGRAM ${program})
endfunction()

function(velmora_add_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME" "TOOLS;COMMAND")
  set(missing "")
  foreach(tool ${arg_TOOLS})
    if(NOT ${tool})
      get_property(program GLOBAL PROPERTY ${tool}_PROGRAM)
      list(APPEND missing ${program})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " names)
    message(STATUS "Test ${arg_NAME} will report itself skipped: needs ${names}, not installed")
    add_test(NAME ${arg_NAME} COMMAND sh -c "echo 'skipped: needs ${names}, not installed'; exit 77")
    set_tests_properties(${arg_NAME} PROPERTIES SKIP_RETURN_CODE 77)
  else()
    add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
  endif()
endfunction()
