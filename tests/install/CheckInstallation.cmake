# Installs BUILD_DIR into a fresh PREFIX, then checks that the executable, desktop entry,
# metainfo and app icon are where the desktop looks, agree with one another, and pass the
# freedesktop validators. Warnings count as failures, as they do in the build.
set(app_id app.velmora.Velmora)
set(desktop_file ${PREFIX}/share/applications/${app_id}.desktop)
set(metainfo ${PREFIX}/share/metainfo/${app_id}.metainfo.xml)
set(icon ${PREFIX}/share/icons/hicolor/scalable/apps/${app_id}.svg)
set(executable ${PREFIX}/bin/velmora)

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

file(REMOVE_RECURSE ${PREFIX})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

foreach(installed ${executable} ${desktop_file} ${metainfo} ${icon})
  if(NOT EXISTS ${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()

# The entry launches the installed executable and shows the installed icon.
file(STRINGS ${desktop_file} exec REGEX "^Exec=")
file(STRINGS ${desktop_file} icon_key REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=velmora" OR NOT icon_key STREQUAL "Icon=${app_id}")
  message(FATAL_ERROR "the desktop entry names ${exec} and ${icon_key}")
endif()
file(READ ${icon} svg)
if(NOT svg MATCHES "<svg")
  message(FATAL_ERROR "the app icon is not an SVG image")
endif()

run(${DESKTOP_FILE_VALIDATE} ${desktop_file})
if(NOT output STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate warned")
endif()
# Never the network: screenshots and links are not fetched.
run(${APPSTREAMCLI} validate --no-net ${metainfo})
# The installed tree as a whole: the metainfo's launchable must find its desktop entry.
run(${APPSTREAMCLI} validate-tree --no-net ${PREFIX})
