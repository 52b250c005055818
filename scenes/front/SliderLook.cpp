#include "scenes/front/SliderLook.h"

#include "engine/SceneObject.h"

namespace daub {

void SliderLook::Update() {
  if (!slider) return;
  const float span = slider->maxValue - slider->minValue;
  const float t = span != 0 ? Clamp01((slider->Value() - slider->minValue) / span) : 0;
  if (SceneObject* f = fill.Get()) f->rect.sizeDelta.x = width * t;
  if (SceneObject* k = knob.Get()) k->rect.anchoredPosition.x = width * t;
}

}  // namespace daub
