# `make help` lists every target the Makefile offers (its .PHONY list), so that a newcomer finds
# them all there.
#   cmake -DDAUB_SOURCE_DIR=... -P MakeHelpTest.cmake
cmake_minimum_required(VERSION 3.25)
find_program(MAKE make REQUIRED)
file(READ "${DAUB_SOURCE_DIR}/Makefile" makefile)
string(REPLACE "\\\n" " " makefile "${makefile}")  # continued lines as one
string(REGEX MATCH "\\.PHONY:[^\n]*" phony "${makefile}")
string(REGEX REPLACE "^\\.PHONY:" "" phony "${phony}")
separate_arguments(targets UNIX_COMMAND "${phony}")
# A step of other targets, not one to run.
list(REMOVE_ITEM targets sources-known)
list(LENGTH targets count)
if(count LESS 15)
  message(FATAL_ERROR "read only ${count} targets from the Makefile's .PHONY: ${targets}")
endif()

execute_process(COMMAND "${MAKE}" -s -C "${DAUB_SOURCE_DIR}" help OUTPUT_VARIABLE help RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "make help failed")
endif()
set(missing "")
foreach(t IN LISTS targets)
  if(NOT help MATCHES "(^|\n) *make ${t}( |\n)")
    list(APPEND missing ${t})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "make help does not list: ${missing}\n${help}")
endif()
message(STATUS "make help lists all ${count} targets")
