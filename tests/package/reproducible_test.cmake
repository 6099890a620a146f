# Two clean builds of the same sources in two folders of different names
# must give the same release archive, byte for byte. Only what is installed
# is built (VOMEX_TESTS OFF).
# Variables: SOURCE_DIR WORK_DIR TOOLCHAIN ARCHIVE_NAME JOBS
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
require(SOURCE_DIR WORK_DIR TOOLCHAIN ARCHIVE_NAME JOBS)

file(REMOVE_RECURSE ${WORK_DIR})
set(builds ${WORK_DIR}/first ${WORK_DIR}/second-build)
foreach(build ${builds})
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} --toolchain ${TOOLCHAIN}
      -DCMAKE_BUILD_TYPE=Release -DVOMEX_TESTS=OFF QUIET)
endforeach()
# One after the other, so that anything taken from the clock differs.
foreach(build ${builds})
  run(${CMAKE_COMMAND} --build ${build} -j ${JOBS} QUIET)
endforeach()
list(GET builds 0 first)
list(GET builds 1 second)
foreach(build ${builds})
  run(python3 ${SOURCE_DIR}/cmake/release.py ${build} ${build}/dist QUIET)
endforeach()
file(SHA256 ${first}/dist/${ARCHIVE_NAME}.zip one)
file(SHA256 ${second}/dist/${ARCHIVE_NAME}.zip two)
if(NOT one STREQUAL two)
  # Name the files that differ.
  foreach(build ${builds})
    file(MAKE_DIRECTORY ${build}/unpacked)
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${build}/dist/${ARCHIVE_NAME}.zip
                    WORKING_DIRECTORY ${build}/unpacked)
  endforeach()
  file(GLOB_RECURSE files RELATIVE ${first}/unpacked ${first}/unpacked/*)
  set(differ)
  foreach(f ${files})
    file(SHA256 ${first}/unpacked/${f} a)
    file(SHA256 ${second}/unpacked/${f} b)
    if(NOT a STREQUAL b)
      list(APPEND differ ${f})
    endif()
  endforeach()
  message(FATAL_ERROR "two builds gave different archives; files that differ: ${differ}")
endif()
message("both builds: ${ARCHIVE_NAME}.zip, SHA-256 ${one}")
