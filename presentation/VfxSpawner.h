// Creates floating texts and general effects from templates. One creation gate serves both: after
// any creation, unforced requests are dropped for 0.5 s (each creation's own timer reopens it, so
// a forced text does not stretch the closed time).
// Positions are anchored positions on the HUD (canvas units from the screen centre, y up).
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace daub {

class VfxSpawner : public Component {
 public:
  static VfxSpawner* instance;
  static constexpr float kGateSeconds = 0.5f;

  std::vector<Prefab> availableParticles;
  std::vector<Prefab> hudTextEffect;  // 0: good news, 1: penalties and wrong calls
  bool canCreate = true;

  void CreateTextEffect(int pID, float pos_x, float pos_y, float pos_z, const std::string& name,
                        const std::string& textToShow, bool forceSpawn, float customRot = 0,
                        bool makeParent = false, SceneObject* parent = nullptr);
  void CreateVfx(int pID, float pos_x, float pos_y, float pos_z, const std::string& name, float customRot,
                 bool makeParent, SceneObject* parent, bool forceSpawn);

  void Awake() override;
  void OnDestroy() override;

 private:
  Routine EnableCreation();
  // The gated clone shared by texts and effects; null when the gate or the template says no.
  SceneObject* Spawn(const std::vector<Prefab>& templates, int pID, Vec3 position, const std::string& name,
                     bool forceSpawn, float customRot, bool makeParent, SceneObject* parent);
};

}  // namespace daub
