# Installs BUILD_DIR into fresh prefixes under SCRATCH, checks that the executable, desktop
# entry, metainfo, app icon and manual page are where the desktop and man look, agree with one
# another and pass the freedesktop validators; then uninstalls and checks that exactly what the
# install wrote is gone. Warnings count as failures, as they do in the build.
set(app_id app.velmora.Velmora)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  list(JOIN ARGN " " command)
  message("$ ${command}\n${output}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed with status ${status}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

# Every file and folder under `root`, relative to it, sorted.
function(tree root out)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")
  list(SORT entries)
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

function(check_installed prefix exec_line)
  set(desktop_file ${prefix}/share/applications/${app_id}.desktop)
  set(metainfo ${prefix}/share/metainfo/${app_id}.metainfo.xml)
  set(icon ${prefix}/share/icons/hicolor/scalable/apps/${app_id}.svg)
  set(man_page ${prefix}/share/man/man1/velmora.1)
  set(executable ${prefix}/bin/velmora)
  foreach(installed ${executable} ${desktop_file} ${metainfo} ${icon} ${man_page})
    if(NOT EXISTS ${installed})
      message(FATAL_ERROR "not installed: ${installed}")
    endif()
  endforeach()

  # The entry launches the installed executable by its full path, whatever PATH holds, and
  # shows the installed icon.
  file(STRINGS ${desktop_file} exec REGEX "^Exec=")
  file(STRINGS ${desktop_file} icon_key REGEX "^Icon=")
  if(NOT exec STREQUAL exec_line OR NOT icon_key STREQUAL "Icon=${app_id}")
    message(FATAL_ERROR "the desktop entry names ${exec} and ${icon_key}, not ${exec_line}")
  endif()
  execute_process(COMMAND test -x ${executable} RESULT_VARIABLE not_executable)
  if(not_executable)
    message(FATAL_ERROR "${executable}, named by the entry, cannot be run")
  endif()
  file(READ ${icon} svg)
  if(NOT svg MATCHES "<svg")
    message(FATAL_ERROR "the app icon is not an SVG image")
  endif()

  # The release the manual page and the metainfo describe is the one being built.
  file(STRINGS ${man_page} title REGEX "^\\.TH ")
  file(READ ${metainfo} metadata)
  string(REGEX MATCH "<release version=\"([^\"]*)\"" release "${metadata}")
  string(FIND "${title}" "\"Velmora ${VERSION}\"" title_names_version)
  if(title_names_version EQUAL -1 OR NOT release STREQUAL "<release version=\"${VERSION}\"")
    message(FATAL_ERROR "version ${VERSION} is not the one in '${title}' and '${release}'")
  endif()

  run(${DESKTOP_FILE_VALIDATE} ${desktop_file})
  if(NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate warned")
  endif()
  # Never the network: screenshots and links are not fetched. Pedantic, so that only the app
  # id's capital letters (the reverse-DNS id GApplication uses) are let pass.
  run(${APPSTREAMCLI} validate --pedantic --no-net ${metainfo})
  string(REGEX MATCHALL "\n[EWIP]: [^\n]*" issues "\n${output}")
  list(FILTER issues EXCLUDE REGEX "cid-contains-uppercase-letter")
  # The developer's <developer> element came with AppStream 1.0 (Debian 13), in place of
  # <developer_name>; AppStream 0.16 (Debian 12) notes it as a tag it does not know, and nothing
  # else.
  run(${APPSTREAMCLI} --version)
  string(REGEX MATCH "[0-9]+" appstream_major "${output}")
  if(appstream_major LESS 1)
    list(FILTER issues EXCLUDE REGEX "unknown-tag developer$")
  endif()
  if(issues)
    message(FATAL_ERROR "appstreamcli found: ${issues}")
  endif()
  # The installed tree as a whole: the metainfo's launchable must find its desktop entry.
  run(${APPSTREAMCLI} validate-tree --no-net ${prefix})
endfunction()

# name | what the prefix holds before the install | installs | the entry's Exec line. A prefix
# with a space needs Exec's quoting, and a dollar sign its escape within the quotes; a file of
# someone else's, in a folder the install also writes to, must survive the uninstall with its
# folder; installing twice must not make the uninstall forget the folders the first install made.
set(cases
  "plain|-|1|Exec=${SCRATCH}/plain/bin/velmora"
  "with space and $|share/applications/other.desktop|1|Exec=\"${SCRATCH}/with space and \\\\$/bin/velmora\""
  "twice|-|2|Exec=${SCRATCH}/twice/bin/velmora")

file(REMOVE_RECURSE ${SCRATCH})
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 foreign)
  list(GET fields 2 installs)
  list(GET fields 3 exec_line)
  set(prefix "${SCRATCH}/${name}")
  file(MAKE_DIRECTORY "${prefix}")
  if(NOT foreign STREQUAL "-")
    file(WRITE "${prefix}/${foreign}" "not Velmora's\n")
  endif()
  tree("${prefix}" before)

  foreach(round RANGE 1 ${installs})
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
  endforeach()
  check_installed("${prefix}" "${exec_line}")

  run(${CMAKE_COMMAND} --build ${BUILD_DIR} --target uninstall)
  tree("${prefix}" after)
  if(NOT after STREQUAL before)
    message(FATAL_ERROR "${name}: before the install the prefix held '${before}', "
                        "after the uninstall '${after}'")
  endif()
endforeach()

# Once uninstalled there is nothing left to remove, and the uninstall says so.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target uninstall
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0 OR NOT output MATCHES "Nothing to uninstall")
  message(FATAL_ERROR "a second uninstall reported success:\n${output}")
endif()

# A prefix whose entry GLib would not find, or whose files the uninstall could not name, is
# refused before anything is written.
foreach(name "percent%sign" "back\\slash")
  set(prefix "${SCRATCH}/${name}")
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status EQUAL 0 OR NOT output MATCHES "Cannot install under" OR EXISTS "${prefix}")
    message(FATAL_ERROR "the install under '${prefix}' was not refused cleanly:\n${output}")
  endif()
endforeach()
