#include "ui/SceneKit.h"

#include "engine/Engine.h"

namespace daub::kit {

SceneObject& Place(Engine& engine, const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 pivot,
                   Vec2 position, Vec2 size) {
  SceneObject& o = engine.CreateObject(name, &parent);
  const auto rect = o.EditRect();
  rect->anchorMin = anchor;
  rect->anchorMax = anchor;
  rect->pivot = pivot;
  rect->anchoredPosition = {position.x, position.y, 0};
  rect->sizeDelta = size;
  return o;
}

SceneObject& Centered(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position,
                      Vec2 size) {
  return Place(engine, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

SceneObject& Stretch(Engine& engine, const std::string& name, SceneObject& parent, float margin) {
  SceneObject& o = engine.CreateObject(name, &parent);
  const auto rect = o.EditRect();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0 - 2 * margin, 0 - 2 * margin};  // +0 when there is no margin
  return o;
}

Image& AddImage(SceneObject& object, const std::string& sprite, Color color, bool raycastTarget) {
  Image& image = object.AddComponent<Image>();
  image.SetSprite(sprite);
  image.SetColor(color);
  image.SetRaycastTarget(raycastTarget);
  return image;
}

Image& AddBox(SceneObject& object, const std::string& sprite, Color color, bool raycastTarget) {
  Image& image = AddImage(object, sprite, color, raycastTarget);
  image.SetType(Image::Type::Sliced);
  return image;
}

Text& AddText(SceneObject& object, const std::string& text, float fontSize, Color color, bool bold,
              Text::Align alignment) {
  Text& t = object.AddComponent<Text>();
  t.SetContent(text);
  t.SetFontSize(fontSize);
  t.SetColor(color);
  t.SetBold(bold);
  t.SetAlignment(alignment);
  return t;
}

void SetTouchSize(SceneObject& object, Vec2 size, Vec2 offset) {
  for (const auto& c : object.Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic != nullptr && graphic->RaycastTarget())
      graphic->SetTouchArea({size, offset});
  }
}

Button& AddButton(SceneObject& object, std::function<void()> onClick) {
  SetTouchSize(object);
  Button& button = object.AddComponent<Button>();
  button.AddListener(std::move(onClick));
  return button;
}

Text& Label(Engine& engine, const std::string& name, SceneObject& parent, const std::string& text,
            float fontSize, Color color, bool bold) {
  return AddText(Stretch(engine, name, parent), text, fontSize, color, bold);
}

Text& MakeLabel(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size,
                const std::string& text, float fontSize, Color color, bool bold) {
  return AddText(Centered(engine, name, parent, position, size), text, fontSize, color, bold);
}

Button& MakeButton(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size,
                   const std::string& sprite, Color color, const std::string& label, float fontSize) {
  SceneObject& o = Centered(engine, name, parent, position, size);
  AddImage(o, sprite, color);
  SetTouchSize(o);
  Button& button = o.AddComponent<Button>();
  if (!label.empty()) Label(engine, "Label", o, label, fontSize, palette::kWhite, true);
  return button;
}

}  // namespace daub::kit
