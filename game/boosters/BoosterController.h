// The booster bar, the weighted draw of a booster when the bar passes full, the stack of ready
// boosters in their slots, and the dispatch of a used booster to its effect: extra time, double
// score, and the Daub Anywhere and Select Extra Ball panels (Daub Now follows the latter).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/WatchedValue.h"

namespace daub {

class BoosterButtonController;
class Image;
class SceneObject;

class BoosterController : public Component {
 public:
  static BoosterController* instance;
  // Shared with daub handling, the number generator and the score ledger.
  static float boosterBallFillAmount;  // the bar's logical fill; the drawn fill follows it
  static bool isDoubleScoreEnabled;
  // The open panels (each wakes the slots when it changes).
  // Whether each booster panel is open; the slots read them while they sleep.
  static WatchedValue<bool> isDaubAnywhereEnabled;
  static WatchedValue<bool> isExtraBallEnabled;
  static WatchedValue<bool> isDaubNowEnabled;
  // Grows with every change to the stack (the free and ready kinds), to what a slot holds or how
  // it looks, and to the extra balls offered: what copies them copies them only when it moved.
  static inline std::uint64_t changes = 0;

  // Scene data.
  std::vector<Prefab> availableBoosters;  // one template per kind, index = booster id
  Handle<Image> boosterBarUI;
  Handle<SceneObject> boosterActivationIcon;
  Handle<SceneObject> fullTextIndicatorUI;
  Handle<SceneObject> DoubleScoreUI;
  Handle<Image> DoubleScoreBarUI;
  Handle<SceneObject> daubAnywherePanel;
  Handle<SceneObject> selectExtraBallPanel;
  Handle<SceneObject> daubNowPanel;
  std::vector<Handle<BoosterButtonController>> availableBoosterButtonList;  // slot order

  // The stack. An id is either free to draw or stacked, never both.
  std::vector<int> freeToSelectBoosterIDs;
  std::vector<int> readyToUseBoosterIDs;                // stacking order
  std::vector<Handle<SceneObject>> readyToUseBoosters;  // the icons, parallel to the ids

  // The bar.
  void FillBoosterBar(float amount);
  void UpdateBoosterBar(float amount);
  Routine AnimateBoosterBarCo(float from, float to);

  // The stack.
  void SpawnRandomBooster(int boosterID);
  int GetUniqueId();
  static float GetSpawnChanceBasedOnBoosterID(int boosterID);
  int ChooseEmptySlot() const;
  void ActivateBoosterIngame(int boosterID);
  void ActivateBooster(int id);
  void ResetBoosterValues();
  void PopulateFreeToSelectBoostersList();

  // The effects.
  void GrantExtraTime();
  void ActivateDoubleScore();
  Routine RunDoubleScoreTimerCo();
  void ActivateBoosterDaubAnywhere();
  void ActivateSelectExtraBall();

  // Closing the panels.
  void HideDaubAnywherePanel();
  void HideSelectExtraBallPanel();
  void HideDaubNowPanel();
  // The match is over: every open panel closes at once, its countdown stops and nothing it
  // offered can still be taken.
  void CloseEveryPanel();

  // True while Daub Anywhere, Select Extra Ball or Daub Now is open.
  // Inline: the booster slots ask it every frame.
  static bool IsAnyPanelOpen() { return isDaubAnywhereEnabled || isExtraBallEnabled || isDaubNowEnabled; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetShown(const Handle<SceneObject>& object, bool shown);
  void SetBarFill(float fill);
  // Removes a named kind from the free list in place of the drawn one (only for a named spawn).
  bool TakeNamedKind(int drawnID, int namedID);
};

}  // namespace daub
