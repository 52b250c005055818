#include "assets/AssetFolder.h"

#include <cstdlib>
#include <string>

#include "os/SelfPath.h"

namespace daub {

std::filesystem::path AssetFolder::Find(const std::filesystem::path& chosen) {
  if (!chosen.empty()) return chosen;
  if (const char* env = std::getenv("DAUB_ASSETS"); env != nullptr && env[0] != '\0') return env;
  const auto exe = SelfPath();
  if (exe.empty()) return "assets";
  std::error_code ec;
  // Beside the program, or one up for the test and benchmark programs in their sub-folders.
  for (const auto& folder : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"}) {
    if (std::filesystem::exists(folder / "sprites.pack", ec)) return folder;
  }
  return exe.parent_path() / "assets";
}

std::filesystem::path AssetFolder::ClipFile(const std::filesystem::path& folder, std::string_view clip,
                                            std::string_view extension) {
  // Clip ids are our own names; anything that could step outside the folder is refused.
  if (clip.empty() || clip.front() == '/' || clip.find("..") != std::string_view::npos ||
      clip.find('\\') != std::string_view::npos) {
    return {};
  }
  return folder / (std::string(clip) + std::string(extension));
}

}  // namespace daub
