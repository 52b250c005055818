/*
 * Clones a chosen template, hangs it under the given parent or the HUD, places it and closes a
 * gate that a routine reopens after a wait. canCreate is the shared state: CreateParticle clears
 * it and EnableCreation sets it. PositionOf supplies coordinates that fit clones placed on the
 * HUD.
 */
#include "presentation/ParticleManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"

namespace daub {

ParticleManager* ParticleManager::instance = nullptr;

void ParticleManager::Awake() {
  instance = this;
  canCreate = true;
}

void ParticleManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

Routine ParticleManager::EnableCreation() {
  co_await WaitSeconds{kGateSeconds};
  canCreate = true;
}

void ParticleManager::CreateParticle(int pID, float pos_x, float pos_y, float pos_z, float customRot,
                                     bool makeParent, SceneObject* parent) {
  if (!canCreate) return;
  // -1 asks for a random template; with an empty list it stays -1 and ends in the warning below.
  if (pID == -1 && !availableParticles.empty()) {
    pID = GetEngine().Random().Range(0, static_cast<int>(availableParticles.size()));
  }
  if (pID < 0 || static_cast<std::size_t>(pID) >= availableParticles.size()) {
    Log::Warning("<b>No particle template " + std::to_string(pID) + "</b>");
    return;
  }
  // Closed only after the number is checked, so a bad request does not use up the gate.
  canCreate = false;
  SceneObject& clone = GetEngine().Instantiate(availableParticles[static_cast<std::size_t>(pID)]);
  // Only what lies under a canvas is drawn, so a loose particle goes on the HUD.
  SceneObject* holder = makeParent ? parent : GetEngine().FindWithTag("HUD");
  if (holder != nullptr) clone.SetParent(holder);
  // Placed after SetParent, because an anchored position is relative to the parent.
  clone.EditRect()->anchoredPosition = {pos_x, pos_y, pos_z};
  clone.EditRect()->localRotation = {customRot, 0, 0};
  clone.SetName("Particle");
  GetEngine().Events().Record([&] { return nlohmann::json{{"particle", pID}}; });
  StartRoutine(EnableCreation());
}

Vec3 ParticleManager::PositionOf(const SceneObject& object) {
  const Canvas* canvas = UiLayout::FindCanvas(object);
  if (canvas == nullptr) return object.GetRect().anchoredPosition;
  Engine& engine = object.GetEngine();
  const Screen& screen = engine.GetScreen();
  const auto w = static_cast<float>(screen.width);
  const auto h = static_cast<float>(screen.height);
  // Goes through screen pixels, the common ground between the object's canvas and the HUD, which
  // may be scaled differently.
  const Vec2 centre = UiLayout::ScreenRect(object, w, h).Center();
  // In the HUD's units, where the particle goes; the canvas's when there is no HUD.
  const SceneObject* hud = engine.FindWithTag("HUD");
  const Vec2 local = UiLayout::ScreenToLocal(hud != nullptr ? *hud : canvas->Object(), centre, w, h);
  return {local.x, local.y, object.GetRect().anchoredPosition.z};
}

}  // namespace daub
