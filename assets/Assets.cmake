# The build's generated assets, written next to the executable in <build>/assets:
# the sprite pack, the sound effects and music (daub_assetgen), the caller's voices and the
# taunts (espeak-ng and sox; skipped with a message when they are missing).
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
add_custom_target(daub_asset_files ALL
  DEPENDS ${DAUB_ASSET_DIR}/sprites.pack ${DAUB_ASSET_DIR}/voices.stamp)
