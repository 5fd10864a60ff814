# Warnings are set on our own targets only, so a packager's flags and other projects' headers
# are left alone. VELMORA_WERROR turns them into errors: on in the test command, off for users
# and packagers, whose compilers may warn where ours do not.
option(VELMORA_WERROR "Treat compiler warnings as errors" OFF)

function(velmora_warnings)
  foreach(target ${ARGN})
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion
      -Wno-sign-conversion $<$<BOOL:${VELMORA_WERROR}>:-Werror>)
  endforeach()
endfunction()
