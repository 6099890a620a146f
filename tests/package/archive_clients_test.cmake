# Writes the release archive, unpacks it into an empty folder and builds
# clients of the library from what the archive holds alone:
#   - the README's recipe (the shell block after the line naming this test in
#     its "Release archive" section), run as it stands: the quick-start
#     program through find_package with -DCMAKE_PREFIX_PATH and the archive's
#     toolchain file, then run under Wine and clicked through by DRIVER;
#   - a probe project that takes the package with the archive's toolchain
#     file and refuses it with the other architecture's;
#   - an object compiled by mingw-w64 (plain COFF, as cl.exe writes it),
#     linked by lld-link with /nodefaultlib against lib/vomex32.lib and the
#     system's import libraries, and run under Wine.
# The README shows the 32-bit archive; for the 64-bit one (ARCH win64) the
# recipe runs with the 64-bit archive's name and toolchain file, and the
# system's import libraries carry plain names.
# Variables: BUILD_DIR SOURCE_DIR WORK_DIR ARCHIVE_NAME RUN DRIVER CC LLD_LINK DLLTOOL MACHINE ARCH
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
require(BUILD_DIR SOURCE_DIR WORK_DIR ARCHIVE_NAME RUN DRIVER CC LLD_LINK DLLTOOL MACHINE ARCH)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/dist ${WORK_DIR}/app)
run(python3 ${SOURCE_DIR}/cmake/release.py ${BUILD_DIR} ${WORK_DIR}/dist)
run(${CMAKE_COMMAND} -E tar xf ${WORK_DIR}/dist/${ARCHIVE_NAME}.zip DIR ${WORK_DIR}/app)
set(unpacked ${WORK_DIR}/app/${ARCHIVE_NAME})

function(run_on_wine exe)
  string(REPLACE "/" "\\" exe "Z:${exe}")
  run(${RUN} ${ARGN} ${exe})
endfunction()

# The README's recipe, in a folder that holds nothing but the archive.
file(READ ${SOURCE_DIR}/README.md readme)
string(FIND "${readme}" "<!-- package.archive_clients runs this block -->" at)
if(at LESS 0)
  message(FATAL_ERROR "README.md: no block marked for package.archive_clients")
endif()
string(SUBSTRING "${readme}" ${at} -1 readme)
string(REGEX MATCH "```sh\n([^`]*)```" _ "${readme}")
if(NOT CMAKE_MATCH_1)
  message(FATAL_ERROR "README.md: the marked recipe is not a ```sh block")
endif()
set(recipe ${WORK_DIR}/recipe)
file(MAKE_DIRECTORY ${recipe})
set(steps "${CMAKE_MATCH_1}")
if(ARCH STREQUAL "win64")
  string(REPLACE "-win32" "-win64" steps "${steps}")
  string(REPLACE "mingw-i686.cmake" "mingw-x86_64.cmake" steps "${steps}")
endif()
file(WRITE ${recipe}/recipe.sh "set -eux\n${steps}")
file(COPY ${WORK_DIR}/dist/${ARCHIVE_NAME}.zip DESTINATION ${recipe})
run(sh ${recipe}/recipe.sh DIR ${recipe})
foreach(f quickstart.exe vomex32.dll)
  if(NOT EXISTS ${recipe}/app/build/${f})
    message(FATAL_ERROR "the README's recipe did not give app/build/${f}")
  endif()
endforeach()
run_on_wine(${recipe}/app/build/quickstart.exe ${DRIVER})

# The package picks itself by pointer size (CMAKE_SIZEOF_VOID_P): a project
# built with the archive's toolchain file takes it, one built with the other
# architecture's considers it and refuses it, so that with both archives on
# CMAKE_PREFIX_PATH each program finds its own.
set(probe ${WORK_DIR}/probe)
file(WRITE ${probe}/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.21)
project(probe LANGUAGES C)
find_package(vomex32 CONFIG)
file(WRITE ${CMAKE_BINARY_DIR}/answer.txt
     "${CMAKE_SIZEOF_VOID_P};${vomex32_FOUND};${vomex32_DIR};${vomex32_CONSIDERED_CONFIGS};${vomex32_CONSIDERED_VERSIONS}")
]=])
if(ARCH STREQUAL "win64")
  set(own_toolchain mingw-x86_64.cmake)
  set(other_toolchain mingw-i686.cmake)
  set(own_size 8)
  set(other_size 4)
else()
  set(own_toolchain mingw-i686.cmake)
  set(other_toolchain mingw-x86_64.cmake)
  set(own_size 4)
  set(other_size 8)
endif()
set(package ${unpacked}/lib/cmake/vomex32)
foreach(side own other)
  if(side STREQUAL "own")
    set(toolchain ${unpacked}/cmake/${own_toolchain})
  else()
    set(toolchain ${SOURCE_DIR}/cmake/${other_toolchain})
  endif()
  run(${CMAKE_COMMAND} -S ${probe} -B ${probe}/${side} --toolchain ${toolchain}
      -DCMAKE_PREFIX_PATH=${unpacked})
  file(READ ${probe}/${side}/answer.txt answer)
  list(GET answer 0 size)
  list(GET answer 1 found)
  list(GET answer 2 dir)
  list(SUBLIST answer 3 -1 considered)
  if(NOT size EQUAL ${${side}_size})
    message(FATAL_ERROR "probe with ${toolchain}: pointer size ${size}, not ${${side}_size}")
  endif()
  if(side STREQUAL "own" AND NOT (found AND dir STREQUAL package))
    message(FATAL_ERROR "a ${size}-byte program did not take the package of ${ARCHIVE_NAME}: ${answer}")
  endif()
  if(side STREQUAL "other" AND (found OR NOT considered MATCHES "${package}/vomex32Config.cmake"))
    message(FATAL_ERROR "a ${size}-byte program did not consider and refuse the package of ${ARCHIVE_NAME}: ${answer}")
  endif()
endforeach()

# lld-link with no default libraries: the system's import libraries are made
# here from the few functions the client calls, as an SDK would ship them.
set(lld ${WORK_DIR}/lld)
file(MAKE_DIRECTORY ${lld})
file(WRITE ${lld}/kernel32.def "LIBRARY kernel32.dll\nEXPORTS\nExitProcess@4\n")
file(WRITE ${lld}/user32.def
     "LIBRARY user32.dll\nEXPORTS\nCreateWindowExA@48\nDestroyWindow@4\nGetWindowLongA@8\nSendMessageA@16\n")
file(WRITE ${lld}/gdi32.def
     "LIBRARY gdi32.dll\nEXPORTS\nCreateBitmap@20\nCreateCompatibleDC@4\nDeleteDC@4\nDeleteObject@4\nGetPixel@12\nSelectObject@8\n")
foreach(system kernel32 user32 gdi32)
  if(ARCH STREQUAL "win64")
    file(READ ${lld}/${system}.def def)
    string(REGEX REPLACE "@[0-9]+" "" def "${def}")
    file(WRITE ${lld}/${system}.def "${def}")
  endif()
  run(${DLLTOOL} -m ${MACHINE} -k -d ${system}.def -l ${system}.lib DIR ${lld})
endforeach()
run(${CC} -c -O2 -ffreestanding -fno-asynchronous-unwind-tables -fno-stack-protector
    -I${unpacked}/include ${SOURCE_DIR}/tests/package/lld_client.c -o ${lld}/lld_client.obj)
run(${LLD_LINK} /nologo /subsystem:windows /entry:ClientStart /nodefaultlib
    lld_client.obj ${unpacked}/lib/vomex32.lib kernel32.lib user32.lib gdi32.lib /out:lld_client.exe
    DIR ${lld})
# Every function the client imports from vomex32.dll is one the DLL
# exports under that name: an import library that asks for other names
# links as well, but the program cannot start.
find_program(READOBJ NAMES llvm-readobj llvm-readobj-14 REQUIRED)
run(${READOBJ} --coff-exports ${unpacked}/bin/vomex32.dll)
string(REGEX MATCHALL "Name: [^\n]+" exports "${out}")
list(TRANSFORM exports REPLACE "^Name: " "")
run(${READOBJ} --coff-imports ${lld}/lld_client.exe)
string(REGEX MATCH "Name: vomex32\\.dll\n[^}]*" imports "${out}")
string(REGEX MATCHALL "Symbol: [^ \n]+" imports "${imports}")
list(TRANSFORM imports REPLACE "^Symbol: " "")
if(NOT imports)
  message(FATAL_ERROR "lld_client.exe imports nothing from vomex32.dll:\n${out}")
endif()
foreach(name ${imports})
  list(FIND exports ${name} at)
  if(at LESS 0)
    message(FATAL_ERROR "lld_client.exe imports ${name} from vomex32.dll, which exports ${exports}")
  endif()
endforeach()
file(COPY ${unpacked}/bin/vomex32.dll DESTINATION ${lld})
# The client's exit code 64 says that it ran through and every check held.
string(REPLACE "/" "\\" exe "Z:${lld}/lld_client.exe")
execute_process(COMMAND ${RUN} ${exe} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 64)
  message(FATAL_ERROR "lld_client.exe ended with ${rc}, not 64 (all checks held):\n${out}")
endif()
