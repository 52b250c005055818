// The booster bar, the weighted draw and the stack of slots.
#include <algorithm>
#include <map>
#include <set>

#include "engine/Log.h"
#include "tests/game/BoosterFixture.h"

namespace daub::test {
namespace {

using Kind = Booster::boosterTypes;

// Shared by the plain bar tests and, through BoosterUse, by the test that runs once for each kind.
// Its helpers watch the drawn bar and the controller's two id lists.
class BoosterBar : public BoosterFixture {
 protected:
  // The drawn fill, frame by frame, for `frames` frames.
  std::vector<float> RecordFill(int frames) {
    // Each entry is read after its frame, so fills[28] is the bar after 29 frames, a little under
    // half a second.
    std::vector<float> fills;
    for (int i = 0; i < frames; ++i) {
      Step();
      fills.push_back(BarFill());
    }
    return fills;
  }
  // Every id is either free or stacked, never both, and the icons follow the ids.
  void ExpectStackInvariants() {
    // A multiset keeps duplicates, so an id that is in both lists, or twice in one, fails the
    // comparison just as a lost one does.
    std::multiset<int> all(Boosters().freeToSelectBoosterIDs.begin(),
                           Boosters().freeToSelectBoosterIDs.end());
    all.insert(Boosters().readyToUseBoosterIDs.begin(), Boosters().readyToUseBoosterIDs.end());
    EXPECT_EQ(all, (std::multiset<int>{0, 1, 2, 3}));
    ASSERT_EQ(Boosters().readyToUseBoosters.size(), Boosters().readyToUseBoosterIDs.size());
    EXPECT_LE(Boosters().readyToUseBoosterIDs.size(), 3u);
    for (std::size_t i = 0; i < Boosters().readyToUseBoosters.size(); ++i) {
      // Icons and ids are parallel lists: entry i of one must describe entry i of the other.
      const SceneObject* icon = Boosters().readyToUseBoosters[i].Get();
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(static_cast<int>(icon->GetComponent<Booster>()->boosterType),
                Boosters().readyToUseBoosterIDs[i]);
    }
  }
};

TEST_F(BoosterBar, StartsEmptyWithEveryKindDrawable) {
  EXPECT_EQ(BoosterController::boosterBallFillAmount, 0);
  EXPECT_EQ(BarFill(), 0);
  EXPECT_EQ(Boosters().freeToSelectBoosterIDs, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(Shown(Boosters().fullTextIndicatorUI));
  EXPECT_FALSE(Shown(Boosters().DoubleScoreUI));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Slot(i).buttonReference->Enabled()) << "empty slot " << i;
}

TEST_F(BoosterBar, FillAnimatesUpOverOneSecond) {
  Boosters().FillBoosterBar(0.75f);
  // The logical amount jumps at once; only the drawn fill takes a second to catch up.
  EXPECT_FLOAT_EQ(BoosterController::boosterBallFillAmount, 0.75f);
  const auto fills = RecordFill(62);
  EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
  EXPECT_NEAR(fills[28], 0.375f, 0.03f) << "smoothstep is half way at half a second";
  EXPECT_FLOAT_EQ(fills.back(), 0.75f);
  EXPECT_TRUE(Boosters().readyToUseBoosterIDs.empty());
  EXPECT_EQ(CountSound(Events(), 6), 0);
}

TEST_F(BoosterBar, PassingFullStacksOneBoosterAndAnimatesUpToFullThenFromEmpty) {
  Boosters().FillBoosterBar(0.75f);
  // Lets the first animation finish, so that the next one starts from a drawn 0.75.
  StepSeconds(1.1f);
  Boosters().FillBoosterBar(0.35f);
  // 0.75 + 0.35 = 1.1: one full bar becomes a booster and 0.1 is carried over.
  EXPECT_NEAR(BoosterController::boosterBallFillAmount, 0.1f, 1e-6f);
  ASSERT_EQ(Boosters().readyToUseBoosterIDs.size(), 1u);
  EXPECT_EQ(Boosters().freeToSelectBoosterIDs.size(), 3u);
  EXPECT_EQ(CountSound(Events(), 6), 1);
  ExpectStackInvariants();
  // The icon sits in the first slot, which now holds that kind.
  EXPECT_TRUE(Slot(0).hasAlreadyBooster);
  EXPECT_EQ(Slot(0).associatedID, Boosters().readyToUseBoosterIDs[0]);
  EXPECT_EQ(Boosters().readyToUseBoosters[0]->Parent(), &Slot(0).Object());

  const auto fills = RecordFill(64);
  // Phase one: from 0.75 up to full in half a second.
  const auto top = std::max_element(fills.begin(), fills.end());
  EXPECT_FLOAT_EQ(*top, 1.0f);
  // Half a second is 30 frames, so the peak belongs near index 29.
  EXPECT_NEAR(static_cast<float>(top - fills.begin()), 29, 2);
  EXPECT_TRUE(std::is_sorted(fills.begin(), top + 1));
  // Phase two: from empty up to 0.1 in the next half second.
  EXPECT_LT(*(top + 1), 0.01f);
  EXPECT_TRUE(std::is_sorted(top + 1, fills.end()));
  EXPECT_NEAR(fills.back(), 0.1f, 1e-6f);

  Step();  // the slot shows its button from the next update on
  EXPECT_TRUE(Slot(0).buttonReference->Enabled());
  EXPECT_FALSE(Slot(1).buttonReference->Enabled());
}

TEST_F(BoosterBar, FullStackHoldsTheBarFullAndDrawsNothingMore) {
  // A fill of exactly 1 counts as full and stacks a booster each time. The third takes the last
  // slot, and the bar then stays at 1 instead of starting again from empty.
  for (int i = 0; i < 3; ++i) Boosters().FillBoosterBar(1.0f);
  ExpectStackInvariants();
  EXPECT_EQ(Boosters().readyToUseBoosterIDs.size(), 3u);
  EXPECT_EQ(BoosterController::boosterBallFillAmount, 1.0f);
  EXPECT_TRUE(Shown(Boosters().fullTextIndicatorUI));
  const auto stacked = Boosters().readyToUseBoosterIDs;
  const auto free = Boosters().freeToSelectBoosterIDs;
  // Drains the events so far, so the count below sees only the next fill.
  Events();
  StepSeconds(1.1f);

  Boosters().FillBoosterBar(0.35f);
  EXPECT_EQ(CountSound(Events(), 6), 1) << "the full sound plays again";
  EXPECT_TRUE(LogHas("No more booster stack is possible. Stacked boosters: 3"));
  EXPECT_EQ(Boosters().readyToUseBoosterIDs, stacked);
  EXPECT_EQ(Boosters().freeToSelectBoosterIDs, free);
  EXPECT_EQ(BoosterController::boosterBallFillAmount, 1.0f) << "the overflow is lost";
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(BarFill(), 1.0f);
  EXPECT_TRUE(Shown(Boosters().fullTextIndicatorUI));
}

// Whatever the kind, using it empties the bar, also a partly filled one.
class BoosterUse : public BoosterBar, public ::testing::WithParamInterface<Kind> {};

TEST_P(BoosterUse, EmptiesTheBarAndFreesItsSlotAndKind) {
  Stack(GetParam());
  // The partial fill comes after the stacking, so the test shows that using a booster discards
  // progress towards the next one.
  Boosters().FillBoosterBar(0.4f);
  StepSeconds(1.1f);
  ASSERT_FLOAT_EQ(BarFill(), 0.4f);
  // A slot shows its button only from the update after stacking, so a frame passes before the tap.
  Step();
  UseSlotHolding(GetParam());
  EXPECT_EQ(BoosterController::boosterBallFillAmount, 0);
  EXPECT_FALSE(Slot(0).hasAlreadyBooster);
  EXPECT_TRUE(Boosters().readyToUseBoosterIDs.empty());
  EXPECT_EQ(Boosters().freeToSelectBoosterIDs.back(), static_cast<int>(GetParam()))
      << "a used kind goes back to the end of the free list";
  ExpectStackInvariants();
  const auto events = Events();
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const auto& e) { return e.contains("vibrate"); }));
  StepSeconds(1.1f);
  EXPECT_EQ(BarFill(), 0);
  EXPECT_FALSE(Shown(Boosters().fullTextIndicatorUI));
  Step();
  EXPECT_FALSE(Slot(0).buttonReference->Enabled());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BoosterUse,
                         ::testing::Values(Kind::ExtraTime, Kind::DoubleScore, Kind::DoubAnywhere,
                                           Kind::SelectExtraBall));

TEST_F(BoosterBar, StackedKindsAreNeverDrawnAndUsedKindsComeBack) {
  // Many full bars in a row, using one stacked booster whenever the stack is full.
  std::set<int> used;
  int redrawn = 0;
  for (int round = 0; round < 120; ++round) {
    // A copy from before the draw, to compare the new id against.
    const auto before = Boosters().readyToUseBoosterIDs;
    Boosters().FillBoosterBar(1.0f);
    // Holds in each round because a stack that reached three loses one booster before the round
    // ends.
    ASSERT_EQ(Boosters().readyToUseBoosterIDs.size(), before.size() + 1) << "round " << round;
    const int drawn = Boosters().readyToUseBoosterIDs.back();
    EXPECT_EQ(std::count(before.begin(), before.end(), drawn), 0) << "round " << round;
    if (used.contains(drawn)) ++redrawn;
    ExpectStackInvariants();
    if (Boosters().readyToUseBoosterIDs.size() == 3) {
      // The remainder varies which position is used: round 2 takes index 2, round 3 index 0, round
      // 4 index 1.
      const int kind = Boosters().readyToUseBoosterIDs[static_cast<std::size_t>(round % 3)];
      Boosters().ActivateBoosterIngame(kind);
      // The kind just used may have opened one of these panels, so both are closed before the next
      // round.
      Boosters().HideDaubAnywherePanel();
      Boosters().HideSelectExtraBallPanel();
      used.insert(kind);
      ExpectStackInvariants();
    }
  }
  // From round 2 on each round draws one booster and uses one, 118 uses in all, so this is a loose
  // bound.
  EXPECT_GT(redrawn, 10) << "used kinds are drawn again";
}

TEST_F(BoosterBar, EachDrawableKindIsEquallyLikely) {
  std::map<int, int> counts;
  for (int i = 0; i < 4000; ++i) {
    // GetUniqueId removes the id it returns, so the list is set afresh for each draw. 4000 draws
    // over four kinds give 1000 each on average, and 120 is more than four standard deviations
    // from that.
    Boosters().freeToSelectBoosterIDs = {0, 1, 2, 3};
    ++counts[Boosters().GetUniqueId()];
  }
  for (int id = 0; id < 4; ++id) EXPECT_NEAR(counts[id], 1000, 120) << "kind " << id;
  // With two kinds left each gets half.
  counts.clear();
  for (int i = 0; i < 2000; ++i) {
    Boosters().freeToSelectBoosterIDs = {1, 3};
    const int id = Boosters().GetUniqueId();
    ++counts[id];
    EXPECT_EQ(Boosters().freeToSelectBoosterIDs, (std::vector<int>{id == 1 ? 3 : 1}));
  }
  EXPECT_NEAR(counts[1], 1000, 120);
  // The two counts add up to the number of draws, so no id from outside the list came up.
  EXPECT_EQ(counts[1] + counts[3], 2000);
  EXPECT_EQ(BoosterController::GetSpawnChanceBasedOnBoosterID(7), -1);
}

TEST_F(BoosterBar, FirstFreeSlotIsFilledAndAFreedMiddleSlotIsReusedFirst) {
  Stack(Kind::ExtraTime);
  Stack(Kind::DoubleScore);
  Stack(Kind::DoubAnywhere);
  // Ids 0, 1 and 2 in slots 0, 1 and 2 show that stacking fills from the first slot up.
  EXPECT_EQ((std::vector<int>{Slot(0).associatedID, Slot(1).associatedID, Slot(2).associatedID}),
            (std::vector<int>{0, 1, 2}));
  Step();
  UseSlotHolding(Kind::DoubleScore);
  EXPECT_FALSE(Slot(1).hasAlreadyBooster);
  EXPECT_TRUE(Slot(0).hasAlreadyBooster && Slot(2).hasAlreadyBooster);
  EXPECT_FALSE(Shown(Boosters().fullTextIndicatorUI));

  Boosters().FillBoosterBar(1.0f);
  ASSERT_TRUE(Slot(1).hasAlreadyBooster) << "the freed middle slot is filled before any later one";
  const int newKind = Slot(1).associatedID;
  // Kinds 0 and 2 are still stacked, which leaves only 1, just used, and 3 to draw from.
  EXPECT_TRUE(newKind == 1 || newKind == 3);
  // The list keeps stacking order, not slot order: its last icon sits in the middle slot.
  EXPECT_EQ(Boosters().readyToUseBoosters.back()->Parent(), &Slot(1).Object());
  Step(2);
  // The stacked icon shows its kind's picture.
  const auto* booster = Boosters().readyToUseBoosters.back()->GetComponent<Booster>();
  EXPECT_EQ(booster->boosterIconUI->Sprite(), "booster/" + std::to_string(newKind));
}

TEST_F(BoosterBar, NamedSpawnKeepsEachKindStackedOnce) {
  Stack(Kind::DoubleScore);
  // Asking for a kind that is already stacked adds nothing.
  Stack(Kind::DoubleScore);
  EXPECT_EQ(Boosters().readyToUseBoosterIDs, (std::vector<int>{1}));
  ExpectStackInvariants();
  // Select Extra Ball needs four free numbers on the board in view, else Daub Anywhere comes.
  SetFreeNumbers(0, {3, 17, 40});
  // Three free numbers are one too few, so kind 2 is stacked in place of the requested 3.
  Stack(Kind::SelectExtraBall);
  EXPECT_EQ(Boosters().readyToUseBoosterIDs, (std::vector<int>{1, 2}));
  ExpectStackInvariants();
}

TEST_F(BoosterBar, SlotsWaitWhileABoosterPanelIsOpen) {
  Stack(Kind::DoubAnywhere);
  Stack(Kind::ExtraTime);
  Step();
  UseSlotHolding(Kind::DoubAnywhere);
  ASSERT_TRUE(BoosterController::isDaubAnywhereEnabled);
  // The open panel blocks the other slot, and a tap on it must not spend the booster.
  EXPECT_FALSE(Slot(1).buttonReference->Interactable());
  Tap(Slot(1).Object());
  EXPECT_TRUE(Slot(1).hasAlreadyBooster) << "extra time still waits";
  EXPECT_EQ(GameManager::extraTime, 0);
  Boosters().HideDaubAnywherePanel();
  // Gives the slot a frame to update before its flag is read again.
  Step();
  EXPECT_TRUE(Slot(1).buttonReference->Interactable());
  Tap(Slot(1).Object());
  EXPECT_EQ(GameManager::extraTime, 10);
}

}  // namespace
}  // namespace daub::test
