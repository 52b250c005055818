# daub_build_id_library(NAME): a static library of one source, written at every build by
# WriteBuildId.cmake, that defines os/BuildId.h for this project's version and the commit of
# CMAKE_SOURCE_DIR. The id is read at build time, not when CMake configures, so it follows a
# checkout without a reconfigure, and nothing but this source depends on it.
set(DAUB_BUILD_ID_DIR "${CMAKE_CURRENT_LIST_DIR}")
function(daub_build_id_library name)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${name}/BuildId.cpp")
  # A target, not a command with outputs, so that it runs at every build; BYPRODUCTS lets Ninja see
  # that the file was left alone and skip the compile.
  add_custom_target(${name}_source
                    COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${CMAKE_SOURCE_DIR}" "-DVERSION=${PROJECT_VERSION}"
                            "-DOUT=${out}" -P "${DAUB_BUILD_ID_DIR}/WriteBuildId.cmake"
                    BYPRODUCTS "${out}" VERBATIM)
  add_library(${name} STATIC "${out}")
  add_dependencies(${name} ${name}_source)
  target_include_directories(${name} PRIVATE "${DAUB_BUILD_ID_DIR}/..")
endfunction()
