# The build's generated assets, written next to the executable in <build>/assets:
# the sprite pack, the sound effects and music (daub_assetgen), the caller's voices and the
# taunts (espeak-ng and sox; skipped with a message when they are missing), and the page's app
# icons drawn from the ball art (daub_icongen).
add_executable(daub_assetgen ${CMAKE_SOURCE_DIR}/assets/tools/AssetGen.cpp)
target_link_libraries(daub_assetgen PRIVATE daub_assets)

set(DAUB_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
add_custom_command(
  OUTPUT ${DAUB_ASSET_DIR}/sprites.pack ${DAUB_ASSET_DIR}/sfx/0.wav ${DAUB_ASSET_DIR}/music/0.wav
  COMMAND daub_assetgen --out ${DAUB_ASSET_DIR}
  DEPENDS daub_assetgen
  COMMENT "Drawing sprites and synthesizing sounds"
  VERBATIM)
add_custom_command(
  OUTPUT ${DAUB_ASSET_DIR}/voices.stamp
  COMMAND bash ${CMAKE_SOURCE_DIR}/assets/tools/make_voices.sh ${DAUB_ASSET_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/tools/make_voices.sh
  COMMENT "Recording the caller's voices"
  VERBATIM)
find_package(ZLIB REQUIRED)
add_executable(daub_icongen ${CMAKE_SOURCE_DIR}/assets/tools/IconGen.cpp)
target_link_libraries(daub_icongen PRIVATE daub_assets ZLIB::ZLIB)
set(DAUB_ICON_SIZES 192 512)
set(icons)
foreach(size IN LISTS DAUB_ICON_SIZES)
  list(APPEND icons ${DAUB_ASSET_DIR}/icons/icon-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${icons}
  COMMAND daub_icongen --out ${DAUB_ASSET_DIR}/icons ${DAUB_ICON_SIZES}
  DEPENDS daub_icongen
  COMMENT "Drawing the page's icons"
  VERBATIM)
add_custom_target(daub_asset_files ALL
  DEPENDS ${DAUB_ASSET_DIR}/sprites.pack ${DAUB_ASSET_DIR}/voices.stamp ${icons})
