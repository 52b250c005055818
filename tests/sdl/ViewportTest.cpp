/*
 * Checks the plain arithmetic behind the window, with no window opened: fitting the game screen
 * into an output, picking a window size for a desktop, and naming keys.
 */
#include <gtest/gtest.h>

#include "sdl/video/Viewport.h"
#include "sdl/video/WindowRenderer.h"

namespace daub {
namespace {

TEST(ViewportTest, FitsThePhoneScreenWithBarsAndMapsPointsBothWays) {
  // A portrait screen in a landscape window: bars left and right.
  const Viewport v = Viewport::Fit(1080, 1920, 1600, 960);
  // Height is the tighter limit: 960 / 1920 = 0.5 against 1600 / 1080 = 1.48. The picture is then
  // 540 wide, which leaves 530 on each side.
  EXPECT_FLOAT_EQ(v.scale, 0.5f);
  EXPECT_FLOAT_EQ(v.offsetX, (1600 - 540) / 2.0f);
  EXPECT_FLOAT_EQ(v.offsetY, 0);

  const auto centre = v.ToScreen({800, 480});
  // Offset first, then scale: (800 - 530) / 0.5 = 540 and 480 / 0.5 = 960.
  ASSERT_TRUE(centre.has_value());
  EXPECT_FLOAT_EQ(centre->x, 540);
  EXPECT_FLOAT_EQ(centre->y, 960);
  EXPECT_FALSE(v.ToScreen({100, 480}).has_value());  // on the bar
  const Vec2 back = v.ToOutput(*centre);
  EXPECT_FLOAT_EQ(back.x, 800);
  EXPECT_FLOAT_EQ(back.y, 480);
}

TEST(ViewportTest, WindowSizeIsTheLargestTidyFractionThatFitsTheDesktop) {
  struct Case {
    int usableWidth;
    int usableHeight;
    int width;
    int height;
  };
  // For 2560x1400 the height allows 1400 / 1920 = 0.73, which comes down to 2/3, so 720x1280.
  for (const Case& c : {Case{1920, 1040, 540, 960}, Case{3840, 2100, 1080, 1920}, Case{2560, 1400, 720, 1280},
                        Case{1366, 700, 360, 640}}) {
    const SDL_Point size = WindowRenderer::FitWindowSize(1080, 1920, c.usableWidth, c.usableHeight);
    EXPECT_EQ(size.x, c.width) << c.usableWidth << "x" << c.usableHeight;
    EXPECT_EQ(size.y, c.height) << c.usableWidth << "x" << c.usableHeight;
  }
}

TEST(ViewportTest, OnlyEscapeAndLettersAreForwarded) {
  EXPECT_EQ(WindowRenderer::KeyName(SDLK_ESCAPE), "Escape");
  EXPECT_EQ(WindowRenderer::KeyName(SDLK_a), "A");
  EXPECT_EQ(WindowRenderer::KeyName(SDLK_z), "Z");
  EXPECT_EQ(WindowRenderer::KeyName(SDLK_1), "");
  EXPECT_EQ(WindowRenderer::KeyName(SDLK_RETURN), "");
}

}  // namespace
}  // namespace daub
