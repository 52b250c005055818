// One booster slot: holds at most one stacked booster and uses it when tapped. A slot that
// cannot be used now (a booster panel is open, or the match is over) looks dimmed. It sleeps
// between changes: what it holds, the panel flags and the match's end are watched values that
// wake it when they change.
#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/WatchedValue.h"

namespace daub {

class Button;
class Image;

class BoosterButtonController : public Component {
 public:
  // The shade of a slot and its booster while they cannot be used.
  static constexpr float kDimmedShade = 0.45f;

  Handle<Button> buttonReference;
  // Read freely (what shows the slot's booster watches them); written through Hold and
  // FreeUpBooster.
  WatchedValue<bool> hasAlreadyBooster{false};
  WatchedValue<int> associatedID{0};

  // The slot button's click action.
  void UseThisBooster();
  // Takes a booster of `kind` (its icon already placed under the slot).
  void Hold(int kind);
  void FreeUpBooster();
  // Whether a booster could be used from a slot at this moment (a full slot is still needed).
  static bool BoostersUsableNow();
  bool LooksDimmed() const { return dimmed_; }

  void Awake() override;
  void Update() override;

 private:
  void Look();
  void ShowDimmed(bool dimmed);
  void DimImagesUnder(SceneObject& object);

  // What the button was last set from.
  Handle<Button> shownButton_;
  bool shownHas_ = false;
  bool shownUsable_ = false;
  bool dimmed_ = false;
  std::vector<std::pair<Handle<Image>, Color>> undimmed_;  // each dimmed image's own colour
};

}  // namespace daub
