// Where the build's generated assets live (sprite pack, sounds, voices): a folder named
// "assets" beside the executable, unless the command line or $DAUB_ASSETS says otherwise.
#pragma once

#include <filesystem>
#include <string_view>

namespace daub {

class AssetFolder {
 public:
  // `chosen` when given, else $DAUB_ASSETS when set, else "assets" beside the running program.
  static std::filesystem::path Find(const std::filesystem::path& chosen = {});
  // The file of an audio clip id ("sfx/3" -> <folder>/sfx/3.wav); empty for an id that is not
  // a plain relative name. The browser build ships its sounds as ".ogg".
  static std::filesystem::path ClipFile(const std::filesystem::path& folder, std::string_view clip,
                                        std::string_view extension = ".wav");
};

}  // namespace daub
