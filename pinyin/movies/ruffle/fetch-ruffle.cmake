# Fetches Ruffle's self-hosted web player from the npm registry with npm and copies its files into OUT.
#   cmake -DVERSION=<version> -DWORK=<scratch folder> -DOUT=<destination> -P fetch-ruffle.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(tarball ${WORK}/ruffle-rs-ruffle-${VERSION}.tgz)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DPACKAGE=@ruffle-rs/ruffle -DVERSION=${VERSION} -DOUT=${tarball}
          -P ${CMAKE_CURRENT_LIST_DIR}/../../../cmake/npm-pack.cmake
  COMMAND_ERROR_IS_FATAL ANY)
file(ARCHIVE_EXTRACT INPUT ${tarball} DESTINATION ${WORK})
file(MAKE_DIRECTORY ${OUT})
file(GLOB player_files ${WORK}/package/*.js ${WORK}/package/*.wasm ${WORK}/package/LICENSE_*)
file(COPY ${player_files} DESTINATION ${OUT})
