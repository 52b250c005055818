// One booster slot: holds at most one stacked booster and uses it when tapped. A slot that
// cannot be used now (a booster panel is open, or the match is over) looks dimmed. It sleeps
// between changes: what it holds is written through Hold and FreeUpBooster, the panel flags wake
// it when they change (BoosterPanelFlag), and the match's end calls WakeSlots.
#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace daub {

class Button;
class Image;

class BoosterButtonController : public Component {
 public:
  // The shade of a slot and its booster while they cannot be used.
  static constexpr float kDimmedShade = 0.45f;

  Handle<Button> buttonReference;
  // Read freely; written through Hold and FreeUpBooster, which wake the slot.
  bool hasAlreadyBooster = false;
  int associatedID = 0;

  // The slot button's click action.
  void UseThisBooster();
  // Takes a booster of `kind` (its icon already placed under the slot).
  void Hold(int kind);
  void FreeUpBooster();
  // Whether a booster could be used from a slot at this moment (a full slot is still needed).
  static bool BoostersUsableNow();
  // Called whenever BoostersUsableNow may have changed: every slot looks again.
  static void WakeSlots();
  bool LooksDimmed() const { return dimmed_; }

  void Awake() override;
  void Update() override;

 private:
  static std::vector<Handle<BoosterButtonController>>& Slots();
  void Look();
  void ShowDimmed(bool dimmed);
  void DimImagesUnder(SceneObject& object);

  struct Held {
    bool any = false;
    int kind = 0;
    bool operator==(const Held& other) const { return any == other.any && (!any || kind == other.kind); }
  };
  Held shownHeld_;  // what the slot held when Update last looked
  // What the button was last set from.
  Handle<Button> shownButton_;
  bool shownHas_ = false;
  bool shownUsable_ = false;
  bool dimmed_ = false;
  std::vector<std::pair<Handle<Image>, Color>> undimmed_;  // each dimmed image's own colour
};

}  // namespace daub
