#include "presentation/UITextEffect.h"

#include "engine/Engine.h"

namespace daub {

void UITextEffect::Awake() {
  t = Object().GetComponentInChildren<Text>(true);
  ani = GetComponent<Animator>();
  hud = GetEngine().FindWithTag("HUD");
  // A text made without a parent is shown on the HUD; its spawner may place it afterwards.
  if (SceneObject* h = hud.Get(); h != nullptr && Object().Parent() == nullptr) {
    Object().SetParent(h);
    rt().anchoredPosition.x = 0;
    rt().anchoredPosition.y = 20;
  }
}

void UITextEffect::Start() {
  if (t) t->text = textToShow;
  if (ani) ani->Play("PopAndGoUp");
  GetEngine().Destroy(Object(), lifetime);
}

}  // namespace daub
