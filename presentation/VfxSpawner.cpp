/*
 * Clones a template, puts it under the HUD or a given parent and closes the creation gate for a
 * while. CreateTextEffect and CreateVfx both go through Spawn, which tests the gate and the
 * number, places the clone and starts the timer routine. The text path then fills in the words and
 * sets the place again.
 */
#include "presentation/VfxSpawner.h"

#include "engine/Log.h"
#include "presentation/UITextEffect.h"

namespace daub {

VfxSpawner* VfxSpawner::instance = nullptr;

void VfxSpawner::Awake() {
  instance = this;
  canCreate = true;
}

void VfxSpawner::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Timers overlap: after a creation at 0 s and a forced one at 0.3 s, the first timer reopens the
// gate at 0.5 s, not at 0.8 s.
Routine VfxSpawner::EnableCreation() {
  co_await WaitSeconds{kGateSeconds};
  canCreate = true;
}

SceneObject* VfxSpawner::Spawn(const std::vector<Prefab>& templates, int pID, Vec3 position,
                               const std::string& name, bool forceSpawn, float customRot, bool makeParent,
                               SceneObject* parent) {
  if (!canCreate && !forceSpawn) return nullptr;
  // A forced spawn skips the gate but not this test, and a refused number leaves the gate as it
  // was.
  if (pID < 0 || static_cast<std::size_t>(pID) >= templates.size()) {
    Log::Warning("<b>No effect template " + std::to_string(pID) + "</b>");
    return nullptr;
  }
  canCreate = false;
  SceneObject& clone = GetEngine().Instantiate(templates[static_cast<std::size_t>(pID)]);
  // Only what lies under a canvas is drawn: a loose effect goes on the HUD (a text already
  // moved itself there when it woke).
  if (clone.Parent() == nullptr) {
    if (SceneObject* hud = GetEngine().FindWithTag("HUD")) clone.SetParent(hud);
  }
  clone.EditRect()->anchoredPosition = position;
  clone.EditRect()->localRotation = {customRot, 0, 0};
  clone.SetName(name);
  if (makeParent && parent != nullptr) clone.SetParent(parent);
  StartRoutine(EnableCreation());
  return &clone;
}

void VfxSpawner::CreateTextEffect(int pID, float pos_x, float pos_y, float pos_z, const std::string& name,
                                  const std::string& textToShow, bool forceSpawn, float customRot,
                                  bool makeParent, SceneObject* parent) {
  SceneObject* clone =
      Spawn(hudTextEffect, pID, {pos_x, pos_y, pos_z}, name, forceSpawn, customRot, makeParent, parent);
  if (clone == nullptr) return;
  // UITextEffect copies textToShow to its labels in Start, so the words must be stored before
  // Start runs.
  if (auto* effect = clone->GetComponent<UITextEffect>()) effect->textToShow = textToShow;
  // Set after the text has settled on the HUD, so the requested place wins.
  clone->EditRect()->anchoredPosition.x = pos_x;
  clone->EditRect()->anchoredPosition.y = pos_y;
  GetEngine().Events().Record([&] { return nlohmann::json{{"text", textToShow}, {"name", name}}; });
}

void VfxSpawner::CreateVfx(int pID, float pos_x, float pos_y, float pos_z, const std::string& name,
                           float customRot, bool makeParent, SceneObject* parent, bool forceSpawn) {
  // Drawn before Spawn tests the gate, so a dropped request with -1 still takes a value from the
  // random source.
  if (pID == -1 && !availableParticles.empty()) {
    pID = GetEngine().Random().Range(0, static_cast<int>(availableParticles.size()));
  }
  Spawn(availableParticles, pID, {pos_x, pos_y, pos_z}, name, forceSpawn, customRot, makeParent, parent);
}

}  // namespace daub
