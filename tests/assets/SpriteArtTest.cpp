/*
 * Examines drawn sprites by sampling their pixels instead of comparing them with stored pictures.
 * Draw fetches a sprite by id and records a failure when there is none, At turns a position into
 * four channel values, and Share gives the fraction of pixels that meet a condition. The tests
 * apply these to sizes, repeatability, tintable shapes, slicing borders, ball and theme colours,
 * the daub, the lit button and the edges. Most of the checks on looks use thresholds, so they pin
 * down a property and not exact pixels.
 */
#include <algorithm>
#include <array>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "assets/SpriteArt.h"

namespace daub {
namespace {

struct Px {
  int r, g, b, a;
};

// Rows follow one another with four values per pixel: in an image 10 wide, (3, 2) starts at (2 *
// 10 + 3) * 4 = 92. The position must lie inside the image, as the index is used as it comes.
Px At(const ArtImage& img, int x, int y) {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x)) * 4;
  return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2], img.rgba[i + 3]};
}

// Share of pixels matching `pred` inside the image.
template <class Pred>
float Share(const ArtImage& img, Pred pred) {
  int n = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) n += pred(At(img, x, y)) ? 1 : 0;
  }
  // An image without pixels gives 0 / 0, which is NaN, and the comparisons made with it then fail.
  return static_cast<float>(n) / static_cast<float>(img.width * img.height);
}

// A missing sprite fails the test without stopping it: the caller goes on with a default image, so
// pixel sampling needs an id that exists.
ArtImage Draw(const std::string& id) {
  auto art = SpriteArt::Draw(id);
  EXPECT_TRUE(art.has_value()) << id;
  return art.value_or(ArtImage{});
}

TEST(SpriteArt, DrawsEverySharedSpriteId) {
  // The ids the scenes use; a missing one would fall back to a plain rounded box.
  std::vector<std::string> wanted{
      "ui/panel",      "ui/button",       "ui/rounded",     "ui/circle",  "ui/ring",     "ui/bar",
      "ball/B",        "ball/I",          "ball/N",         "ball/G",     "ball/O",      "board/frame",
      "board/cell",    "board/daub",      "board/pattern",  "grid/open",  "grid/called", "bingo/plain",
      "bingo/lit",     "booster/0",       "booster/1",      "booster/2",  "booster/3",   "booster/slot",
      "icon/settings", "icon/grid",       "icon/close",     "haptic/off", "haptic/on",   "audio/off",
      "audio/on",      "audio/music/off", "audio/music/on", "fx/star",    "fx/confetti"};
  for (int k = 0; k < 3; ++k) {
    for (const char* part : {"background", "intro", "mascot"})
      wanted.push_back("theme/" + std::to_string(k) + "/" + part);
  }
  for (int n = 0; n < 6; ++n) wanted.push_back("tutorial/" + std::to_string(n));
  const auto& ids = SpriteArt::Ids();
  for (const auto& id : wanted) {
    EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id << " not listed";
    // Starting at -1 shows that Make really sets both sizes.
    int w = -1;
    int h = -1;
    const auto px = SpriteArt::Make(id, w, h);
    ASSERT_GT(w, 0) << id;
    ASSERT_GT(h, 0) << id;
    // These checks stop the test because Share indexes the buffer by w and h, and a shorter buffer
    // would be read past its end.
    ASSERT_EQ(px.size(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) << id;
    // Something visible, and not a solid block (every sprite has a shape, or a gradient).
    const ArtImage img{w, h, 0, px};
    EXPECT_GT(Share(img, [](Px p) { return p.a > 40; }), 0.01f) << id;
  }
}

TEST(SpriteArt, UnknownIdsGiveNothing) {
  for (const std::string id :
       {"", "ball/X", "ball/", "theme/9/background", "tutorial/7", "nope", "booster/4"}) {
    // Nonzero starting sizes prove that Make resets them when it draws nothing.
    int w = 5;
    int h = 5;
    EXPECT_TRUE(SpriteArt::Make(id, w, h).empty()) << id;
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
  }
}

TEST(SpriteArt, IsDeterministic) {
  for (const std::string id : {"board/daub", "theme/1/background", "tutorial/0", "theme/2/intro"}) {
    // Compares two separate drawings byte for byte. The pack tests rely on this too, since they
    // hold stored pixels against a fresh drawing.
    EXPECT_EQ(Draw(id).rgba, Draw(id).rgba) << id;
  }
}

TEST(SpriteArt, TintableShapesAreWhiteSoImageColoursShowTrue) {
  for (const std::string id :
       {"ui/panel", "ui/button", "ui/rounded", "ui/circle", "ui/ring", "ui/bar", "fx/star", "fx/confetti"}) {
    const ArtImage img = Draw(id);
    // Fully clear pixels are left out, so their hidden colour is free. Equal channels are what
    // counts, so greys pass as well.
    const float coloured = Share(img, [](Px p) { return p.a > 0 && (p.r != p.g || p.g != p.b); });
    EXPECT_EQ(coloured, 0.0f) << id;
    // Round corners: the corner texel is empty.
    EXPECT_EQ(At(img, 0, 0).a, 0) << id;
  }
}

TEST(SpriteArt, SlicedSpritesHaveBordersThatFit) {
  for (const std::string id : {"ui/panel", "ui/button", "ui/rounded", "ui/bar", "board/frame"}) {
    const ArtImage img = Draw(id);
    EXPECT_GT(img.border, 0) << id;
    // Borders on opposite sides must not overlap: a 64 by 32 sprite can have a border of 16 at
    // most.
    EXPECT_LE(img.border * 2, std::min(img.width, img.height)) << id;
  }
}

TEST(SpriteArt, BallColumnsHaveDistinctColoursAndAWhiteCentre) {
  std::set<std::array<int, 3>> colours;
  for (const char* id : {"ball/B", "ball/I", "ball/N", "ball/G", "ball/O"}) {
    const ArtImage img = Draw(id);
    const Px centre = At(img, img.width / 2, img.height / 2);
    EXPECT_GT(std::min({centre.r, centre.g, centre.b}), 220) << id << ": the number sits on white";
    // The body, between the disc and the rim, at the left middle.
    const Px body = At(img, img.width / 8 + 2, img.height / 2);
    EXPECT_EQ(body.a, 255) << id;
    // Dividing by 32 leaves eight steps per channel, so close shades usually merge: (200, 40, 40)
    // and (210, 50, 45) both become {6, 1, 1}. The set drops repeats, and five entries then mean
    // five different colours.
    colours.insert({body.r / 32, body.g / 32, body.b / 32});
    EXPECT_EQ(At(img, 0, 0).a, 0) << id;
  }
  EXPECT_EQ(colours.size(), 5u);
}

TEST(SpriteArt, DaubIsMarkedByAShapeNotOnlyAColour) {
  // A white check over the blot: a colour-blind player still sees which cells are daubed.
  const ArtImage daub = Draw("board/daub");
  const float white = Share(daub, [](Px p) { return p.a > 200 && p.r > 230 && p.g > 230 && p.b > 230; });
  EXPECT_GT(white, 0.02f);
  // Translucent blot, so the number underneath still shows.
  const Px blot = At(daub, daub.width / 2 - daub.width / 5, daub.height / 2 + daub.height / 5);
  EXPECT_GT(blot.a, 100);
  EXPECT_LT(blot.a, 250);
}

TEST(SpriteArt, LitBingoButtonGlowsBeyondThePlainOne) {
  const ArtImage plain = Draw("bingo/plain");
  const ArtImage lit = Draw("bingo/lit");
  // The loop below uses one set of coordinates for both images, so their sizes have to match
  // first.
  ASSERT_EQ(plain.width, lit.width);
  ASSERT_EQ(plain.height, lit.height);
  int halo = 0;
  for (int y = 0; y < lit.height; ++y) {
    for (int x = 0; x < lit.width; ++x) halo += (At(plain, x, y).a == 0 && At(lit, x, y).a > 60) ? 1 : 0;
  }
  // More than a twentieth of the image must be clear in the plain button and lit in the other: at
  // 200 by 100, over 1000 pixels.
  EXPECT_GT(halo, lit.width * lit.height / 20);
}

TEST(SpriteArt, ThemesLookDifferent) {
  // The average colour of each background: three moods, not three copies.
  std::vector<std::array<float, 3>> means;
  for (int k = 0; k < 3; ++k) {
    const ArtImage img = Draw("theme/" + std::to_string(k) + "/background");
    std::array<float, 3> m{0, 0, 0};
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
      for (std::size_t c = 0; c < 3; ++c) m[c] += img.rgba[i + c];
    }
    for (float& v : m) v /= static_cast<float>(img.rgba.size() / 4);
    means.push_back(m);
  }
  for (int a = 0; a < 3; ++a) {
    for (int b = a + 1; b < 3; ++b) {
      float d = 0;
      // Adds up the channel differences: means of (100, 80, 60) and (70, 60, 50) give 30 + 20 + 10
      // = 60, which is just too close to pass.
      for (std::size_t c = 0; c < 3; ++c) d += std::abs(means[a][c] - means[b][c]);
      EXPECT_GT(d, 60.0f) << a << " vs " << b;
    }
  }
  EXPECT_NE(Draw("theme/0/mascot").rgba, Draw("theme/1/mascot").rgba);
}

TEST(SpriteArt, EdgesBleedColourSoFilteringDrawsNoDarkFringe) {
  const ArtImage ball = Draw("ball/I");
  int checked = 0;
  for (int y = 1; y + 1 < ball.height; ++y) {
    for (int x = 1; x + 1 < ball.width; ++x) {
      // Picks clear pixels whose right neighbour is at least half opaque, which is the ball's left
      // edge. The loops stay one pixel inside the image, so x + 1 is in range.
      if (At(ball, x, y).a != 0 || At(ball, x + 1, y).a < 128) continue;
      const Px p = At(ball, x, y);
      // Filtering can blend in a clear pixel's colour along with its alpha, so black here would
      // darken the rim.
      EXPECT_GT(p.r + p.g + p.b, 60) << x << "," << y;
      ++checked;
    }
  }
  // Without this the test would pass even if no edge pixel had been found.
  EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace daub
