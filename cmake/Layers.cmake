# Each library of the app sees its own folder and the folders of the libraries below it, and no
# other: its public include directory holds links to just those, so that an include of a layer
# above it does not compile. Libraries above link those below, and see them through them.
get_filename_component(velmora_source_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

function(velmora_layer target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    file(CREATE_LINK ${velmora_source_root}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
