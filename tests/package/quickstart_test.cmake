# Installs the library from the build into a folder of its own, builds
# examples/quickstart out of the source tree against that copy in the two
# ways the README shows (CMake with find_package; windres and gcc with the
# import library), and runs each build under Wine through quickstart_driver.exe.
# Variables: BUILD_DIR SOURCE_DIR WORK_DIR TOOLCHAIN RUN DRIVER RC CC
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
require(BUILD_DIR SOURCE_DIR WORK_DIR TOOLCHAIN RUN DRIVER RC CC)

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
set(build ${WORK_DIR}/build)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/quickstart -B ${build}
    --toolchain ${TOOLCHAIN} -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${build})

set(plain ${WORK_DIR}/plain)
set(example ${SOURCE_DIR}/examples/quickstart)
file(MAKE_DIRECTORY ${plain})
run(${RC} -I${prefix}/include ${example}/quickstart.rc -O coff -o ${plain}/quickstart.res)
run(${CC} -mwindows -I${prefix}/include ${example}/quickstart.c ${plain}/quickstart.res
    ${prefix}/lib/libvomex32.dll.a -o ${plain}/quickstart.exe)
file(COPY ${prefix}/bin/vomex32.dll DESTINATION ${plain})

# The status-bar client: a RIDUVIDIDUVAD dialog with the automatic status bar
# and VOMEX buttons, built the plain way too.
set(status ${SOURCE_DIR}/tests/package)
run(${RC} -I${prefix}/include ${status}/statusclient.rc -O coff -o ${plain}/statusclient.res)
run(${CC} -mwindows -I${prefix}/include ${status}/statusclient.c ${plain}/statusclient.res
    ${prefix}/lib/libvomex32.dll.a -o ${plain}/statusclient.exe)

foreach(program ${build}/quickstart.exe ${plain}/quickstart.exe ${plain}/statusclient.exe)
  get_filename_component(dir ${program} DIRECTORY)
  foreach(f ${program} ${dir}/vomex32.dll)
    if(NOT EXISTS ${f})
      message(FATAL_ERROR "the client build in ${dir} did not produce ${f}")
    endif()
  endforeach()
  string(REPLACE "/" "\\" exe "Z:${program}")
  run(${RUN} ${DRIVER} ${exe})
endforeach()
