/*
 * Tests stroke-drawn text by turning it into pixels and measuring the ink. Ink draws onto a clear
 * canvas and returns a mask together with the pixel count and the horizontal extent, which the
 * first two tests use to judge shape, width and centring. The last test looks at finished tutorial
 * pictures instead, counting dark pixels in the middle of the balls.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/PixelCanvas.h"
#include "assets/SpriteArt.h"
#include "assets/StrokeText.h"

namespace daub {
namespace {

constexpr int kSize = 64;  // texels, one per unit

// The ink of `text` drawn 40 units tall in the middle of a clear square, as a mask.
std::vector<bool> Ink(const std::string& text, int* inkCount, float* left, float* right) {
  PixelCanvas c(kSize, kSize, kSize);
  StrokeText::Draw(c, text, kSize / 2.0f, kSize / 2.0f, 40, Rgba{0, 0, 0, 1});
  const ArtImage img = c.ToImage();
  std::vector<bool> mask(static_cast<std::size_t>(kSize * kSize));
  *inkCount = 0;
  *left = kSize;
  *right = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const std::size_t cell = static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x);
      // Only pixels more than half opaque count, so soft edges do not widen the measured extent.
      const bool ink = img.rgba[cell * 4 + 3] > 128;
      mask[cell] = ink;
      if (!ink) continue;
      // The right bound is one past the last column: ink in columns 20 to 43 gives 20 and 44,
      // centred on 32. With no ink the bounds stay at 64 and 0, so check the count first.
      ++*inkCount;
      *left = std::min(*left, static_cast<float>(x));
      *right = std::max(*right, static_cast<float>(x + 1));
    }
  }
  return mask;
}

TEST(StrokeText, EveryBallCharacterHasItsOwnShapeWithinItsWidth) {
  // A missing or mixed-up glyph would leave a ball's number blank or wrong.
  std::set<std::vector<bool>> shapes;
  for (const char ch : std::string("0123456789BINGO")) {
    int count = 0;
    float left = 0;
    float right = 0;
    const auto mask = Ink(std::string(1, ch), &count, &left, &right);
    EXPECT_GT(count, 40 * 40 / 12) << ch << " is drawn too faintly";
    // Advance is relative to the text height. At 0.6 the width is 24 and the stroke allowance 6.8,
    // so ink may start no further left than 32 - 12 - 6.8 = 13.2.
    const float width = StrokeText::Advance(ch) * 40;
    const float stroke = 0.17f * 40;
    EXPECT_GE(left, kSize / 2.0f - width / 2 - stroke) << ch;
    EXPECT_LE(right, kSize / 2.0f + width / 2 + stroke) << ch;
    // The insert fails if an earlier character left exactly the same mask.
    EXPECT_TRUE(shapes.insert(mask).second) << ch << " looks like another character";
  }
}

TEST(StrokeText, TextIsCentredAndUnknownCharactersAreGaps) {
  int count = 0;
  float left = 0;
  float right = 0;
  Ink("42", &count, &left, &right);
  EXPECT_NEAR((left + right) / 2, kSize / 2.0f, 2.0f);
  Ink("?", &count, &left, &right);
  EXPECT_EQ(count, 0);
}

// The tutorial's pictures show called balls; their centres carry dark writing like the real ones.
TEST(StrokeText, TutorialBallsCarryTheirWriting) {
  struct Ball {
    const char* sprite;
    float x, y, r;  // in the picture's units (150 wide)
  };
  const Ball balls[] = {{"tutorial/0", 120, 26, 14}, {"tutorial/1", 60, 50, 13}, {"tutorial/1", 105, 50, 21}};
  for (const Ball& b : balls) {
    const auto img = SpriteArt::Draw(b.sprite);
    ASSERT_TRUE(img.has_value()) << b.sprite;
    // Converts picture units to pixels: an image 300 wide gives 2, so the ball at (120, 26) is
    // centred on pixel (240, 52).
    const float scale = static_cast<float>(img->width) / 150;
    int dark = 0;
    int all = 0;
    // Samples a box inside the ball in steps of about one pixel. For a radius of 14 at (120, 26)
    // it spans y 19 to 33 and x 114.4 to 125.6.
    for (float y = b.y - b.r * 0.5f; y <= b.y + b.r * 0.5f; y += 1 / scale) {
      for (float x = b.x - b.r * 0.4f; x <= b.x + b.r * 0.4f; x += 1 / scale) {
        const auto i = (static_cast<std::size_t>(y * scale) * static_cast<std::size_t>(img->width) +
                        static_cast<std::size_t>(x * scale)) *
                       4;
        ++all;
        dark += img->rgba[i] < 90 && img->rgba[i + 1] < 90 && img->rgba[i + 2] < 90 ? 1 : 0;
      }
    }
    EXPECT_GT(dark, all / 12) << b.sprite << ": the ball at " << b.x << " has a blank centre";
  }
}

}  // namespace
}  // namespace daub
