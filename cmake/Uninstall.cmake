# `cmake --install` lists the files it wrote in install_manifest.txt; the first install rule
# adds the folders it is about to create to install_directories.txt. The `uninstall` target
# removes exactly those files, then those folders that are empty, so whatever else lives under
# the prefix stays, and a second uninstall finds nothing to do.
set(VELMORA_INSTALL_RECORD ${CMAKE_BINARY_DIR}/install_directories.txt)

install(CODE "set(velmora_destinations \"${VELMORA_INSTALL_DESTINATIONS}\")
set(velmora_install_record \"${VELMORA_INSTALL_RECORD}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/RecordCreatedDirectories.cmake)

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
    -DRECORD=${VELMORA_INSTALL_RECORD} -P ${CMAKE_CURRENT_LIST_DIR}/RemoveInstalled.cmake
  COMMENT "Removing what the last install wrote"
  VERBATIM)
