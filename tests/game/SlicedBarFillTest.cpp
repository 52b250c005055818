// The booster bar's fill is a whole rounded bar at every value: never a sliver or a wedge.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "scenes/game/SlicedBarFill.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

TEST(SlicedBarFill, ShareOfTheTrackFollowsTheFillButNeverShrinksBelowARoundDot) {
  struct Case {
    float amount;
    float share;
  };
  // A 560 x 40 track with a 4-unit margin: the smallest fill is 40 wide, 1/14 of the track.
  for (const Case& c :
       {Case{0, 0}, Case{-0.5f, 0}, Case{0.01f, 40.0f / 560}, Case{0.5f, 0.5f}, Case{1, 1}, Case{1.7f, 1}}) {
    EXPECT_FLOAT_EQ(SlicedBarFill::Share(c.amount, 560, 40, 4), c.share) << c.amount;
  }
  EXPECT_EQ(SlicedBarFill::Share(0.3f, 0, 40, 4), 0) << "no track, no fill";
}

TEST(SlicedBarFill, TheMatchsBarIsDrawnWholeAndHiddenWhenEmpty) {
  MatchHarness h;
  h.BeginAndStart("1Card");
  SceneObject* fill = h.Find("BoosterBarFill");
  ASSERT_NE(fill, nullptr);
  Image& image = *fill->GetComponent<Image>();
  EXPECT_EQ(image.GetType(), Image::Type::Sliced) << "the art is never cut";
  EXPECT_FALSE(image.Enabled());
  image.SetFillAmount(0.25f);
  h.Frames(1);
  EXPECT_TRUE(image.Enabled());
  EXPECT_FLOAT_EQ(fill->GetRect().anchorMax.x, 0.25f);
}

}  // namespace
}  // namespace daub
