#include "scenes/front/Widgets.h"

#include "engine/Engine.h"
#include "scenes/front/SliderLook.h"

namespace daub::widgets {

SceneObject& FullScreen(Engine& engine, const std::string& name, SceneObject& parent) {
  SceneObject& o = engine.CreateObject(name, &parent);
  o.rect.anchorMin = {0, 0};
  o.rect.anchorMax = {1, 1};
  o.rect.sizeDelta = {0, 0};
  return o;
}

SceneObject& Box(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size) {
  SceneObject& o = engine.CreateObject(name, &parent);
  o.rect.anchoredPosition = {position.x, position.y, 0};
  o.rect.sizeDelta = size;
  return o;
}

Image& AddImage(SceneObject& object, const std::string& sprite, Color color, bool raycastTarget) {
  auto& image = object.AddComponent<Image>();
  image.sprite = sprite;
  image.color = color;
  image.raycastTarget = raycastTarget;
  return image;
}

Text& AddText(SceneObject& object, const std::string& text, float fontSize, Color color, bool bold) {
  auto& t = object.AddComponent<Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  t.bold = bold;
  return t;
}

Button& MakeButton(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size,
                   const std::string& sprite, Color color, const std::string& label, float fontSize) {
  SceneObject& o = Box(engine, name, parent, position, size);
  AddImage(o, sprite, color);
  auto& button = o.AddComponent<Button>();
  if (!label.empty()) {
    SceneObject& text = FullScreen(engine, "Label", o);
    AddText(text, label, fontSize, kPaper, true);
  }
  return button;
}

Text& MakeLabel(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size,
                const std::string& text, float fontSize, Color color, bool bold) {
  SceneObject& o = Box(engine, name, parent, position, size);
  return AddText(o, text, fontSize, color, bold);
}

Slider& MakeSlider(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size) {
  SceneObject& track = Box(engine, name, parent, position, size);
  AddImage(track, "ui/bar", {1, 1, 1, 0.25f});
  auto& slider = track.AddComponent<Slider>();
  SceneObject& fill = engine.CreateObject("Fill", &track);
  fill.rect.anchorMin = {0, 0};
  fill.rect.anchorMax = {0, 1};
  fill.rect.pivot = {0, 0.5f};
  fill.rect.sizeDelta = {0, 0};
  AddImage(fill, "ui/bar", kAccent, false);
  SceneObject& knob = engine.CreateObject("Knob", &track);
  knob.rect.anchorMin = {0, 0.5f};
  knob.rect.anchorMax = {0, 0.5f};
  knob.rect.sizeDelta = {size.y * 1.6f, size.y * 1.6f};
  AddImage(knob, "ui/circle", kPaper, false);
  auto& look = track.AddComponent<SliderLook>();
  look.slider = &slider;
  look.fill = &fill;
  look.knob = &knob;
  look.width = size.x;
  return slider;
}

}  // namespace daub::widgets
