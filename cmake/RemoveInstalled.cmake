# Removes the files listed in MANIFEST, then the folders listed in RECORD that are empty once
# they are gone, deepest first; then both lists, since nothing they name is left.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: this build has not been installed (no ${MANIFEST})")
endif()

file(STRINGS "${MANIFEST}" files)
foreach(file ${files})
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  else()
    message(STATUS "Already gone: ${file}")
  endif()
endforeach()

set(folders "")
if(EXISTS "${RECORD}")
  file(STRINGS "${RECORD}" folders)
endif()
# A folder sorts before everything inside it, so the reverse order empties children first.
list(SORT folders)
list(REVERSE folders)
foreach(folder ${folders})
  if(IS_DIRECTORY "${folder}")
    # rmdir removes a folder only while it is empty, with no window for a file to slip in.
    execute_process(COMMAND rmdir -- "${folder}" RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0)
      message(STATUS "Removing ${folder}")
    else()
      message(STATUS "Keeping ${folder}: it holds files the install did not write")
    endif()
  endif()
endforeach()

file(REMOVE "${MANIFEST}" "${RECORD}")
