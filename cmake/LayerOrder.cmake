# Fails the build when a layer reaches the wrong way: a source of one layer folder that includes a
# header of a layer after it, or any layer but sdl/ that includes SDL. The order is the libraries'
# order in CMakeLists.txt (DAUB_LAYERS); static libraries would link the wrong way without a word,
# so the check reads the include lines instead. Run by the daub_layer_order target:
#   cmake -DDAUB_LAYERS="engine;os;..." -DDAUB_SOURCE_DIR=... -DSTAMP=... -P LayerOrder.cmake
set(rank 0)
foreach(layer IN LISTS DAUB_LAYERS)
  set(rank_${layer} ${rank})
  math(EXPR rank "${rank} + 1")
endforeach()

set(errors "")
foreach(layer IN LISTS DAUB_LAYERS)
  file(GLOB_RECURSE sources ${DAUB_SOURCE_DIR}/${layer}/*.cpp ${DAUB_SOURCE_DIR}/${layer}/*.h)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    file(RELATIVE_PATH shown ${DAUB_SOURCE_DIR} ${source})
    foreach(line IN LISTS includes)
      if(line MATCHES "\"([a-z]+)/[^\"]*\"")
        set(to ${CMAKE_MATCH_1})
        if(DEFINED rank_${to} AND rank_${to} GREATER rank_${layer})
          string(APPEND errors "  ${shown}: ${line}\n    (${to}/ comes after ${layer}/: pass the owner in, or put an interface in ${layer}/ or before)\n")
        endif()
      elseif(line MATCHES "<SDL" AND NOT layer STREQUAL "sdl")
        string(APPEND errors "  ${shown}: ${line}\n    (only sdl/ includes SDL)\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(errors)
  message(FATAL_ERROR "Each layer may include only the layers before it (${DAUB_LAYERS}):\n${errors}")
endif()
file(TOUCH ${STAMP})
