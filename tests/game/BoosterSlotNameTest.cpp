// A stacked booster is named under its slot; an empty slot says nothing.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "game/boosters/BoosterButtonController.h"
#include "scenes/game/BoosterSlotName.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

// The values just outside the valid range, -1 and 4, must give an empty string and not read past
// the four names.
TEST(BoosterSlotName, EachKindHasItsOwnName) {
  EXPECT_STREQ(BoosterSlotName::NameOf(-1), "");
  EXPECT_STREQ(BoosterSlotName::NameOf(4), "");
  for (int a = 0; a < 4; ++a) {
    EXPECT_STRNE(BoosterSlotName::NameOf(a), "") << a;
    // Each pair is compared once: a = 3 is checked against 0, 1 and 2. The characters are
    // compared, so equal text at two addresses would fail.
    for (int b = 0; b < a; ++b) EXPECT_STRNE(BoosterSlotName::NameOf(a), BoosterSlotName::NameOf(b));
  }
}

TEST(BoosterSlotName, TheSlotShowsTheNameOfWhatItHolds) {
  MatchHarness h;
  h.BeginAndStart("1Card");
  SceneObject* slotObject = h.Find("BoosterSlot_1");
  ASSERT_NE(slotObject, nullptr);
  auto& slot = *slotObject->GetComponent<BoosterButtonController>();
  const Text& name = *slotObject->FindDescendant("Name")->GetComponent<Text>();
  h.Frames(1);
  EXPECT_EQ(name.Content(), "");
  slot.Hold(1);
  // A frame runs after each change, so a label refreshed once a frame has caught up.
  h.Frames(1);
  EXPECT_EQ(name.Content(), BoosterSlotName::NameOf(1));
  slot.FreeUpBooster();
  h.Frames(1);
  EXPECT_EQ(name.Content(), "");
}

}  // namespace
}  // namespace daub
