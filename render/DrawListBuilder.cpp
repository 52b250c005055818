/*
 * Turns the live object tree into a flat list of draw commands for the current screen size. Build
 * resets the working state and walks the tree; Visit works out what each object inherits through
 * chain_, and Emit adds commands for its images, texts and particles. The commands point into the
 * objects' components, so the list must be used before those change or go away.
 */
#include "render/DrawListBuilder.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Particles.h"
#include "engine/Ui.h"

namespace daub {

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

bool DrawListBuilder::Visit(SceneObject& object, DrawList& list) {
  if (!object.ActiveSelf() || object.IsDestroying()) return false;

  // Tree order is depth first, so the chain above the top entry that is our parent is ours.
  while (!chain_.empty() && chain_.back().object != object.Parent()) chain_.pop_back();
  // If the chain holds Root, A, A1 and B under Root comes next, the loop above drops A1 and A and
  // leaves Root. An empty chain means the defaults.
  const Inherited parent = chain_.empty() ? Inherited{} : chain_.back();

  Inherited here;
  here.object = &object;
  here.alpha = parent.alpha * object.alpha;
  // A canvas takes alpha from its parent but starts afresh in rotation and scale.
  if (const auto* canvas = object.GetComponent<Canvas>()) {
    // A canvas covers the screen, nested or not (as in layout); its scaler sets the unit size.
    here.underCanvas = true;
    here.sortOrder = canvas->sortOrder;
    const auto* scaler = object.GetComponent<CanvasScaler>();
    here.pixelsPerUnit = scaler != nullptr ? scaler->ScaleFactor(screenWidth_, screenHeight_) : 1.0f;
  } else if (parent.underCanvas) {
    here.underCanvas = true;
    here.sortOrder = parent.sortOrder;
    // The absolute value keeps sizes positive under a mirrored scale: 2 pixels per unit at a scale
    // of -0.5 gives 1.
    here.pixelsPerUnit = parent.pixelsPerUnit * std::fabs(object.rect.localScale.y);
    here.rotation = parent.rotation + object.rect.localRotation.z;
  }
  chain_.push_back(here);

  if (here.underCanvas && here.alpha > 0) {
    const std::size_t before = list.Size();
    Emit(object, here, list);
    if (list.Size() > before) {
      // Only objects that drew something count, so an empty canvas of another order does not cause
      // a sort.
      if (!firstOrder_) firstOrder_ = here.sortOrder;
      mixedOrders_ = mixedOrders_ || *firstOrder_ != here.sortOrder;
    }
  }
  return true;
}

void DrawListBuilder::Emit(const SceneObject& object, const Inherited& here, DrawList& list) const {
  bool haveRect = false;
  Rect rect;
  // Worked out at the first command and reused, so an object that draws nothing costs no layout.
  auto screenRect = [&]() -> const Rect& {
    if (!haveRect) {
      rect = UiLayout::ScreenRect(object, screenWidth_, screenHeight_);
      haveRect = true;
    }
    return rect;
  };

  for (const auto& component : object.Components()) {
    if (component->IsDestroying() || !component->Enabled()) continue;

    if (const auto* image = dynamic_cast<const Image*>(component.get())) {
      const float a = image->color.a * here.alpha;
      if (a <= 0) continue;
      DrawCommand& c = list.Add();
      c.kind = DrawCommand::Kind::Image;
      c.canvasOrder = here.sortOrder;
      c.object = &object;
      c.rect = screenRect();
      c.rotation = here.rotation;
      c.color = {image->color.r, image->color.g, image->color.b, a};
      c.pixelsPerUnit = here.pixelsPerUnit;
      c.sprite = &image->sprite;
      c.imageType = image->type;
      c.fillMethod = image->fillMethod;
      c.fillAmount = Clamp01(image->fillAmount);
      c.fillClockwise = image->fillClockwise;
      // A multiplier of 0 or less counts as 1, which avoids dividing by zero. With 2 pixels per
      // unit and a multiplier of 4, spriteScale is 0.5.
      const float multiplier = image->pixelsPerUnitMultiplier > 0 ? image->pixelsPerUnitMultiplier : 1.0f;
      c.spriteScale = here.pixelsPerUnit / multiplier;
    } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
      const float a = text->color.a * here.alpha;
      if (a <= 0 || text->text.empty()) continue;
      DrawCommand& c = list.Add();
      c.kind = DrawCommand::Kind::Text;
      c.canvasOrder = here.sortOrder;
      c.object = &object;
      c.rect = screenRect();
      c.rotation = here.rotation;
      c.color = {text->color.r, text->color.g, text->color.b, a};
      c.pixelsPerUnit = here.pixelsPerUnit;
      c.text = &text->text;
      // A size of 40 at 1.5 pixels per unit becomes 60 pixels.
      c.fontPixels = text->fontSize * here.pixelsPerUnit;
      c.alignment = text->alignment;
      c.bold = text->bold;
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
      if (particles->Particles().empty()) continue;
      DrawCommand& c = list.Add();
      c.kind = DrawCommand::Kind::Particles;
      c.canvasOrder = here.sortOrder;
      c.object = &object;
      c.rect = screenRect();
      // No alpha test is needed here, as Visit calls Emit only for an alpha above 0.
      c.color = {1, 1, 1, here.alpha};
      c.pixelsPerUnit = here.pixelsPerUnit;
      c.particles = &particles->Particles();
    }
  }
}

}  // namespace daub
