# Fetches Ruffle's self-hosted web player from the npm registry with npm and copies its files into OUT.
#   cmake -DVERSION=<version> -DWORK=<scratch folder> -DOUT=<destination> -P fetch-ruffle.cmake
find_program(NPM npm)
if(NOT NPM)
  message(FATAL_ERROR "npm is needed to fetch Ruffle, the Flash movie player of Pimbra")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(tarball ${WORK}/ruffle-rs-ruffle-${VERSION}.tgz)
foreach(attempt 1 2 3)
  execute_process(
    COMMAND ${NPM} pack --silent --pack-destination ${WORK} @ruffle-rs/ruffle@${VERSION}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE result OUTPUT_QUIET)
  if(result EQUAL 0 AND EXISTS ${tarball})
    break()
  endif()
endforeach()
if(NOT EXISTS ${tarball})
  message(FATAL_ERROR "npm could not fetch @ruffle-rs/ruffle@${VERSION}")
endif()
file(ARCHIVE_EXTRACT INPUT ${tarball} DESTINATION ${WORK})
file(MAKE_DIRECTORY ${OUT})
file(GLOB player_files ${WORK}/package/*.js ${WORK}/package/*.wasm ${WORK}/package/LICENSE_*)
file(COPY ${player_files} DESTINATION ${OUT})
