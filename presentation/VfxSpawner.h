// Creates floating texts (and general effects) from templates, with a 0.5 s creation gate that
// holds back unforced texts.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace daub {

class VfxSpawner : public Component {
 public:
  static VfxSpawner* instance;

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
};

}  // namespace daub
