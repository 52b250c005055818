// The HUD's parts sleep between changes; a change made long after they fell asleep still shows.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "game/balls/UIController.h"
#include "game/boosters/BoosterButtonController.h"
#include "game/boosters/BoosterController.h"
#include "game/match/GameManager.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

struct Step {
  const char* what;
  std::function<void()> change;
  std::function<void()> expect;
};

// Each step comes after the HUD has stood still for half a second.
void RunAfterStillness(MatchHarness& h, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    h.Frames(30);
    s.change();
    h.Frames(2);
    s.expect();
  }
}

TEST(SleepingHud, TheBoosterSlotFollowsWhatItHoldsThePanelsAndTheEnd) {
  MatchHarness h;
  h.BeginAndStart("1Card");
  auto& slot = *h.Find("BoosterSlot_0")->GetComponent<BoosterButtonController>();
  BoosterController& boosters = *BoosterController::instance;
  const auto expectSlot = [&](bool usable, bool dimmed) {
    Button& button = *slot.buttonReference;
    EXPECT_TRUE(button.Enabled());
    EXPECT_EQ(button.Interactable(), usable);
    EXPECT_EQ(slot.LooksDimmed(), dimmed);
  };
  RunAfterStillness(
      h,
      {
          {"a booster arrives", [&] { boosters.SpawnRandomBooster(0); },
           [&] {
             ASSERT_TRUE(slot.hasAlreadyBooster);
             expectSlot(true, false);
           }},
          {"a booster panel opens", [&] { boosters.ActivateBoosterDaubAnywhere(); },
           [&] { expectSlot(false, true); }},
          {"the panel closes", [&] { boosters.HideDaubAnywherePanel(); }, [&] { expectSlot(true, false); }},
          // Any writer of a panel flag wakes the slots, not only the panel's own calls.
          {"a panel flag set on its own", [&] { BoosterController::isExtraBallEnabled = true; },
           [&] { expectSlot(false, true); }},
          {"and cleared", [&] { BoosterController::isExtraBallEnabled = false; },
           [&] { expectSlot(true, false); }},
          {"the match ends", [&] { GameManager::instance->EndTheGameImmediately(); },
           [&] { expectSlot(false, true); }},
      });
}

TEST(SleepingHud, AGridOpenedLongAfterStartShutsWhenABoosterPanelHoldsTheClock) {
  MatchHarness h;
  h.BeginAndStart("1Card");
  UIController& ui = *UIController::instance;
  ASSERT_FALSE(ui.AllNumbersGridShown());
  RunAfterStillness(h, {
                           {"the grid opens", [&] { ui.UpdateAllNumbersGridDisplayStatus(); },
                            [&] { EXPECT_TRUE(ui.AllNumbersGridShown()); }},
                           {"a booster panel holds the clock",
                            [&] { BoosterController::instance->ActivateBoosterDaubAnywhere(); },
                            [&] {
                              ASSERT_TRUE(GameManager::gameIsPaused);
                              EXPECT_FALSE(ui.AllNumbersGridShown());
                            }},
                       });
}

TEST(SleepingHud, TheBarsFillAndTheScreensFitFollowLateChanges) {
  MatchHarness h;
  h.BeginAndStart("1Card");
  SceneObject& fill = *h.Find("BoosterBarFill");
  Image& image = *fill.GetComponent<Image>();
  SceneObject& boardArea = *h.Find("BoardArea");
  const float tallScale = boardArea.GetRect().localScale.x;
  RunAfterStillness(
      h, {
             {"the fill moves", [&] { image.SetFillAmount(0.5f); },
              [&] { EXPECT_FLOAT_EQ(fill.GetRect().anchorMax.x, 0.5f); }},
             {"the fill empties", [&] { image.SetFillAmount(0); }, [&] { EXPECT_FALSE(image.Enabled()); }},
             // Nearly empty, the fill is a round dot as tall as the track: its share follows the
             // track's width.
             {"the fill is nearly empty", [&] { image.SetFillAmount(0.01f); },
              [&] {
                const Vec2 track = fill.Parent()->GetRect().sizeDelta;
                EXPECT_TRUE(image.Enabled());
                EXPECT_FLOAT_EQ(fill.GetRect().anchorMax.x, track.y / track.x);
              }},
             {"the track grows", [&] { fill.Parent()->EditRect()->sizeDelta.x *= 2; },
              [&] {
                const Vec2 track = fill.Parent()->GetRect().sizeDelta;
                EXPECT_FLOAT_EQ(fill.GetRect().anchorMax.x, track.y / track.x);
              }},
             // Turned on its side, the screen leaves the boards less height.
             {"the screen turns", [&] { h.engine.SetScreen(Screen(1920, 1080, "Browser")); },
              [&] { EXPECT_LT(boardArea.GetRect().localScale.x, tallScale); }},
             {"the screen turns back", [&] { h.engine.SetScreen(Screen(1080, 1920, "Browser")); },
              [&] { EXPECT_FLOAT_EQ(boardArea.GetRect().localScale.x, tallScale); }},
         });
}

}  // namespace
}  // namespace daub
