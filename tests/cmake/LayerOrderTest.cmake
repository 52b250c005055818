# The include check (cmake/LayerOrder.cmake) on a scratch tree of four layers: b and c use a,
# web uses b. Each case writes one source with one include line and says whether the check
# must pass; a wrong-way include fails in every form, and a layer may not include one it does
# not depend on even when that layer comes earlier.
#   cmake -DDAUB_SOURCE_DIR=... -DWORK=... -P LayerOrderTest.cmake
cmake_minimum_required(VERSION 3.25)

set(layers a b c web)
set(deps "a=" "b=a" "c=a" "web=b")
# source | include line | pass or fail
set(cases
    "b/B.cpp|#include \"a/A.h\"|pass"
    "b/B.cpp|#include <a/A.h>|pass"
    "b/B.cpp|#include \"Beside.h\"|pass"
    "b/B.cpp|#include <vector>|pass"
    "web/W.cpp|#include <SDL2/SDL.h>|pass"
    "web/W.cpp|#include \"../b/B.h\"|pass"
    "a/A.cpp|#include \"b/B.h\"|fail"
    "a/A.cpp|#include <b/B.h>|fail"
    "a/deep/A.cpp|#include \"../../b/B.h\"|fail"
    "a/A.cpp|  #  include \"b/B.h\"|fail"
    "c/C.cpp|#include \"b/B.h\"|fail"
    "b/B.cpp|#include \"web/W.h\"|fail"
    "a/A.cpp|#include <SDL2/SDL.h>|fail"
    "a/A.cpp|#include \"SDL.h\"|fail")

set(failures "")
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 source)
  list(GET fields 1 line)
  list(GET fields 2 want)
  math(EXPR index "${index} + 1")
  set(tree ${WORK}/layer_order_${index})
  file(REMOVE_RECURSE ${tree})
  foreach(header a/A.h b/B.h b/Beside.h c/C.h web/W.h)
    file(WRITE ${tree}/${header} "#pragma once\n")
  endforeach()
  file(WRITE ${tree}/${source} "${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} "-DDAUB_LAYERS=${layers}" "-DDAUB_LAYER_DEPS=${deps}"
                          -DDAUB_SOURCE_DIR=${tree} -DSTAMP=${tree}/stamp
                          -P ${DAUB_SOURCE_DIR}/cmake/LayerOrder.cmake
                  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(failed)
    set(got fail)
  else()
    set(got pass)
  endif()
  if(NOT got STREQUAL want)
    string(APPEND failures "  ${source}: '${line}' should ${want} the check, it did ${got}:\n${err}\n")
  elseif(got STREQUAL "fail" AND NOT err MATCHES "${source}")
    string(APPEND failures "  ${source}: '${line}' failed without naming the source:\n${err}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "The include check got these wrong:\n${failures}")
endif()
message(STATUS "include check: ${index} cases right")
