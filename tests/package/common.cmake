# What the package tests, run as cmake -P scripts, share.

# require(<variable>...): stops when one of them is not set.
macro(require)
  foreach(v ${ARGN})
    if(NOT DEFINED ${v})
      message(FATAL_ERROR "${v} not set")
    endif()
  endforeach()
endmacro()

# run(<command>... [DIR <folder>] [QUIET]): runs the command, in DIR when
# given, and stops with its output when it fails. Its output is printed
# unless QUIET, and left in `out` for the caller.
function(run)
  cmake_parse_arguments(R "QUIET" "DIR" "" ${ARGN})
  set(dir)
  if(R_DIR)
    set(dir WORKING_DIRECTORY ${R_DIR})
  endif()
  execute_process(COMMAND ${R_UNPARSED_ARGUMENTS} ${dir}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " cmd "${R_UNPARSED_ARGUMENTS}")
    message(FATAL_ERROR "failed (${rc}): ${cmd}\n${out}")
  endif()
  if(NOT R_QUIET)
    message("${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()
