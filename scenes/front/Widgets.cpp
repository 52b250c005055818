#include "scenes/front/Widgets.h"

#include "engine/Engine.h"
#include "scenes/front/SliderLook.h"
#include "ui/SceneKit.h"

namespace daub::widgets {

Slider& MakeSlider(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size) {
  SceneObject& track = kit::Centered(engine, name, parent, position, size);
  // Sliced, so the round ends of the bar keep their shape at any length.
  kit::AddBox(track, "ui/bar", {1, 1, 1, 0.25f}, true);
  // The thin track is reached a finger's height above and below, and past its ends by the knob.
  kit::SetTouchSize(track, {size.x + size.y * 1.6f, kit::kTouchSize});
  auto& slider = track.AddComponent<Slider>();
  SceneObject& fill = engine.CreateObject("Fill", &track);
  fill.EditRect()->anchorMin = {0, 0};
  fill.EditRect()->anchorMax = {0, 1};
  fill.EditRect()->pivot = {0, 0.5f};
  fill.EditRect()->sizeDelta = {0, 0};
  kit::AddBox(fill, "ui/bar", palette::kOrange);
  SceneObject& knob = engine.CreateObject("Knob", &track);
  knob.EditRect()->anchorMin = {0, 0.5f};
  knob.EditRect()->anchorMax = {0, 0.5f};
  knob.EditRect()->sizeDelta = {size.y * 1.6f, size.y * 1.6f};
  kit::AddImage(knob, "ui/circle", palette::kWhite, false);
  auto& look = track.AddComponent<SliderLook>();
  look.slider = &slider;
  look.fill = &fill;
  look.knob = &knob;
  look.width = size.x;
  return slider;
}

}  // namespace daub::widgets
