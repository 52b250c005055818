# Fails the build when a layer reaches where it may not: a source of one layer folder that includes
# a header of a layer it does not depend on, or any layer but sdl/ and web/ that includes SDL. The
# layers' dependencies are the libraries' own (daub_layer's DEPS in CMakeLists.txt), followed
# through: a layer may include itself and every layer it reaches through them, and nothing else.
# Static libraries would link the wrong way without a word, so the check reads the include lines,
# in every form: "layer/...", <layer/...>, and paths relative to the source ("../layer/...", or a
# name that is found beside it). Run by the daub_layer_order target:
#   cmake -DDAUB_LAYERS="engine;os;..." "-DDAUB_LAYER_DEPS=os=engine;ui=engine;..."
#         -DDAUB_SOURCE_DIR=... -DSTAMP=... -P LayerOrder.cmake
# DAUB_LAYER_DEPS lists each layer's direct dependencies (commas between them); a layer left out
# depends on nothing.

cmake_minimum_required(VERSION 3.25)

foreach(entry IN LISTS DAUB_LAYER_DEPS)
  if(NOT entry MATCHES "^([a-z]+)=(.*)$")
    message(FATAL_ERROR "LayerOrder: bad dependency entry '${entry}' (want layer=dep,dep)")
  endif()
  string(REPLACE "," ";" deps_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

# What each layer may include: itself and everything its dependencies reach.
foreach(layer IN LISTS DAUB_LAYERS)
  set(reach ${layer})
  set(todo ${deps_${layer}})
  while(todo)
    list(POP_FRONT todo next)
    if(next IN_LIST reach)
      continue()
    endif()
    if(NOT next IN_LIST DAUB_LAYERS)
      message(FATAL_ERROR "LayerOrder: ${layer}/ depends on '${next}', which is not a layer")
    endif()
    list(APPEND reach ${next})
    list(APPEND todo ${deps_${next}})
  endwhile()
  set(reach_${layer} ${reach})
endforeach()

# The layer a header named by an include line of `source` belongs to, or "" (a system header, a
# library's, or a file outside the layers).
function(included_layer source line out)
  set(${out} "" PARENT_SCOPE)
  if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
    set(path ${CMAKE_MATCH_1})
    get_filename_component(dir ${source} DIRECTORY)
    # The compiler looks beside the source first, then from the top of the tree.
    if(path MATCHES "^\\.\\.?/" OR EXISTS ${dir}/${path})
      get_filename_component(resolved ${dir}/${path} ABSOLUTE)
      file(RELATIVE_PATH path ${DAUB_SOURCE_DIR} ${resolved})
    endif()
  elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
    set(path ${CMAKE_MATCH_1})
  else()
    return()  # an include through a macro names a library's header
  endif()
  if(path MATCHES "^([a-z]+)/" AND CMAKE_MATCH_1 IN_LIST DAUB_LAYERS)
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  endif()
endfunction()

set(errors "")
foreach(layer IN LISTS DAUB_LAYERS)
  file(GLOB_RECURSE sources ${DAUB_SOURCE_DIR}/${layer}/*.cpp ${DAUB_SOURCE_DIR}/${layer}/*.h)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    file(RELATIVE_PATH shown ${DAUB_SOURCE_DIR} ${source})
    foreach(line IN LISTS includes)
      if(line MATCHES "[\"<]SDL" AND NOT layer MATCHES "^(sdl|web)$")
        string(APPEND errors "  ${shown}: ${line}\n    (only sdl/ and web/ include SDL)\n")
        continue()
      endif()
      included_layer(${source} "${line}" to)
      if(to AND NOT to IN_LIST reach_${layer})
        string(REPLACE ";" ", " allowed "${reach_${layer}}")
        string(APPEND errors "  ${shown}: ${line}\n    (${layer}/ does not depend on ${to}/; it may include ${allowed}: "
                             "pass the owner in, or put an interface in a layer both reach)\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(errors)
  message(FATAL_ERROR "Each layer may include only itself and the layers it depends on:\n${errors}")
endif()
file(TOUCH ${STAMP})
