#include "sdl/video/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Particles.h"
#include "engine/Ui.h"

namespace daub {

namespace {
// How much darker a button is drawn while a finger holds it: plainly visible, still legible.
constexpr float kPressedShade = 0.72f;
}  // namespace

void DrawListBuilder::Build(const Engine& engine, DrawList& list) {
  list.Clear();
  list.SetScreen(engine.GetScreen().width, engine.GetScreen().height);
  screenWidth_ = static_cast<float>(engine.GetScreen().width);
  screenHeight_ = static_cast<float>(engine.GetScreen().height);
  chain_.clear();
  mixedOrders_ = false;
  firstOrder_.reset();
  engine.VisitTree([this, &list](SceneObject& object) { return Visit(object, list); });
  if (mixedOrders_) list.SortByCanvasOrder();
}

DrawListBuilder::Kind DrawListBuilder::KindOf(const Component& component) const {
  const std::type_info& type = typeid(component);
  for (const auto& [known, kind] : kinds_) {
    if (known == &type) return kind;
  }
  Kind kind = Kind::Other;
  if (dynamic_cast<const Image*>(&component) != nullptr) {
    kind = Kind::Image;
  } else if (dynamic_cast<const Text*>(&component) != nullptr) {
    kind = Kind::Text;
  } else if (dynamic_cast<const ParticleSystem*>(&component) != nullptr) {
    kind = Kind::Particles;
  } else if (dynamic_cast<const Canvas*>(&component) != nullptr) {
    kind = Kind::Canvas;
  } else if (dynamic_cast<const CanvasScaler*>(&component) != nullptr) {
    kind = Kind::Scaler;
  } else if (dynamic_cast<const Button*>(&component) != nullptr) {
    kind = Kind::Button;
  }
  kinds_.emplace_back(&type, kind);
  return kind;
}

bool DrawListBuilder::Visit(SceneObject& object, DrawList& list) {
  if (!object.ActiveSelf() || object.IsDestroying()) return false;

  // Tree order is depth first, so the chain above the top entry that is our parent is ours.
  while (!chain_.empty() && chain_.back().object != object.Parent()) chain_.pop_back();
  const Inherited parent = chain_.empty() ? Inherited{} : chain_.back();

  Inherited here;
  here.object = &object;
  here.alpha = parent.alpha * object.Alpha();
  here.shade = parent.shade;
  const Canvas* canvas = nullptr;
  const CanvasScaler* scaler = nullptr;
  for (const auto& component : object.Components()) {
    if (component->IsDestroying()) continue;
    const Kind kind = KindOf(*component);
    if (kind == Kind::Canvas && canvas == nullptr) canvas = static_cast<const Canvas*>(component.get());
    if (kind == Kind::Scaler && scaler == nullptr) scaler = static_cast<const CanvasScaler*>(component.get());
    if (kind == Kind::Button && static_cast<const Button*>(component.get())->Pressed())
      here.shade *= kPressedShade;
  }
  if (canvas != nullptr) {
    // A canvas covers the screen, nested or not (as in layout); its scaler sets the unit size.
    here.underCanvas = true;
    here.sortOrder = canvas->sortOrder;
    here.pixelsPerUnit = scaler != nullptr ? scaler->ScaleFactor(screenWidth_, screenHeight_) : 1.0f;
    here.canvasScale = here.pixelsPerUnit;
    const float w = screenWidth_ / here.canvasScale;
    const float h = screenHeight_ / here.canvasScale;
    here.pivot = {w * 0.5f, h * 0.5f};
    here.local = {-w * 0.5f, -h * 0.5f, w, h};
  } else if (parent.underCanvas) {
    here.underCanvas = true;
    here.sortOrder = parent.sortOrder;
    here.pixelsPerUnit = parent.pixelsPerUnit * std::fabs(object.GetRect().localScale.y);
    here.rotation = parent.rotation + object.GetRect().localRotation.z;
    here.canvasScale = parent.canvasScale;
    // The same steps as the layout's own frame: place in the parent, then around our pivot.
    const RectTransform& rt = object.GetRect();
    const Rect inParent = UiLayout::LocalRect(rt, parent.local);
    const Vec2 pivotLocal{inParent.x + rt.pivot.x * inParent.width,
                          inParent.y + rt.pivot.y * inParent.height};
    here.pivot = {parent.pivot.x + parent.scale.x * pivotLocal.x,
                  parent.pivot.y + parent.scale.y * pivotLocal.y};
    here.scale = {parent.scale.x * rt.localScale.x, parent.scale.y * rt.localScale.y};
    here.local = {-rt.pivot.x * inParent.width, -rt.pivot.y * inParent.height, inParent.width,
                  inParent.height};
  }
  chain_.push_back(here);

  if (here.underCanvas && here.alpha > 0) {
    const std::size_t before = list.Size();
    Emit(object, here, list);
    if (list.Size() > before) {
      if (!firstOrder_) firstOrder_ = here.sortOrder;
      mixedOrders_ = mixedOrders_ || *firstOrder_ != here.sortOrder;
    }
  }
  return true;
}

Rect DrawListBuilder::ScreenRectOf(const Inherited& f) const {
  const float minX = f.pivot.x + f.scale.x * f.local.x;
  const float maxX = f.pivot.x + f.scale.x * (f.local.x + f.local.width);
  const float minY = f.pivot.y + f.scale.y * f.local.y;
  const float maxY = f.pivot.y + f.scale.y * (f.local.y + f.local.height);
  const float s = f.canvasScale;
  const float left = std::min(minX, maxX) * s;
  const float right = std::max(minX, maxX) * s;
  const float top = screenHeight_ - std::max(minY, maxY) * s;
  const float bottom = screenHeight_ - std::min(minY, maxY) * s;
  return {left, top, right - left, bottom - top};
}

void DrawListBuilder::Emit(const SceneObject& object, const Inherited& here, DrawList& list) const {
  bool haveRect = false;
  Rect rect;
  auto screenRect = [&]() -> const Rect& {
    if (!haveRect) {
      rect = ScreenRectOf(here);
      haveRect = true;
    }
    return rect;
  };

  for (const auto& component : object.Components()) {
    if (component->IsDestroying() || !component->Enabled()) continue;

    const Kind kind = KindOf(*component);
    if (kind == Kind::Image) {
      const auto* image = static_cast<const Image*>(component.get());
      const float a = image->GetColor().a * here.alpha;
      if (a <= 0) continue;
      DrawCommand& c = list.Add();
      c.kind = DrawCommand::Kind::Image;
      c.canvasOrder = here.sortOrder;
      c.object = &object;
      c.rect = screenRect();
      c.rotation = here.rotation;
      c.color = {image->GetColor().r * here.shade, image->GetColor().g * here.shade,
                 image->GetColor().b * here.shade, a};
      c.pixelsPerUnit = here.pixelsPerUnit;
      c.sprite = &image->Sprite();
      c.imageType = image->GetType();
      c.fillMethod = image->GetFillMethod();
      c.fillAmount = Clamp01(image->FillAmount());
      c.fillClockwise = image->FillClockwise();
      const float multiplier = image->PixelsPerUnitMultiplier() > 0 ? image->PixelsPerUnitMultiplier() : 1.0f;
      c.spriteScale = here.pixelsPerUnit / multiplier;
    } else if (kind == Kind::Text) {
      const auto* text = static_cast<const Text*>(component.get());
      const float a = text->GetColor().a * here.alpha;
      if (a <= 0 || text->Content().empty()) continue;
      DrawCommand& c = list.Add();
      c.kind = DrawCommand::Kind::Text;
      c.canvasOrder = here.sortOrder;
      c.object = &object;
      c.rect = screenRect();
      c.rotation = here.rotation;
      c.color = {text->GetColor().r * here.shade, text->GetColor().g * here.shade,
                 text->GetColor().b * here.shade, a};
      c.pixelsPerUnit = here.pixelsPerUnit;
      c.text = &text->Content();
      c.fontPixels = text->FontSize() * here.pixelsPerUnit;
      c.alignment = text->Alignment();
      c.bold = text->Bold();
    } else if (kind == Kind::Particles) {
      const auto* particles = static_cast<const ParticleSystem*>(component.get());
      if (particles->Particles().empty()) continue;
      DrawCommand& c = list.Add();
      c.kind = DrawCommand::Kind::Particles;
      c.canvasOrder = here.sortOrder;
      c.object = &object;
      c.rect = screenRect();
      c.color = {1, 1, 1, here.alpha};
      c.pixelsPerUnit = here.pixelsPerUnit;
      c.particles = &particles->Particles();
    }
  }
}

}  // namespace daub
