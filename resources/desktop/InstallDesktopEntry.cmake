# Writes the desktop entry with Exec set to the installed executable's full path, then installs
# it as any other file, so it is listed in the install manifest and honours DESTDIR.
foreach(kind bin applications)
  cmake_path(ABSOLUTE_PATH velmora_${kind}_destination BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
             NORMALIZE OUTPUT_VARIABLE ${kind}dir)
endforeach()
set(executable "${bindir}/velmora")

# The desktop entry format's Exec quoting: a path with a reserved character goes in double
# quotes, inside which " ` and $ take a backslash; then the value is a string, so each
# backslash is doubled once more. The prefix check has refused backslashes, percent signs and
# line breaks.
set(exec "${executable}")
if(exec MATCHES "[] \"'><~|&$*?#()`[]")
  string(REGEX REPLACE "([\"`$])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")

configure_file("${velmora_entry_template}" "${velmora_entry}" @ONLY)
file(INSTALL DESTINATION "${applicationsdir}" TYPE FILE FILES "${velmora_entry}")
# Not left in the build tree: after `sudo cmake --install` it would be root's, and a later
# install by the user could not write it.
file(REMOVE "${velmora_entry}")
