# Makes (or replaces) the symbolic link <link> pointing at <target>, a path relative to the link's folder, so the
# installed tree can be moved as a whole. The link is added to the install manifest like any installed file.
function(suite_link_program target link)
  get_filename_component(folder "${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(REMOVE "${link}")
  message(STATUS "Installing: ${link} -> ${target}")
  file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
  set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${link}" PARENT_SCOPE)
endfunction()
