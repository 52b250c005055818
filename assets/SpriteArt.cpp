/*
 * Maps a sprite id to the class that paints it and returns the pixels. Draw picks the painter from
 * the text before the first slash, Make unpacks its result into a byte vector and a size, and Ids
 * lists the known names. A new sprite needs both a painter that accepts its id and an entry in
 * Ids.
 */
#include "assets/SpriteArt.h"

#include <fmt/format.h>

#include "assets/BallArt.h"
#include "assets/BoardArt.h"
#include "assets/BoosterArt.h"
#include "assets/EffectArt.h"
#include "assets/MascotArt.h"
#include "assets/SeabedArt.h"
#include "assets/ThemeArt.h"
#include "assets/TutorialArt.h"
#include "assets/UiArt.h"

namespace daub {

std::optional<ArtImage> SpriteArt::Draw(std::string_view id) {
  // Without a slash, find returns npos and the whole id becomes the group.
  const auto group = id.substr(0, id.find('/'));
  if (group == "ball") return BallArt::Make(id);
  if (group == "board" || group == "grid") return BoardArt::Make(id);
  if (group == "booster") return BoosterArt::Make(id);
  if (group == "fx") return EffectArt::Make(id);
  if (group == "tutorial") return TutorialArt::Make(id);
  if (group == "menu") return SeabedArt::Make(id);
  if (group == "theme") {
    // Two painters share this group, so the second is asked only when the first returns nothing.
    if (auto art = ThemeArt::Make(id)) return art;
    return MascotArt::Make(id);
  }
  // Takes the remaining groups, such as ui, icon, bingo and audio, and also unknown ones.
  return UiArt::Make(id);
}

std::vector<std::uint8_t> SpriteArt::Make(const std::string& id, int& w, int& h) {
  auto art = Draw(id);
  // Failure shows as a zero size and no bytes.
  if (!art) {
    w = 0;
    h = 0;
    return {};
  }
  w = art->width;
  h = art->height;
  return std::move(art->rgba);
}

const std::vector<std::string>& SpriteArt::Ids() {
  // Built once, on the first call, so the returned reference stays valid.
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> v{
        "ui/panel",      "ui/button",       "ui/rounded",     "ui/circle",  "ui/ring",     "ui/bar",
        "ball/B",        "ball/I",          "ball/N",         "ball/G",     "ball/O",      "board/frame",
        "board/cell",    "board/daub",      "board/pattern",  "grid/open",  "grid/called", "bingo/plain",
        "bingo/lit",     "booster/0",       "booster/1",      "booster/2",  "booster/3",   "booster/slot",
        "icon/settings", "icon/grid",       "icon/close",     "haptic/off", "haptic/on",   "audio/off",
        "audio/on",      "audio/music/off", "audio/music/on", "fx/star",    "fx/confetti"};
    for (int k = 0; k < ThemeArt::kThemeCount; ++k) {
      for (const char* part : {"background", "intro", "mascot"})
        v.push_back(fmt::format("theme/{}/{}", k, part));
    }
    for (int n = 0; n < TutorialArt::kPageCount; ++n) v.push_back(fmt::format("tutorial/{}", n));
    v.emplace_back("menu/seabed");
    return v;
  }();
  return ids;
}

}  // namespace daub
