# Installing the suite: each program goes to <prefix>/lib/quenby-suite/<folder>/, and everything else its folder of
# the build tree holds (its data) to <prefix>/share/quenby-suite/<folder>/. Beside the program, the relative link
# "data" leads to that data folder, where the program looks for its data files (after the user's own folder);
# <prefix>/bin/<program> is a relative link to the program. Qt takes the program's folder from /proc/self/exe, so
# starting it through the link finds "data" beside the real file, and the installed tree can be moved as a whole.
include(GNUInstallDirs)

set(SUITE_NAME quenby-suite)
set(SUITE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/${SUITE_NAME})
set(SUITE_PROGRAM_DIR lib/${SUITE_NAME})

# Installs the program built with suite_program() and links it in with its data folder.
function(suite_install_program target)
  get_target_property(folder ${target} SUITE_FOLDER)
  set(program_dir ${SUITE_PROGRAM_DIR}/${folder})
  set(data_dir ${SUITE_DATA_DIR}/${folder})
  install(TARGETS ${target} RUNTIME DESTINATION ${program_dir})
  file(RELATIVE_PATH data_link /${program_dir} /${data_dir})
  file(RELATIVE_PATH program_link /${CMAKE_INSTALL_BINDIR} /${program_dir}/${target})
  install(CODE "include(${CMAKE_SOURCE_DIR}/packaging/LinkProgram.cmake)
suite_link_program(\"${data_link}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${program_dir}/data\")
suite_link_program(\"${program_link}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${target}\")")
endfunction()

# Installs the data of a program folder once, whichever programs share it (vorda and its lesson editor): whatever
# the content targets made there. The programs and their helpers come from install(TARGETS), and the license texts
# of what we ship from others are part of the package's copyright file.
function(suite_install_data folder programs)
  list(JOIN programs "|" names)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/${folder}/ DESTINATION ${SUITE_DATA_DIR}/${folder}
          FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
          DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                WORLD_EXECUTE
          REGEX "/${folder}/(${names})$" EXCLUDE
          REGEX "\\.so$" EXCLUDE
          REGEX "/LICENSE_[^/]*$" EXCLUDE)
endfunction()

get_property(suite_programs GLOBAL PROPERTY SUITE_PROGRAMS)
set(suite_folders)
foreach(program IN LISTS suite_programs)
  suite_install_program(${program})
  get_target_property(folder ${program} SUITE_FOLDER)
  list(APPEND suite_folders ${folder})
  list(APPEND programs_of_${folder} ${program})
endforeach()
# Helpers go beside their programs, where the programs look for them.
get_property(suite_helpers GLOBAL PROPERTY SUITE_HELPERS)
foreach(helper IN LISTS suite_helpers)
  get_target_property(folder ${helper} SUITE_FOLDER)
  install(TARGETS ${helper} RUNTIME DESTINATION ${SUITE_PROGRAM_DIR}/${folder})
  list(APPEND programs_of_${folder} ${helper})
endforeach()
list(REMOVE_DUPLICATES suite_folders)
foreach(folder IN LISTS suite_folders)
  suite_install_data(${folder} "${programs_of_${folder}}")
endforeach()
# Pimbra's Flash player is a part of the program, loaded from the program's own folder with the first Flash movie.
install(TARGETS pimbra_flash LIBRARY DESTINATION ${SUITE_PROGRAM_DIR}/pimbra)

add_subdirectory(${CMAKE_SOURCE_DIR}/packaging ${CMAKE_BINARY_DIR}/packaging)
