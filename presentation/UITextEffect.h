// A floating text: lands on the HUD, pops and rises ("PopAndGoUp") and is gone after `lifetime`.
#pragma once

#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

namespace daub {

class UITextEffect : public Component {
 public:
  Handle<Text> t;
  Handle<Animator> ani;
  std::string textToShow = "... Daub!";
  Handle<SceneObject> hud;
  float lifetime = 2;

  // The text's UI rectangle (its own object's).
  RectTransform& rt() const { return Object().rect; }

  void Awake() override;
  void Start() override;
};

}  // namespace daub
