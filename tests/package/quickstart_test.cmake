# Installs the library from the build into a folder of its own, configures
# and builds examples/quickstart out of the source tree against that copy
# (find_package), and runs it under Wine through quickstart_driver.exe.
# Variables: BUILD_DIR SOURCE_DIR WORK_DIR TOOLCHAIN RUN DRIVER
foreach(v BUILD_DIR SOURCE_DIR WORK_DIR TOOLCHAIN RUN DRIVER)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " cmd "${ARGN}")
    message(FATAL_ERROR "failed (${rc}): ${cmd}\n${out}")
  endif()
  message("${out}")
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
set(build ${WORK_DIR}/build)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/quickstart -B ${build}
    --toolchain ${TOOLCHAIN} -DCMAKE_BUILD_TYPE=Release
    -Dvomex32_DIR=${prefix}/lib/cmake/vomex32)
run(${CMAKE_COMMAND} --build ${build})

foreach(f quickstart.exe vomex32.dll)
  if(NOT EXISTS ${build}/${f})
    message(FATAL_ERROR "the quick-start build did not produce ${f}")
  endif()
endforeach()

string(REPLACE "/" "\\" exe "Z:${build}/quickstart.exe")
run(${RUN} ${DRIVER} ${exe})
