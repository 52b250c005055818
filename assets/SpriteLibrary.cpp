/*
 * Answers a sprite request from the pack and, when the pack yields nothing, unknown id and failed
 * read alike, draws that id in code instead.
 */
#include "assets/SpriteLibrary.h"

#include "assets/SpriteArt.h"
#include "engine/Log.h"

namespace daub {

SpriteLibrary::SpriteLibrary(const std::filesystem::path& assetFolder) {
  if (assetFolder.empty()) return;
  if (!pack_.Open(assetFolder / "sprites.pack")) {
    Log::Info("Sprite pack not found or unreadable; drawing sprites at first use");
  }
}

std::optional<ArtImage> SpriteLibrary::Get(std::string_view id) {
  if (auto image = pack_.Load(id)) return image;
  return SpriteArt::Draw(id);
}

}  // namespace daub
