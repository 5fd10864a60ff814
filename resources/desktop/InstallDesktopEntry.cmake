# Writes the desktop entry with Exec set to the installed executable's full path, then installs
# it as any other file, so it is listed in the install manifest and honours DESTDIR.
foreach(kind bin applications)
  cmake_path(ABSOLUTE_PATH velmora_${kind}_destination BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
             NORMALIZE OUTPUT_VARIABLE ${kind}dir)
endforeach()
set(executable "${bindir}/velmora")

if(executable MATCHES "[\n\r\t]")
  message(FATAL_ERROR "A desktop entry cannot name an executable whose path holds a line break "
                      "or tab: ${executable}")
endif()

# The desktop entry format's Exec quoting: a path with a reserved character goes in double
# quotes, inside which " ` $ and \ take a backslash; then the value is a string, so each
# backslash is doubled once more; and a percent sign, which starts a field code, is doubled.
set(exec "${executable}")
if(exec MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")

configure_file("${velmora_entry_template}" "${velmora_entry}" @ONLY)
file(INSTALL DESTINATION "${applicationsdir}" TYPE FILE FILES "${velmora_entry}")
