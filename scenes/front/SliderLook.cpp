#include "scenes/front/SliderLook.h"

#include "engine/SceneObject.h"

namespace daub {

void SliderLook::Update() {
  if (!slider) return;
  const float span = slider->MaxValue() - slider->MinValue();
  const float t = span != 0 ? Clamp01((slider->Value() - slider->MinValue()) / span) : 0;
  if (SceneObject* f = fill.Get()) f->EditRect()->sizeDelta.x = width * t;
  if (SceneObject* k = knob.Get()) k->EditRect()->anchoredPosition.x = width * t;
}

}  // namespace daub
