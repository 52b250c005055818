// Creates particle effects from templates, at most one per 0.1 s (no forcing). Positions are
// anchored positions on the HUD (canvas units from the screen centre, y up); PositionOf gives an
// object's position in those units.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace daub {

class ParticleManager : public Component {
 public:
  static ParticleManager* instance;
  static constexpr float kGateSeconds = 0.1f;

  std::vector<Prefab> availableParticles;
  bool canCreate = true;

  void CreateParticle(int pID, float pos_x, float pos_y, float pos_z, float customRot = 0,
                      bool makeParent = false, SceneObject* parent = nullptr);

  // Where `object`'s centre lies in the HUD's units (its depth kept as z).
  static Vec3 PositionOf(const SceneObject& object);

  void Awake() override;
  void OnDestroy() override;

 private:
  Routine EnableCreation();
};

}  // namespace daub
