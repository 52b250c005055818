# Third-party targets for the browser build, under the names the desktop build uses, from the
# prefix scripts/web-deps fills (DAUB_WEB_PREFIX). fmt, nlohmann-json and CLI11 are header-only
# there. The compat folder comes first on the include path: it stands in for what the web
# toolchain's C++ library lacks.
set(DAUB_WEB_PREFIX "" CACHE PATH "Libraries built by scripts/web-deps")
if(NOT DAUB_WEB_PREFIX OR NOT EXISTS "${DAUB_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "DAUB_WEB_PREFIX must name a prefix built by scripts/web-deps (use `make web`)")
endif()

set(prefix "${DAUB_WEB_PREFIX}")
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE "${prefix}/include" "${prefix}/include/SDL2")
# Order matters for static libraries: users before what they use.
target_link_libraries(PkgConfig::SDL2 INTERFACE
  "${prefix}/lib/libSDL2_ttf.a" "${prefix}/lib/libSDL2_mixer.a" "${prefix}/lib/libSDL2_image.a"
  "${prefix}/lib/libfreetype.a" "${prefix}/lib/libSDL2.a")

add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt INTERFACE "${prefix}/include")
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${prefix}/include")
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE "${prefix}/include")

# Exceptions as WebAssembly's own: smaller and faster than the JavaScript emulation.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/compat")

# Desktop sources the page cannot use: the run-time loading of SDL2_mixer (bound statically
# here, web/WebMixerLibrary.cpp).
set(DAUB_DESKTOP_ONLY_SOURCES "/sdl/audio/MixerLibrary\\.cpp$")
