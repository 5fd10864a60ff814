# Where an install puts each kind of file, relative to the prefix: the install rules and the
# record of the folders an install creates both read this one list. The first install rule
# checks that the prefix can hold an install that works and can be removed.
include(GNUInstallDirs)

set(VELMORA_BIN_DESTINATION ${CMAKE_INSTALL_BINDIR})
set(VELMORA_APPLICATIONS_DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set(VELMORA_METAINFO_DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(VELMORA_ICON_DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(VELMORA_MAN1_DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(VELMORA_INSTALL_DESTINATIONS ${VELMORA_BIN_DESTINATION} ${VELMORA_APPLICATIONS_DESTINATION}
  ${VELMORA_METAINFO_DESTINATION} ${VELMORA_ICON_DESTINATION} ${VELMORA_MAN1_DESTINATION})

install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckInstallPrefix.cmake)
