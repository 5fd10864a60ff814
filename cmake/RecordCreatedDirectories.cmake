# Runs first in an install: adds to the record each folder on the way to every destination
# that does not exist yet, so that uninstalling can remove what the install made and
# nothing that was there before. The record only grows until an uninstall clears it, so
# installing twice still remembers the folders the first install made.
set(created "")
if(EXISTS "${velmora_install_record}")
  file(STRINGS "${velmora_install_record}" created)
endif()

foreach(destination ${velmora_destinations})
  cmake_path(ABSOLUTE_PATH destination BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
             OUTPUT_VARIABLE folder)
  set(folder "$ENV{DESTDIR}${folder}")
  # Up from the destination to the first folder that exists: the install makes all of these.
  while(NOT EXISTS "${folder}")
    list(APPEND created "${folder}")
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
endforeach()

list(REMOVE_DUPLICATES created)
list(JOIN created "\n" lines)
if(lines)
  string(APPEND lines "\n")
endif()
file(WRITE "${velmora_install_record}" "${lines}")
