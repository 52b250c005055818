// Creates particle effects from templates, at most one per 0.1 s.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace daub {

class ParticleManager : public Component {
 public:
  static ParticleManager* instance;

  std::vector<Prefab> availableParticles;
  bool canCreate = true;

  void CreateParticle(int pID, float pos_x, float pos_y, float pos_z, float customRot = 0,
                      bool makeParent = false, SceneObject* parent = nullptr);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace daub
