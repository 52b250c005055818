// The game's named colours, for every screen it builds: the menu, the match, and the local
// platform's lobby, results and test ad. Near-equal entries are each screen's own shade of one
// hue; they stay apart so that no screen's look shifts.
#pragma once

#include "engine/Math.h"

namespace daub::palette {

// Paper and ink.
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kInk{0.13f, 0.11f, 0.25f, 1};       // the match's text on white
inline constexpr Color kNightInk{0.12f, 0.10f, 0.22f, 1};  // the menu's plain backdrop
// The menu wears the seaside theme: its texts are in the deep sea's blue, which reads on the
// bright water and sky.
inline constexpr Color kSeaInk{0.04f, 0.2f, 0.42f, 1};
inline constexpr Color kTextRim{0.16f, 0.06f, 0.22f, 0.9f};       // behind the match's floating texts
inline constexpr Color kTextBacking{0.10f, 0.06f, 0.20f, 0.78f};  // under them, over any chip
inline constexpr Color kDim{0, 0, 0, 0.6f};                       // the shade under a menu panel

// Panels and cards.
inline constexpr Color kMenuPanel{0.20f, 0.16f, 0.36f, 1};
inline constexpr Color kMatchPanel{0.18f, 0.16f, 0.36f, 0.96f};
inline constexpr Color kMatchCard{0.18f, 0.16f, 0.36f, 1};  // opaque: the board must not ghost through
inline constexpr Color kBoosterPanel{0.16f, 0.12f, 0.32f, 1};
inline constexpr Color kBarBack{0.10f, 0.08f, 0.22f, 0.9f};
inline constexpr Color kLobbyCard{0.12f, 0.09f, 0.26f, 0.82f};

// Accents.
inline constexpr Color kOrange{1.0f, 0.55f, 0.15f, 1};  // the menu's and the lobby's accent
inline constexpr Color kPink{0.95f, 0.33f, 0.52f, 1};   // the match's accent
inline constexpr Color kBlue{0.22f, 0.55f, 0.95f, 1};
inline constexpr Color kGreen{0.18f, 0.72f, 0.36f, 1};
inline constexpr Color kGold{1, 0.82f, 0.25f, 1};
inline constexpr Color kPaleGold{1.0f, 0.85f, 0.3f, 1};
inline constexpr Color kAmber{1.0f, 0.78f, 0.18f, 1};

// Soft texts and tints.
inline constexpr Color kLilac{0.72f, 0.7f, 0.9f, 1};  // captions in the match
inline constexpr Color kPaleLilac{0.80f, 0.78f, 0.95f, 1};
inline constexpr Color kNightSky{0.62f, 0.6f, 0.78f, 1};      // the lobby's backdrop tint
inline constexpr Color kMutedViolet{0.36f, 0.32f, 0.58f, 1};  // an option not chosen

// The columns B, I, N, G, O in the colours their balls wear (the ball art's palette).
inline constexpr Color kColumnColors[] = {{0x1E / 255.0f, 0x7F / 255.0f, 0xE0 / 255.0f, 1},
                                          {0xE2 / 255.0f, 0x3B / 255.0f, 0x3B / 255.0f, 1},
                                          {0x2E / 255.0f, 0xA8 / 255.0f, 0x4A / 255.0f, 1},
                                          {0xF7 / 255.0f, 0xA6 / 255.0f, 0x00 / 255.0f, 1},
                                          {0x8E / 255.0f, 0x3F / 255.0f, 0xC4 / 255.0f, 1}};

// The test ad looks like someone else's advert: a cream card over a near-black shade.
inline constexpr Color kAdShade{0.02f, 0.01f, 0.06f, 0.94f};
inline constexpr Color kAdCard{1.0f, 0.97f, 0.92f, 1};
inline constexpr Color kAdTag{0.55f, 0.5f, 0.6f, 1};
inline constexpr Color kAdTitle{0.9f, 0.42f, 0.1f, 1};
inline constexpr Color kAdText{0.16f, 0.12f, 0.3f, 1};
inline constexpr Color kAdFinePrint{0.45f, 0.42f, 0.55f, 1};

}  // namespace daub::palette
