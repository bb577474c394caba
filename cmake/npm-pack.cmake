# Fetches one package from the npm registry as its tarball, trying three times.
#   cmake -DPACKAGE=<name> -DVERSION=<version> -DOUT=<tarball to write> -P npm-pack.cmake
find_program(NPM npm)
if(NOT NPM)
  message(FATAL_ERROR "npm is needed to fetch ${PACKAGE} from the npm registry")
endif()
get_filename_component(out_dir ${OUT} DIRECTORY)
set(work ${OUT}.download)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work} ${out_dir})
foreach(attempt 1 2 3)
  execute_process(
    COMMAND ${NPM} pack --silent --pack-destination ${work} ${PACKAGE}@${VERSION}
    WORKING_DIRECTORY ${work}
    RESULT_VARIABLE result OUTPUT_QUIET)
  file(GLOB tarballs ${work}/*.tgz)
  if(result EQUAL 0 AND tarballs)
    break()
  endif()
endforeach()
if(NOT tarballs)
  message(FATAL_ERROR "npm could not fetch ${PACKAGE}@${VERSION}")
endif()
list(GET tarballs 0 tarball)
file(RENAME ${tarball} ${OUT})
file(REMOVE_RECURSE ${work})
