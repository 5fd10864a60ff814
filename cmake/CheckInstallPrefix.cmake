# Runs before anything is installed: refuses a prefix whose install would be broken or could not
# be uninstalled, so a refused install writes nothing.
#  ; splits CMake's lists, and with them the install manifest the uninstall reads;
#  \ is taken for a folder separator by CMake's install;
#  % starts a desktop entry's field code, and GLib looks for the executable with its escape
#    (%%) left in the name, so the desktop would hide the entry;
#  a line break or tab cannot stand in a desktop entry's Exec.
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
if(prefix MATCHES "[;\\%\n\r\t]")
  message(FATAL_ERROR "Cannot install under '${prefix}': a prefix holding ; \\ % or a line "
                      "break or tab gives an install that does not work or cannot be removed")
endif()
